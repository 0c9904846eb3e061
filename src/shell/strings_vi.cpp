// Vietnamese texts.
#include "shell/strings.h"

namespace aq {
namespace {
// Pairs the shared keys with their Vietnamese texts for lookup through StringsFor("vi"). Letters
// from U+1E00 to U+1EFF, such as a composed "ủ", are exempt from the full em given to wide scripts
// and count 0.72, so "Hủy" measures 0.78 + 0.72 + 0.68 = 2.18 em.
constexpr StringEntry kTable[] = {
    {"menu.adventure", "Phiêu lưu"},
    {"menu.challenge", "Thử thách"},
    {"menu.virtual_tank", "Bể cá ảo"},
    {"menu.minigames", "Trò chơi nhỏ"},
    {"menu.options", "Cài đặt"},
    {"menu.bonus_adventure", "Phiêu lưu thưởng"},
    {"menu.adventurer", "Nhà thám hiểm!"},
    {"menu.challenge_locked", "Hoàn thành phiêu lưu để mở khóa"},
    {"options.title", "Cài đặt"},
    {"options.paused", "Tạm dừng"},
    {"options.music", "Nhạc nền"},
    {"options.sound", "Hiệu ứng âm thanh"},
    {"options.language", "Ngôn ngữ"},
    {"options.player_name", "Tên người chơi"},
    {"options.resume", "Tiếp tục"},
    {"options.restart", "Chơi lại"},
    {"options.main_menu", "Menu chính"},
    {"confirm.return_title", "Quay về menu chính?"},
    {"confirm.return_body", "Tiến trình ở bể cá này sẽ bị mất."},
    {"common.yes", "Có"},
    {"common.no", "Không"},
    {"common.ok", "OK"},
    {"common.cancel", "Hủy"},
    {"rename.title", "Bạn tên là gì?"},
    {"rename.placeholder", "Nhập tên của bạn"},
    {"quit.title", "Thoát trò chơi?"},
    {"loading.text", "Đang tải..."},
};
}  // namespace

// Returns a view of the static table, whose order has no effect on lookups.
StringTable StringsVi() { return kTable; }

}  // namespace aq
