/*
 * Keeps the registered figures and the screenshot function in function-local statics, so a
 * FigureDef constructed during static initialisation finds the list ready, whichever source file
 * is initialised first.
 */
#include "platform/sim_hooks.h"

namespace aq::sim {
namespace {
std::vector<std::pair<std::string, FigureFn>>& List() {
  static std::vector<std::pair<std::string, FigureFn>> v;
  return v;
}
ScreenshotFn& Shot() {
  static ScreenshotFn f;
  return f;
}
}  // namespace

void AddFigure(std::string key, FigureFn fn) { List().emplace_back(std::move(key), std::move(fn)); }
const std::vector<std::pair<std::string, FigureFn>>& Figures() { return List(); }
void SetScreenshotMaker(ScreenshotFn fn) { Shot() = std::move(fn); }
const ScreenshotFn& ScreenshotMaker() { return Shot(); }

}  // namespace aq::sim
