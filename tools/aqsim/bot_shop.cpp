#include "aqsim/bot_shop.h"

#include <algorithm>
#include <cctype>

#include "aqsim/bot_creatures.h"
#include "aqsim/bot_view.h"

namespace aq::sim {
namespace {

// How each good looks on its button: the first picture whose frame starts with the prefix.
struct Look {
  std::string_view picture;
  Good good;
};
constexpr Look kLooks[] = {
    {"mediumswim", Good::Guppy},    {"smallswim", Good::Guppy},   {"oscarswim", Good::Carnivore},
    {"ultraswim", Good::Ultravore}, {"food_3", Good::StarPotion}, {"UI_food_", Good::Food},
    {"ui_maxfeed", Good::MaxFeed},  {"ui_gun_", Good::Gun},       {"ui_egg_", Good::Egg},
    {"breederswim", Good::Breeder}, {"starcatcherswim", Good::StarCatcher},
    {"grubgrubberswim", Good::GrubGrubber}, {"gekkoswim", Good::Gekko},
};

// The number at the end of a frame name or label: "ui_gun_4" -> 4, "UI_food_1" -> 1, "3" -> 3.
int TrailingNumber(std::string_view s) {
  size_t i = s.size();
  while (i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1]))) --i;
  int n = 0;
  for (size_t k = i; k < s.size() && n < 100000; ++k) n = n * 10 + (s[k] - '0');
  return n;
}

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Money to keep for food while buying something else.
int FoodReserve(const Census& c) { return 10 + 5 * std::min(c.guppies + c.otherFish + c.breeders, 8); }

bool Affords(const Offer* o, int budget) { return o && o->open && o->price > 0 && budget >= o->price; }

}  // namespace

const Offer* ShopReading::Find(Good g) const {
  for (const Offer& o : offers)
    if (o.good == g) return &o;
  return nullptr;
}

int ParsePrice(std::string_view text) {
  if (text.empty() || text[0] != '$') return -1;
  long long n = 0;
  bool any = false;
  for (char ch : text.substr(1)) {
    if (ch == ',' || ch == ' ') continue;
    if (!std::isdigit(static_cast<unsigned char>(ch))) return -1;
    n = n * 10 + (ch - '0');
    any = true;
    if (n > 1000000000) return -1;
  }
  return any ? static_cast<int>(n) : -1;
}

void ReadShop(const BotView& view, ShopReading& out) {
  out.money = -1;
  out.offers.clear();
  ScreenRect bar;
  bool haveBar = false;
  for (const SeenPicture& p : view.Pictures())
    if (p.sprite == "ui_shopbar") {
      bar = p.rect;
      haveBar = true;
    }
  if (!haveBar) return;
  // The counter shows "$" and a number, drawn on the bar but on no button.
  for (const SeenText& t : view.Texts())
    if (t.button < 0 && bar.Contains(t.rect.Center()))
      if (int m = ParsePrice(t.text); m >= 0) out.money = m;
  for (const SeenButton& b : view.Buttons()) {
    if (!bar.Contains(b.rect.Center()) || view.ButtonShows(b, "icon_pause")) continue;
    Offer o;
    o.at = b.rect.Center();
    o.open = b.interactable;
    for (const Look& l : kLooks) {
      const std::string_view pic = view.ButtonPicture(b, l.picture);
      if (pic.empty()) continue;
      o.good = l.good;
      o.level = TrailingNumber(pic);
      break;
    }
    for (uint32_t i = 0; i < b.textCount; ++i) {
      const std::string_view t = view.ButtonText(b, i);
      if (int p = ParsePrice(t); p >= 0) o.price = p;
      else if (o.good == Good::MaxFeed && AllDigits(t)) o.level = TrailingNumber(t);
    }
    // A creature whose picture is not drawn yet shows its name: some fish all the same.
    if (o.good == Good::Unknown && b.textCount >= 2) o.good = Good::OtherFish;
    out.offers.push_back(o);
  }
}

const Offer* ChoosePurchase(const ShopReading& shop, const Census& c, bool buyEggs) {
  const int money = shop.money;
  if (money < 0) return nullptr;
  const Offer* egg = buyEggs ? shop.Find(Good::Egg) : nullptr;
  const Offer* guppy = shop.Find(Good::Guppy);
  const Offer* carnivore = shop.Find(Good::Carnivore);
  const Offer* food = shop.Find(Good::Food);
  const Offer* maxFeed = shop.Find(Good::MaxFeed);
  const Offer* gun = shop.Find(Good::Gun);
  const int reserve = FoodReserve(c);
  const bool eggOffered = egg && egg->price > 0 && egg->open;

  // The egg moves the tank on; the last piece needs no money kept back.
  if (eggOffered && money >= egg->price + (egg->level >= 2 ? 0 : std::min(reserve, 30))) return egg;
  // A tank without guppies earns nothing.
  if (c.guppies < 2 && Affords(guppy, money)) return guppy;
  // A hungry carnivore or grub grubber wants a small guppy, and pays for it many times over.
  if (c.hungryCarnivores + c.hungryGrubGrubbers > 0 && c.smallGuppies == 0 && Affords(guppy, money - reserve / 2))
    return guppy;
  if (const Offer* creature = ChooseCreature(shop, c, money, reserve)) return creature;

  // Save for what moves the tank on: the egg, or where none is offered yet, a first carnivore
  // (the tanks that sell one want it before their egg shows). While the goal is far off the
  // money goes into income (guppies, better food, more food at once); closer to it, other buys
  // must leave the goal affordable.
  const Offer* goal = nullptr;
  if (eggOffered) goal = egg;
  else if (carnivore && carnivore->open && c.carnivores == 0 && c.guppies >= 3) goal = carnivore;
  if (goal && goal == carnivore && money >= carnivore->price + reserve) return carnivore;
  const bool farOff = !goal || money < goal->price / 2;
  const int budget = farOff ? money - reserve : money - goal->price - reserve;

  const int target = std::min(12, 7 + 2 * c.carnivores);
  if (c.guppies < 4 && Affords(guppy, money - reserve)) return guppy;
  if (food && food->price > 0 && c.guppies >= 3 && Affords(food, budget)) return food;
  if (maxFeed && maxFeed->price > 0 && c.guppies + c.otherFish + c.breeders > 3 * c.maxFeed && Affords(maxFeed, budget))
    return maxFeed;
  if (c.guppies < target && Affords(guppy, budget)) return guppy;
  if (gun && gun->price > 0 && gun->level < 4 && Affords(gun, budget - 200)) return gun;
  if (carnivore && c.carnivores < 2 && c.guppies >= 8 && Affords(carnivore, budget - carnivore->price))
    return carnivore;
  return nullptr;
}

}  // namespace aq::sim
