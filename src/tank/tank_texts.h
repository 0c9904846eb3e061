#pragma once
// The tank's own texts in the six locales (en, ja, ko, th, vi, es).
#include <string_view>

namespace aq {

class SceneObject;

enum class TankTextId {
  FeedingLesson,
  CoinLesson,
  ShootingLesson,
  EnemyApproaching,
  BossRoomTitle,
  Count,
};

// The text in the selected locale (English when the locale is unknown).
std::string_view TankText(TankTextId id);
// The text in the locale at position `locale` of Locales::Available().
std::string_view TankText(TankTextId id, int locale);
// Shows the text on the object's label, following language changes.
void FollowLocale(SceneObject& o, TankTextId id);

}  // namespace aq
