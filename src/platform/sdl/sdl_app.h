#pragma once
// The game's window: SDL video, renderer, sound, the save store and the frame loop.
#include <SDL.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/date.h"
#include "platform/draw_list.h"
#include "platform/session_record.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_renderer.h"

namespace aq {

class Engine;
class SdlAudio;
struct SceneDef;

struct SdlAppOptions {
  int width = 1280;
  int height = 720;
  bool vsync = true;
  std::string prefsPath;  // empty: SDL's per-user folder + "prefs.db"
  std::string scene;      // empty: the scene at build index 0
  // Keep this session's input beside the save (the last session's moves aside).
  bool keepSession = true;
  // Shows a recorded session instead: its start, in a memory store, the player's input ignored.
  std::optional<SessionFile> replay;
};

// The rolling session files beside a save at savePath, and their cap.
std::string SessionPathBeside(const std::string& savePath, bool last);
inline constexpr size_t kSessionCap = 3u << 20;

class SdlApp {
 public:
  SdlApp();
  ~SdlApp();
  SdlApp(const SdlApp&) = delete;
  SdlApp& operator=(const SdlApp&) = delete;

  // Opens everything and loads the first scene; false (with one logged line) when no window could be had.
  bool Init(const SdlAppOptions& options);
  // One pass of the loop: events, one engine frame, draw, present. False once the app should quit.
  bool Step();
  // Runs until the window closes; returns the process exit code.
  int Run();

  Engine& GetEngine() { return *engine_; }
  // Called after each frame is drawn and before it is shown (tools and tests read pixels here).
  std::function<void(SDL_Renderer*)> onDrawn;
  // Called when the window loses focus or the app goes to the background.
  std::function<void()> onFocusLost;
  // Ends the loop after the current frame.
  void RequestQuit() { quitRequested_ = true; }
  SdlInput& Input() { return input_; }
  SDL_Window* Window() const { return window_; }
  // Milliseconds from Init's start to the first present; negative before it.
  double FirstFrameMs() const { return firstFrameMs_; }
  // The last Step painted and showed a frame (an unchanged one is not shown again).
  bool Drew() const { return drew_; }
  bool Software() const { return software_; }
  // Milliseconds the last frame's draw (list build and rasterise) took.
  double LastDrawMs() const { return lastDrawMs_; }
  SdlRenderer* Renderer() const { return renderer_.get(); }

 private:
  // What is made while the window's renderer is: the assets, the save, the engine with the
  // first scene, and the decodes of the sheets its first frame shows.
  struct FirstScene {
    std::optional<SessionStart> session;
    std::string savePath;
    std::vector<SdlRenderer::SheetDecode> decodes;
  };
  // Runs on a worker beside the renderer's making; false (with one logged line) when the game
  // cannot start.
  bool PrepareFirstScene(const SdlAppOptions& options, FirstScene& out);
  void OnWindowEvent(const SDL_WindowEvent& e);
  void UpdateSizes();
  void ShowNoScene();
  // Paints into the window's own surface; false when it has none.
  bool OpenSoftware();
  // Sleeps until an event is queued or the time is up.
  void WaitForInput(double seconds);
  // What a recording of this session starts from (the save included), taken before the first
  // scene loads; the recording opens once the renderer's size is known.
  SessionStart SessionStartOf(uint64_t seed, const std::string& scene) const;
  void StartSession(const std::string& savePath, SessionStart start);
  bool StartReplay(SessionFile file, std::string& scene);
  // The frame time this frame runs with: recorded, or played back from a recording.
  double SessionFrame(double dt);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  bool vsync_ = false;
  bool software_ = false;  // our painter into the window's surface
  bool realWait_ = false;  // the video driver sleeps until an event instead of polling
  int surfaceW_ = 0, surfaceH_ = 0;
  uint64_t drawnDigest_ = 0;  // of the frame on screen
  bool mustDraw_ = true;      // the screen needs painting whatever the list holds
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<Engine> engine_;
  DrawList list_;
  SdlInput input_;
  bool drew_ = false;
  bool quitRequested_ = false;
  bool sdlUp_ = false;
  std::chrono::steady_clock::time_point start_;
  uint64_t lastCounter_ = 0;
  double firstFrameMs_ = -1.0;
  double lastDrawMs_ = 0.0;
  const SceneDef* drawnScene_ = nullptr;  // the scene of the last frame drawn
  bool drewAny_ = false;
  int framesSinceSweep_ = 0;
  SessionRecorder recorder_;
  int64_t recordedMicros_ = -1;
  bool fullLogged_ = false;
  std::optional<SessionPlayer> player_;
  int64_t playedMicros_ = 16667;
  Vec2 recordedPixels_;
  Vec2 recordedDensity_{1.0f, 1.0f};  // recorded pixels per window coordinate
  std::optional<DateTime> replayStartTime_;
};

// The game's entry point behind `aquarium`.
int RunSdlApp(int argc, char** argv);

}  // namespace aq
