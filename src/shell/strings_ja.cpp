// Japanese texts.
#include "shell/strings.h"

namespace aq {
namespace {
// Pairs the shared keys with their Japanese texts for lookup through StringsFor("ja"). Kana and
// kanji are estimated at a full em each, so "音楽" at font size 20 measures 40 units, and long
// captions reach the edge of their box sooner than their character count suggests.
constexpr StringEntry kTable[] = {
    {"menu.adventure", "アドベンチャー"},
    {"menu.challenge", "チャレンジ"},
    {"menu.virtual_tank", "バーチャル水槽"},
    {"menu.minigames", "ミニゲーム"},
    {"menu.options", "オプション"},
    {"menu.bonus_adventure", "ボーナスアドベンチャー"},
    {"menu.adventurer", "冒険者さん！"},
    {"menu.challenge_locked", "アドベンチャーをクリアで解放"},
    {"options.title", "オプション"},
    {"options.paused", "ポーズ中"},
    {"options.music", "音楽"},
    {"options.sound", "効果音"},
    {"options.language", "言語"},
    {"options.player_name", "プレイヤー名"},
    {"options.resume", "再開"},
    {"options.restart", "やり直す"},
    {"options.main_menu", "メインメニュー"},
    {"confirm.return_title", "メインメニューに戻りますか？"},
    {"confirm.return_body", "この水槽の進行状況は失われます。"},
    {"common.yes", "はい"},
    {"common.no", "いいえ"},
    {"common.ok", "OK"},
    {"common.cancel", "キャンセル"},
    {"rename.title", "あなたの名前は？"},
    {"rename.placeholder", "名前を入力してください"},
    {"quit.title", "ゲームを終了しますか？"},
    {"loading.text", "読み込み中…"},
};
}  // namespace

// The returned span refers to the static table and owns nothing.
StringTable StringsJa() { return kTable; }

}  // namespace aq
