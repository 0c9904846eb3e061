#!/usr/bin/env bash
# With each protecting, breeding, money-dropping and magic pet in its slots in turn, the bot still
# completes Tanks 1-3, 2-1 and 3-4, on seeds the other pet runs do not use; where Presto swims the
# bot taps it, picks a pet in its menu, and Presto becomes that pet.
set -u
bin="$1"
source "$(dirname "$0")/lib/figures.bash"
source "$(dirname "$0")/lib/pet_runs.bash"

seed=100
for pet in angie wadsworth gumbo rhubarb prego zorf meryl brinkley vert shrapnel nostradamus blip presto walter; do
  for tank in Adventure_Tank1_3 Adventure_Tank2_1 Adventure_Tank3_4; do
    seed=$((seed + 1))
    run "$tank" "$pet" "$seed"
    if [ "$pet" = presto ]; then
      menus=$(figure bot.pet_menus <<<"$out")
      picked=$(figure bot.pets_picked <<<"$out")
      check "presto in $tank: the bot opened its menu ($menus) and picked a pet ($picked)" \
        test "${menus:-0}" -ge 1 -a "${picked:-0}" -ge 1
    fi
  done
done

# Presto picked into a tank: after the pick the tank holds Presto and the pet it became.
out=$("$bin/aqsim" --scene Adventure_Tank1_3 --pets presto --seed 7 --autoplay --seconds 12 2>&1)
check "presto after the bot's pick: $(figure objects.Pet <<<"$out") pets, $(figure bot.pets_picked <<<"$out") picked" \
  test "$(figure objects.Pet <<<"$out")" = 2 -a "$(figure bot.pets_picked <<<"$out")" = 1
exit $fail
