#pragma once
// Hooks the headless runner uses: figures that subsystems report, and a screenshot maker
// that a drawing backend provides.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace aq::sim {

using FigureFn = std::function<std::optional<std::string>()>;

// Registers a figure printed at the end of a run when its function returns a value.
void AddFigure(std::string key, FigureFn fn);
const std::vector<std::pair<std::string, FigureFn>>& Figures();

struct FigureDef {
  FigureDef(std::string key, FigureFn fn) { AddFigure(std::move(key), std::move(fn)); }
};

// Draws the current frame at w x h and writes it as PNG; returns false with a reason.
using ScreenshotFn = std::function<bool(const std::string& path, int w, int h, std::string& error)>;
void SetScreenshotMaker(ScreenshotFn fn);
const ScreenshotFn& ScreenshotMaker();

}  // namespace aq::sim
