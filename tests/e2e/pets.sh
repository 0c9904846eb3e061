#!/usr/bin/env bash
# With each coin and fighting pet in its slots in turn, the bot still completes Tanks 1-3 and 2-1;
# and what the pets did shows in the figures: Stinky, Clyde and Niko bring coins in Tank 1-3,
# Itchy, Rufus and Amp hurt the aliens of Tank 2-1.
set -u
bin="$1"
source "$(dirname "$0")/lib/figures.bash"
source "$(dirname "$0")/lib/pet_runs.bash"

# --pets refuses names that are no pets.
for bad in "" nobody "Stinky"; do
  out=$("$bin/aqsim" --scene Adventure_Tank1_1 --pets "$bad" --seconds 0.1 2>&1)
  rc=$?
  check "--pets '$bad': exit $rc, $(wc -l <<<"$out") line(s): $out" test "$rc" = 2 -a "$(wc -l <<<"$out")" = 1
done
out=$("$bin/aqsim" --scene Adventure_Tank1_1 --pets stinky,niko,itchy,prego --seconds 0.5 2>&1)
check "four pets enter the tank ($(figure objects.Pet <<<"$out"))" test "$(figure objects.Pet <<<"$out")" = 4

seed=1
for pet in stinky clyde nimbus seymour niko itchy rufus gash stanley amp; do
  for tank in Adventure_Tank1_3 Adventure_Tank2_1; do
    seed=$((seed + 1))
    run "$tank" "$pet" "$seed"
  done
done

for seed in 1 2; do
  run Adventure_Tank1_3 stinky,clyde,niko "$seed"
  coins=$(figure pets.coins <<<"$out")
  pearls=$(figure bot.pearls_tapped <<<"$out")
  echo "stinky, clyde, niko in 1-3, seed $seed: pets.coins $coins, bot.pearls_tapped $pearls"
  # The bot takes most coins the moment they drop; the crawler and the jellyfish get the rest.
  check "seed $seed: the coin pets collected $coins coins" test "${coins:-0}" -ge 6
  check "seed $seed: Stinky and Clyde collected some of them ($coins with $pearls pearls)" \
    test "${coins:-0}" -gt "${pearls:-0}"
  run Adventure_Tank2_1 itchy,rufus,amp "$seed"
  damage=$(figure pets.damage <<<"$out")
  echo "itchy, rufus, amp in 2-1, seed $seed: pets.damage $damage, bot.charges_released $(figure bot.charges_released <<<"$out")"
  check "seed $seed: the fighting pets dealt $damage damage" test "${damage:-0}" -ge 200
done
exit $fail
