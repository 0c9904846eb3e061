#!/usr/bin/env bash
# After Tank 1-5 the level-completed screen leads to the bonus round; the bot plays it (taps shells,
# continues) into the pet selection and on to Tank 2-1, and the save holds the catch and the longer
# clock. Then runs killed at random moments: every kill leaves the pair (shells, BonusRoundTime)
# either as it was before the round or as the round's end wrote it, never half of each.
set -u
bin="$1"
source "$(dirname "$0")/lib/figures.bash"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# pair SAVE: "shells time" as the save holds them (time 15 or 20, else "?").
pair() {
  local out shells t="?"
  out=$("$bin/aqsim" --prefs "$1" --seconds 0.1 2>&1)
  shells=$(figure shells <<<"$out")
  for want in 15.0 20.0; do
    out=$("$bin/aqsim" --prefs "$1" --seconds 5 --until-pref "BonusRoundTime=$want" 2>&1)
    [ "$(figure frames <<<"$out")" -lt 300 ] && t=${want%.0}
  done
  echo "$shells $t"
}

save="$tmp/flow.db"
out=$("$bin/aqsim" --scene "04_Level Completed" --set LevelPassed=5 --autoplay --seed 3 --prefs "$save" \
  --seconds 300 --until-scene Adventure_Tank2_1 --locale ja --shot "$tmp/tank.png" --size 2340x1080 2>&1)
check_run "flow" "$?" "$out"
scenes=$(figure scenes <<<"$out")
want="04_Level Completed > 05_Bonus Round > 03_Pet Chosse > 02_Loading > Adventure_Tank2_1"
check "flow: the run's scenes ($scenes)" test "$scenes" = "$want"
tapped=$(figure bot.shells_tapped <<<"$out")
check "flow: the bot tapped shells (${tapped:-none})" test "${tapped:-0}" -ge 10
chosen=$(figure bot.pets_chosen <<<"$out")
check "flow: three pets chosen (${chosen:-none})" test "${chosen:-0}" -ge 3
read -r shells time < <(pair "$save")
check "flow: the catch is stored ($shells shells)" test "${shells:-0}" -gt 200
check "flow: the next round lasts 20 s ($time)" test "$time" = 20

# With enough shells the bot buys the next offer, here the 4-pet limit after Walter.
rich="$tmp/rich.db"
out=$("$bin/aqsim" --scene "05_Bonus Round" --set shells=40500 --set WalterUnlocked=1 --autoplay --seed 2 \
  --prefs "$rich" --seconds 60 --until-scene "03_Pet Chosse" 2>&1)
check_run "shop" "$?" "$out"
check "shop: one purchase ($(figure bot.bonus_bought <<<"$out"))" test "$(figure bot.bonus_bought <<<"$out")" = 1
out=$("$bin/aqsim" --prefs "$rich" --seconds 5 --until-pref 4PetLimitUnlocked=1 2>&1)
check "shop: the 4-pet limit is stored" test "$(figure frames <<<"$out")" -lt 300
shells=$(figure shells <<<"$out")
check "shop: 40000 paid, the catch added on top ($shells)" test "${shells:-0}" -gt 500 -a "${shells:-0}" -lt 40500

# The same round uninterrupted gives the new pair; kills must leave that or the old one.
round=(--scene "05_Bonus Round" --set shells=200 --set BonusRoundTime=15.0 --autoplay --seed 5 --seconds 60
  --until-scene "03_Pet Chosse")
start=$(now)
"$bin/aqsim" --prefs "$tmp/whole.db" "${round[@]}" >/dev/null 2>&1
wall=$(elapsed "$start")
read -r whole wholeTime < <(pair "$tmp/whole.db")
check "whole round: new pair ($whole, $wholeTime)" test "$wholeTime" = 20 -a "${whole:-0}" -gt 200
seen_old=0 seen_new=0
for i in $(seq 1 24); do
  db="$tmp/kill$i.db"
  # Seed the old pair first, so a kill before the first write still finds it.
  "$bin/aqsim" --prefs "$db" --scene "05_Bonus Round" --set shells=200 --set BonusRoundTime=15.0 --seconds 0 \
    >/dev/null 2>&1
  "$bin/aqsim" --prefs "$db" "${round[@]}" >/dev/null 2>&1 &
  pid=$!
  sleep "$(awk -v w="$wall" -v i="$i" 'BEGIN { srand(i); printf "%.4f", w * (0.3 + rand() * 0.8) }')"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  read -r s t < <(pair "$db")
  if [ "$s $t" = "200 15" ]; then seen_old=$((seen_old + 1))
  elif [ "$s $t" = "$whole 20" ]; then seen_new=$((seen_new + 1))
  else check "kill $i: a mixed pair ($s, $t)" false
  fi
done
echo "kills: $seen_old left the old pair, $seen_new the new one (a whole round takes $wall s)"
exit $fail
