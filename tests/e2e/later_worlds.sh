#!/usr/bin/env bash
# The bot finishes every tank of worlds 2 to 4 opened on its own with the progress before it (the
# star catcher's world, the grub grubber's and gekko's, the breeder's), each within two simulated
# hours on seeds the bot was not tuned on, and the progress is stored. A second or two a run.
set -u
bin="$1"
source "$(dirname "$0")/lib/figures.bash"
limit=60
grep -qa __asan_init "$bin/aqsim" && limit=600

tanks=()
for w in 2 3 4; do for k in 1 2 3 4 5; do tanks+=("${w}_$k:$(((w - 1) * 5 + k))"); done; done
for seed in 41 97; do
  for t in "${tanks[@]}"; do
    tank="Adventure_Tank${t%%:*}" index="${t##*:}"
    start=$(now)
    out=$("$bin/aqsim" --scene "$tank" --set LevelPassed=$((index - 1)) --autoplay --seed "$seed" --seconds 7200 \
      --until-scene "04_Level Completed" 2>&1)
    rc=$?
    wall=$(elapsed "$start")
    sim=$(figure sim_seconds <<<"$out")
    echo "seed $seed $tank: $sim s simulated in $wall s"
    check_run "seed $seed $tank" "$rc" "$out"
    check "seed $seed $tank: finished ($(figure scenes <<<"$out"))" test "$(figure scene <<<"$out")" = "04_Level Completed"
    check "seed $seed $tank: within two simulated hours ($sim s)" below "$sim" 7200
    check "seed $seed $tank: LevelPassed $(figure level_passed <<<"$out")" test "$(figure level_passed <<<"$out")" = "$index"
    check "seed $seed $tank: $wall s of wall time (limit $limit)" below "$wall" "$limit"
  done
done
exit $fail
