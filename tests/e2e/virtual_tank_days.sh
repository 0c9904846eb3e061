#!/usr/bin/env bash
# The virtual tank over days: fish written by hand come alive on the first day; three days later,
# fed by the bot, they have grown but never past their age cap (100 a day), and the coins they
# dropped are in the shells.
set -u
bin="$1"
fail=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
save="$tmp/save.db"
fish() {  # record name type prefab
  echo --set "vtfish$1name=$2" --set "vtfish$1type=$3" --set "vtfish$1prefab=$4" --set "vtfish$1hidden=0" \
    --set "vtfish$1purchasedPrice=25"
}
# shellcheck disable=SC2046
day1=$("$bin/aqsim" --scene "10_Virtual Tank" --prefs "$save" --now "3/1/2027 9:00:00 AM" --seconds 2 \
  $(fish 1 Bubbles 1 0) $(fish 2 Chomper 2 0) $(fish 3 Breedy 5 0) \
  --set "vtfish1dob=3/1/2027 9:00:00 AM" --set "vtfish2dob=3/1/2027 9:00:00 AM" --set "vtfish3dob=3/1/2027 9:00:00 AM" \
  --set shells=10)
echo "$day1" | grep -q '^vt.fish_shown: 3$' || { echo "FAIL: day 1 does not show the three fish: $day1"; fail=1; }
day4=$("$bin/aqsim" --scene "10_Virtual Tank" --prefs "$save" --now "3/4/2027 9:00:00 AM" --seconds 600 --autoplay)
growth=$(echo "$day4" | sed -n 's/^vt.growth: //p')
shells=$(echo "$day4" | sed -n 's/^shells: //p')
for rec in 1 3; do
  g=$(echo "$growth" | tr ' ' '\n' | sed -n "s/^$rec://p")
  if [ -z "$g" ] || [ "$g" -le 0 ] || [ "$g" -gt 300 ]; then echo "FAIL: record $rec grew to '$g' (want 1..300): $growth"; fail=1; fi
done
# The bot may spend what its fish earned in the store: earned = shells now + what the store took
# (the three fish above were priced 25 each).
spent=$(echo "$day4" | sed -n 's/^store.spent: //p')
earned=$(( ${shells:-0} + ${spent:-75} - 75 ))
if [ -z "$shells" ] || [ "$earned" -le 10 ]; then echo "FAIL: no shells earned on day 4 ($shells, spent $spent)"; fail=1; fi
echo "$day4" | grep -q '^vt.names: 1:Bubbles 2:Chomper 3:Breedy' || { echo "FAIL: the bot lost a fish: $day4"; fail=1; }
echo "growth $growth, shells $shells"
exit $fail
