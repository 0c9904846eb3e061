/*
 * Looks up a text by id and language in a fixed table, and gives a label a function that repeats
 * the lookup. The label holds the id rather than the text, so a language change needs no new
 * label.
 */
#include "aliens/alien_texts.h"

#include <array>

#include "platform/locale.h"
#include "platform/locale_label.h"
#include "platform/ui.h"

namespace aq {
namespace {

// A row given fewer strings than this still compiles; the columns left over are empty.
constexpr int kLocales = 6;
using Row = std::array<std::string_view, kLocales>;

// Columns in locale order: en, ja, ko, th, vi, es. Lines are broken by hand: labels do not wrap.
constexpr std::array<Row, static_cast<size_t>(AlienTextId::Count)> kTexts = {{
    {"No fish left!\nBuy a new fish from the shop above.",
     "魚がいなくなった！\n上のショップで新しい魚を買おう。",
     "물고기가 모두 사라졌어요!\n위쪽 상점에서 새 물고기를 사세요.",
     "ปลาหมดแล้ว!\nซื้อปลาตัวใหม่จากร้านค้าด้านบน",
     "Hết cá rồi!\nHãy mua cá mới ở cửa hàng phía trên.",
     "¡No quedan peces!\nCompra uno nuevo en la tienda de arriba."},
    {"Game over", "ゲームオーバー", "게임 오버", "จบเกม", "Trò chơi kết thúc", "Fin del juego"},
    {"No fish left, and not enough\nmoney for a new one.",
     "魚がいなくなり、\n新しい魚を買うお金もありません。",
     "물고기가 없고,\n새 물고기를 살 돈도 부족해요.",
     "ไม่มีปลาเหลือแล้ว\nและเงินไม่พอซื้อปลาตัวใหม่",
     "Không còn cá nào,\nvà không đủ tiền mua cá mới.",
     "No quedan peces y no tienes\ndinero para comprar uno nuevo."},
}};

}  // namespace

std::string_view AlienText(AlienTextId id, int locale) {
  const auto row = static_cast<size_t>(id);
  // Count itself casts to 3, the table's size, and gets an empty text, as does a negative id.
  if (row >= kTexts.size()) return {};
  // Locale -1 or 6 falls back to column 0, English.
  if (locale < 0 || locale >= kLocales) locale = 0;
  return kTexts[row][static_cast<size_t>(locale)];
}

std::string_view AlienText(AlienTextId id) { return AlienText(id, Locales::IndexOf(Locales::Selected())); }

void FollowLocale(SceneObject& o, AlienTextId id) {
  o.AddComponent<LocaleLabel>()->text = [id] { return AlienText(id); };
}

}  // namespace aq
