/*
 * Stores the tank's texts as a grid with one row per TankTextId and one column per locale, and
 * hands out views into it. A lookup without a locale turns the selected language into a column
 * first, and a label can be given a function that repeats this lookup.
 */
#include "tank/tank_texts.h"

#include <array>

#include "platform/locale.h"
#include "platform/locale_label.h"
#include "platform/object.h"

namespace aq {
namespace {

// A row with fewer strings than this still compiles and leaves empty texts in its last columns, so
// a new locale needs a string added to every row.
constexpr int kLocales = 6;
using Row = std::array<std::string_view, kLocales>;

// Columns in locale order: en, ja, ko, th, vi, es. Lines are broken by hand: labels do not wrap.
constexpr std::array<Row, static_cast<size_t>(TankTextId::Count)> kTexts = {{
    {"Your fish are hungry!\nHold a finger on the water to drop food.\nEach piece costs $5.",
     "お魚がおなかをすかせています！\n水の中を長押しするとエサをあげられます。\nエサは1つ$5です。",
     "물고기들이 배고파해요!\n물속을 길게 누르면 먹이가 떨어져요.\n먹이는 하나에 $5예요.",
     "ปลาหิวแล้ว!\nแตะค้างไว้ในน้ำเพื่อโรยอาหาร\nอาหารชิ้นละ $5",
     "Cá đang đói! Hãy chạm và giữ\nngón tay trong nước để thả thức ăn.\nMỗi viên giá $5.",
     "¡Tus peces tienen hambre!\nMantén el dedo sobre el agua\npara soltar comida.\nCada bolita cuesta $5."},
    {"Well-fed fish drop coins.\nTap a coin, or slide your finger over it,\nbefore it sinks away!",
     "エサをたっぷり食べた魚はコインを落とします。\n沈んで消える前に、タップするか\n指でなぞって集めよう！",
     "배부른 물고기는 동전을 떨어뜨려요.\n동전이 가라앉아 사라지기 전에\n탭하거나 손가락으로 쓸어서 모으세요!",
     "ปลาที่อิ่มแล้วจะทิ้งเหรียญไว้\nแตะเหรียญหรือลากนิ้วผ่านเพื่อเก็บ\nก่อนที่มันจะจมหายไป!",
     "Cá no sẽ thả ra đồng xu.\nHãy chạm vào đồng xu hoặc vuốt qua nó\ntrước khi nó chìm mất!",
     "Los peces bien alimentados\nsueltan monedas. ¡Tócalas o pasa\nel dedo por encima antes\nde que se hundan!"},
    {"An alien is coming!\nWhile it is here, tap it to shoot.\nKeep tapping until it is gone!",
     "エイリアンがやってくる！\nエイリアンがいる間はタップして撃とう。\nいなくなるまでタップし続けて！",
     "외계인이 오고 있어요!\n외계인이 있는 동안에는 탭해서 쏘세요.\n사라질 때까지 계속 탭하세요!",
     "เอเลี่ยนกำลังมา!\nระหว่างที่มันอยู่ แตะที่มันเพื่อยิง\nแตะไปเรื่อยๆ จนกว่ามันจะหายไป!",
     "Người ngoài hành tinh đang đến!\nKhi nó xuất hiện, hãy chạm vào nó để bắn.\nCứ chạm liên tục cho đến khi nó biến mất!",
     "¡Se acerca un alienígena!\nMientras esté aquí,\ntócalo para dispararle.\n¡Sigue tocando hasta que desaparezca!"},
    {"Alien approaching!", "エイリアン接近中！", "외계인 접근 중!", "เอเลี่ยนกำลังเข้าใกล้!",
     "Người ngoài hành tinh đang đến gần!", "¡Alienígena a la vista!"},
    {"Boss Room", "ボスの部屋", "보스의 방", "ห้องบอส", "Phòng trùm", "Sala del jefe"},
}};

}  // namespace

// The views point at string literals and stay valid for the whole run.
std::string_view TankText(TankTextId id, int locale) {
  const auto row = static_cast<size_t>(id);
  // Count equals the number of rows, so passing it gives an empty view instead of reading past the
  // table.
  if (row >= kTexts.size()) return {};
  // A position outside 0 to 5, such as -1, falls back to column 0, English.
  if (locale < 0 || locale >= kLocales) locale = 0;
  return kTexts[row][static_cast<size_t>(locale)];
}

std::string_view TankText(TankTextId id) { return TankText(id, Locales::IndexOf(Locales::Selected())); }

// The function captures the id and not the text, so each call looks the text up again in the
// language selected by then.
void FollowLocale(SceneObject& o, TankTextId id) {
  o.AddComponent<LocaleLabel>()->text = [id] { return TankText(id); };
}

}  // namespace aq
