#pragma once
// The texts of the fights and their aftermath in the six locales (en, ja, ko, th, vi, es), and a
// label behaviour that keeps one of them in the selected language.
#include <string>
#include <string_view>

#include "platform/behaviour.h"

namespace aq {

enum class AlienTextId {
  NoFishHint,     // the tank is out of fish but the player can still buy one
  GameOverTitle,
  GameOverBody,   // no fish and no money for a new one
  Count,
};

// The text in the selected locale (English when the locale is unknown).
std::string_view AlienText(AlienTextId id);
// The text in the locale at position `locale` of Locales::Available().
std::string_view AlienText(AlienTextId id, int locale);

// Shows the text on the object's label, following language changes.
void FollowLocale(SceneObject& o, AlienTextId id);

}  // namespace aq
