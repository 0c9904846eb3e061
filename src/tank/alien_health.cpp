/*
 * Keeps one function pointer that Of forwards to, and answers null until SetFinder has installed
 * it.
 */
#include "tank/alien_health.h"

namespace aq::alien_health {
namespace {
Finder g_finder = nullptr;
}  // namespace

void SetFinder(Finder f) { g_finder = f; }
int* Of(SceneObject& o) { return g_finder ? g_finder(o) : nullptr; }

}  // namespace aq::alien_health
