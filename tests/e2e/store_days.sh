#!/usr/bin/env bash
# The fish store over two days, played by the bot through the pointer: on the first day it buys
# fish and names them on the on-screen keys; the next day the store has drawn a new stock and the
# fish bought yesterday are all still there. Runs killed with SIGKILL at moments spread over the
# shopping leave every purchase whole: each owned fish has its sold slot and its whole record, and
# the shells paid are gone exactly once.
set -u
bin="$1"
here=$(dirname "$0")
# shellcheck source=lib/figures.bash
. "$here/lib/figures.bash"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
save="$tmp/S.db"

day1=$("$bin/aqsim" --scene "10_Virtual Tank" --prefs "$save" --now "3/1/2027 9:00:00 AM" --set shells=50000 --autoplay \
  --seconds 150 2>&1)
check_run "day 1" $? "$day1"
owned1=$(figure vt.fish_owned <<<"$day1")
names1=$(figure vt.names <<<"$day1")
stock1=$(figure store.stock <<<"$day1")
sold1=$(figure store.sold <<<"$day1")
shells1=$(figure shells <<<"$day1")
spent1=$(figure store.spent <<<"$day1")
check "day 1: the bot bought fish ($owned1)" test "${owned1:-0}" -ge 2
check "day 1: every fish has a typed name ($names1)" bash -c '[[ "$0" =~ ^([0-9]+:[A-Z][a-z]+( |$))+$ ]]' "$names1"
check "day 1: the guppy slot is sold ($sold1)" bash -c '[[ "$0" == *A* ]]' "$sold1"
check "day 1: shells paid for what is owned ($shells1 + $spent1)" test $((shells1 + spent1)) -ge 50000
check "day 1: the store day is today" bash -c '[[ "$0" == 3/1/2027* ]]' "$(figure store.day <<<"$day1")"

day2=$("$bin/aqsim" --scene "10_Virtual Tank" --prefs "$save" --now "3/2/2027 9:00:00 AM" --autoplay --seconds 150 2>&1)
check_run "day 2" $? "$day2"
names2=$(figure vt.names <<<"$day2")
check "day 2: a new store day" bash -c '[[ "$0" == 3/2/2027* ]]' "$(figure store.day <<<"$day2")"
check "day 2: yesterday's fish are kept ($names1 / $names2)" bash -c '[[ "$1" == "$0"* ]]' "$names1" "$names2"
check "day 2: the bot bought more fish" test "$(figure vt.fish_owned <<<"$day2")" -gt "$owned1"
# A new stock: the day's draw differs (seeded draws, so the same on every run of this script).
check "day 2: a new stock ($stock1 / $(figure store.stock <<<"$day2"))" test "$stock1" != "$(figure store.stock <<<"$day2")"

# Kills while the bot shops.
kills=0
cut=""
for delay in 0.01 0.02 0.03 0.04 0.05 0.06 0.08 0.1 0.15; do
  k="$tmp/K$delay.db"
  "$bin/aqsim" --scene "10_Virtual Tank" --prefs "$k" --now "3/1/2027 9:00:00 AM" --set shells=50000 --autoplay \
    --seconds 600 >/dev/null 2>&1 &
  pid=$!
  sleep "$delay"
  kill -9 "$pid" 2>/dev/null && kills=$((kills + 1))
  wait "$pid" 2>/dev/null
  [ -f "$k" ] || continue
  after=$("$bin/aqsim" --scene "10_Virtual Tank" --prefs "$k" --now "3/1/2027 9:00:00 AM" --seconds 0.1 2>&1)
  check_run "after the kill at ${delay}s" $? "$after"
  owned=$(figure vt.fish_owned <<<"$after")
  sold=$(figure store.sold <<<"$after")
  [ "$sold" = "-" ] && sold=""
  shells=$(figure shells <<<"$after")
  spent=$(figure store.spent <<<"$after")
  cut="$cut ${owned:-0}"
  check "kill at ${delay}s: no record half written" test "$(figure vt.records_partial <<<"$after")" = 0
  check "kill at ${delay}s: one sold slot per fish ($sold, $owned)" test "${#sold}" = "${owned:-0}"
  # Shells taken once per purchase; the few coins the new fish may have dropped come on top. A kill
  # before the store first opened may come before the starting shells were written: nothing to add.
  if [ -n "$(figure store.day <<<"$after")" ]; then
    total=$((${shells:-0} + ${spent:-0}))
    check "kill at ${delay}s: shells and purchases agree ($shells + $spent)" test "$total" -ge 50000 -a "$total" -le 50200
  fi
done
check "the kills landed ($kills)" test "$kills" -ge 5
echo "day 1: $names1 ($stock1); day 2: $names2; $kills kills, leaving fish owned:$cut"
exit $fail
