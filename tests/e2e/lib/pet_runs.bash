# The pet scripts' run: the bot from a tank with some pets to the tank's completion.
# Needs figures.bash and $bin. Wall time per run: 20 s, 200 s under the address sanitizer.
limit=20
grep -qa __asan_init "$bin/aqsim" && limit=200

# run TANK PETS SEED: sets $out to the figures of the bot's run from the tank to its completion.
run() {
  local start
  start=$(now)
  out=$("$bin/aqsim" --scene "$1" --pets "$2" --seed "$3" --autoplay --seconds 3600 \
    --until-scene "04_Level Completed" 2>&1)
  rc=$?
  wall=$(elapsed "$start")
  check_run "$2 in $1" "$rc" "$out"
  check "$2 in $1, seed $3: completed ($(figure scene <<<"$out") after $(figure sim_seconds <<<"$out") s)" \
    test "$(figure scene <<<"$out")" = "04_Level Completed"
  check "$2 in $1: $wall s of wall time (limit $limit)" below "$wall" "$limit"
}
