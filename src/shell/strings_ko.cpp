// Korean texts.
#include "shell/strings.h"

namespace aq {
namespace {
// Pairs the shared keys with their Korean texts for lookup through StringsFor("ko"). A composed
// Hangul syllable is estimated at one em and a space at 0.35, so "메인 메뉴" comes to 4.35 em. An
// entry left empty would count as missing and show the English text.
constexpr StringEntry kTable[] = {
    {"menu.adventure", "모험"},
    {"menu.challenge", "도전"},
    {"menu.virtual_tank", "가상 수조"},
    {"menu.minigames", "미니게임"},
    {"menu.options", "설정"},
    {"menu.bonus_adventure", "보너스 모험"},
    {"menu.adventurer", "모험가님!"},
    {"menu.challenge_locked", "모험을 완료하면 열려요"},
    {"options.title", "설정"},
    {"options.paused", "일시 정지"},
    {"options.music", "음악"},
    {"options.sound", "효과음"},
    {"options.language", "언어"},
    {"options.player_name", "플레이어 이름"},
    {"options.resume", "계속하기"},
    {"options.restart", "다시 시작"},
    {"options.main_menu", "메인 메뉴"},
    {"confirm.return_title", "메인 메뉴로 돌아갈까요?"},
    {"confirm.return_body", "이 수조의 진행 상황은 사라집니다."},
    {"common.yes", "예"},
    {"common.no", "아니요"},
    {"common.ok", "확인"},
    {"common.cancel", "취소"},
    {"rename.title", "이름이 뭐예요?"},
    {"rename.placeholder", "이름을 입력하세요"},
    {"quit.title", "게임을 종료할까요?"},
    {"loading.text", "불러오는 중..."},
};
}  // namespace

// Returns a view of the static table, not a copy.
StringTable StringsKo() { return kTable; }

}  // namespace aq
