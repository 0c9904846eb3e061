#!/usr/bin/env bash
# A week in the virtual tank on one save, the clock a day on at each visit: the bot feeds the fish
# every day and picks up the coins they drop (paid in shells); on day 3 it sells a fish (asked to), on day 5 it
# renames one (asked to); the fed guppy stands at its age cap each day, and what each day earned
# stays in the save.
set -u
bin="$1"
source "$(dirname "$0")/lib/figures.bash"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
save="$tmp/save.db"
# SHOTS=DIR keeps a screenshot of each day there, to look at.

# Day 1: three fish written into the save as a purchase leaves them.
fish=()
for r in "1 Bubbles 1" "2 Chomper 2" "3 Breedy 5"; do
  read -r n name type <<<"$r"
  fish+=(--set "vtfish${n}name=$name" --set "vtfish${n}type=$type" --set "vtfish${n}prefab=0" --set "vtfish${n}hidden=0"
    --set "vtfish${n}purchasedPrice=25" --set "vtfish${n}dob=3/1/2027 9:00:00 AM")
done
out=$("$bin/aqsim" --scene "10_Virtual Tank" --prefs "$save" --now "3/1/2027 9:00:00 AM" --seconds 1 "${fish[@]}" \
  --set shells=10 2>&1)
check_run "day 1 set-up" "$?" "$out"
check "day 1: three fish shown ($(figure vt.fish_shown <<<"$out"))" test "$(figure vt.fish_shown <<<"$out")" = 3

# BUYING FROM THE STORE: once the store is wired into the virtual tank, the bot buys a fish here
# on day 1 and the week checks it is owned, shown and fed like the others.

shells=10 growth=0 owned=3 coins=0
for day in 1 2 3 4 5 6 7; do
  env=()
  [ "$day" = 3 ] && env=(AQSIM_BOT_SELL=1)
  [ "$day" = 5 ] && env=(AQSIM_BOT_RENAME=Goldie)
  out=$(env "${env[@]}" "$bin/aqsim" --scene "10_Virtual Tank" --prefs "$save" --now "3/$day/2027 9:00:00 AM" ${SHOTS:+--shot $SHOTS/day$day.png --size 2340x1080} \
    --seconds 300 --autoplay --seed "$((700 + day))" 2>&1)
  check_run "day $day" "$?" "$out"
  now=$(figure shells <<<"$out")
  g=$(figure vt.growth <<<"$out" | tr ' ' '\n' | sed -n 's/^1://p')
  echo "day $day: $(figure bot.vt_feeds <<<"$out") feeds, $(figure bot.vt_coins_touched <<<"$out") coins," \
    "shells $shells -> $now, guppy growth $growth -> $g, $(figure vt.fish_owned <<<"$out") fish"
  check "day $day: the bot fed the fish ($(figure bot.vt_feeds <<<"$out"))" test "$(figure bot.vt_feeds <<<"$out")" -gt 0
  coins=$((coins + $(figure bot.vt_coins_touched <<<"$out")))
  # A small guppy and a breeder drop no coins: a day may earn nothing, but never loses shells.
  check "day $day: no shells lost ($shells -> $now)" test "${now:-0}" -ge "$shells"
  # Fed all it wants, the guppy stands at its age cap: 100 a day of age, at least 100.
  cap=$((day > 2 ? (day - 1) * 100 : 100))
  check "day $day: the guppy fed up to its age cap $cap ($growth -> $g)" test "${g:-0}" = "$cap"
  [ "$day" = 3 ] && owned=2
  check "day $day: $owned fish owned ($(figure vt.fish_owned <<<"$out"))" test "$(figure vt.fish_owned <<<"$out")" = "$owned"
  check "day $day: the bot sold only when asked ($(figure bot.vt_fish_sold <<<"$out"))" \
    test "$(figure bot.vt_fish_sold <<<"$out")" = "$([ "$day" = 3 ] && echo 1 || echo 0)"
  check "day $day: the bot renamed only when asked ($(figure bot.vt_fish_renamed <<<"$out"))" \
    test "$(figure bot.vt_fish_renamed <<<"$out")" = "$([ "$day" = 5 ] && echo 1 || echo 0)"
  # What the day earned is stored: the next visit opens on it.
  back=$("$bin/aqsim" --prefs "$save" --seconds 0.1 2>&1 | figure shells)
  check "day $day: the shells are stored ($now, read back $back)" test "$back" = "$now"
  shells=$now growth=${g:-0}
done
check "coins picked up over the week ($coins)" test "$coins" -gt 0
check "shells earned over the week (10 -> $shells)" test "$shells" -gt 10
names=$(figure vt.names <<<"$out")
check "the renamed fish keeps its new name, the other its own ($names)" \
  test "${names#*=Goldie}" != "$names" -a "${names#*1=Bubbles}" != "$names"
exit $fail
