/*
 * Holds the alien timetable of the adventure tanks and answers two questions about it. ScheduleFor
 * finds a scene's row by exact name and returns a view of its entries, and ResolveAlien turns an
 * entry's names into a registered template. The two steps are separate, so the table holds only
 * names and can be built before any template is registered. Nothing here keeps time or spawns
 * aliens; that is left to the caller.
 */
#include "aliens/alien_schedule.h"

#include <string>
#include <vector>

#include "aliens/alien_templates.h"
#include "platform/scene.h"

namespace aq {
namespace {

namespace at = alien_templates;

// The plain aliens, lightest first.
constexpr AlienAsk kSmall{at::kSmallSylv, ""};
constexpr AlienAsk kSylv{at::kSylv, ""};
constexpr AlienAsk kBrute{at::kBrute, ""};
// The variants.
constexpr AlienAsk kGus{at::kGus, ""};
constexpr AlienAsk kDestructor{at::kDestructor, ""};
constexpr AlienAsk kSquid{at::kPsychosquid, ""};
constexpr AlienAsk kBilaterus{at::kBilaterus, ""};
constexpr AlienAsk kCyrax{at::kCyrax, ""};

// Gives the third field of an entry a readable name; entries that leave it out get false, so the
// lesson shows only where it is written.
constexpr bool kLesson = true;

// Entries must be written in rising order of time, because nothing here sorts them and callers are
// promised announcement order. The scene name is a view, so it has to refer to text that outlives
// the table, as a string literal does.
struct TankSchedule {
  std::string_view scene;
  std::vector<ScheduleEntry> entries;
};

// Tank 1-1 teaches feeding in peace; Tank 1-2 brings one light alien late, with the lesson that
// teaches shooting. From there the gaps shrink, the aliens get tougher and come in pairs and
// threes, and each world brings its new kind: Gus in world 2, Destructor and Psychosquid in
// world 3, Bilaterus in world 4. Entries a second apart are one wave, landing one by one.
const std::vector<TankSchedule>& Table() {
  // Built once, on the first call, and not changed afterwards, which is what lets ScheduleFor hand
  // out views into it. In Tank 1-4 the entries at 410 and 411 form one wave of two, while the one
  // at 540 comes alone.
  static const std::vector<TankSchedule> rows = {
      {"Adventure_Tank1_1", {}},
      {"Adventure_Tank1_2", {{120, kSmall, kLesson}}},
      {"Adventure_Tank1_3", {{60, kSmall}, {200, kSmall}, {340, kSylv}, {480, kSylv}}},
      {"Adventure_Tank1_4", {{50, kSmall}, {170, kSylv}, {290, kSylv}, {410, kSmall}, {411, kSmall}, {540, kSylv}}},
      {"Adventure_Tank1_5", {{45, kSylv}, {160, kSylv}, {161, kSmall}, {300, kSylv}, {420, kSylv}, {421, kSylv},
                             {560, kSylv}}},

      {"Adventure_Tank2_1", {{40, kSylv}, {150, kGus}, {270, kSylv}, {390, kGus}, {510, kSylv}, {511, kSylv}}},
      {"Adventure_Tank2_2", {{40, kSylv}, {140, kBrute}, {250, kGus}, {360, kSylv}, {361, kSylv}, {480, kBrute}}},
      {"Adventure_Tank2_3", {{35, kBrute}, {150, kGus}, {260, kSylv}, {261, kSylv}, {380, kBrute}, {500, kGus},
                             {501, kSylv}}},
      {"Adventure_Tank2_4", {{35, kBrute}, {140, kGus}, {240, kBrute}, {241, kSylv}, {360, kGus}, {470, kBrute},
                             {471, kBrute}}},
      {"Adventure_Tank2_5", {{30, kBrute}, {130, kGus}, {131, kSylv}, {240, kBrute}, {241, kBrute}, {360, kGus},
                             {470, kBrute}, {471, kBrute}, {472, kSylv}}},

      {"Adventure_Tank3_1", {{40, kDestructor}, {160, kBrute}, {280, kDestructor}, {400, kGus}, {520, kBrute},
                             {521, kBrute}}},
      {"Adventure_Tank3_2", {{35, kBrute}, {140, kDestructor}, {250, kGus}, {251, kBrute}, {370, kDestructor},
                             {490, kBrute}, {491, kSylv}, {492, kSylv}}},
      {"Adventure_Tank3_3", {{35, kSquid}, {150, kBrute}, {260, kDestructor}, {380, kSquid}, {381, kGus},
                             {500, kBrute}, {501, kBrute}}},
      {"Adventure_Tank3_4", {{30, kDestructor}, {130, kSquid}, {240, kBrute}, {241, kGus}, {350, kDestructor},
                             {351, kSquid}, {470, kBrute}, {471, kBrute}}},
      {"Adventure_Tank3_5", {{30, kSquid}, {120, kDestructor}, {121, kBrute}, {230, kGus}, {231, kSquid},
                             {340, kDestructor}, {341, kDestructor}, {460, kBrute}, {461, kBrute}, {462, kBrute}}},

      {"Adventure_Tank4_1", {{40, kBilaterus}, {160, kSquid}, {280, kDestructor}, {281, kBrute}, {400, kBilaterus},
                             {520, kGus}, {521, kSquid}}},
      {"Adventure_Tank4_2", {{35, kBrute}, {36, kBrute}, {140, kBilaterus}, {250, kDestructor}, {251, kSquid},
                             {370, kBilaterus}, {371, kGus}, {490, kBrute}, {491, kBrute}, {492, kBrute}}},
      {"Adventure_Tank4_3", {{30, kBilaterus}, {120, kDestructor}, {121, kDestructor}, {230, kSquid}, {231, kGus},
                             {340, kBilaterus}, {341, kBrute}, {460, kDestructor}, {461, kSquid}, {462, kBrute}}},
      {"Adventure_Tank4_4", {{30, kDestructor}, {31, kBrute}, {120, kBilaterus}, {121, kSquid}, {220, kGus},
                             {221, kDestructor}, {330, kBilaterus}, {331, kBilaterus}, {450, kDestructor},
                             {451, kSquid}, {452, kBrute}}},
      {"Adventure_Tank4_5", {{25, kBilaterus}, {110, kSquid}, {111, kDestructor}, {200, kGus}, {201, kBilaterus},
                             {300, kBrute}, {301, kBrute}, {302, kBrute}, {420, kDestructor}, {421, kSquid},
                             {422, kBilaterus}}},

      // The boss brings the rest of the room's aliens itself.
      {"Adventure_Tank_BossRoom", {{3, kCyrax}}},
  };
  return rows;
}

}  // namespace

// The span points into the static table, so callers may keep it without copying. A scene that is
// not listed gives the same empty result as one listed with no entries, such as Tank 1-1, so a
// misspelt scene name shows up only as a tank without aliens.
std::span<const ScheduleEntry> ScheduleFor(std::string_view scene) {
  for (const TankSchedule& row : Table())
    if (row.scene == scene) return row.entries;
  return {};
}

const Template* ResolveAlien(const AlienAsk& ask) {
  if (const Template* t = Templates::Find(ask.name)) return t;
  return ask.standIn.empty() ? nullptr : Templates::Find(ask.standIn);
}

}  // namespace aq
