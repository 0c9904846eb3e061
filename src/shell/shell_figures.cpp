// Figures the headless runner prints for the shell: what plays, in which language, and that
// exactly one game manager lives.
#include <string>

#include "platform/audio.h"
#include "platform/locale.h"
#include "platform/sim_hooks.h"
#include "platform/time.h"
#include "platform/world.h"
#include "shell/game_manager.h"
#include "shell/music_manager.h"

namespace aq {
namespace {

// Registers probes at namespace scope, each pairing a name with a function that reads live state
// when it is called. A probe that finds nothing to measure returns nullopt instead of a made-up
// value, while the locale and time scale probes return text on each call. The probes share no
// state and need no order among themselves.
sim::FigureDef g_music{"music", []() -> std::optional<std::string> {
                         MusicManager_CS* m = FindObject<MusicManager_CS>();
                         if (!m) return std::nullopt;
                         AudioSource* s = m->musicPlayer.Get();
                         // No manager gives nullopt, but a manager without a source or clip gives
                         // "none", so the two cases stay distinct.
                         if (!s || !s->clip) return std::string("none");
                         return s->clip->name + (s->IsPlaying() ? "" : " (stopped)");
                       }};
sim::FigureDef g_musicDb{"music_db", []() -> std::optional<std::string> {
                           float db = 0.0f;
                           if (!Mixer::GetFloat("Music", db)) return std::nullopt;
                           char buf[32];
                           // Two fixed decimals keep the text stable: -6.0206 prints as "-6.02".
                           std::snprintf(buf, sizeof buf, "%.2f", db);
                           return std::string(buf);
                         }};
sim::FigureDef g_locale{"locale", []() -> std::optional<std::string> { return Locales::Selected(); }};
sim::FigureDef g_managers{"game_managers", []() -> std::optional<std::string> {
                            // Two managers print "2", so a duplicate shows up in the figure.
                            const size_t n = FindAll<GameManager>().Count();
                            if (n == 0) return std::nullopt;
                            return std::to_string(n);
                          }};
sim::FigureDef g_scale{"time_scale", []() -> std::optional<std::string> {
                         char buf[16];
                         std::snprintf(buf, sizeof buf, "%.2f", Time::Scale());
                         return std::string(buf);
                       }};

}  // namespace
}  // namespace aq
