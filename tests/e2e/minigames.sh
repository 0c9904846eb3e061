#!/usr/bin/env bash
# The bot plays both minigames from a fresh save on seeds it was not tuned on: flappy fish scores
# at least 10 within two minutes and the best is stored; a shell-fishing round catches shells and
# ends back at the main menu within 70 s.
set -u
bin="$1"
source "$(dirname "$0")/lib/figures.bash"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for seed in 101 202 303; do
  save="$tmp/flappy$seed.db"
  out=$("$bin/aqsim" --scene "11_Minigame_FlappyBird" --autoplay --seconds 120 --seed "$seed" --prefs "$save" 2>&1)
  check_run "flappy seed $seed" "$?" "$out"
  best=$(figure flappy_best <<<"$out")
  echo "flappy seed $seed: best ${best:-none}, shells $(figure shells <<<"$out")"
  check "flappy seed $seed: best ${best:-none} of at least 10" test "${best:-0}" -ge 10
  again=$("$bin/aqsim" --scene "11_Minigame_FlappyBird" --seconds 0.1 --prefs "$save" 2>&1)
  check "flappy seed $seed: the best reads back ($(figure flappy_best <<<"$again"))" \
    test "$(figure flappy_best <<<"$again")" = "$best"
done

for seed in 101 202; do
  out=$("$bin/aqsim" --scene "12_Minigame_Shell Fishing" --autoplay --seconds 70 --seed "$seed" \
    --set shells=0 --locale th 2>&1)
  check_run "fishing seed $seed" "$?" "$out"
  scenes=$(figure scenes <<<"$out")
  check "fishing seed $seed: back at the main menu ($scenes)" test "${scenes#*Shell Fishing > 01_Main Menu}" != "$scenes"
  shells=$(figure shells <<<"$out")
  echo "fishing seed $seed: $(figure bot.taps <<<"$out") taps, ${shells:-no} shells; $scenes"
  check "fishing seed $seed: ${shells:-no} shells caught and stored" test "${shells:-0}" -ge 5
done
exit $fail
