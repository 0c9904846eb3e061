/*
 * Keeps one replaceable callback, built on first use so static initialisers can set it, and hands
 * it each corpse.
 */
#include "fish/fish_links.h"

#include <utility>

namespace aq::fish_links {
namespace {
ReviverNotice& Notice() {
  static ReviverNotice n;
  return n;
}
}  // namespace

ReviverNotice SetReviverNotice(ReviverNotice notice) { return std::exchange(Notice(), std::move(notice)); }

void NotifyReviver(SceneObject& corpse) {
  if (Notice()) Notice()(corpse);
}

}  // namespace aq::fish_links
