#include "shell/pet_blurbs.h"

namespace aq {
namespace {

constexpr PetBlurb kBlurbs[] = {
    {"stinky", "Stinky", "Crawls along the bottom and\ncollects coins. Hides from\naliens."},
    {"niko", "Niko", "A clam that grows a pearl. Tap\nthe pearl to collect it."},
    {"itchy", "Itchy", "Bites the nearest alien, 20\ndamage a second."},
    {"prego", "Prego", "Gives birth to one or two\nguppies every 35 seconds."},
    {"zorf", "Zorf", "Drops a piece of food every 3\nseconds."},
    {"clyde", "Clyde", "Floats anywhere in the tank\nand collects coins."},
    {"vert", "Vert", "Drops a gold coin every 7 to 9\nseconds."},
    {"rufus", "Rufus", "Walks the bottom and bites\naliens that come down."},
    {"meryl", "Meryl", "Sings now and then. Her songs\nmake guppies drop coins\nsooner."},
    {"wadsworth", "Wadsworth", "Gathers small guppies and\nhides them from aliens."},
    {"seymour", "Seymour", "While he is with you, coins\nsink very slowly."},
    {"shrapnel", "Shrapnel", "Drops a bomb coin every 18\nseconds."},
    {"gumbo", "Gumbo", "In fights, leads your guppies\naway from the aliens."},
    {"blip", "Blip", "Opens every shop slot and\nshows hunger, alien health and\nwhere aliens come in."},
    {"rhubarb", "Rhubarb", "Sits under your fish and\ntosses them up when they sink\nto him."},
    {"nimbus", "Nimbus", "Knocks falling coins and food\nback up into the water."},
    {"amp", "Amp", "Charges up. Tap to zap:\nguppies turn to diamonds,\naliens get hurt."},
    {"gash", "Gash", "Bites aliens hard, but eats a\nsmall guppy now and then."},
    {"angie", "Angie", "Swims to fish that died and\nbrings them back to life."},
    {"presto", "Presto", "Tap Presto to turn him into\nany other pet."},
    {"brinkley", "Brinkley", "Eats food like a fish and\ntosses a coin after every\nthird meal."},
    {"nostradamus", "Nostradamus", "Drops coins. In fights his\nsneeze slows every alien."},
    {"stanley", "Stanley", "In fights he transforms and\nthrows homing balls at aliens."},
    {"walter", "Walter", "Fetches beetle coins whenever\nno gekko is around to eat\nthem."},
};

}  // namespace

PetBlurb BlurbFor(std::string_view petName) {
  for (const PetBlurb& b : kBlurbs)
    if (b.pet == petName) return b;
  return {petName, petName, ""};
}

}  // namespace aq
