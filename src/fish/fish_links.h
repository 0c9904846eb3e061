#pragma once
// What the fish ask of subsystems that build on them (the reviver pet). Each installs its
// answer from a static registrar; until one does, a starving fish simply tells nobody.
#include <functional>

#include "platform/object.h"

namespace aq::fish_links {

// Served by the reviver pet: a fish that has just starved is offered to it; the pet takes it
// as its target when it has none.
using ReviverNotice = std::function<void(SceneObject& corpse)>;
// Returns the one it replaces, so a test can put it back.
ReviverNotice SetReviverNotice(ReviverNotice notice);
void NotifyReviver(SceneObject& corpse);

// Installs a link from a static initialiser: `static fish_links::Install g{[] { ... }};`.
struct Install {
  explicit Install(const std::function<void()>& fn) { fn(); }
};

}  // namespace aq::fish_links
