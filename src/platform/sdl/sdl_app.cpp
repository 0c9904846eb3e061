#include "platform/sdl/sdl_app.h"

#include "platform/files.h"
#include "platform/sdl/sdl_files.h"

#include <SDL_image.h>

#include <algorithm>
#include <ctime>
#include <future>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/locale.h"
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
// A still, paused screen looks again this often for something (an unscaled call) that changes it.
constexpr double kStillWait = 0.1;

// SDL's GLES2 renderer makes its shaders as they are first needed, where its desktop GL one makes
// them all as it opens: the same pictures, and a start some milliseconds sooner. It goes first
// where SDL would pick desktop GL and no renderer was asked for by name; the usual pick stands in
// when it cannot open.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window, Uint32 flags) {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  SDL_RendererInfo info{};
  if ((!asked || !*asked) && SDL_GetRenderDriverInfo(0, &info) == 0 && std::string_view(info.name) == "opengl") {
    for (int i = 1; i < SDL_GetNumRenderDrivers(); ++i)
      if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == "opengles2")
        if (SDL_Renderer* r = SDL_CreateRenderer(window, i, flags)) return r;
  }
  return SDL_CreateRenderer(window, -1, flags);
}
}  // namespace

SdlApp::SdlApp() = default;

SdlApp::~SdlApp() {
  if (engine_) {
    engine_->Input().onDelivered = {};
    recorder_.Close(engine_->GetClock().frame);
  }
  SetFakeNow(std::nullopt);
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
  // A recording names the build it came from by a digest of the program, a few milliseconds of
  // reading that need not wait in line behind the renderer.
  std::future<void> identity;
  if (o.keepSession && !o.replay) {
    try {
      identity = std::async(std::launch::async, [] {
        BuildIdentity();
        SDL_TLSCleanup();  // a worker of its own: SDL's per-thread state goes with it
      });
    } catch (const std::system_error&) {
    }
  }
  IMG_Init(IMG_INIT_PNG);
  SetFileSource(&SdlFiles::Instance());
  // No asset folder at all is told before a window opens; the assets load on a worker below.
  if (std::string problem; Assets::SpriteCount() == 0 && Assets::Locate(problem).empty()) {
    LogError("aquarium: cannot start: " + problem);
    return false;
  }
  int width = o.width, height = o.height;
  if (o.replay)
    if (auto w = o.replay->start.Get("window")) std::sscanf(w->c_str(), "%dx%d", &width, &height);
  width = std::clamp(width, 160, 8192);
  height = std::clamp(height, 120, 8192);
  window_ = SDL_CreateWindow("Aquarium", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    LogError(std::string("aquarium: cannot open a window: ") + SDL_GetError());
    return false;
  }
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  realWait_ = driver == "x11" || driver == "wayland" || driver == "windows" || driver == "cocoa";
  // The first scene is laid out for the window's pixels before its renderer exists; the sizes
  // are checked again once it does.
  UpdateSizes();
  audio_ = SdlAudio::Open();
  Mixer::SetDevice(audio_.get());

  // Making the window's renderer is the slowest step of a start and belongs to this thread. The
  // assets, the save and the first scene are made meanwhile on a worker, which touches neither
  // the window nor the renderer, and the sheets the first frame shows start decoding there.
  FirstScene first;
  auto prepare = [this, &o, &first, caller = std::this_thread::get_id()] {
    const bool ok = PrepareFirstScene(o, first);
    // SDL keeps its error text per thread; a worker frees its own before it ends.
    if (std::this_thread::get_id() != caller) SDL_TLSCleanup();
    return ok;
  };
  std::future<bool> prepared;
  try {
    prepared = std::async(std::launch::async, prepare);
  } catch (const std::system_error&) {
    prepared = std::async(std::launch::deferred, prepare);  // no thread to be had: after the renderer
  }
  const Uint32 flags = SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  sdl_ = CreateWindowRenderer(window_, flags);
  SDL_RendererInfo picked{};
  const bool softwarePicked = sdl_ && SDL_GetRendererInfo(sdl_, &picked) == 0 && (picked.flags & SDL_RENDERER_SOFTWARE);
  const bool rendererUp = (sdl_ && !softwarePicked) || OpenSoftware();
  const std::string rendererError = rendererUp ? "" : SDL_GetError();
  if (!prepared.get()) return false;
  if (!rendererUp) {
    LogError("aquarium: no renderer: " + rendererError);
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdl_, &info);
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  if (!renderer_) renderer_ = std::make_unique<SdlRenderer>(sdl_);
  renderer_->AdoptDecodes(std::move(first.decodes));
  UpdateSizes();
  if (first.session) StartSession(first.savePath, std::move(*first.session));
  input_.SyncTextInput();
  LogInfo(std::string("aquarium: renderer ") + info.name + (vsync_ ? " with vsync" : "") +
          (audio_ ? ", sound on" : ", silent"));
  return true;
}

bool SdlApp::PrepareFirstScene(const SdlAppOptions& o, FirstScene& out) {
  if (Assets::SpriteCount() == 0 && !Assets::Load() && !Assets::Problem().empty()) {
    LogError("aquarium: cannot start: " + Assets::Problem());
    return false;
  }
  Fonts::Init(Assets::Dir() + "/fonts");
  std::string prefs = o.prefsPath;
  if (o.replay) {
    // A replay never touches the player's save: it plays in memory from the recorded copy.
    prefs.clear();
  } else if (prefs.empty()) {
    if (char* dir = SDL_GetPrefPath("ourstudio", "aquarium")) {
      prefs = std::string(dir) + "prefs.db";
      SDL_free(dir);
    }
  }
  // Open says itself, in one line, when the save can only be read or not be had at all.
  if (o.replay) Prefs::Close();
  else if (prefs.empty()) LogWarn("aquarium: no place for saves; they live in memory for this run");
  else Prefs::Open(prefs);
  const uint64_t seed = SDL_GetPerformanceCounter() ^ static_cast<uint64_t>(std::time(nullptr));
  Random::Seed(seed);
  std::string sceneName = o.scene;
  if (o.replay && !StartReplay(*o.replay, sceneName)) return false;

  engine_ = std::make_unique<Engine>();
  engine_->onRender = [this](Engine& e) {
    const uint64_t t0 = SDL_GetPerformanceCounter();
    list_.Build(e);
    // A scene's first frame shows everything at once; later arrivals may stream in.
    const bool newScene = !drewAny_ || e.ActiveScene() != drawnScene_;
    // The same picture as the one on screen is not painted or shown again.
    const uint64_t digest = list_.Digest();
    if (!newScene && !mustDraw_ && digest == drawnDigest_ && renderer_->SheetsPending() == 0) return;
    drawnDigest_ = digest;
    mustDraw_ = false;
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
  const SceneDef* first = sceneName.empty() ? Scenes::AtIndex(0) : Scenes::Find(sceneName);
  // A recording starts from the save as it was before the first scene touched it.
  if (!o.replay && o.keepSession && first && !prefs.empty()) {
    out.session = SessionStartOf(seed, first->name);
    out.savePath = prefs;
  }
  if (first)
    engine_->LoadSceneNow(first->name);
  else
    ShowNoScene();
  // What the first frames show, transparent pictures about to fade in included.
  DrawList ahead;
  ahead.keepClear = true;
  ahead.Build(*engine_);
  out.decodes = SdlRenderer::PrefetchSheetsOf(ahead);
  return true;
}

std::string SessionPathBeside(const std::string& savePath, bool last) {
  const size_t slash = savePath.find_last_of('/');
  const std::string dir = slash == std::string::npos ? std::string() : savePath.substr(0, slash + 1);
  return dir + (last ? "session-last.aqrec" : "session.aqrec");
}

SessionStart SdlApp::SessionStartOf(uint64_t seed, const std::string& scene) const {
  SessionStart start;
  start.Add("seed", std::to_string(seed));
  start.Add("scene", scene);
  start.Add("locale", Locales::Selected());
  start.Add("now", DateTime::Now().ToString());
  AddSaveCopy(start);
  return start;
}

void SdlApp::StartSession(const std::string& savePath, SessionStart start) {
  const std::string path = SessionPathBeside(savePath, false);
  RotateSession(path, SessionPathBeside(savePath, true));
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(sdl_, &pw, &ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  start.Add("size", std::to_string(pw) + "x" + std::to_string(ph));
  start.Add("window", std::to_string(ww) + "x" + std::to_string(wh));
  std::string why;
  if (!recorder_.Open(path, start, kSessionCap, why)) {
    LogWarn("aquarium: this session's input is not kept: " + why);
    return;
  }
  engine_->Input().onDelivered = [this](char kind, Vec2 screen) {
    SessionEvent e;
    e.frame = engine_->GetClock().frame;
    e.kind = static_cast<SessionEvent::Kind>(kind);
    e.screen = screen;
    recorder_.Add(e);
  };
  input_.onEdit = [this](char kind, const std::string& text) {
    SessionEvent e;
    e.frame = engine_->GetClock().frame + 1;  // edits land before the frame that follows
    e.kind = static_cast<SessionEvent::Kind>(kind);
    e.text = text;
    recorder_.Add(e);
  };
}

bool SdlApp::StartReplay(SessionFile file, std::string& scene) {
  const auto seed = file.start.Get("seed");
  const auto name = file.start.Get("scene");
  const auto size = file.start.Get("size");
  std::string why;
  if (!seed || !name || !size || std::sscanf(size->c_str(), "%fx%f", &recordedPixels_.x, &recordedPixels_.y) != 2 ||
      recordedPixels_.x < 1 || recordedPixels_.y < 1) {
    LogError("aquarium: --replay: damaged: seed, scene or size missing");
    return false;
  }
  Vec2 window = recordedPixels_;
  if (auto w = file.start.Get("window"); w && std::sscanf(w->c_str(), "%fx%f", &window.x, &window.y) == 2 &&
                                          window.x >= 1 && window.y >= 1)
    recordedDensity_ = {recordedPixels_.x / window.x, recordedPixels_.y / window.y};
  if (!RestoreSaveCopy(file.start, why)) {
    LogError("aquarium: --replay: " + why);
    return false;
  }
  Random::Seed(std::strtoull(seed->c_str(), nullptr, 10));
  if (auto locale = file.start.Get("locale")) Locales::Select(*locale);
  if (auto now = file.start.Get("now")) replayStartTime_ = DateTime::Parse(*now);
  if (replayStartTime_) SetFakeNow(replayStartTime_);
  scene = *name;
  input_.SetIgnoringPlayer(true);
  player_.emplace(std::move(file));
  LogInfo("aquarium: showing a recorded session of " + std::to_string(player_->File().frames) + " frames");
  return true;
}

double SdlApp::SessionFrame(double dt) {
  const uint64_t next = engine_->GetClock().frame + 1;
  if (player_) {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(sdl_, &pw, &ph);
    const Vec2 scale{pw / recordedPixels_.x, ph / recordedPixels_.y};
    for (const SessionEvent& e : player_->TakeFrame(next, engine_->Input(), scale)) {
      if (e.kind == SessionEvent::FrameTime) {
        playedMicros_ = e.micros;
      } else if (e.kind == SessionEvent::Resize) {
        // The window takes the recorded size, so the view is framed as the player saw it.
        SDL_SetWindowSize(window_, static_cast<int>(e.screen.x), static_cast<int>(e.screen.y));
        recordedPixels_ = {e.screen.x * recordedDensity_.x, e.screen.y * recordedDensity_.y};
        UpdateSizes();
      } else {
        input_.Edit(static_cast<char>(e.kind), e.text, *engine_);
      }
    }
    if (replayStartTime_)
      SetFakeNow(replayStartTime_->AddSeconds(static_cast<int64_t>(engine_->GetClock().unscaledTime)));
    if (player_->Done(next)) {
      // The recording is over: what follows is the player's own, still in memory.
      LogInfo("aquarium: the recorded session ended; the window is yours");
      player_.reset();
      input_.SetIgnoringPlayer(false);
    }
    return std::clamp(static_cast<double>(playedMicros_) / 1e6, 0.0, kMaxFrame);
  }
  if (!recorder_.IsOpen()) return dt;
  if (recorder_.Full() && !fullLogged_) {
    fullLogged_ = true;
    LogWarn("aquarium: this session's input passed its cap; the rest is not kept");
  }
  // Whole microseconds, so the replay runs the very same frame times.
  const int64_t micros = std::llround(dt * 1e6);
  if (micros != recordedMicros_) {
    SessionEvent e;
    e.frame = next;
    e.kind = SessionEvent::FrameTime;
    e.micros = micros;
    recorder_.Add(e);
    recordedMicros_ = micros;
  }
  if (next % 60 == 0) recorder_.Flush(next);
  return static_cast<double>(micros) / 1e6;
}

bool SdlApp::OpenSoftware() {
  // Without a GPU the window's own pixels are painted by our painter (SDL's software renderer
  // only draws the texts), as the screenshots are.
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  sdl_ = nullptr;
  software_ = false;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return false;
  sdl_ = SDL_CreateSoftwareRenderer(surface);
  if (!sdl_) return false;
  software_ = true;
  renderer_ = std::make_unique<SdlRenderer>(sdl_);
  const Uint32 format = surface->format->format;
  if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) renderer_->UseSoftRaster(surface);
  surfaceW_ = surface->w;
  surfaceH_ = surface->h;
  mustDraw_ = true;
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
  mustDraw_ = true;
  if (software_) {
    // A resized window has a new surface: paint into that one.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if ((ww != surfaceW_ || wh != surfaceH_) && !OpenSoftware()) {
      LogError(std::string("aquarium: no software renderer after a resize: ") + SDL_GetError());
      quitRequested_ = true;
      return;
    }
  }
  int pw = 0, ph = 0, ww = 0, wh = 0;
  if (sdl_)
    SDL_GetRendererOutputSize(sdl_, &pw, &ph);
  else
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  if (pw <= 0 || ph <= 0) return;
  Camera::SetScreenSize(pw, ph);
  input_.SetWindowSize(std::max(ww, 1), std::max(wh, 1));
  input_.SetPixelScale({static_cast<float>(pw) / std::max(ww, 1), static_cast<float>(ph) / std::max(wh, 1)});
}

void SdlApp::OnWindowEvent(const SDL_WindowEvent& e) {
  if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.event == SDL_WINDOWEVENT_RESIZED) {
    UpdateSizes();
    if (recorder_.IsOpen() && e.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window_, &ww, &wh);
      SessionEvent z;
      z.frame = engine_->GetClock().frame + 1;
      z.kind = SessionEvent::Resize;
      z.screen = {static_cast<float>(ww), static_cast<float>(wh)};
      recorder_.Add(z);
    }
  }
  if (e.event == SDL_WINDOWEVENT_EXPOSED || e.event == SDL_WINDOWEVENT_RESTORED || e.event == SDL_WINDOWEVENT_SHOWN)
    mustDraw_ = true;
  if (e.event == SDL_WINDOWEVENT_FOCUS_LOST && onFocusLost) onFocusLost();
  if (e.event == SDL_WINDOWEVENT_CLOSE) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
}

void SdlApp::WaitForInput(double seconds) {
  // Drivers that can sleep until an event (desktop windows) do; the others (offscreen, phones
  // on this SDL) would wake every millisecond to look, so they look every few instead.
  if (realWait_) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000.0));
    return;
  }
  constexpr Uint32 kLookMs = 8;
  const uint64_t until = SDL_GetPerformanceCounter() + static_cast<uint64_t>(seconds * SDL_GetPerformanceFrequency());
  for (;;) {
    SDL_PumpEvents();
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return;
    const uint64_t now = SDL_GetPerformanceCounter();
    if (now >= until) return;
    const double left = static_cast<double>(until - now) * 1000.0 / SDL_GetPerformanceFrequency();
    SDL_Delay(std::min(kLookMs, static_cast<Uint32>(left) + 1));
  }
}

bool SdlApp::Step() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT)
      OnWindowEvent(e.window);
    else if (e.type == SDL_APP_WILLENTERBACKGROUND) {
      recorder_.Flush(engine_->GetClock().frame);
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
  dt = SessionFrame(std::clamp(dt, 0.0, kMaxFrame));
  drew_ = false;
  engine_->RunFrame(dt);
  input_.SyncTextInput();
  if (drew_) {
    if (onDrawn) onDrawn(sdl_);
    SDL_RenderPresent(sdl_);
    if (software_) SDL_UpdateWindowSurface(window_);
    if (firstFrameMs_ < 0) {
      firstFrameMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
      LogInfo("aquarium: first frame after " + std::to_string(static_cast<int>(firstFrameMs_ + 0.5)) + " ms");
    }
  }
  // Without a vsync that really waits (software, offscreen, some drivers claim it and do not),
  // hold about 60 frames a second instead of spinning.
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / SDL_GetPerformanceFrequency();
  if (!drew_) {
    // Nothing new on screen: sleep until input comes or the next frame is due; paused, a still
    // screen waits longer, as only input or an unscaled call can change it.
    const double wait = engine_->GetClock().scale <= 0.0f ? kStillWait : kFallbackFrame - spent;
    if (wait > 0.001) WaitForInput(wait);
  } else if (spent < kFallbackFrame - 0.002) {
    SDL_Delay(static_cast<Uint32>((kFallbackFrame - spent) * 1000.0));
  }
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
