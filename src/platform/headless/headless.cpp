/*
 * Sets up the process-wide services for a run without window or sound, then builds the engine on
 * top of them.
 */
#include "platform/headless/headless.h"

#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/prefs.h"
#include "platform/random.h"

namespace aq {

HeadlessApp::HeadlessApp(const HeadlessOptions& o) {
  if (o.loadAssets && Assets::SpriteCount() == 0) Assets::Load();
  Prefs::Close();
  if (!o.prefsPath.empty()) Prefs::Open(o.prefsPath);
  Random::Seed(o.seed);
  Camera::SetScreenSize(o.screenWidth, o.screenHeight);
  Camera::SetCenter({0, 0});
  Mixer::SetDevice(nullptr);
  Mixer::ClearPlayed();
  engine_ = std::make_unique<Engine>();
}

HeadlessApp::~HeadlessApp() {
  // The engine goes first, so its teardown still finds the store open.
  engine_.reset();
  Prefs::Close();
}

}  // namespace aq
