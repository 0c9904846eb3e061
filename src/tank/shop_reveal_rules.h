#pragma once
// When the shop's slots open: one set of rules per tank, chosen by the scene's name, checked every
// frame against the tank's creatures. The rules are the game's design; the stock table
// (shop_stock.h) sells what each set asks for.
#include <string_view>

namespace aq {

class SceneManager_Adventure;

// The rule sets; "World1" is the later tanks of world 1 (1-3 to 1-5), and so on.
enum class RevealRules : int { None, Tank1_1, Tank1_2, World1, Tank2_1, World2, Tank3_1, World3, Tank4_1, World4 };

// The rules of a scene; None for scenes without a shop that opens (boss room, virtual tank...).
RevealRules RevealRulesFor(std::string_view scene);

// Creatures the rules look for besides guppies, with the template names they are made from.
enum class Creature { Carnivore, Breeder, StarCatcher, GrubGrubber, Gekko };
std::string_view CreatureTemplate(Creature c);

// G2 / G3: a live guppy whose animation "State" shows medium / large.
bool HasLiveGuppyInState(int state);
// B2: a live breeder whose animation "State" shows medium.
bool HasLiveBreederInState(int state);
// A live creature of the kind.
bool HasLiveCreature(Creature c);

// Reveals what the rules allow now. Conditions are only looked at for slots still hidden.
void ApplyRevealRules(RevealRules rules, SceneManager_Adventure& tank);

}  // namespace aq
