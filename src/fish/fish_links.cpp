#include "fish/fish_links.h"

namespace aq::fish_links {
namespace {
ReviverNotice& Notice() {
  static ReviverNotice n;
  return n;
}
}  // namespace

void SetReviverNotice(ReviverNotice notice) { Notice() = std::move(notice); }

void NotifyReviver(SceneObject& corpse) {
  if (Notice()) Notice()(corpse);
}

}  // namespace aq::fish_links
