// Scene "05_Bonus Round" (build index 25): shells rain over the sand while the clock runs; the
// catch counter sits top left, the clock top centre, the early end top right and the bonus-pet
// shop at the right edge. The intro panel names the shells and their values; the result panel
// counts the catch into the balance and leads on to the pet selection.
#include <string>

#include "bonus/bonus_shells.h"
#include "bonus/bonus_shop.h"
#include "bonus/scene_manager_bonus_round.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/localized_label.h"
#include "shell/scene_flow.h"
#include "shell/strings.h"
#include "shell/ui_kit.h"

namespace aq {
namespace {

using namespace ui;

constexpr float kFloorY = -2.05f;
// Start point of the bucket's fall. It is let go by HideCanvas at 4 s and stopped by StaticBucket
// at 6 s, so where it comes to rest depends on this height, on kBucketSink and on the two seconds
// between those calls; changing one moves the resting place.
constexpr Vec3 kBucketAt{-3.3f, 2.45f, 0.0f};
constexpr float kBucketSink = 0.06f;  // drifts into view between the intro and the clock's start
// Shared by the shop window and the Bought panels, so that a purchase swaps one for the other on
// the same spot.
constexpr Vec2 kShopSize{240.0f, 450.0f};
constexpr Vec2 kShopOffset{-128.0f, -44.0f};

// Builds the physical side of the round and hands the controller what it works with. The ground
// has no sprite of its own, so kFloorY has to match the sand painted in the background picture.
void World(Scene& scene, SceneManager_BonusRound& c) {
  auto* bg = scene.Create("Background").AddComponent<SpriteRenderer>();
  bg->SetSprite("bg_bonus");
  bg->SetSortingLayer("Background");

  SceneObject& ground = scene.Create("Ground", {0.0f, kFloorY, 0.0f});
  ground.SetTag("Ground");
  ground.AddComponent<Body>()->SetType(BodyType::Static);
  ground.AddComponent<Collider>()->SetBox({12.0f, 0.3f});
  c.groundObject = &ground;

  SceneObject& bucket = scene.Create("Bucket", kBucketAt);
  auto* r = bucket.AddComponent<SpriteRenderer>();
  r->SetSprite("bonus_bucket");
  r->SetSortingLayer("Foreground");
  r->flipX = true;  // its mouth towards the rain
  auto* body = bucket.AddComponent<Body>();
  body->SetGravityScale(kBucketSink);
  body->fixedRotation = true;
  bucket.AddComponent<Collider>()->SetBox({0.8f, 0.8f});
  // Stays off during the intro; otherwise it would have sunk before anyone saw it.
  bucket.SetActive(false);
  c.bucket = &bucket;

  // A kind is entered once per unit of weight, so a plain random index gives the weighted draw:
  // weights 4, 3, 2 and 1 make ten entries, the scallop taking four of them and the pearl one. The
  // average shell is then worth 31.5.
  for (const BonusShellKind& k : BonusShellKinds())
    for (int i = 0; i < k.weight; ++i) c.shells.push_back(Templates::Find(k.name));

  c.au = c.Object().AddComponent<AudioSource>();
  c.bonusAudio = Assets::GetAudio("fx_bonus_tally");
  c.timeUpAudio = Assets::GetAudio("fx_bonus_timeup");
  c.buyAudio = Assets::GetAudio("fx_buy");
  c.noMoneyAudio = Assets::GetAudio("fx_nomoney");
}

// Counter, clock and the early end along the top.
void Hud(SceneObject& canvas, SceneManager_BonusRound& c) {
  SceneObject& counter = Node(canvas, "ShellCounter", {0.0f, 1.0f}, {240.0f, 84.0f}, {140.0f, -56.0f});
  AddImage(counter, "bonus_plate");
  AddImage(Node(counter, "Icon", {0.0f, 0.5f}, {64.0f, 64.0f}, {48.0f, 0.0f}), "bonusshell_scallop").preserveAspect = true;
  SceneObject& text = Node(counter, "Text_Shell", {0.0f, 0.5f}, {140.0f, 60.0f}, {156.0f, 0.0f});
  AddPlainText(text, "0", 44.0f, kGold);
  // Kept as the object rather than its label, because two parts of it are needed: UpdateShell
  // writes the Label and ShellTextWorldPoint reads the RectTransform as the target of the flying
  // shells.
  c.textShell = &text;
  c.bonusCount = &counter;

  SceneObject& clock = Node(canvas, "Clock", {0.5f, 1.0f}, {230.0f, 84.0f}, {0.0f, -56.0f});
  AddImage(clock, "bonus_plate");
  AddImage(Node(clock, "Icon", {0.0f, 0.5f}, {64.0f, 64.0f}, {48.0f, 2.0f}), "bonus_clock").preserveAspect = true;
  c.TextTimer = &AddPlainText(Node(clock, "TextTimer", {0.0f, 0.5f}, {140.0f, 60.0f}, {150.0f, 0.0f}), "00:00", 44.0f,
                              kCream);

  auto end = TextButton(canvas, "ButtonEndNow", "bonus.end_now", {1.0f, 1.0f}, {230.0f, 76.0f}, {-130.0f, -56.0f},
                        "icon_bonus_stop");
  // The press only sets the clock to zero; Timer does the closing on its next run and hides this
  // button through ButtonEndNow.
  OnClick(end, &c, [p = &c] { p->EndNow(); });
  c.ButtonEndNow = end.object;
}

// A text broken with '\n', one label per line so each centres; as many lines as its longest
// translation has.
void Lines(SceneObject& parent, std::string_view key, float top, float width, float size) {
  // Line pitch is 1.2 times the letter size: at size 18 from -220 the lines sit at -220, -241.6
  // and -263.2. Check this against whatever stands below, such as the price row at -280, before
  // adding lines or enlarging the text.
  const float step = size * 1.2f;
  for (size_t i = 0; i < MostLines(key); ++i) {
    SceneObject& o = Node(parent, "Info", {0.5f, 1.0f}, {width, step}, {0.0f, top - step * static_cast<float>(i)});
    AddText(o, key, size, kCream).outline = false;
    // The labels share one key and differ only in the line they show. AddText must have put a
    // LocalizedLabel on the node, since the result is used unchecked.
    o.GetComponent<LocalizedLabel>()->line = static_cast<int>(i);
  }
}

// The frame is square, and preserveAspect keeps a tall or wide sprite from being stretched to fill
// it.
SceneObject& Picture(SceneObject& parent, std::string_view sprite, float y, float size) {
  SceneObject& o = Node(parent, "Picture", {0.5f, 1.0f}, {size, size}, {0.0f, y});
  AddImage(o, sprite).preserveAspect = true;
  return o;
}

// The pet decides first, so state 1 gives "portrait_brinkley". The limits have no pet and are told
// apart by their state numbers, which must follow the order in kOffers here and in the three
// functions below; what is left is state 7, with everything sold.
std::string OfferPicture(const BonusOffer& o) {
  if (!o.pet.empty()) return "portrait_" + std::string(o.pet);
  if (o.state == 5) return "bonus_limit4";
  if (o.state == 6) return "bonus_limit7";
  return "ui_trophy_gold";
}

// Pets reuse their general name key, such as "pet.walter", while limits have keys of the shop's
// own.
std::string OfferTitle(const BonusOffer& o) {
  if (!o.pet.empty()) return "pet." + std::string(o.pet);
  if (o.state == 5) return "bonus.limit4";
  if (o.state == 6) return "bonus.limit7";
  return "bonus.sold_out";
}

// The four pets share one sales line, as picture and title already tell them apart.
std::string OfferLine(const BonusOffer& o) {
  if (!o.pet.empty()) return "bonus.new_pet";
  if (o.state == 5) return "bonus.limit4.info";
  if (o.state == 6) return "bonus.limit7.info";
  return "bonus.sold_out.info";
}

// The text after a purchase, where OfferLine has the one before it.
std::string BoughtLine(const BonusOffer& o) {
  if (!o.pet.empty()) return "bonus.bought_pet.info";
  if (o.state == 5) return "bonus.bought_limit4";
  if (o.state == 6) return "bonus.bought_limit7";
  return "bonus.sold_out.info";
}

// Builds the page for one state inside the window. The pages lie on top of each other and start
// hidden; BonusPetInit turns on the one that matches the saved progress.
void Offer(SceneObject& window, SceneManager_BonusRound& c, const BonusOffer& o) {
  SceneObject& e = Fill(window, "Offer" + std::to_string(o.state));
  Picture(e, OfferPicture(o), -114.0f, 96.0f);
  AddText(Node(e, "Title", {0.5f, 1.0f}, {200.0f, 38.0f}, {0.0f, -188.0f}), OfferTitle(o), 28.0f, kGold);
  Lines(e, OfferLine(o), -220.0f, 200.0f, 18.0f);
  // State 7 unlocks nothing, so its page gets neither a price nor a button.
  if (!o.unlocks.empty()) {
    SceneObject& price = Node(e, "Price", {0.5f, 1.0f}, {200.0f, 44.0f}, {0.0f, -280.0f});
    AddImage(Node(price, "Icon", {0.0f, 0.5f}, {40.0f, 40.0f}, {30.0f, 0.0f}), "icon_shell").preserveAspect = true;
    AddPlainText(Node(price, "Text_Price", {0.0f, 0.5f}, {140.0f, 44.0f}, {124.0f, 0.0f}), std::to_string(o.price),
                 32.0f, kGold);
    auto buy = TextButton(e, "ButtonBuy", "bonus.buy", {0.5f, 1.0f}, {180.0f, 66.0f}, {0.0f, -336.0f}, "icon_shell");
    // The callback doesn't say which offer was pressed: BuyBonusPet goes by BonusPetState, which
    // is right only while the page of that state is the one showing.
    OnClick(buy, &c, [p = &c] { p->BuyBonusPet(); });
    c.BuyButtons.push_back(buy.button);
  }
  e.SetActive(false);
  c.BonusPetButtons[static_cast<size_t>(o.state)] = &e;
}

// Hangs from the canvas and not from the shop window, because BuyBonusPet hides the window as it
// shows this panel, and a child would vanish with it.
void Bought(SceneObject& canvas, SceneManager_BonusRound& c, const BonusOffer& o) {
  SceneObject& e = Node(canvas, "Bought" + std::to_string(o.state), {1.0f, 0.5f}, kShopSize, kShopOffset);
  AddImage(e, "bonus_panel");
  Picture(e, OfferPicture(o), -120.0f, 120.0f);
  AddText(Node(e, "Title", {0.5f, 1.0f}, {200.0f, 40.0f}, {0.0f, -214.0f}), OfferTitle(o), 30.0f, kGold);
  AddText(Node(e, "Yours", {0.5f, 1.0f}, {200.0f, 40.0f}, {0.0f, -256.0f}), "bonus.bought", 26.0f, kCream);
  Lines(e, BoughtLine(o), -300.0f, 200.0f, 18.0f);
  e.SetActive(false);
  c.BonusPetCharacters[static_cast<size_t>(o.state)] = &e;
}

void Shop(SceneObject& canvas, SceneManager_BonusRound& c) {
  // Eight entries, so that a state from 1 to 7 is its own index; entry 0 stays an empty reference.
  // This has to come before the loops below, as Offer and Bought write by index without a check.
  c.BonusPetButtons.resize(bonus_shop::kLastState + 1);
  c.BonusPetCharacters.resize(bonus_shop::kLastState + 1);
  SceneObject& window = Node(canvas, "ShellWindow", {1.0f, 0.5f}, kShopSize, kShopOffset);
  AddImage(window, "bonus_panel");
  AddText(Node(window, "Title", {0.5f, 1.0f}, {200.0f, 36.0f}, {0.0f, -40.0f}), "bonus.shop", 24.0f, kCream);
  SceneObject& balance = Node(window, "Balance", {0.5f, 0.0f}, {190.0f, 36.0f}, {0.0f, 44.0f});
  AddImage(Node(balance, "Icon", {0.0f, 0.5f}, {32.0f, 32.0f}, {34.0f, 0.0f}), "icon_shell").preserveAspect = true;
  c.TextShopBalance = &AddPlainText(Node(balance, "Text_ShopBalance", {0.0f, 0.5f}, {140.0f, 36.0f}, {124.0f, 0.0f}),
                                    "0", 24.0f, kCream);
  for (const BonusOffer& o : BonusOffers()) Offer(window, c, o);
  c.ShellWindow = &window;
  for (const BonusOffer& o : BonusOffers()) Bought(canvas, c, o);
}

// Left active, as the round opens with it; HideCanvas takes it away after 4 s.
void Intro(Scene& scene, SceneManager_BonusRound& c) {
  SceneObject& canvas = MakeCanvas(scene.Create("Canvas_Bonus"), 5);
  SceneObject& box = Node(canvas, "Panel", {0.5f, 0.5f}, {760.0f, 440.0f}, {-40.0f, -10.0f});
  AddImage(box, "bonus_panel");
  AddText(Node(box, "Title", {0.5f, 1.0f}, {700.0f, 70.0f}, {0.0f, -58.0f}), "bonus.title", 58.0f, kGold);
  AddText(Node(box, "Intro", {0.5f, 1.0f}, {700.0f, 44.0f}, {0.0f, -120.0f}), "bonus.intro", 30.0f, kCream);
  SceneObject& length = Node(box, "RoundTime", {0.5f, 1.0f}, {700.0f, 40.0f}, {0.0f, -166.0f});
  AddText(length, "bonus.round_time", 26.0f, kCream);
  // Taken from StoredRoundTime, as the clock is in OnCreate, so panel and clock agree even when
  // the saved value had to be clamped. The cast drops any fraction of a second.
  length.GetComponent<LocalizedLabel>()->args = {
      std::to_string(static_cast<long long>(SceneManager_BonusRound::StoredRoundTime()))};
  const auto kinds = BonusShellKinds();
  for (size_t i = 0; i < kinds.size(); ++i) {
    // Centres the row whatever the number of kinds: four of them land at -225, -75, 75 and 225.
    // The index becomes a float before the subtraction, since an unsigned one would wrap below
    // zero.
    const float x = (static_cast<float>(i) - (static_cast<float>(kinds.size()) - 1.0f) * 0.5f) * 150.0f;
    SceneObject& k = Node(box, std::string(kinds[i].name), {0.5f, 0.0f}, {130.0f, 170.0f}, {x, 116.0f});
    AddImage(Node(k, "Picture", {0.5f, 1.0f}, {96.0f, 96.0f}, {0.0f, -50.0f}), kinds[i].name).preserveAspect = true;
    AddPlainText(Node(k, "Value", {0.5f, 0.0f}, {130.0f, 44.0f}, {0.0f, 30.0f}), std::to_string(kinds[i].value), 36.0f,
                 kGold);
  }
  c.Canvas_Bonus = &canvas;
}

// Built hidden, with "0" as both figures; BonusRoundEnd fills them in and shows the canvas.
void Result(Scene& scene, SceneManager_BonusRound& c) {
  SceneObject& canvas = MakeCanvas(scene.Create("Canvas_BonusRoundEnd"), 6);
  SceneObject& box = Node(canvas, "Panel", {0.5f, 0.5f}, {640.0f, 420.0f}, {-40.0f, -10.0f});
  AddImage(box, "bonus_panel");
  AddText(Node(box, "Title", {0.5f, 1.0f}, {600.0f, 70.0f}, {0.0f, -56.0f}), "bonus.time_up", 56.0f, kGold);
  // Captions in a left column, the figures after a shell in a right one.
  const struct { const char* caption; const char* value; float y; Color color; } rows[] = {
      {"bonus.reward", "TextBonusReward", -136.0f, kGold}, {"bonus.balance", "TextNewBalance", -200.0f, kCream}};
  for (const auto& row : rows) {
    AddText(Node(box, std::string(row.caption), {0.5f, 1.0f}, {300.0f, 40.0f}, {-130.0f, row.y}), row.caption, 28.0f,
            kCream, TextAlign::Left);
    SceneObject& v = Node(box, std::string(row.value) + "Row", {0.5f, 1.0f}, {240.0f, 52.0f}, {150.0f, row.y});
    AddImage(Node(v, "Icon", {0.0f, 0.5f}, {40.0f, 40.0f}, {20.0f, 0.0f}), "icon_shell").preserveAspect = true;
    // The row's height picks the field that gets the label: -136 lies above -150 and goes to
    // TextBonusReward, -200 goes to TextNewBalance. A row moved across that mark would hand its
    // label to the other field.
    Label& l = AddPlainText(Node(v, row.value, {0.0f, 0.5f}, {190.0f, 52.0f}, {145.0f, 0.0f}), "0", 44.0f, row.color,
                            TextAlign::Left);
    (row.y > -150.0f ? c.TextBonusReward : c.TextNewBalance) = &l;
  }
  auto go = TextButton(box, "ButtonContinue", "bonus.continue", {0.5f, 0.0f}, {320.0f, 86.0f}, {0.0f, 70.0f},
                       "icon_play");
  OnClick(go, &c, [p = &c] { p->LoadPetChosse(); });
  canvas.SetActive(false);
  c.Canvas_BonusRoundEnd = &canvas;
}

// The controller comes first because the helpers fill its fields. Its OnCreate then writes to the
// clock, the balance labels and the shop pages and passes over empty references without a word, so
// a field left unset here shows up only as a label that never changes.
void BuildBonusRound(Scene& scene) {
  auto* c = scene.Create("SceneManager").AddComponent<SceneManager_BonusRound>();
  World(scene, *c);
  SceneObject& canvas = MakeCanvas(scene.Create("Canvas"), 0);
  Hud(canvas, *c);
  Shop(canvas, *c);
  Intro(scene, *c);
  Result(scene, *c);
}

// Registers the scene during static initialisation, so it is already known when main checks a name
// given with --scene.
SceneDefRegistrar g_bonusRound{{std::string(scenes::kBonusRound), BuildIndexOf(scenes::kBonusRound), BuildBonusRound}};

}  // namespace
}  // namespace aq
