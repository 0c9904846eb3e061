/*
 * Keeps the protector finder and the fight tally in function-local statics, built on first use, so
 * static registrars can install a finder in any order.
 */
#include "aliens/alien_links.h"

#include <utility>

namespace aq::alien_links {
namespace {
ProtectorFinder& Finder() {
  static ProtectorFinder f;
  return f;
}
}  // namespace

ProtectorFinder SetProtectorFinder(ProtectorFinder finder) { return std::exchange(Finder(), std::move(finder)); }
SceneObject* FindProtector() { return Finder() ? Finder()() : nullptr; }

Tally& CurrentTally() {
  static Tally t;
  return t;
}

}  // namespace aq::alien_links
