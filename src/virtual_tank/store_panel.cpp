/*
 * Puts the store model on screen and passes taps back to it. BuildStoreButton and BuildStorePanel
 * create the widgets and record them in one StorePanel component on the tank's object. Open has
 * the model load or draw the day's stock, then ShowSlot copies each slot to its card. A buy tap
 * goes to the model, and the StoreNotice it returns picks a message, a confirmation or the naming
 * dialog. After a successful purchase the panel redraws slots from the model and updates the
 * running tank. Stock, prices and purchase checks stay in the model.
 */
#include "virtual_tank/store_panel.h"

#include <string>

#include "fish/colored_fish_sprite_manager.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "shell/localized_label.h"
#include "shell/strings.h"
#include "shell/ui_kit.h"
#include "virtual_tank/scene_manager_virtual_tank.h"
#include "virtual_tank/store_catalogue.h"

namespace aq {
namespace {

using namespace ui;

// Indexed by slot number minus one, so slot 1 is 'A' and slot 8 is 'H'.
constexpr char kLetters[] = "ABCDEFGH";
constexpr Vec2 kCard = {250.0f, 226.0f};
constexpr Vec2 kIcon = {170.0f, 96.0f};
constexpr float kIconY = 36.0f;
// The on-screen keys: enough to name a fish by touch; a hardware or system keyboard types any
// script through the field itself.
constexpr const char* kKeyRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};

// Places slots 1..8 in two rows of four, measured from the box centre. Slot 1 is at (-402, 72);
// slot 6 has column 1 and row 1, which gives (-134, -168). The steps of 268 and 240 leave gaps of
// 18 and 14 between cards of size kCard.
Vec2 CardOffset(int n) {
  const int col = (n - 1) % 4, row = (n - 1) / 4;
  return {-402.0f + 268.0f * col, 72.0f - 240.0f * row};
}

// A notice or confirmation over the store: a text, OK (or confirm and cancel).
SceneObject& Notice(SceneObject& parent, std::string_view name, std::string_view key, const Entity* owner,
                    std::function<void()> confirm = nullptr) {
  SceneObject& screen = Fill(parent, name);
  Blocker(screen);
  SceneObject& box = Node(screen, "Box", {0.5f, 0.5f}, {680.0f, 300.0f});
  AddImage(box, "ui_panel");
  AddText(Node(box, "Text", {0.5f, 1.0f}, {600.0f, 120.0f}, {0.0f, -100.0f}), key, 30.0f, kInk);
  if (confirm) {
    auto yes = TextButton(box, "BtnConfirm", "common.ok", {0.5f, 0.0f}, {220.0f, 76.0f}, {-128.0f, 64.0f});
    // Unlike Cancel and OK, this button does not hide the notice itself: the callback has to. Both
    // purchase handlers start with HideNotices for that reason.
    OnClick(yes, owner, std::move(confirm));
    auto no = TextButton(box, "BtnCancel", "common.cancel", {0.5f, 0.0f}, {220.0f, 76.0f}, {128.0f, 64.0f});
    OnClick(no, owner, [&screen] { screen.SetActive(false); });
  } else {
    auto ok = TextButton(box, "BtnOK", "common.ok", {0.5f, 0.0f}, {220.0f, 76.0f}, {0.0f, 64.0f});
    OnClick(ok, owner, [&screen] { screen.SetActive(false); });
  }
  screen.SetActive(false);
  return screen;
}

}  // namespace

StorePanel* FindStorePanel() { return FindObject<StorePanel>(); }

// Finds a template's look by making a throwaway copy and reading its components, so a store icon
// matches the fish's own sprite, tint and skin. ShowSlot calls it for each unsold fish.
StoreIconLook StoreIconOf(const Template& t) {
  // A copy made under a switched-off holder never reaches its creation hook: it only shows what
  // its template puts on it (sprite, tint, skin), and goes at once.
  SceneObject* holder = &CreateObject("StoreIconStage");
  holder->SetActive(false);
  StoreIconLook look;
  if (SceneObject* copy = Instantiate(t, {}, 0.0f, holder)) {
    if (auto* r = copy->GetComponent<SpriteRenderer>()) {
      look.sprite = r->sprite;
      look.color = r->color;
    }
    ColoredFishSpriteManager_* skin = copy->GetComponent<ColoredFishSpriteManager_>();
    if (!skin) skin = copy->GetComponent<ColoredFishSpriteManager_Oscar>();
    // The first swim frame of the chosen skin replaces the renderer's sprite, while the tint stays
    // the renderer's. A negative or too large skinNr, a skin without frames or a null first frame
    // leaves the renderer's sprite in place.
    if (skin) {
      const int nr = skin->skinNr;
      if (nr >= 0 && static_cast<size_t>(nr) < skin->skinsSwim.size() && !skin->skinsSwim[static_cast<size_t>(nr)].sprites.empty())
        if (const Sprite* first = skin->skinsSwim[static_cast<size_t>(nr)].sprites.front()) look.sprite = first;
    }
  }
  Destroy(holder);
  return look;
}

void StorePanel::OnCreate() { EnsureModel(); }

// Creates the model at most once, so Open, StoreInit, StoreFishSelect and StoreBuyCheck can call
// it freely without relying on OnCreate having run.
void StorePanel::EnsureModel() {
  if (!store_) {
    const int backdrops = vt ? static_cast<int>(vt->Pic_Backdrops.size()) : 1;
    store_ = std::make_unique<FishStore>(backdrops);
  }
}

bool StorePanel::IsOpen() const {
  const SceneObject* c = Canvas_Store.Get();
  return c && c->ActiveSelf();
}

// Goes through StoreInit on each opening, so a change of date is noticed when the player comes
// back to the store.
void StorePanel::Open() {
  EnsureModel();
  if (SceneObject* c = Canvas_Store.Get()) c->SetActive(true);
  HideNotices();
  StoreInit();
  if (SceneManager_VirtualTank* tank = vt.Get()) tank->UpdateShell(0);
}

void StorePanel::Close() {
  HideNotices();
  // HideNotices leaves the naming dialog alone. Without this line the dialog would still be
  // switched on when the store is next opened.
  if (SceneObject* d = Canvas_NameYourFish.Get()) d->SetActive(false);
  if (SceneObject* c = Canvas_Store.Get()) c->SetActive(false);
}

// Covers the six notices that lie over the whole store. The naming dialog and its "please name"
// line are left out, because they are switched by ShowNotice, InitNewVirtualFish, CancelNaming and
// Close.
void StorePanel::HideNotices() {
  for (SceneObject* o : {Canvas_FishSlotFull.Get(), Canvas_Fish_NotEnoughShell.Get(), Canvas_Bub_NotEnoughShell.Get(),
                         Canvas_Bub_ConfirmPurchase.Get(), Canvas_BDrop_NotEnoughShell.Get(),
                         Canvas_BDrop_ConfirmPurchase.Get()})
    if (o) o->SetActive(false);
}

void StorePanel::SetDescription(std::string_view key) {
  Label* l = Text_StoreFishDescription.Get();
  if (!l) return;
  // A label with a LocalizedLabel is given the key itself, so that component goes on holding the
  // current text's key and not an earlier one. Any other label gets the finished translation.
  if (auto* loc = l->Object().GetComponent<LocalizedLabel>()) {
    loc->key = std::string(key);
    loc->Refresh();
  } else {
    l->SetText(Tr(key));
  }
}

void StorePanel::StoreInit() {
  EnsureModel();
  // The model has to fill its slots before ShowSlot and SetDescription read them.
  store_->StoreInit();
  for (int n = 1; n <= kSlots; ++n) ShowSlot(n);
  SetDescription(store_->Description());
  if (SceneObject* b = Btn_TestDayBack.Get()) b->SetActive(vt && vt->IsTestMode());
}

// Brings the widgets of slot n (1..8) in line with the model. It can be called again at any time,
// since it removes the previous icon before it makes a new one.
void StorePanel::ShowSlot(int n) {
  const StoreSlot& s = store_->Slot(n);
  // The widget arrays are indexed by the slot number itself, so entry 0 stays unused.
  const size_t i = static_cast<size_t>(n);
  if (SceneObject* old = StoreSlotFishObject[i].Get()) Destroy(old);
  // Cleared here because the returns further down, for a sold slot, an upgrade or a missing
  // template, make no new icon to overwrite it.
  StoreSlotFishObject[i] = nullptr;
  SceneObject* button = SlotButton[i].Get();
  if (SceneObject* sold = SlotButtonSold[i].Get()) sold->SetActive(s.sold);
  if (button) button->SetActive(!s.sold);
  if (Label* price = Text_SlotPrice[i].Get()) price->SetText(std::to_string(s.price));
  if (SceneObject* star = SlotSpecialBadge[i].Get()) star->SetActive(s.special && s.offer == StoreOffer::Fish);
  // Slots 7 and 8 can offer an upgrade in place of a fish. Their upgrade pictures are built once
  // and switched here, so they also have to be turned off on days when the slot holds a fish.
  if (n == 7)
    if (SceneObject* bub = StoreBubbulator.Get()) bub->SetActive(s.offer == StoreOffer::Bubbulator);
  if (n == 8) {
    if (Image* bd = StoreBackdrop.Get()) {
      const bool forSale = s.offer == StoreOffer::Backdrop;
      bd->Object().SetActive(forSale);
      // The conditional yields a temporary vector, which the const reference keeps alive to the
      // end of this block. Without a tank it is empty, so the range check below skips the sprite.
      const auto& pics = vt ? vt->Pic_Backdrops : std::vector<std::string>{};
      const int on = store_->BackdropOnSale();
      if (forSale && on >= 0 && on < static_cast<int>(pics.size())) bd->SetSprite(pics[static_cast<size_t>(on)]);
    }
  }
  // The sold stamp, price and badge are already set at this point. A sold slot needs no icon and
  // an upgrade has its own picture, so the rest is for unsold fish.
  if (s.sold || !button || s.offer != StoreOffer::Fish) return;
  const Template* t = Templates::Find(s.templateName);
  if (!t) {
    LogWarn("store: no fish template named " + s.templateName);
    return;
  }
  const StoreIconLook look = StoreIconOf(*t);
  SceneObject& icon = Node(*button, s.IconName(), {0.5f, 0.5f}, kIcon, {0.0f, kIconY});
  Image& img = AddImage(icon, "");
  img.sprite = look.sprite;
  img.color = look.color;
  // Multiplied and not assigned, so a template's own transparency survives: a tint alpha of 0.5 on
  // an icon at 0.07 gives 0.035.
  img.color.a *= s.iconAlpha;
  img.preserveAspect = true;
  // Without a sprite the image is switched off, but the icon object is still recorded below, so
  // the next ShowSlot can destroy it.
  img.SetEnabled(look.sprite != nullptr);
  StoreSlotFishObject[i] = &icon;
}

void StorePanel::StoreFishSelect(std::string_view letter) {
  EnsureModel();
  store_->StoreFishSelect(letter);
  SetDescription(store_->Description());
}

// Turns the model's answer into widgets. Notices that lie over the store replace one another: the
// switch picks one, then HideNotices clears the rest before it is shown. The two naming cases
// return early because they belong to the dialog, and None changes nothing.
void StorePanel::ShowNotice(StoreNotice notice) {
  SceneObject* show = nullptr;
  switch (notice) {
    case StoreNotice::FishSlotFull: show = Canvas_FishSlotFull.Get(); break;
    case StoreNotice::FishNotEnoughShell: show = Canvas_Fish_NotEnoughShell.Get(); break;
    case StoreNotice::BubConfirmPurchase: show = Canvas_Bub_ConfirmPurchase.Get(); break;
    case StoreNotice::BubNotEnoughShell: show = Canvas_Bub_NotEnoughShell.Get(); break;
    case StoreNotice::BDropConfirmPurchase: show = Canvas_BDrop_ConfirmPurchase.Get(); break;
    case StoreNotice::BDropNotEnoughShell: show = Canvas_BDrop_NotEnoughShell.Get(); break;
    case StoreNotice::PlsNameFish:
      if (SceneObject* p = Canvas_Fish_PlsNameFish.Get()) p->SetActive(true);
      return;
    case StoreNotice::NameYourFish:
      if (TextInput* f = NewFishNameOJ.Get()) {
        // Emptied so that a name typed for an earlier purchase is not offered again; the warning
        // line below is reset for the same reason.
        f->text.clear();
        f->Focus();
      }
      if (SceneObject* p = Canvas_Fish_PlsNameFish.Get()) p->SetActive(false);
      if (SceneObject* d = Canvas_NameYourFish.Get()) d->SetActive(true);
      return;
    case StoreNotice::None: return;
  }
  HideNotices();
  if (show) show->SetActive(true);
}

// Expects a slot from 1 to 8, as the number also indexes kLetters.
void StorePanel::StoreBuyCheck(int slot) {
  EnsureModel();
  const StoreNotice n = store_->StoreBuyCheck(slot);
  if (n == StoreNotice::NameYourFish) {
    // The fish's texts (home town, pre-named notes) follow the slot being bought.
    store_->StoreFishSelect(std::string_view(&kLetters[slot - 1], 1));
    SetDescription(store_->Description());
  }
  ShowNotice(n);
}

// Confirms the naming dialog. The cleaned name goes to the model, which makes the purchase and
// returns the record number; the panel closes the dialog, redraws the slots and puts the fish in
// the tank after that number comes back non-zero.
void StorePanel::InitNewVirtualFish() {
  TextInput* field = NewFishNameOJ.Get();
  if (!field || !store_) return;
  if (field->Focused()) field->EndEdit();
  const std::string name = SceneManager_VirtualTank::CleanName(field->text);
  StoreNotice notice = StoreNotice::None;
  const int record = store_->InitNewVirtualFish(name, &notice);
  if (record == 0) {
    // A missing name is the one failure that keeps the dialog open, so the player can type one and
    // confirm again.
    if (notice == StoreNotice::PlsNameFish) {
      ShowNotice(notice);
      return;
    }
    // Room or shells went while the dialog was open (or a second tap): the dialog closes.
    if (SceneObject* d = Canvas_NameYourFish.Get()) d->SetActive(false);
    // The notice may still be None here, as after a repeated confirm; ShowNotice then does
    // nothing.
    ShowNotice(notice);
    return;
  }
  if (SceneObject* d = Canvas_NameYourFish.Get()) d->SetActive(false);
  if (SceneObject* p = Canvas_Fish_PlsNameFish.Get()) p->SetActive(false);
  field->text.clear();
  for (int n = 1; n <= kSlots; ++n) ShowSlot(n);
  SetDescription(store_->Description());
  // Has to follow the model's save, because the tank is handed nothing but the record number.
  if (SceneManager_VirtualTank* tank = vt.Get()) {
    tank->UpdateShell(0);
    tank->SpawnNewFishAfterBuy(record);
    tank->InitFishAttributes(record);
  }
}

// Closes the dialog without calling the model. No shells need returning, since they are taken at
// the confirm.
void StorePanel::CancelNaming() {
  if (TextInput* f = NewFishNameOJ.Get(); f && f->Focused()) f->EndEdit();
  if (SceneObject* d = Canvas_NameYourFish.Get()) d->SetActive(false);
  if (SceneObject* p = Canvas_Fish_PlsNameFish.Get()) p->SetActive(false);
}

// Runs from the confirmation's OK button. The notice is hidden first, so it goes away even when
// the model turns the purchase down; in that case nothing else changes.
void StorePanel::PurchaseBubbulator() {
  HideNotices();
  if (!store_ || !store_->PurchaseBubbulator()) return;
  ShowSlot(7);
  if (SceneManager_VirtualTank* tank = vt.Get()) {
    tank->UpdateShell(0);
    // Sets the running tank's own flag, so it agrees with the purchase straight away.
    tank->hasBubbulator = 1;
    // The fish list's far half opens at once.
    if (SceneObject* mask = tank->Canvas_BubMask.Get()) mask->SetActive(false);
  }
}

// Follows the same order as PurchaseBubbulator: hide the confirmation, let the model decide, then
// redraw slot 8 from the model's new state.
void StorePanel::PurchaseBackdrop() {
  HideNotices();
  if (!store_ || !store_->PurchaseBackdrop()) return;
  ShowSlot(8);
  if (SceneManager_VirtualTank* tank = vt.Get()) tank->UpdateShell(0);
}

// Moves the saved day first, then calls StoreInit, which finds a different date and refills the
// open store at once. Test mode is checked here as well as where the button is shown.
void StorePanel::SubtractOneDayFromLastInitDate() {
  if (!vt || !vt->IsTestMode()) return;
  FishStore::SubtractOneDayFromLastInitDate();
  StoreInit();
}

void StorePanel::TypeKey(std::string_view text) {
  if (TextInput* f = NewFishNameOJ.Get()) f->Insert(text);
}

void StorePanel::EraseKey() {
  if (TextInput* f = NewFishNameOJ.Get()) f->Backspace();
}

// --- Building ---------------------------------------------------------------------------------

namespace {

// Builds two cards for slot n at the same position, the normal one and its sold version, and
// records their parts in the panel under n. ShowSlot later shows one and hides the other, and
// fills in the price, badge and icon.
void BuildSlot(SceneObject& box, StorePanel& p, int n) {
  const char letter = kLetters[n - 1];
  const std::string L(1, letter);
  // The card: a tap shows the fish's description; its buy button buys it.
  auto card = TextButton(box, "SlotButton" + L + "Object", "", {0.5f, 0.5f}, kCard, CardOffset(n));
  if (card.image) card.image->SetSprite("ui_slot");
  if (card.button) {
    // With both state sprites cleared, there is no other picture to take the place of "ui_slot" on
    // the card.
    card.button->pressedSprite = nullptr;
    card.button->disabledSprite = nullptr;
  }
  // L is captured by value because it ends with this call, long before a tap. The panel is
  // captured by reference, so it must outlive the card.
  OnClick(card, &p, [&p, L] { p.StoreFishSelect(L); });
  SceneObject& o = *card.object;
  AddPlainText(Node(o, "Letter", {0.0f, 1.0f}, {40.0f, 36.0f}, {30.0f, -26.0f}), L, 26.0f, kInk);
  SceneObject& price = Node(o, "Text_Price", {0.5f, 0.0f}, {200.0f, 34.0f}, {0.0f, 80.0f});
  AddImage(Node(price, "Shell", {0.0f, 0.5f}, {32.0f, 32.0f}, {22.0f, 0.0f}), "icon_shell").preserveAspect = true;
  p.Text_SlotPrice[static_cast<size_t>(n)] = &AddPlainText(Node(price, "Value", {0.5f, 0.5f}, {150.0f, 34.0f}, {18.0f, 0.0f}), "", 26.0f, kGold);
  auto buy = TextButton(o, "Btn_Buy", "store.buy", {0.5f, 0.0f}, {150.0f, 48.0f}, {0.0f, 34.0f});
  OnClick(buy, &p, [&p, n] { p.StoreBuyCheck(n); });
  p.SlotButton[static_cast<size_t>(n)] = &o;
  SceneObject& star = Node(o, "SpecialBadge", {1.0f, 1.0f}, {44.0f, 44.0f}, {-30.0f, -28.0f});
  AddImage(star, "icon_star").preserveAspect = true;
  star.SetActive(false);
  p.SlotSpecialBadge[static_cast<size_t>(n)] = &star;
  if (n == 7) {
    SceneObject& bub = Node(o, "Bubbulator", {0.5f, 0.5f}, kIcon, {0.0f, kIconY});
    AddImage(bub, "store_bubbulator").preserveAspect = true;
    p.StoreBubbulator = &bub;
  }
  if (n == 8) {
    // A 16:9 frame 80 units high, about 142 wide. The picture set below is a starting one;
    // ShowSlot replaces it with the backdrop on sale.
    SceneObject& bd = Node(o, "StoreBackdrop", {0.5f, 0.5f}, {80.0f * 16.0f / 9.0f, 80.0f}, {0.0f, kIconY});
    p.StoreBackdrop = &AddImage(bd, "bg_world2");
  }
  // Shown instead of the card once it is sold.
  SceneObject& sold = Node(box, "SlotButton" + L + "ObjectSold", {0.5f, 0.5f}, kCard, CardOffset(n));
  AddImage(sold, "ui_slot", Color{0.7f, 0.72f, 0.78f, 0.85f});
  AddImage(Node(sold, "Stamp", {0.5f, 0.5f}, {220.0f, 130.0f}, {0.0f, 8.0f}), "store_sold").preserveAspect = true;
  AddText(Node(sold, "Text", {0.5f, 0.5f}, {180.0f, 50.0f}, {0.0f, 8.0f}), "store.sold", 34.0f, kCream);
  sold.SetActive(false);
  p.SlotButtonSold[static_cast<size_t>(n)] = &sold;
}

// Builds the naming dialog with its field, warning line, on-screen keys and buttons. It is a child
// of the store screen and starts hidden until ShowNotice gets NameYourFish.
void BuildNaming(SceneObject& screen, StorePanel& p) {
  SceneObject& dialog = Fill(screen, "Canvas_NameYourFish");
  Blocker(dialog);
  SceneObject& box = Node(dialog, "Box", {0.5f, 0.5f}, {900.0f, 600.0f});
  AddImage(box, "ui_panel");
  AddText(Node(box, "Title", {0.5f, 1.0f}, {760.0f, 56.0f}, {0.0f, -52.0f}), "store.name_your_fish", 38.0f, kInk);
  SceneObject& field = Node(box, "NameField", {0.5f, 1.0f}, {520.0f, 72.0f}, {0.0f, -128.0f});
  AddImage(field, "ui_textfield");
  Label& style = AddPlainText(field, "", 32.0f, kInk);
  style.outline = false;
  auto* input = field.AddComponent<TextInput>();
  input->maxLength = SceneManager_VirtualTank::kNameCap;
  p.NewFishNameOJ = input;
  SceneObject& pls = Node(box, "Canvas_Fish_PlsNameFish", {0.5f, 1.0f}, {760.0f, 36.0f}, {0.0f, -186.0f});
  AddText(pls, "store.please_name", 24.0f, Color::Bytes(200, 40, 40));
  pls.SetActive(false);
  p.Canvas_Fish_PlsNameFish = &pls;

  SceneObject& keys = Node(box, "Keys", {0.5f, 0.5f}, {840.0f, 250.0f}, {0.0f, -40.0f});
  constexpr float kKey = 66.0f, kPitch = 74.0f;
  for (int row = 0; row < 3; ++row) {
    const std::string_view letters = kKeyRows[row];
    // Centres each row whatever its length. Ten letters start at -0.5 * 74 * 9 = -333 and end at
    // 333; the seven of the last row run from -222 to 222.
    const float start = -0.5f * kPitch * static_cast<float>(letters.size() - 1);
    for (size_t k = 0; k < letters.size(); ++k) {
      const std::string key(1, letters[k]);
      auto b = TextButton(keys, "Key_" + key, "", {0.5f, 1.0f}, {kKey, 58.0f},
                          {start + kPitch * static_cast<float>(k), -34.0f - 66.0f * row});
      if (b.label) {
        b.label->SetText(key);
        b.label->fontSize = 28.0f;
      }
      // Names read best as a capital and small letters.
      OnClick(b, &p, [&p, key] {
        const TextInput* f = p.NewFishNameOJ.Get();
        // A capital is typed into an empty field or after a space, so the keys A, N, N give "Ann".
        // Testing the last byte also works after non-Latin text, since no byte of a multi-byte
        // UTF-8 character equals a space.
        const bool first = !f || f->text.empty() || f->text.back() == ' ';
        // The shift to a small letter holds for 'A' to 'Z', which is all kKeyRows contains: 'Q' -
        // 'A' + 'a' is 'q'.
        p.TypeKey(first ? key : std::string(1, static_cast<char>(key[0] - 'A' + 'a')));
      });
    }
  }
  // Continues the 66-unit step of the letter rows, which lie at -34, -100 and -166, so this row is
  // at -232.
  auto space = TextButton(keys, "Key_Space", "store.key_space", {0.5f, 1.0f}, {300.0f, 58.0f}, {-60.0f, -232.0f});
  OnClick(space, &p, [&p] { p.TypeKey(" "); });
  auto erase = TextButton(keys, "Key_Erase", "store.key_erase", {0.5f, 1.0f}, {170.0f, 58.0f}, {200.0f, -232.0f});
  OnClick(erase, &p, [&p] { p.EraseKey(); });

  auto ok = TextButton(box, "BtnNameOK", "common.ok", {0.5f, 0.0f}, {220.0f, 76.0f}, {-128.0f, 56.0f});
  OnClick(ok, &p, [&p] { p.InitNewVirtualFish(); });
  auto cancel = TextButton(box, "BtnNameCancel", "common.cancel", {0.5f, 0.0f}, {220.0f, 76.0f}, {128.0f, 56.0f});
  OnClick(cancel, &p, [&p] { p.CancelNaming(); });
  dialog.SetActive(false);
  p.Canvas_NameYourFish = &dialog;
}

}  // namespace

// Adds the panel component without looking for an existing one, so it has to run before
// BuildStorePanel, which reuses the component it finds. The button's click needs nothing but the
// panel pointer.
void BuildStoreButton(SceneObject& canvas, SceneManager_VirtualTank& vt) {
  auto* p = vt.Object().AddComponent<StorePanel>();
  p->vt = &vt;
  auto open = TextButton(canvas, "BtnStore", "store.open", {0.5f, 0.0f}, {200.0f, 64.0f}, {330.0f, 48.0f}, "icon_store");
  OnClick(open, p, [p] { p->Open(); });
}

// Builds the hidden store screen and hands its widgets to the panel. If BuildStoreButton has not
// added the component, it is added here and given the tank.
void BuildStorePanel(SceneObject& canvas, SceneManager_VirtualTank& vt) {
  StorePanel* p = vt.Object().GetComponent<StorePanel>();
  if (!p) {
    p = vt.Object().AddComponent<StorePanel>();
    p->vt = &vt;
  }

  SceneObject& screen = Fill(canvas, "Canvas_Store");
  Blocker(screen);
  // Narrower than the window, so its close button stays clear of the pause button in the corner.
  SceneObject& box = Node(screen, "Box", {0.5f, 0.5f}, {1120.0f, 700.0f});
  AddImage(box, "ui_panel");
  AddImage(Node(box, "Awning", {0.5f, 1.0f}, {560.0f, 87.0f}, {0.0f, -50.0f}), "store_awning").preserveAspect = true;
  AddText(Node(box, "Title", {0.5f, 1.0f}, {480.0f, 52.0f}, {0.0f, -44.0f}), "store.title", 38.0f, kCream);
  p->Text_StoreFishDescription =
      &AddText(Node(box, "Text_StoreFishDescription", {0.5f, 1.0f}, {980.0f, 40.0f}, {0.0f, -118.0f}),
               store_text::kWelcome, 24.0f, kInk);
  SceneObject& counter = Node(box, "StoreShells", {0.0f, 1.0f}, {190.0f, 56.0f}, {130.0f, -50.0f});
  AddImage(counter, "ui_money_counter");
  AddImage(Node(counter, "Icon", {0.0f, 0.5f}, {46.0f, 46.0f}, {34.0f, 2.0f}), "icon_shell").preserveAspect = true;
  // The shell counter's label is recorded on the tank and not on the panel; the panel calls the
  // tank's UpdateShell after opening and after each purchase.
  vt.Text_StoreShell = &AddPlainText(Node(counter, "Text_StoreShell", {0.5f, 0.5f}, {120.0f, 48.0f}, {24.0f, 2.0f}), "", 28.0f);
  for (int n = 1; n <= StorePanel::kSlots; ++n) BuildSlot(box, *p, n);
  auto close = IconButton(box, "Btn_CloseStore", "icon_close", {1.0f, 1.0f}, 68.0f, {-50.0f, -50.0f});
  OnClick(close, p, [p] { p->Close(); });
  // Test mode moves the store day back, so the next opening draws a new stock.
  auto dayBack = TextButton(box, "Btn_TestDayBack", "store.test_day_back", {0.0f, 0.0f}, {220.0f, 48.0f}, {130.0f, 30.0f});
  OnClick(dayBack, p, [p] { p->SubtractOneDayFromLastInitDate(); });
  dayBack.object->SetActive(false);
  p->Btn_TestDayBack = dayBack.object;

  // The notices hang under the store screen, so switching the screen off hides them too. Each
  // starts switched off and is reached through the handle stored here.
  p->Canvas_Fish_NotEnoughShell = &Notice(screen, "Canvas_Fish_NotEnoughShell", "store.not_enough_shells", p);
  p->Canvas_FishSlotFull = &Notice(screen, "Canvas_FishSlotFull", "store.fish_full", p);
  p->Canvas_Bub_NotEnoughShell = &Notice(screen, "Canvas_Bub_NotEnoughShell", "store.not_enough_shells", p);
  p->Canvas_BDrop_NotEnoughShell = &Notice(screen, "Canvas_BDrop_NotEnoughShell", "store.not_enough_shells", p);
  p->Canvas_Bub_ConfirmPurchase =
      &Notice(screen, "Canvas_Bub_ConfirmPurchase", "store.bub_confirm", p, [p] { p->PurchaseBubbulator(); });
  p->Canvas_BDrop_ConfirmPurchase =
      &Notice(screen, "Canvas_BDrop_ConfirmPurchase", "store.bdrop_confirm", p, [p] { p->PurchaseBackdrop(); });
  BuildNaming(screen, *p);
  // The finished screen stays hidden until Open switches it on through Canvas_Store.
  screen.SetActive(false);
  p->Canvas_Store = &screen;
}

}  // namespace aq
