#!/usr/bin/env bash
# The bot beats the boss room on seeds no one tuned it on: the boss falls, the egg is bought, the
# level-completed screen follows; from there the run reaches the thank-you screen, finishing the
# run pays 5000 shells once and the adventure starts over. A second run shows the panel that a
# room without fish opens: no fish, the game paused.
set -u
bin="$1"
source "$(dirname "$0")/lib/figures.bash"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
limit=60
grep -qa __asan_init "$bin/aqsim" && limit=600

# Fresh seeds on every run, plus one fixed for a repeatable failure; each is printed.
seeds=(7)
for _ in 1 2 3 4 5; do seeds+=($((RANDOM * 32768 + RANDOM))); done
for seed in "${seeds[@]}"; do
  start=$(now)
  out=$("$bin/aqsim" --scene Adventure_Tank_BossRoom --set LevelPassed=20 --autoplay --seed "$seed" \
    --seconds 900 --until-scene "04_Level Completed" 2>&1)
  rc=$?
  wall=$(elapsed "$start")
  echo "seed $seed: boss beaten in $(figure sim_seconds <<<"$out") s simulated, $wall s of wall time"
  check_run "seed $seed" "$rc" "$out"
  check "seed $seed: reaches the level-completed screen ($(figure scene <<<"$out"))" \
    test "$(figure scene <<<"$out")" = "04_Level Completed"
  check "seed $seed: the room is stored as done ($(figure level_passed <<<"$out"))" \
    test "$(figure level_passed <<<"$out")" = 21
  check "seed $seed: $wall s of wall time (limit $limit)" below "$wall" "$limit"
done

# The whole way on: thank-you screen, the run finished once, back at the menu.
save="$tmp/save.db"
out=$("$bin/aqsim" --scene Adventure_Tank_BossRoom --set LevelPassed=20 --set shells=100 --autoplay --seed 5 \
  --prefs "$save" --seconds 900 --until-scene "01_Main Menu" 2>&1)
check_run "to the menu" "$?" "$out"
scenes=$(figure scenes <<<"$out")
check "the flow passes the thank-you screen ($scenes)" test "${scenes#*06_Thank For Playing}" != "$scenes"
check "finishing pays 5000 shells once ($(figure shells <<<"$out"))" test "$(figure shells <<<"$out")" = 5100
check "the adventure starts over ($(figure level_passed <<<"$out"))" test "$(figure level_passed <<<"$out")" = 0

# Left alone, the room loses its fish: the boss's panel opens and the game is paused.
out=$("$bin/aqsim" --scene Adventure_Tank_BossRoom --set LevelPassed=20 --seed 3 --seconds 120 2>&1)
check_run "left alone" "$?" "$out"
check "no fish left ($(figure fish_eaten_by_aliens <<<"$out") eaten)" test "$(figure fish_eaten_by_aliens <<<"$out")" = 10
check "paused under the game-over panel ($(figure time_scale <<<"$out"))" test "$(figure time_scale <<<"$out")" = 0.00
exit $fail
