#include "platform/sdl/sdl_input.h"

#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/ui.h"

namespace aq {
namespace {
// The focused field, if it still lives in the current engine: the focus pointer outlives the
// engine that made it (a new engine reuses handles), so it is checked against the live fields.
TextInput* LiveField() {
  TextInput* f = FocusedTextInput();
  if (!f || !Engine::HasCurrent()) return nullptr;
  for (TextInput* t : FindAll<TextInput>())
    if (t == f) return f;
  return nullptr;
}
}  // namespace

Vec2 SdlInput::FingerPixels(float nx, float ny) const {
  return Pixels(nx * static_cast<float>(windowW_), ny * static_cast<float>(windowH_));
}

void SdlInput::OnKey(const SDL_KeyboardEvent& k, Engine& engine) {
  TextInput* field = LiveField();
  switch (k.keysym.scancode) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      if (k.repeat) return;
      // Back first closes the keyboard of a field being edited, then means back to the game.
      if (field)
        RecordAndEdit('k', "escape", engine);
      else
        engine.Input().QueueBack();
      return;
    case SDL_SCANCODE_BACKSPACE:
      if (field) RecordAndEdit('k', "backspace", engine);
      return;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      if (field && !k.repeat) RecordAndEdit('k', "enter", engine);
      return;
    default:
      return;
  }
}

void SdlInput::RecordAndEdit(char kind, const std::string& text, Engine& engine) {
  if (onEdit) onEdit(kind, text);
  Edit(kind, text, engine);
}

void SdlInput::Edit(char kind, const std::string& text, Engine& engine) {
  TextInput* field = LiveField();
  if (!field) return;
  if (kind == 't') {
    field->Insert(text);
    engine.Input().textInput.Fire(text);
  } else if (text == "backspace") {
    if (field->Composition().empty()) field->Backspace();
  } else if (text == "enter" || text == "escape") {
    field->EndEdit();
  } else if (text.rfind("compose", 0) == 0) {
    field->SetComposition(text.size() > 8 ? text.substr(8) : std::string());
  }
}

bool SdlInput::Handle(const SDL_Event& e, Engine& engine) {
  InputRouter& in = engine.Input();
  if (e.type == SDL_QUIT) {
    quit_ = true;
    return true;
  }
  if (ignoring_) {
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEMOTION: case SDL_MOUSEBUTTONUP: case SDL_FINGERDOWN:
      case SDL_FINGERMOTION: case SDL_FINGERUP: case SDL_KEYDOWN: case SDL_TEXTINPUT: case SDL_TEXTEDITING:
        return true;
      default:
        return false;
    }
  }
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Mouse events a touch screen makes up are dropped: the finger events already count.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerDown_) return true;
      mouseDown_ = true;
      in.QueuePress(Pixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) return true;
      in.QueueMove(Pixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return true;
      mouseDown_ = false;
      in.QueueRelease(Pixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      return true;
    case SDL_FINGERDOWN:
      // One pointer: the first finger down owns it until it lifts.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || fingerDown_ || mouseDown_) return true;
      fingerDown_ = true;
      finger_ = e.tfinger.fingerId;
      touch_ = e.tfinger.touchId;
      in.QueuePress(FingerPixels(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERMOTION:
      if (!fingerDown_ || e.tfinger.fingerId != finger_ || e.tfinger.touchId != touch_) return true;
      in.QueueMove(FingerPixels(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERUP:
      if (!fingerDown_ || e.tfinger.fingerId != finger_ || e.tfinger.touchId != touch_) return true;
      fingerDown_ = false;
      in.QueueRelease(FingerPixels(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_KEYDOWN:
      OnKey(e.key, engine);
      return true;
    case SDL_TEXTINPUT:
      if (LiveField()) RecordAndEdit('t', e.text.text, engine);
      return true;
    case SDL_TEXTEDITING:
      if (LiveField()) RecordAndEdit('k', std::string("compose ") + e.edit.text, engine);
      return true;
    default:
      return false;
  }
}

bool SdlInput::Pump(Engine& engine) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e, engine);
  return !quit_;
}

void SdlInput::SyncTextInput() {
  TextInput* field = LiveField();
  if (field && !textOn_) {
    // Tell the input method where the field is, so its candidate window does not cover it.
    if (auto* rt = field->GetComponent<RectTransform>()) {
      const Rect c = rt->CanvasRect();
      const Vec2 tl = Canvas::CanvasToScreen({c.x, c.y + c.h});
      const float s = Canvas::Scale();
      SDL_Rect r{static_cast<int>(tl.x / pixelScale_.x), static_cast<int>(tl.y / pixelScale_.y),
                 static_cast<int>(c.w * s / pixelScale_.x), static_cast<int>(c.h * s / pixelScale_.y)};
      SDL_SetTextInputRect(&r);
    }
    SDL_StartTextInput();
    textOn_ = true;
  } else if (!field && (textOn_ || SDL_IsTextInputActive())) {
    // SDL starts with text input on for desktops; it stays off while no field has focus.
    SDL_StopTextInput();
    textOn_ = false;
  }
}

}  // namespace aq
