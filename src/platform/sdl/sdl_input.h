#pragma once
// SDL events to the engine's one pointer, the back key and text fields.
#include <SDL.h>

#include <functional>
#include <string>

#include "platform/math.h"

namespace aq {

class Engine;

class SdlInput {
 public:
  // Render pixels per window coordinate (high-DPI windows report mouse positions in points).
  void SetPixelScale(Vec2 scale) { pixelScale_ = scale; }
  // Window size in its own coordinates, for finger positions (0..1 of the window).
  void SetWindowSize(int w, int h) {
    windowW_ = w;
    windowH_ = h;
  }

  // Routes one event; returns false for events it does not handle (window, quit...).
  bool Handle(const SDL_Event& e, Engine& engine);
  // Polls every pending event; returns false once the window was closed or the app asked to quit.
  bool Pump(Engine& engine);
  // Starts or stops SDL text input to follow the focused text field (call once a frame).
  void SyncTextInput();
  // A text field edit: 't' typed text, 'k' a key by name ("backspace", "enter", "escape",
  // "compose" with the composition). Seen by onEdit, for recording; Edit plays one back.
  std::function<void(char kind, const std::string& text)> onEdit;
  void Edit(char kind, const std::string& text, Engine& engine);
  // The player's own input is ignored (a recording is being shown); quitting still works.
  void SetIgnoringPlayer(bool on) { ignoring_ = on; }
  bool QuitRequested() const { return quit_; }
  bool TextInputOn() const { return textOn_; }

 private:
  Vec2 Pixels(float x, float y) const { return {x * pixelScale_.x, y * pixelScale_.y}; }
  Vec2 FingerPixels(float nx, float ny) const;
  void OnKey(const SDL_KeyboardEvent& k, Engine& engine);

  Vec2 pixelScale_{1.0f, 1.0f};
  int windowW_ = 1280, windowH_ = 720;
  void RecordAndEdit(char kind, const std::string& text, Engine& engine);
  bool quit_ = false;
  bool ignoring_ = false;
  bool textOn_ = false;
  bool mouseDown_ = false;
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
  SDL_TouchID touch_ = 0;
};

}  // namespace aq
