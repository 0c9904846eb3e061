#!/usr/bin/env bash
# With each protecting, breeding, money-dropping and magic pet in its slots in turn, the bot still
# completes Tanks 1-3, 2-1 and 3-4, on seeds the other pet runs do not use; where Presto swims the
# bot taps it, picks a pet in its menu, and Presto becomes that pet.
set -u
bin="$1"
source "$(dirname "$0")/lib/figures.bash"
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

seed=100
for pet in angie wadsworth gumbo rhubarb prego zorf meryl brinkley vert shrapnel nostradamus blip presto walter; do
  for tank in Adventure_Tank1_3 Adventure_Tank2_1 Adventure_Tank3_4; do
    seed=$((seed + 1))
    run "$tank" "$pet" "$seed"
    if [ "$pet" = presto ]; then
      menus=$(figure bot.pet_menus <<<"$out")
      picked=$(figure bot.pets_picked <<<"$out")
      check "presto in $tank: the bot opened its menu ($menus) and picked a pet ($picked)" \
        test "${menus:-0}" -ge 1 -a "${picked:-0}" -ge 1
    fi
  done
done

# Presto picked into a tank: after the pick the tank holds Presto and the pet it became.
out=$("$bin/aqsim" --scene Adventure_Tank1_3 --pets presto --seed 7 --autoplay --seconds 12 2>&1)
check "presto after the bot's pick: $(figure objects.Pet <<<"$out") pets, $(figure bot.pets_picked <<<"$out") picked" \
  test "$(figure objects.Pet <<<"$out")" = 2 -a "$(figure bot.pets_picked <<<"$out")" = 1
exit $fail
