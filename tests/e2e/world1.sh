#!/usr/bin/env bash
# From a fresh save the bot starts at the main menu and completes world 1: the run passes the
# level-completed screen after every tank and the pet selection before Tank 1-5, and stores
# LevelPassed = 5. A few seeds, each well under a minute of wall time.
set -u
bin="$1"
source "$(dirname "$0")/lib/figures.bash"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
limit=60
# The sanitized build runs several times slower; its pass is about faults, the release pass about
# speed.
grep -qa __asan_init "$bin/aqsim" && limit=600

# Seed 4 plays on a phone-shaped window in Japanese: the bot reads pictures and numbers, not words.
extra=([4]="--locale ja --shot $tmp/phone.png --size 2340x1080")
for seed in 1 2 3 4; do
  save="$tmp/save$seed.db"
  start=$(now)
  # shellcheck disable=SC2086
  out=$("$bin/aqsim" --autoplay --seed "$seed" --prefs "$save" --seconds 5400 --until-pref LevelPassed=5 \
    ${extra[$seed]:-} 2>&1)
  rc=$?
  wall=$(elapsed "$start")
  scenes=$(figure scenes <<<"$out")
  echo "seed $seed: $(figure sim_seconds <<<"$out") s simulated in $wall s"
  check_run "seed $seed" "$rc" "$out"
  check "seed $seed: starts at the main menu ($scenes)" test "${scenes%% >*}" = "01_Main Menu"
  check "seed $seed: level_passed $(figure level_passed <<<"$out")" test "$(figure level_passed <<<"$out")" = 5
  # Every tank in order, each followed by the level-completed screen; the pet selection before 1-5.
  want="Adventure_Tank1_1 > 04_Level Completed > 02_Loading > Adventure_Tank1_2 > 04_Level Completed > 02_Loading > "
  want+="Adventure_Tank1_3 > 04_Level Completed > 02_Loading > Adventure_Tank1_4 > 04_Level Completed > "
  want+="03_Pet Chosse > 02_Loading > Adventure_Tank1_5"
  check "seed $seed: the run's scenes ($scenes)" test "${scenes#*$want}" != "$scenes"
  chosen=$(figure bot.pets_chosen <<<"$out")
  check "seed $seed: three pets chosen (${chosen:-none})" test "${chosen:-0}" -ge 3
  check "seed $seed: $wall s of wall time (limit $limit)" below "$wall" "$limit"
  # The save holds the progress: a later run on the same file reads it back.
  again=$("$bin/aqsim" --prefs "$save" --seconds 0.1 2>&1)
  check_run "seed $seed, reading the save back" "$?" "$again"
  check "seed $seed: stored LevelPassed reads back ($(figure level_passed <<<"$again"))" \
    test "$(figure level_passed <<<"$again")" = 5
done
exit $fail
