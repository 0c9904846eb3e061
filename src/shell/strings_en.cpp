// English texts. The game's own quoted texts stand here exactly as the game says them.
#include "shell/strings.h"

namespace aq {
namespace {
// Holds the key and text pairs that also back the other languages: TrIn searches here when the
// selected locale has no text for a key. A key absent here as well is shown as the key itself, so
// a new key needs its entry in this table first.
constexpr StringEntry kTable[] = {
    {"menu.adventure", "Adventure"},
    {"menu.challenge", "Challenge"},
    {"menu.virtual_tank", "Virtual Tank"},
    {"menu.minigames", "Minigames"},
    {"menu.options", "Options"},
    {"menu.bonus_adventure", "Bonus Adventure"},
    {"menu.adventurer", "Adventurer!"},
    {"menu.challenge_locked", "Finish the adventure to unlock"},
    {"options.title", "Options"},
    {"options.paused", "Paused"},
    {"options.music", "Music"},
    {"options.sound", "Sound effects"},
    {"options.language", "Language"},
    {"options.player_name", "Player name"},
    {"options.resume", "Resume"},
    {"options.restart", "Restart"},
    {"options.main_menu", "Main menu"},
    {"confirm.return_title", "Return to the main menu?"},
    {"confirm.return_body", "Progress in this tank will be lost."},
    {"common.yes", "Yes"},
    {"common.no", "No"},
    {"common.ok", "OK"},
    {"common.cancel", "Cancel"},
    {"rename.title", "What's your name?"},
    {"rename.placeholder", "Enter your name"},
    {"quit.title", "Quit the game?"},
    {"loading.text", "Loading..."},
};
}  // namespace

// The span points at the static table without copying it, so it stays valid for the whole run.
StringTable StringsEn() { return kTable; }

}  // namespace aq
