#!/usr/bin/env bash
# A week in the virtual tank on one save, the clock a day on at each visit: the bot feeds the fish
# every day, picks up the coins they drop (paid in shells) and buys from the store; on day 3 it sells a fish (asked to), on day 5 it
# renames one (asked to); the fed guppy stands at its age cap each day, the fish of each day are
# there the next, and what each day earned and spent stays in the save.
set -u
bin="$1"
source "$(dirname "$0")/lib/figures.bash"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
save="$tmp/save.db"
# SHOTS=DIR keeps a screenshot of each day there, to look at.

# Day 1: three fish written into the save as a purchase leaves them.
three_virtual_fish
out=$("$bin/aqsim" --scene "10_Virtual Tank" --prefs "$save" --now "3/1/2027 9:00:00 AM" --seconds 1 "${fish[@]}" \
  --set shells=200 2>&1)
check_run "day 1 set-up" "$?" "$out"
check "day 1: three fish shown ($(figure vt.fish_shown <<<"$out"))" test "$(figure vt.fish_shown <<<"$out")" = 3

# records NAMES: the record numbers of a vt.names figure ("1:Bubbles 4:Santa" -> "1 4").
records() { tr ' ' '\n' <<<"$1" | sed -n 's/^\([0-9]*\):.*/\1/p' | tr '\n' ' '; }

shells=$(figure shells <<<"$out") growth=0 coins=0 bought=0
names=$(figure vt.names <<<"$out")
for day in 1 2 3 4 5 6 7; do
  env=()
  [ "$day" = 3 ] && env=(AQSIM_BOT_SELL=1)
  [ "$day" = 5 ] && env=(AQSIM_BOT_RENAME=Dorado)
  out=$(env "${env[@]}" "$bin/aqsim" --scene "10_Virtual Tank" --prefs "$save" --now "3/$day/2027 9:00:00 AM" ${SHOTS:+--shot $SHOTS/day$day.png --size 2340x1080} \
    --seconds 300 --autoplay --seed "$((700 + day))" 2>&1)
  check_run "day $day" "$?" "$out"
  now=$(figure shells <<<"$out")
  g=$(figure vt.growth <<<"$out" | tr ' ' '\n' | sed -n 's/^1://p')
  was=$names names=$(figure vt.names <<<"$out")
  sold=$(figure bot.vt_fish_sold <<<"$out") boughtToday=$(figure bot.vt_fish_bought <<<"$out")
  echo "day $day: $(figure bot.vt_feeds <<<"$out") feeds, $(figure bot.vt_coins_touched <<<"$out") coins," \
    "$boughtToday bought, $sold sold, shells $shells -> $now, guppy growth $growth -> $g; $names"
  check "day $day: the bot fed the fish ($(figure bot.vt_feeds <<<"$out"))" test "$(figure bot.vt_feeds <<<"$out")" -gt 0
  coins=$((coins + $(figure bot.vt_coins_touched <<<"$out")))
  bought=$((bought + boughtToday))
  # Fed all it wants, the guppy stands at its age cap: 100 a day of age, at least 100.
  cap=$((day > 2 ? (day - 1) * 100 : 100))
  check "day $day: the guppy fed up to its age cap $cap ($growth -> $g)" test "${g:-0}" = "$cap"
  # Yesterday's fish are all still there but for the one sold on day 3; a bought or newborn fish
  # takes a new record.
  gone=0
  for r in $(records "$was"); do [[ " $(records "$names") " == *" $r "* ]] || gone=$((gone + 1)); done
  want=$([ "$day" = 3 ] && echo 1 || echo 0)
  check "day $day: $gone of yesterday's fish gone (want $want): $was / $names" test "$gone" = "$want"
  check "day $day: the bot sold only when asked ($sold)" test "$sold" = "$want"
  # Only the rename changes a kept fish's name, and only to the name the bot typed.
  renamed=""
  for pair in $was; do
    r=${pair%%:*}
    now_pair=$(tr ' ' '\n' <<<"$names" | grep "^$r:")
    [ -n "$now_pair" ] && [ "$now_pair" != "$pair" ] && renamed+="$pair>${now_pair#*:} "
  done
  want=$([ "$day" = 5 ] && echo "1 Dorado" || echo "0 ")
  got="$(wc -w <<<"$renamed") $(sed -n 's/^.*>\([^ ]*\) $/\1/p' <<<"$renamed")"
  check "day $day: names changed: '${renamed}' (want $want)" test "$got" = "$want"
  check "day $day: the bot renamed only when asked ($(figure bot.vt_fish_renamed <<<"$out"))" \
    test "$(figure bot.vt_fish_renamed <<<"$out")" = "$([ "$day" = 5 ] && echo 1 || echo 0)"
  # What the day earned and spent is stored: the next visit opens on it.
  back=$("$bin/aqsim" --prefs "$save" --seconds 0.1 2>&1 | figure shells)
  check "day $day: the shells are stored ($now, read back $back)" test "$back" = "$now"
  shells=$now growth=${g:-0}
done
check "coins picked up over the week ($coins)" test "$coins" -gt 0
check "fish bought from the store over the week ($bought)" test "$bought" -gt 0
exit $fail
