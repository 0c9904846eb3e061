#pragma once
// The null backend: an engine with no window and no speakers, for tests, tools and benchmarks.
#include <memory>
#include <string>

#include "platform/engine.h"

namespace aq {

struct HeadlessOptions {
  uint64_t seed = 1;
  std::string prefsPath;  // empty: an in-memory store
  int screenWidth = 1280;
  int screenHeight = 720;
  bool loadAssets = true;
};

// Owns the engine and the store for one headless run.
class HeadlessApp {
 public:
  explicit HeadlessApp(const HeadlessOptions& options = {});
  ~HeadlessApp();
  Engine& GetEngine() { return *engine_; }
  // Advances one frame of the given length (default 1/60 s).
  void Frame(double dt = 1.0 / 60.0) { engine_->RunFrame(dt); }

 private:
  std::unique_ptr<Engine> engine_;
};

}  // namespace aq
