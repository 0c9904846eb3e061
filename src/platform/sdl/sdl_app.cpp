#include "platform/sdl/sdl_app.h"

#include "platform/files.h"
#include "platform/sdl/sdl_files.h"

#include <SDL_image.h>

#include <algorithm>
#include <ctime>

#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_fonts.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/ui.h"

namespace aq {
namespace {
constexpr double kMaxFrame = 0.1;  // a long stall (debugger, drag of the window) is one slow frame, not a jump
constexpr double kFallbackFrame = 1.0 / 60.0;
constexpr int kSweepFrames = 60;   // how often idle sheets are looked for
constexpr int kIdleFrames = 1200;  // undrawn this long (20 s at 60 fps), a sheet is freed
}  // namespace

SdlApp::SdlApp() = default;

SdlApp::~SdlApp() {
  // Objects go first: their sound sources detach from the device, their textures are unused.
  engine_.reset();
  Mixer::SetDevice(nullptr);
  audio_.reset();
  Prefs::Close();
  SetFileSource(nullptr);
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlUp_) {
    Fonts::Shutdown();
    IMG_Quit();
    SDL_Quit();
  }
}

bool SdlApp::Init(const SdlAppOptions& o) {
  start_ = std::chrono::steady_clock::now();
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    LogError(std::string("aquarium: cannot start SDL video: ") + SDL_GetError());
    return false;
  }
  sdlUp_ = true;
  IMG_Init(IMG_INIT_PNG);
  SetFileSource(&SdlFiles::Instance());
  if (Assets::SpriteCount() == 0 && !Assets::Load() && !Assets::Problem().empty()) {
    LogError("aquarium: cannot start: " + Assets::Problem());
    return false;
  }
  window_ = SDL_CreateWindow("Aquarium", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    LogError(std::string("aquarium: cannot open a window: ") + SDL_GetError());
    return false;
  }
  const Uint32 flags = SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  sdl_ = SDL_CreateRenderer(window_, -1, flags);
  if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl_) {
    LogError(std::string("aquarium: no renderer: ") + SDL_GetError());
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdl_, &info);
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  renderer_ = std::make_unique<SdlRenderer>(sdl_);
  Fonts::Init(Assets::Dir() + "/fonts");
  std::string prefs = o.prefsPath;
  if (prefs.empty()) {
    if (char* dir = SDL_GetPrefPath("ourstudio", "aquarium")) {
      prefs = std::string(dir) + "prefs.db";
      SDL_free(dir);
    }
  }
  // Open says itself, in one line, when the save can only be read or not be had at all.
  if (prefs.empty()) LogWarn("aquarium: no place for saves; they live in memory for this run");
  else Prefs::Open(prefs);
  Random::Seed(SDL_GetPerformanceCounter() ^ static_cast<uint64_t>(std::time(nullptr)));
  UpdateSizes();

  audio_ = SdlAudio::Open();
  Mixer::SetDevice(audio_.get());
  engine_ = std::make_unique<Engine>();
  engine_->onRender = [this](Engine& e) {
    const uint64_t t0 = SDL_GetPerformanceCounter();
    list_.Build(e);
    // A scene's first frame shows everything at once; later arrivals may stream in.
    const bool newScene = !drewAny_ || e.ActiveScene() != drawnScene_;
    drewAny_ = true;
    renderer_->SetStreaming(!newScene);
    renderer_->Draw(list_);
    // A new scene's first frame has loaded what it shows: the last scene's sheets go now, and
    // sheets idle for a while (an alien long gone) go too. They come back when drawn again.
    if (newScene) {
      drawnScene_ = e.ActiveScene();
      renderer_->ReleaseIdleSheets(0);
    } else if (++framesSinceSweep_ >= kSweepFrames) {
      framesSinceSweep_ = 0;
      renderer_->ReleaseIdleSheets(kIdleFrames);
    }
    lastDrawMs_ = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - t0) / SDL_GetPerformanceFrequency();
    drew_ = true;
  };
  const SceneDef* first = o.scene.empty() ? Scenes::AtIndex(0) : Scenes::Find(o.scene);
  if (first)
    engine_->LoadSceneNow(first->name);
  else
    ShowNoScene();
  input_.SyncTextInput();
  LogInfo(std::string("aquarium: renderer ") + info.name + (vsync_ ? " with vsync" : "") +
          (audio_ ? ", sound on" : ", silent"));
  return true;
}

void SdlApp::ShowNoScene() {
  SceneObject& root = engine_->CreateObject("Canvas", nullptr);
  root.AddComponent<Canvas>();
  root.AddComponent<RectTransform>()->Stretch();
  SceneObject& text = engine_->CreateObject("No Scene", &root);
  text.AddComponent<RectTransform>()->Stretch(40, 40, 40, 40);
  auto* label = text.AddComponent<Label>();
  label->text = "No scene is registered at build index 0.";
  label->fontSize = 36.0f;
}

void SdlApp::UpdateSizes() {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(sdl_, &pw, &ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  if (pw <= 0 || ph <= 0) return;
  Camera::SetScreenSize(pw, ph);
  input_.SetWindowSize(std::max(ww, 1), std::max(wh, 1));
  input_.SetPixelScale({static_cast<float>(pw) / std::max(ww, 1), static_cast<float>(ph) / std::max(wh, 1)});
}

void SdlApp::OnWindowEvent(const SDL_WindowEvent& e) {
  if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.event == SDL_WINDOWEVENT_RESIZED) UpdateSizes();
  if (e.event == SDL_WINDOWEVENT_FOCUS_LOST && onFocusLost) onFocusLost();
  if (e.event == SDL_WINDOWEVENT_CLOSE) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
}

bool SdlApp::Step() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT)
      OnWindowEvent(e.window);
    else if (e.type == SDL_APP_WILLENTERBACKGROUND) {
      if (onFocusLost) onFocusLost();
    } else if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET)
      renderer_->DropTextures();
    else
      input_.Handle(e, *engine_);
  }
  if (input_.QuitRequested() || quitRequested_) return false;

  const uint64_t now = SDL_GetPerformanceCounter();
  double dt = lastCounter_ ? static_cast<double>(now - lastCounter_) / SDL_GetPerformanceFrequency() : kFallbackFrame;
  lastCounter_ = now;
  dt = std::clamp(dt, 0.0, kMaxFrame);
  drew_ = false;
  engine_->RunFrame(dt);
  input_.SyncTextInput();
  if (drew_) {
    if (onDrawn) onDrawn(sdl_);
    SDL_RenderPresent(sdl_);
    if (firstFrameMs_ < 0) {
      firstFrameMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
      LogInfo("aquarium: first frame after " + std::to_string(static_cast<int>(firstFrameMs_ + 0.5)) + " ms");
    }
  }
  // Without a vsync that really waits (software, offscreen, some drivers claim it and do not),
  // hold about 60 frames a second instead of spinning.
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / SDL_GetPerformanceFrequency();
  if (spent < kFallbackFrame - 0.002) SDL_Delay(static_cast<Uint32>((kFallbackFrame - spent) * 1000.0));
  return true;
}

int SdlApp::Run() {
  while (Step()) {
  }
  return 0;
}

int RunSdlApp(int argc, char** argv) {
  (void)argc;
  (void)argv;
  SdlApp app;
  if (!app.Init({})) return 1;
  return app.Run();
}

}  // namespace aq
