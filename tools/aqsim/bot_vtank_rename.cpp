// The virtual tank bot's rename: with a fish's details open it presses rename (the right-hand one
// of the pair above sell), clears the name in the field it sees, types its own and presses OK.
#include <algorithm>

#include "aqsim/bot_hand.h"
#include "aqsim/bot_tank.h"
#include "aqsim/bot_view.h"
#include "aqsim/bot_vtank.h"
#include "platform/camera.h"

namespace aq::sim {
namespace {

constexpr double kReadTime = 1.2;

size_t CodePoints(std::string_view s) {
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

bool VirtualTankPlay::Rename(BotTurn& t, const std::vector<const SeenButton*>& top, std::pair<int, int> grid) {
  const BotView& v = t.view;
  if (renameStep_ == 0) {
    // The details' captioned buttons, on the right: sell alone at the bottom, the pair above it.
    std::vector<const SeenButton*> side;
    for (const SeenButton* b : top)
      if (std::pair<int, int>{int(b->rect.w), int(b->rect.h)} != grid && b->rect.w > b->rect.h * 2.0f &&
          !v.ButtonText(*b).empty() && b->rect.Center().x > static_cast<float>(Camera::ScreenWidth()) * 0.6f)
        side.push_back(b);
    const SeenButton* sell = nullptr;
    for (const SeenButton* b : side)
      if (!sell || b->rect.y > sell->rect.y) sell = b;
    const SeenButton* rename = nullptr;
    for (const SeenButton* b : side)
      if (sell && b->rect.y < sell->rect.y - sell->rect.h * 0.5f &&
          (!rename || b->rect.y > rename->rect.y + 1.0f || (b->rect.y > rename->rect.y - 1.0f && b->rect.x > rename->rect.x)))
        rename = b;
    if (!rename) return false;
    TapScreen(t, rename->rect.Center().x, rename->rect.Center().y);
    nextAct_ = t.now + kReadTime;
    renameStep_ = 1;
    return true;
  }
  if (renameStep_ == 1) {
    // The field: the text box drawn over the dialog's dimmer, with the fish's name in it.
    const SeenPicture* field = nullptr;
    for (const SeenPicture& p : v.Pictures())
      if (p.sprite == "ui_textfield" && p.drawIndex > v.DimmerIndex()) field = &p;
    if (!field) {
      renameStep_ = 3;  // no dialog came up: leave the screen as it is
      return false;
    }
    size_t shown = 0;
    for (const SeenText& s : v.Texts())
      if (s.drawIndex > field->drawIndex && field->rect.Contains(s.rect.Center())) shown += CodePoints(s.text);
    for (size_t i = 0; i < shown; ++i) t.hand.Key("backspace");
    t.hand.Type(renameTo);
    ++taps;
    nextAct_ = t.now + kReadTime;
    renameStep_ = 2;
    return true;
  }
  if (renameStep_ == 2) {
    // OK is the left of the dialog's two captioned buttons.
    const SeenButton* ok = nullptr;
    for (const SeenButton* b : top)
      if (!v.ButtonText(*b).empty() && (!ok || b->rect.x < ok->rect.x)) ok = b;
    renameStep_ = 3;
    if (!ok) return false;
    TapScreen(t, ok->rect.Center().x, ok->rect.Center().y);
    nextAct_ = t.now + kReadTime;
    ++fishRenamed;
    return true;
  }
  return false;
}

}  // namespace aq::sim
