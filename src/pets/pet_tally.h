#pragma once
// What the pets did over a whole run, for the simulator's figures: coins they collected and
// health they took from living aliens. Also the two ways pets touch coins and aliens, so every
// pet collects and hurts the same way (a coin's Clicked, as a tap sets it; an alien's heathPoint).
namespace aq {

class Money_CS;
class SceneObject;

namespace pet_tally {

struct Tally {
  long long coins = 0;   // coins a pet set Clicked on first
  long long damage = 0;  // health taken from aliens that were still alive
};
Tally& Run();

// Collects a coin as a tap would. A coin someone clicked already is not counted again.
void Collect(Money_CS& coin);
// Collects the object's coin, if it has one.
void Collect(SceneObject& coin);
// Lowers an alien's health by the damage; an object that is no alien (no basic alien behaviour)
// takes none. Only health the alien still had is counted. True when the object is an alien.
bool Hurt(SceneObject& target, int damage);
// Whether the object is an alien that can take damage.
bool IsAlien(SceneObject& target);

}  // namespace pet_tally
}  // namespace aq
