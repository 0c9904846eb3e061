#!/usr/bin/env bash
# The whole game from a fresh save, as a player goes through it: the adventure through every tank,
# the four bonus rounds and the boss room to the thank-you screen, each under a minute of wall
# time; finishing it pays 5000 shells; then the challenge run, started from the main menu, to its
# end (10000 shells); then both minigames, opened from the main menu's panel. The sanitized build
# plays one seed of it with no report: a report makes aqsim exit non-zero.
set -u
bin="$1"
source "$(dirname "$0")/lib/figures.bash"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
limit=60
seeds=(90001 $((RANDOM * 32768 + RANDOM)))
if grep -qa __asan_init "$bin/aqsim"; then
  limit=900
  seeds=(90003)
fi

# count WORD TEXT: how often a scene name occurs in a "scenes" figure.
count() { grep -o "$1" <<<"$2" | wc -l; }

# On a fresh save the challenge and the minigames are locked: asked for them, the bot goes on the
# adventure, as a player would to open them.
for goal in challenge flappy fishing; do
  out=$("$bin/aqsim" --autoplay --bot-goal "$goal" --seed 12 --seconds 30 2>&1)
  check_run "locked $goal" "$?" "$out"
  scenes=$(figure scenes <<<"$out")
  check "locked $goal: the bot plays the adventure instead ($scenes)" \
    test "${scenes#01_Main Menu > 02_Loading > Adventure_Tank1_1}" != "$scenes"
done

for seed in "${seeds[@]}"; do
  save="$tmp/save$seed.db"
  start=$(now)
  out=$("$bin/aqsim" --autoplay --seed "$seed" --prefs "$save" --seconds 30000 \
    --until-scene "06_Thank For Playing" 2>&1)
  rc=$?
  wall=$(elapsed "$start")
  scenes=$(figure scenes <<<"$out")
  echo "seed $seed: adventure in $(figure sim_seconds <<<"$out") s simulated, $wall s of wall time"
  check_run "seed $seed adventure" "$rc" "$out"
  check "seed $seed: reaches the thank-you screen ($(figure scene <<<"$out"))" \
    test "$(figure scene <<<"$out")" = "06_Thank For Playing"
  check "seed $seed: starts at the main menu (${scenes%% >*})" test "${scenes%% >*}" = "01_Main Menu"
  check "seed $seed: four bonus rounds ($(count "05_Bonus Round" "$scenes"))" \
    test "$(count "05_Bonus Round" "$scenes")" = 4
  check "seed $seed: the boss room once ($(count Adventure_Tank_BossRoom "$scenes"))" \
    test "$(count Adventure_Tank_BossRoom "$scenes")" = 1
  # Every tank in order: world by world, each tank before the next (a lost tank may restart).
  order=$(grep -o 'Adventure_Tank[0-9]_[0-9]' <<<"$scenes" | uniq | tr '\n' ' ')
  want=""
  for w in 1 2 3 4; do for k in 1 2 3 4 5; do want+="Adventure_Tank${w}_$k "; done; done
  check "seed $seed: every tank in order ($order)" test "$order" = "$want"
  check "seed $seed: the boss room stored as done ($(figure level_passed <<<"$out"))" \
    test "$(figure level_passed <<<"$out")" = 21
  check "seed $seed: $wall s of wall time (limit $limit)" below "$wall" "$limit"
  before=$(figure shells <<<"$out")

  # On the same save: the menu leads on to the thank-you screen, whose control finishes the run.
  out=$("$bin/aqsim" --autoplay --seed "$seed" --prefs "$save" --seconds 600 --until-pref GameCompleted=1 2>&1)
  check_run "seed $seed finishing" "$?" "$out"
  again=$("$bin/aqsim" --prefs "$save" --seconds 0.1 2>&1)
  check "seed $seed: finishing the adventure pays 5000 ($before, then $(figure shells <<<"$again") stored)" \
    test "$(figure shells <<<"$again")" = $((before + 5000))
  check "seed $seed: the adventure is stored as finished and starts over" \
    test "$(figure game_completed <<<"$again") $(figure level_passed <<<"$again")" = "1 0"
  cp "$save" "$tmp/finished$seed.db"

  # The challenge, started from the menu by its star button, through every tank to the thank-you
  # screen; with the adventure finished, every tank leads to a bonus round.
  start=$(now)
  out=$("$bin/aqsim" --autoplay --bot-goal challenge --seed "$((seed + 1))" --prefs "$save" --seconds 40000 \
    --until-scene "06_Thank For Playing" 2>&1)
  rc=$?
  wall=$(elapsed "$start")
  scenes=$(figure scenes <<<"$out")
  echo "seed $seed: challenge in $(figure sim_seconds <<<"$out") s simulated, $wall s of wall time"
  check_run "seed $seed challenge" "$rc" "$out"
  check "seed $seed: the challenge starts from the menu's button ($(cut -c1-60 <<<"$scenes"))" \
    test "${scenes%% > 02_Loading*}" = "01_Main Menu > 03_Pet Chosse"
  order=$(grep -o 'Adventure_Tank[0-9]_[0-9]' <<<"$scenes" | uniq | tr '\n' ' ')
  check "seed $seed: the challenge plays every tank in order ($order)" test "$order" = "$want"
  check "seed $seed: the challenge passes the boss room to the thank-you screen ($(figure scene <<<"$out"))" \
    test "${scenes#*Adventure_Tank_BossRoom}" != "$scenes" -a "$(figure scene <<<"$out")" = "06_Thank For Playing"
  check "seed $seed: $wall s of wall time for the challenge (limit $((limit * 2)))" below "$wall" $((limit * 2))
  before=$(figure shells <<<"$out")
  # Reopened, the challenge button leads on to the thank-you screen, whose control finishes it.
  out=$("$bin/aqsim" --autoplay --bot-goal challenge --seed "$seed" --prefs "$save" --seconds 600 \
    --until-pref ChallengeGameCompleted=1 2>&1)
  check_run "seed $seed finishing the challenge" "$?" "$out"
  again=$("$bin/aqsim" --prefs "$save" --seconds 0.1 2>&1)
  check "seed $seed: finishing the challenge pays 10000 ($before, then $(figure shells <<<"$again") stored)" \
    test "$(figure shells <<<"$again")" = $((before + 10000))
  check "seed $seed: the challenge is stored as finished and starts over" \
    test "$(figure challenge_completed <<<"$again") $(figure challenge_level_passed <<<"$again")" = "1 0"
  check "seed $seed: the adventure's progress is untouched by the challenge" \
    test "$(figure game_completed <<<"$again") $(figure level_passed <<<"$again")" = "1 0"
done

# Both minigames from the menu's panel, on the finished save that opens them.
seed=${seeds[0]}
for game in flappy fishing; do
  cp "$tmp/finished$seed.db" "$tmp/$game.db"
  base=$("$bin/aqsim" --prefs "$tmp/$game.db" --seconds 0.1 2>&1 | figure shells)
  out=$("$bin/aqsim" --autoplay --bot-goal "$game" --seed 31 --prefs "$tmp/$game.db" --seconds 90 2>&1)
  check_run "$game from the menu" "$?" "$out"
  scenes=$(figure scenes <<<"$out")
  echo "$game: $scenes; shells $(figure shells <<<"$out"), flappy best $(figure flappy_best <<<"$out")"
  case $game in
    flappy) check "flappy opened from the menu ($scenes)" test "${scenes#01_Main Menu > 11_Minigame_FlappyBird}" != "$scenes"
      check "flappy: a best of at least 10 ($(figure flappy_best <<<"$out"))" test "$(figure flappy_best <<<"$out")" -ge 10 ;;
    fishing) check "fishing opened from the menu and back ($scenes)" \
        test "${scenes#01_Main Menu > 12_Minigame_Shell Fishing > 01_Main Menu}" != "$scenes"
      check "fishing: shells caught ($(figure shells <<<"$out"), from $base)" test "$(figure shells <<<"$out")" -gt "$base" ;;
  esac
done
exit $fail
