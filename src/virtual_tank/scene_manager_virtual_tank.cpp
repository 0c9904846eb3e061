/*
 * Runs the virtual tank from numbered fish records kept in preferences. At creation it drops
 * unusable records, spawns a fish for each remaining one and hides those marked hidden. The
 * management screen works on one selected record number, where 0 means none, and its actions
 * update the stored record, the live fish and the widgets together. Record n uses slot n in the
 * fish, name and sign arrays, and a record counts as used only while its name is not blank. Shell
 * balance, backdrop choice and song state pass through here as well.
 */
#include "virtual_tank/scene_manager_virtual_tank.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "fish/breeder.h"
#include "fish/guppy.h"
#include "fish/traits/fish_traits.h"
#include "platform/audio.h"
#include "platform/world.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/render.h"
#include "shell/pref_keys.h"
#include "shell/strings.h"
#include "virtual_tank/store_notes_text.h"
#include "virtual_tank/vt_small_behaviours.h"

namespace aq {
namespace {

// Stored fish start at random within plus or minus the spread values; a newly bought one enters at
// kDropY, above that area.
constexpr float kSpreadX = 2.8f, kSpreadY = 1.62f, kDropY = 2.8f;
constexpr int kMaxGrowthShown = 1000;

std::string Key(int n, std::string_view field) { return VirtualFishKey(n, field); }

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Returns a view into the argument, so the caller's string must outlive the result.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && IsSpace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Length of the well-formed UTF-8 sequence at s[i], or 0 when it is broken (overlong forms and
// surrogates included); cp gets the code point.
size_t Utf8SequenceAt(std::string_view s, size_t i, uint32_t& cp) {
  // The lead byte's high bits give the length: 0xC3 starts with 110, so two bytes. A continuation
  // byte such as 0x80 matches no pattern and gives 0.
  const auto b = static_cast<unsigned char>(s[i]);
  const size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + len > s.size()) return 0;
  cp = len == 1 ? b : len == 2 ? (b & 0x1Fu) : len == 3 ? (b & 0x0Fu) : (b & 0x07u);
  for (size_t k = 1; k < len; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: C3 A9 starts with 3, then 3 * 64 + 0x29 gives 0xE9.
    cp = (cp << 6) | (c & 0x3Fu);
  }
  // The smallest code point that needs each length. C0 80 decodes to 0, below 0x80, and is refused
  // as overlong.
  constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// The fish's name label, the data its canvas tag shows.
Label* NameLabel(SceneObject& fish) {
  SceneObject* tag = fish.transform.Find("NameLabel");
  return tag ? tag->GetComponent<Label>() : nullptr;
}

// Reuses an existing label, so renaming changes the text instead of adding a second tag.
void GiveName(SceneObject& fish, const std::string& name) {
  Label* label = NameLabel(fish);
  if (!label) {
    SceneObject& tag = fish.AddChild("NameLabel");
    tag.transform.localPosition = {0.0f, -0.35f, 0.0f};
    label = tag.AddComponent<Label>();
    label->fontSize = 0.18f;
  }
  label->SetText(name);
}

}  // namespace

SceneManager_VirtualTank* FindVirtualTankController() { return FindObject<SceneManager_VirtualTank>(); }

// The temporary string lives until the end of the full expression, so Trim's view is still valid
// when empty() reads it.
bool SceneManager_VirtualTank::IsRecordInUse(int n) { return !Trim(Prefs::GetString(Key(n, "name"))).empty(); }

// Searches upwards from 1, never past kRecords. Record numbers start at 1, which leaves 0 free to
// mean that nothing is free.
int SceneManager_VirtualTank::LowestFreeRecord(int last) {
  for (int n = 1; n <= std::min(last, kRecords); ++n)
    if (!IsRecordInUse(n)) return n;
  return 0;
}

// A type outside 1 to 6 has no list; RecordTemplate then gives null, and PurgeBrokenRecords treats
// the record as broken.
const std::vector<const Template*>* SceneManager_VirtualTank::KindList(int type) const {
  switch (type) {
    case 1: return &VirtualTankGuppyPrefabs;
    case 2: return &VirtualTankOscarPrefabs;
    case 3: return &VirtualTankFishSlotCPrefabs;
    case 4: return &VirtualTankFishSlotDPrefabs;
    case 5: return &VirtualTankFishSlotEPrefabs;
    case 6: return &VirtualTankFishSlotFPrefabs;
    default: return nullptr;
  }
}

const Template* SceneManager_VirtualTank::RecordTemplate(int n) const {
  const auto* list = KindList(Prefs::GetInt(Key(n, "type")));
  // A missing index reads as 0, the first fish of its kind, as every other reader takes it.
  const int prefab = Prefs::GetInt(Key(n, "prefab"));
  if (!list || prefab < 0 || prefab >= static_cast<int>(list->size())) return nullptr;
  return (*list)[static_cast<size_t>(prefab)];
}

// Builds the name one code point at a time: broken bytes and control characters are dropped,
// whitespace controls become blanks, and blanks at both ends go. The result can be empty, which
// callers must not store, as a blank name marks a free record.
std::string SceneManager_VirtualTank::CleanName(std::string_view raw) {
  std::string out;
  size_t points = 0;
  for (size_t i = 0; i < raw.size() && points < kNameCap;) {
    uint32_t cp = 0;
    const size_t len = Utf8SequenceAt(raw, i, cp);
    if (len == 0) {
      // Skips a single byte, so valid text right after a broken one is still found.
      ++i;
      continue;
    }
    const bool control = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
    // Leading blanks never count towards the cap; tabs and line breaks read as a blank.
    if (!control || IsSpace(static_cast<unsigned char>(cp))) {
      if (control) {
        if (!out.empty()) out += ' ';
      } else if (cp != ' ' || !out.empty()) {
        out.append(raw.substr(i, len));
      }
      // Counts the output, not the input, so dropped characters use up none of the cap.
      if (!out.empty()) points = Utf8Length(out);
    }
    i += len;
  }
  // Trailing blanks go only after the cap was applied, so a capped name can end up shorter than
  // kNameCap.
  return std::string(Trim(out));
}

void SceneManager_VirtualTank::OnCreate() {
  if (Text_StoreShell) Text_StoreShell->SetText(std::to_string(Prefs::GetInt(keys::kShells)));

  ShowBackdrop(std::max(1, Prefs::GetInt(keys::kVtBackground, 1)), true);

  VirtualPetsLimit_ = 3;
  // The larger limit is checked last, so it wins when both are unlocked.
  if (Prefs::GetInt("4PetLimitUnlocked") == 1) VirtualPetsLimit_ = 4;
  if (Prefs::GetInt("7PetLimitUnlocked") == 1) VirtualPetsLimit_ = 7;
  VirtualPets.assign(static_cast<size_t>(VirtualPetsLimit_), Ref<SceneObject>());
  PlacePets();

  // An amount of 0 stores nothing and just fills both shell labels.
  UpdateShell(0);
  hasBubbulator = Prefs::GetInt("hasBubbulator");

  // Must come before the spawn loop, so that each record still in use has a template to build
  // from.
  PurgeBrokenRecords();
  for (int n = 1; n <= kRecords; ++n) {
    if (!IsRecordInUse(n)) continue;
    SceneObject* fish = SpawnRecord(n, {Random::Range(-kSpreadX, kSpreadX), Random::Range(-kSpreadY, kSpreadY), 0.0f});
    InitFishAttributes(n);
    // A hidden fish is spawned and then switched off, so showing it later takes only SetActive.
    if (fish && Prefs::GetInt(Key(n, "hidden")) == 1) fish->SetActive(false);
  }
  // A breeder's offspring joins the live list like a bought fish.
  Breeder_CS::SetTankBornHome([](SceneObject& guppy, int record) {
    // The controller is looked up at each call instead of being captured, so the callback holds no
    // pointer to a tank that may be gone.
    if (auto* vt = FindVirtualTankController()) {
      vt->VirtualFishes[static_cast<size_t>(record)] = &guppy;
      vt->AddNameTag(guppy);
      if (SceneObject* pool = vt->VirtualFishesPool.Get()) guppy.transform.SetParent(pool, true);
    }
  });
}

// Collects the broken numbers first, then deletes all their fields in one batch. A record in use
// is broken when its type or prefab index leads to no template, for example a type of 9.
void SceneManager_VirtualTank::PurgeBrokenRecords() {
  std::vector<int> broken;
  for (int n = 1; n <= kRecords; ++n) {
    if (IsRecordInUse(n)) {
      if (!RecordTemplate(n)) broken.push_back(n);
    } else if (Prefs::HasKey(Key(n, "name")) || Prefs::HasKey(Key(n, "type"))) {
      // A blank name is a free record: leftovers of it would leak into the next fish.
      broken.push_back(n);
    }
  }
  if (broken.empty()) return;
  {
    Prefs::Batch batch;
    for (int n : broken)
      for (std::string_view field : VirtualFishFields()) Prefs::DeleteKey(Key(n, field));
  }
  std::string list;
  for (int n : broken) list += (list.empty() ? "" : ", ") + std::to_string(n);
  LogWarn("virtual tank: removed fish records that no fish can be built from: " + list);
}

// Returns null, leaving the record's slot as it was, when there is no template or no object could
// be made. Otherwise the fish gets its name, its canvas tag, its slot and its stored identity.
SceneObject* SceneManager_VirtualTank::SpawnRecord(int n, Vec3 at) {
  const Template* t = RecordTemplate(n);
  if (!t) return nullptr;
  SceneObject* fish = Instantiate(*t, at, 0.0f, VirtualFishesPool.Get());
  if (!fish) return nullptr;
  const std::string name = CleanName(Prefs::GetString(Key(n, "name")));
  GiveName(*fish, name);
  AddNameTag(*fish);
  VirtualFishes[static_cast<size_t>(n)] = fish;
  // Identity before the fish's creation hook, which reads its growth by it.
  const std::string dob = Prefs::GetString(Key(n, "dob"));
  if (auto* g = fish->GetComponent<Guppy_CS>()) {
    g->VirtualFishID = n;
    g->VirtualFishDOB = dob;
  }
  if (auto* b = fish->GetComponent<Breeder_CS>()) {
    b->VirtualFishID = n;
    b->VirtualFishDOB = dob;
  }
  return fish;
}

// Without a tag canvas the fish simply gets no tag. The tag is a child of the canvas, not of the
// fish, and knows its fish only through the pointer set at the end.
void SceneManager_VirtualTank::AddNameTag(SceneObject& fish) {
  SceneObject* canvas = NameTags.Get();
  if (!canvas) return;
  SceneObject& node = canvas->AddChild("NameTag");
  auto* rt = node.AddComponent<RectTransform>();
  rt->Place({0.0f, 0.0f}, {220.0f, 28.0f});
  auto* label = node.AddComponent<Label>();
  label->fontSize = 18.0f;
  node.AddComponent<VT_NameTag>()->fish = &fish;
}

// The purchase must have stored the record, name included, before this call; an unused or
// out-of-range number is ignored.
void SceneManager_VirtualTank::SpawnNewFishAfterBuy(int i) {
  if (i < 1 || i > kRecords || !IsRecordInUse(i)) return;
  SpawnRecord(i, {Random::Range(-kSpreadX, kSpreadX), kDropY, 0.0f});
}

void SceneManager_VirtualTank::UpdateShell(int amount) {
  // Added in 64 bits and then clamped, so a balance of INT_MAX plus 10 stays at INT_MAX instead of
  // overflowing.
  const long long sum = static_cast<long long>(Prefs::GetInt(keys::kShells)) + amount;
  const int balance = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
  if (amount != 0) Prefs::SetInt(keys::kShells, balance);
  const std::string text = std::to_string(balance);
  if (Text_StoreShell) Text_StoreShell->SetText(text);
  if (Text_Shell) Text_Shell->SetText(text);
}

// Hidden fish are inactive and sold ones have an empty slot, so neither is counted.
int SceneManager_VirtualTank::CountShownFish() const {
  int count = 0;
  for (int n = 1; n <= kRecords; ++n)
    if (SceneObject* f = VirtualFishes[static_cast<size_t>(n)].Get(); f && f->ActiveSelf()) ++count;
  return count;
}

// --- The fish-management screen -------------------------------------------------------------

void SceneManager_VirtualTank::FishesManageInit() {
  // Read again here, so a change since the tank was created shows on this screen.
  hasBubbulator = Prefs::GetInt("hasBubbulator");
  if (SceneObject* mask = Canvas_BubMask.Get()) mask->SetActive(hasBubbulator != 1);
  ResetFishBox();
  MakeFishIcons();
  for (int n = 1; n <= kRecords; ++n) {
    const bool used = IsRecordInUse(n);
    if (Label* l = FishListNames[static_cast<size_t>(n)].Get())
      l->SetText(used ? CleanName(Prefs::GetString(Key(n, "name"))) : "");
    if (SceneObject* sign = VirtualFishesManage_HiddenSign[static_cast<size_t>(n)].Get())
      sign->SetActive(used && Prefs::GetInt(Key(n, "hidden")) == 1);
    if (SceneObject* b = VirtualFishesManage[static_cast<size_t>(n)].Get()) {
      if (Button* button = b->GetComponent<Button>()) button->interactable = used;
      // Without the bubbulator, slots above kFreeRecords are drawn at 120/255 opacity, about 47
      // percent.
      if (Image* img = b->GetComponent<Image>())
        img->color = n > kFreeRecords && hasBubbulator != 1 ? Color{1.0f, 1.0f, 1.0f, 120.0f / 255.0f} : Color::White();
    }
  }
}

// Clears the selection as well as the panel: with 0 selected, the rename, sell and toggle actions
// return at once.
void SceneManager_VirtualTank::ResetFishBox() {
  fmanager_SelectedFishID = 0;
  fmanager_SelectedFishSaleValue = 0;
  if (SceneObject* d = FishBoxDetails.Get()) d->SetActive(false);
  if (SceneObject* d = FishBoxDefault.Get()) d->SetActive(true);
  for (Button* b : {Btn_Show.Get(), Btn_Hide.Get(), Btn_Rename.Get(), Btn_Sell.Get()})
    if (b) b->interactable = false;
}

// Full price on the first day or when the birth date cannot be read. After that a guppy (type 1)
// brings half its price times its growth state, and other fish bring half, rounded toward zero.
int SceneManager_VirtualTank::SaleValue(int n) const {
  const int price = Prefs::GetInt(Key(n, "purchasedPrice"));
  const auto dob = DateTime::Parse(Prefs::GetString(Key(n, "dob")));
  if (!dob) return price;
  // A clock set back gives negative hours: still inside the first day, a full refund.
  if (HoursBetween(*dob, DateTime::Now()) <= 24.0) return price;
  if (Prefs::GetInt(Key(n, "type")) == 1) {
    // A price of 100 gives 50 at state 1, 150 at state 3 and 200 at state 4, so a grown guppy can
    // sell for more than it cost.
    const double v = static_cast<double>(price) * 0.5 * FishManageInitCheckGuppyState(n);
    // Clamped while still a double, because converting an out-of-range double to int is undefined.
    return static_cast<int>(std::clamp(std::trunc(v), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
  }
  return price / 2;
}

// Choosing the fish that is already selected toggles its hidden state instead of filling the panel
// again.
void SceneManager_VirtualTank::DisplaySelectedFishInfo(int id) {
  if (id < 1 || id > kRecords || !IsRecordInUse(id)) return;
  if (id == fmanager_SelectedFishID) {
    HiddenFishToggle();
    return;
  }
  if (SceneObject* d = FishBoxDetails.Get()) d->SetActive(true);
  if (SceneObject* d = FishBoxDefault.Get()) d->SetActive(false);
  // Must be set before CheckFishGrowthState below, which reads the selection rather than taking an
  // id.
  fmanager_SelectedFishID = id;
  const std::string name = CleanName(Prefs::GetString(Key(id, "name")));
  if (TextInput* f = fmanager_RenameInputField.Get()) f->text = name;
  if (Label* l = Text_FishName.Get()) l->SetText(name);
  if (Label* l = Text_HomeTown.Get()) l->SetText(TakeCodePoints(StoreHomeShown(Prefs::GetString(Key(id, "home"))), 40));
  if (Slider* s = Slider_GrowthState.Get()) s->SetValueWithoutNotify(CheckFishGrowthState());
  if (Label* l = Text_AdditionalNotes.Get())
    l->SetText(TakeCodePoints(StoreNotesShown(Prefs::GetString(Key(id, "notes"))), 120));

  const int price = Prefs::GetInt(Key(id, "purchasedPrice"));
  const auto dob = DateTime::Parse(Prefs::GetString(Key(id, "dob")));
  fmanager_SelectedFishSaleValue = SaleValue(id);
  if (dob) {
    if (Label* l = Text_PurchaseDate.Get()) l->SetText(dob->ToDisplayDate());
  }
  // The same 24-hour test as in SaleValue, used here to show a text in place of the number. With
  // an unreadable date the resale label shows the full price as a number.
  const bool fullRefund = dob && HoursBetween(*dob, DateTime::Now()) <= 24.0;
  if (Label* l = Text_PurchasePrice.Get()) l->SetText(std::to_string(price));
  if (Label* l = Text_ResaleValue.Get())
    l->SetText(fullRefund ? Tr("vt.full_refund") : std::to_string(fmanager_SelectedFishSaleValue));
  ShowHideButtons(Prefs::GetInt(Key(id, "hidden")) == 1);
  for (Button* b : {Btn_Show.Get(), Btn_Hide.Get(), Btn_Rename.Get(), Btn_Sell.Get()})
    if (b) b->interactable = true;
}

// Just one of the two buttons is visible at a time: Show for a hidden fish, Hide for a visible
// one.
void SceneManager_VirtualTank::ShowHideButtons(bool hidden) {
  if (Button* b = Btn_Show.Get()) b->Object().SetActive(hidden);
  if (Button* b = Btn_Hide.Get()) b->Object().SetActive(!hidden);
}

// Keeps the stored flag, the list's sign and the live fish in step; a missing sign or fish is
// skipped. The caller checks that n is a valid slot.
void SceneManager_VirtualTank::SetHidden(int n, bool hidden) {
  Prefs::SetInt(Key(n, "hidden"), hidden ? 1 : 0);
  if (SceneObject* sign = VirtualFishesManage_HiddenSign[static_cast<size_t>(n)].Get()) sign->SetActive(hidden);
  if (SceneObject* fish = VirtualFishes[static_cast<size_t>(n)].Get()) fish->SetActive(!hidden);
}

void SceneManager_VirtualTank::HiddenFishToggle() {
  const int n = fmanager_SelectedFishID;
  if (n < 1 || n > kRecords) return;
  const int hidden = Prefs::GetInt(Key(n, "hidden"));
  // Any stored value other than 0 or 1 is left alone.
  if (hidden != 0 && hidden != 1) return;
  SetHidden(n, hidden == 0);
  ShowHideButtons(hidden == 0);
}

// The batch groups the writes of all records. The buttons are then set for the selected fish,
// which is now hidden too.
void SceneManager_VirtualTank::FManagerHideAll() {
  Prefs::Batch batch;
  for (int n = 1; n <= kRecords; ++n)
    if (IsRecordInUse(n)) SetHidden(n, true);
  ShowHideButtons(true);
}

void SceneManager_VirtualTank::FManagerShowAll() {
  Prefs::Batch batch;
  for (int n = 1; n <= kRecords; ++n)
    if (IsRecordInUse(n)) SetHidden(n, false);
  ShowHideButtons(false);
}

// Starts from the stored name each time, so text left over from an abandoned rename does not come
// back.
void SceneManager_VirtualTank::RenameFishInit() {
  const int n = fmanager_SelectedFishID;
  if (n < 1) return;
  if (TextInput* f = fmanager_RenameInputField.Get()) {
    f->text = CleanName(Prefs::GetString(Key(n, "name")));
    f->Focus();
  }
  if (SceneObject* d = Canvas_FishManage_RenameYourFish.Get()) d->SetActive(true);
}

void SceneManager_VirtualTank::RenameFish() {
  const int n = fmanager_SelectedFishID;
  TextInput* f = fmanager_RenameInputField.Get();
  if (n < 1 || !f) return;
  // Editing ends before the text is read, so the name comes from a field no longer being typed in.
  if (f->Focused()) f->EndEdit();
  const std::string name = CleanName(f->text);
  // A text of blanks cleans to nothing. Storing that would mark the record as free, so the player
  // is asked for a name and the old one stays.
  if (name.empty()) {
    if (SceneObject* p = Canvas_FishManage_PlsNameFish.Get()) p->SetActive(true);
    return;
  }
  {
    Prefs::Batch batch;
    Prefs::SetString(Key(n, "name"), name);
  }
  // Puts the cleaned name back in the field, since it may differ from what was typed.
  f->text = name;
  if (SceneObject* fish = VirtualFishes[static_cast<size_t>(n)].Get()) GiveName(*fish, name);
  if (Label* l = Text_FishName.Get()) l->SetText(name);
  if (Label* l = FishListNames[static_cast<size_t>(n)].Get()) l->SetText(name);
  if (SceneObject* d = Canvas_FishManage_RenameYourFish.Get()) d->SetActive(false);
  if (SceneObject* p = Canvas_FishManage_PlsNameFish.Get()) p->SetActive(false);
}

void SceneManager_VirtualTank::SellFish() {
  const int n = fmanager_SelectedFishID;
  if (n < 1 || n > kRecords || !IsRecordInUse(n)) return;
  // Worked out before the record is deleted, because it reads the price, date, type and growth
  // from it.
  const int value = SaleValue(n);
  {
    // The record goes whole and the shells come in the same write: a crash leaves one or the other.
    Prefs::Batch batch;
    for (std::string_view field : VirtualFishFields()) Prefs::DeleteKey(Key(n, field));
    UpdateShell(value);
  }
  if (SceneObject* fish = VirtualFishes[static_cast<size_t>(n)].Get()) Destroy(fish);
  // Empties the slot so that counting and hiding no longer reach the sold fish.
  VirtualFishes[static_cast<size_t>(n)] = nullptr;
  if (SceneObject* sign = VirtualFishesManage_HiddenSign[static_cast<size_t>(n)].Get()) sign->SetActive(false);
  if (Label* l = FishListNames[static_cast<size_t>(n)].Get()) l->SetText("");
  if (SceneObject* b = VirtualFishesManage[static_cast<size_t>(n)].Get())
    if (Button* button = b->GetComponent<Button>()) button->interactable = false;
  ResetFishBox();
  MakeFishIcons();  // the sold fish's icon and preview go with it
}

// Gives the slider a share from 0 to 1 for the selected fish, or 0 with none selected. Guppies use
// their stored growth out of 1000; other kinds go by age.
float SceneManager_VirtualTank::CheckFishGrowthState() const {
  const int n = fmanager_SelectedFishID;
  if (n < 1) return 0.0f;
  if (Prefs::GetInt(Key(n, "type")) == 1)
    return static_cast<float>(std::clamp(Prefs::GetInt(Key(n, "growth")), 0, kMaxGrowthShown)) / kMaxGrowthShown;
  const auto dob = DateTime::Parse(Prefs::GetString(Key(n, "dob")));
  if (!dob) return 0.0f;
  // Age counts 100 points a day: 2.5 days give 250 and a slider at 0.25, and ten days fill it. A
  // birth date in the future clamps to 0.
  const double g = std::clamp(std::trunc(100.0 * DaysBetween(*dob, DateTime::Now())), 0.0, double(kMaxGrowthShown));
  return static_cast<float>(g / kMaxGrowthShown);
}

// Turns growth into the factor SaleValue multiplies by: below 350 is 1, 350 to 649 is 2, and 650
// upwards is 3. State 4 needs 950 and is kept for the first guppy prefab. A live fish with "Rocky"
// in its object name stays at 1 whatever its growth.
int SceneManager_VirtualTank::FishManageInitCheckGuppyState(int id) const {
  if (SceneObject* f = VirtualFishes[static_cast<size_t>(std::clamp(id, 0, kRecords))].Get();
      f && f->name.find("Rocky") != std::string::npos)
    return 1;
  const int growth = Prefs::GetInt(Key(id, "growth"));
  // Tested before the 650 limit, which would otherwise catch these fish first and return 3.
  if (Prefs::GetInt(Key(id, "type")) == 1 && Prefs::GetInt(Key(id, "prefab")) == 0 && growth >= 950) return 4;
  if (growth >= 650) return 3;
  if (growth < 350) return 1;
  return 2;
}

// The pet places live in vt_pets.cpp, the fish icons in vt_icons.cpp.

// --- Settings, feeding, songs, scenes -------------------------------------------------------

void SceneManager_VirtualTank::ShowBackdrop(int id, bool tankToo) {
  const int count = static_cast<int>(Pic_Backdrops.size());
  // Entry 0 of the pictures is not selectable, so an id of 0 or one past the end becomes 1.
  if (id < 1 || id >= count) id = 1;
  SelectedBackdropID = id;
  if (id < count)
    if (Image* img = SelectorBackdrop.Get()) img->SetSprite(Pic_Backdrops[static_cast<size_t>(id)]);
  // Only with tankToo does the tank's own background change; otherwise just the selector's preview
  // does.
  if (tankToo && id < static_cast<int>(Pic_Backgrounds.size()))
    if (SpriteRenderer* bg = SelectorBackground.Get()) bg->SetSprite(Pic_Backgrounds[static_cast<size_t>(id)]);
}

// Returns the preview to the saved backdrop, dropping a choice that was browsed but not saved.
void SceneManager_VirtualTank::TankSettingsOpen() { ShowBackdrop(Prefs::GetInt(keys::kVtBackground, 1), false); }

void SceneManager_VirtualTank::ChangeBackground(std::string_view op) {
  // Owned backdrops that exist: an odd stored count never points past the pictures.
  const int exist = std::max(1, static_cast<int>(Pic_Backdrops.size()) - 1);
  // At least 1 and at most the last picture, so browsing stays among unlocked backdrops that
  // exist.
  const int u = std::clamp(Prefs::GetInt(keys::kVtBackgroundUnlocked, 1), 1, exist);
  if (op == "prev") {
    // Browsing wraps around: with three unlocked, "prev" from 1 goes to 3 and "next" from 3 goes
    // to 1. Nothing is stored until "save".
    ShowBackdrop(SelectedBackdropID <= 1 ? u : std::min(SelectedBackdropID - 1, u), false);
  } else if (op == "next") {
    ShowBackdrop(SelectedBackdropID >= u ? 1 : SelectedBackdropID + 1, false);
  } else if (op == "save") {
    Prefs::SetInt(keys::kVtBackground, SelectedBackdropID);
    ShowBackdrop(SelectedBackdropID, true);
  }
}

void SceneManager_VirtualTank::Canvas_Feed_Toggle() {
  if (SceneObject* c = Canvas_Feed.Get()) c->SetActive(!c->ActiveSelf());
}

// The song state lives in the shared FishSongCheck; the controller keeps no copy.
bool SceneManager_VirtualTank::IsPlayingMidiSong() const { return FishSongCheck::Get().IsPlayingMidiSong; }

void SceneManager_VirtualTank::PlayMidiSongStopCheck(AudioSource* source) {
  FishSongCheck& songs = FishSongCheck::Get();
  songs.IsPlayingMidiSong = true;
  songs.PlayMidiSongStopCheck(source);
}

void SceneManager_VirtualTank::MidiStopCheck() { FishSongCheck::Get().MidiStopCheck(); }

void SceneManager_VirtualTank::LoadScene(const std::string& sceneName) { Scenes::Load(sceneName); }

// Test mode is simply the flag object being active; without the object it is off.
bool SceneManager_VirtualTank::IsTestMode() const {
  const SceneObject* f = Flag_TestMode.Get();
  return f && f->ActiveSelf();
}

namespace {
// Runs during static initialisation and installs a finder, not a controller, so each query finds
// the one alive at that moment or null.
tank_links::Install g_link{[] {
  tank_links::SetVirtualTankFinder([]() -> Behaviour* { return FindVirtualTankController(); });
}};
}  // namespace

}  // namespace aq
