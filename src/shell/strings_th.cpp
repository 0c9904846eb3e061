// Thai texts.
#include "shell/strings.h"

namespace aq {
namespace {
// Pairs the shared keys with their Thai texts for lookup through StringsFor("th"). Vowel signs and
// tone marks above or below a letter are code points of their own but add no width, so "ไม่"
// measures two letters of 0.62, or 1.24 em, although it holds three code points.
constexpr StringEntry kTable[] = {
    {"menu.adventure", "ผจญภัย"},
    {"menu.challenge", "ท้าทาย"},
    {"menu.virtual_tank", "ตู้ปลาเสมือน"},
    {"menu.minigames", "มินิเกม"},
    {"menu.options", "ตั้งค่า"},
    {"menu.bonus_adventure", "ผจญภัยโบนัส"},
    {"menu.adventurer", "นักผจญภัย!"},
    {"menu.challenge_locked", "ผ่านโหมดผจญภัยเพื่อปลดล็อก"},
    {"options.title", "ตั้งค่า"},
    {"options.paused", "หยุดชั่วคราว"},
    {"options.music", "เพลง"},
    {"options.sound", "เสียงเอฟเฟกต์"},
    {"options.language", "ภาษา"},
    {"options.player_name", "ชื่อผู้เล่น"},
    {"options.resume", "เล่นต่อ"},
    {"options.restart", "เริ่มใหม่"},
    {"options.main_menu", "เมนูหลัก"},
    {"confirm.return_title", "กลับไปที่เมนูหลักไหม?"},
    {"confirm.return_body", "ความคืบหน้าในตู้ปลานี้จะหายไป"},
    {"common.yes", "ใช่"},
    {"common.no", "ไม่"},
    {"common.ok", "ตกลง"},
    {"common.cancel", "ยกเลิก"},
    {"rename.title", "คุณชื่ออะไร?"},
    {"rename.placeholder", "พิมพ์ชื่อของคุณ"},
    {"quit.title", "ออกจากเกมไหม?"},
    {"loading.text", "กำลังโหลด..."},
};
}  // namespace

// The table is static, so the returned view does not expire.
StringTable StringsTh() { return kTable; }

}  // namespace aq
