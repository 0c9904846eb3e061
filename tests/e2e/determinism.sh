#!/usr/bin/env bash
# The same seed gives the same run: two bot runs through world 1 print identical figures, all but
# the wall-clock ms_per_frame. Another seed plays a different game.
set -u
bin="$1"
source "$(dirname "$0")/lib/figures.bash"

# run SEED: sets $figures to the run's output without the wall-clock ms_per_frame.
run() {
  local out rc
  out=$("$bin/aqsim" --autoplay --seed "$1" --seconds 5400 --until-pref LevelPassed=5 2>&1)
  rc=$?
  check_run "seed $1" "$rc" "$out"
  figures=$(grep -v '^ms_per_frame:' <<<"$out")
}
run 11; a=$figures
run 11; b=$figures
run 12; c=$figures
check "seed 11 twice differs: $(diff <(echo "$a") <(echo "$b") | head -5)" test "$a" = "$b"
check "seeds 11 and 12 give the same figures" test "$a" != "$c"
check "the run reached the end of world 1" test "$(figure level_passed <<<"$a")" = 5
exit $fail
