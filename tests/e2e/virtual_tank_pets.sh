#!/usr/bin/env bash
# The virtual tank's pets: the bot opens the pet screen and places an open pet as a player would;
# the next visit to the tank on the same save finds that pet swimming there.
set -u
bin="$1"
fail=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
save="$tmp/save.db"
first=$("$bin/aqsim" --scene "10_Virtual Tank" --prefs "$save" --now "3/1/2027 9:00:00 AM" --seconds 330 --autoplay \
  --set LevelPassed=3 --set vtfish1name=Bubbles --set vtfish1type=1 --set vtfish1prefab=0 --set vtfish1hidden=0 \
  --set "vtfish1dob=3/1/2027 9:00:00 AM" --set vtfish1purchasedPrice=25)
placed=$(echo "$first" | sed -n 's/^bot.vt_pets_placed: //p')
if [ -z "$placed" ] || [ "$placed" -lt 1 ]; then echo "FAIL: the bot placed no pet: $first"; fail=1; fi
owned=$(echo "$first" | sed -n 's/^vt.fish_owned: //p')
if [ -z "$owned" ] || [ "$owned" -lt 1 ]; then echo "FAIL: the fish is gone after the pet screen: $first"; fail=1; fi
again=$("$bin/aqsim" --scene "10_Virtual Tank" --prefs "$save" --now "3/1/2027 10:00:00 AM" --seconds 1)
echo "$again" | grep -q '^objects.Pet: 1$' || { echo "FAIL: the placed pet is not in the tank next time: $again"; fail=1; }
echo "pets placed $placed"
exit $fail
