// Checks the sheets the build baked for the game (aq_art runs before these tests) for what the
// game code relies on: names, sizes, pixels per unit, clip timing, layout, and that baking again
// gives the same bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <unistd.h>

#include "art.h"
#include "atlas_check.h"
#include "frame_edges.h"

namespace aq {
namespace {

// Binary mode keeps every byte as stored, which the PNG comparison depends on. A file that cannot
// be opened gives an empty string, and ParseAtlas rejects that as having no image.
std::string Slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Loads the atlas of every sheet once and flattens them into maps by name, so a test can look up a
// frame, clip or border without knowing its sheet. The maps are static because gtest builds a new
// fixture object for each test; the tests only read them, so their order does not matter.
class GameArt : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite. The sheet names come from AllSheets and the
  // contents from the baked files, and a file that does not parse ends the loading there, as
  // ASSERT_TRUE returns from the function.
  static void SetUpTestSuite() {
    dir_ = new std::string(AQ_ART_SPRITE_DIR);
    sheets_ = new std::map<std::string, Atlas>;
    sprites_ = new std::map<std::string, AtlasSprite>;
    clips_ = new std::map<std::string, AtlasClip>;
    borders_ = new std::map<std::string, AtlasBorder>;
    for (const Sheet& s : AllSheets()) {
      Atlas a;
      std::string err;
      ASSERT_TRUE(ParseAtlas(Slurp(*dir_ + "/" + s.Name() + ".atlas"), a, err)) << err;
      // The maps span all sheets, so a name met again on a later sheet replaces the earlier entry.
      for (const auto& sp : a.sprites) (*sprites_)[sp.name] = sp;
      for (const auto& c : a.clips) (*clips_)[c.name] = c;
      for (const auto& b : a.borders) (*borders_)[b.sprite] = b;
      (*sheets_)[s.Name()] = a;
    }
  }
  static void TearDownTestSuite() {
    delete dir_;
    delete sheets_;
    delete sprites_;
    delete clips_;
    delete borders_;
  }

  // Returns null for an unknown name, so that a test can report which one is missing. The pointer
  // leads into the map and stays valid until TearDownTestSuite, since nothing is inserted after
  // loading.
  static const AtlasSprite* Sprite(const std::string& n) {
    auto it = sprites_->find(n);
    return it == sprites_->end() ? nullptr : &it->second;
  }

  static std::string* dir_;
  static std::map<std::string, Atlas>* sheets_;
  static std::map<std::string, AtlasSprite>* sprites_;
  static std::map<std::string, AtlasClip>* clips_;
  static std::map<std::string, AtlasBorder>* borders_;
};

std::string* GameArt::dir_ = nullptr;
std::map<std::string, Atlas>* GameArt::sheets_ = nullptr;
std::map<std::string, AtlasSprite>* GameArt::sprites_ = nullptr;
std::map<std::string, AtlasClip>* GameArt::clips_ = nullptr;
std::map<std::string, AtlasBorder>* GameArt::borders_ = nullptr;

// ADD_FAILURE does not stop the test, so one run lists every problem found in the directory. The
// sheets named here must be present because sheets_ is filled from AllSheets, and a sheet dropped
// from that list would otherwise go unnoticed by the loops.
TEST_F(GameArt, EverySheetPassesTheLayoutAndPixelChecks) {
  auto bad = CheckDirectory(*dir_);
  for (const auto& b : bad) ADD_FAILURE() << b;
  for (const char* s : {"ui", "items", "fx", "bg_world1", "bg_menu", "fish_guppy", "fish_star", "fish_oscar", "alien1", "pet_stinky",
                        "pet_walter", "portraits", "pet_effects"})
    EXPECT_TRUE(sheets_->count(s)) << s;
  for (const auto& [name, a] : *sheets_) {
    // Older phone GPUs cap textures at 2048 on a side.
    EXPECT_LE(a.width, 2048) << name;
    EXPECT_LE(a.height, 2048) << name;
  }
}

// Each group ties frame names to the sheet that must carry them and to the pixels per unit they
// must be stored with. The list is not const because the backdrops, creatures and numbered ui
// frames are appended below before the checks run.
TEST_F(GameArt, NamedFramesExistOnTheirSheetWithTheirScale) {
  struct Group {
    const char* sheet;
    int ppu;
    std::vector<std::string> names;
  };
  std::vector<Group> groups = {
      {"ui", 100, {"ui_button", "ui_button_pressed", "ui_button_disabled", "ui_button_round", "ui_panel", "ui_panel_dark",
                   "ui_slider_track", "ui_slider_fill", "ui_slider_knob", "ui_toggle_on", "ui_toggle_off", "ui_checkbox",
                   "ui_checkmark", "ui_textfield", "icon_pause", "icon_play", "icon_restart", "icon_home", "icon_music",
                   "icon_sound", "icon_close", "icon_language", "icon_shell", "icon_coin", "icon_lock", "icon_star",
                   "icon_back", "icon_pencil", "icon_link", "ui_money_counter", "ui_shopbar", "ui_slot", "ui_slot_locked",
                   "ui_slot_highlight", "ui_price_tag", "UI_food_0", "UI_food_1", "UI_food_2", "ui_maxfeed",
                   "ui_dialog_bubble", "ui_logo", "ui_studio_logo", "ui_trophy_silver", "ui_trophy_gold"}},
      {"items", 200, {"food_0", "food_1", "food_2", "food_3", "food_4"}},
      {"fx", 200, {"bubble_0", "bubble_1", "bubble_2", "bubble_3", "health_bar_bg", "health_bar_fill"}},
  };
  // Each backdrop is a sheet of its own: a scene holds only the one it shows.
  for (const char* bg : {"bg_world1", "bg_world2", "bg_world3", "bg_world4", "bg_bossroom", "bg_menu", "bg_loading"})
    groups.push_back({bg, 100, {bg}});
  // A tank holds only the creatures it shows: their sheets carry nothing else.
  groups.push_back({"fish_guppy", 200, {"smallswim_0", "smalldie_4", "mediumswim_0", "largeeat_2", "kingturn_4"}});
  groups.push_back({"fish_oscar", 160, {"oscarswim_0", "oscardie_4"}});
  groups.push_back({"alien2", 160, {"alien2_swim_0", "alien2_die_5"}});
  groups.push_back({"portraits", 100, {"portrait_stinky", "portrait_walter"}});
  // groups[0] is the ui group, so it has to stay first in the list. These loops add ui_gun_1 to
  // ui_gun_10 and ui_egg_0 to ui_egg_3.
  for (int i = 1; i <= 10; ++i) groups[0].names.push_back("ui_gun_" + std::to_string(i));
  for (int i = 0; i <= 3; ++i) groups[0].names.push_back("ui_egg_" + std::to_string(i));
  for (const auto& g : groups) {
    const Atlas& a = sheets_->at(g.sheet);
    for (const auto& n : g.names) {
      const AtlasSprite* s = Sprite(n);
      ASSERT_NE(s, nullptr) << n;
      EXPECT_EQ(s->pixelsPerUnit, g.ppu) << n;
      bool onSheet = false;
      // Sprite finds a name on any sheet, so finding it is not enough: the frame must also be in
      // the list of the sheet its group names.
      for (const auto& sp : a.sprites) onSheet |= sp.name == n;
      EXPECT_TRUE(onSheet) << n << " not on " << g.sheet;
    }
  }
  // The names whose size is checked from here on were all asserted to exist by the loop above,
  // which is why their pointers are used directly. A new name needs an entry in a group first.
  for (const char* bg : {"bg_world1", "bg_bossroom", "bg_loading"}) {
    EXPECT_EQ(Sprite(bg)->w, 1600);
    EXPECT_EQ(Sprite(bg)->h, 900);
  }
  EXPECT_EQ(Sprite("ui_shopbar")->w, 1280);
  EXPECT_EQ(Sprite("ui_shopbar")->h, 110);
  for (const char* trophy : {"ui_trophy_silver", "ui_trophy_gold"}) {
    EXPECT_EQ(Sprite(trophy)->w, 96) << trophy;
    EXPECT_EQ(Sprite(trophy)->h, 110) << trophy;
  }
}

// Each case gives a clip's frame count, speed and loop flag. Zero leaves the count or the speed
// open, while the loop flag is compared in every case.
TEST_F(GameArt, ClipsHaveTheirFramesTimingAndLoop) {
  struct ClipCase {
    std::string name;
    // 0: any, as for the swim, hurt and die clips of the aliens
    int frames;
    double fps;  // 0: any
    bool loop;
  };
  std::vector<ClipCase> cases = {
      {"smoke", 8, 16, false}, {"splash", 6, 0, false}, {"portal", 8, 0, true}, {"sparkle", 6, 0, false},
      {"laser_1", 5, 24, false}, {"laser_2", 5, 24, false}, {"laser_3", 5, 24, false},
  };
  // Six frames at 10 fps make a loop of 0.6 s, the same for every pickup in the list.
  for (const char* coin : {"silver", "gold", "diamond", "star", "treasurechest", "goldenbeatle", "money_star", "shell_1",
                           "shell_2", "shell_3", "shell_4", "pearl", "beetle"})
    cases.push_back({coin, 6, 10, true});
  // Fish clips join the state straight to the name, as in smallswim, while the aliens below put an
  // underscore between, as in alien1_swim. Frame names then add their own index to either form.
  for (const char* fish : {"small", "medium", "large", "king", "star", "oscar", "ultra"}) {
    cases.push_back({std::string(fish) + "swim", 10, 0, true});
    cases.push_back({std::string(fish) + "turn", 5, 0, false});
    cases.push_back({std::string(fish) + "eat", 5, 0, false});
    cases.push_back({std::string(fish) + "die", 5, 0, false});
  }
  for (const char* alien : {"alien1", "alien2"}) {
    cases.push_back({std::string(alien) + "_grow", 10, 0, false});
    cases.push_back({std::string(alien) + "_swim", 0, 0, true});
    cases.push_back({std::string(alien) + "_hurt", 0, 0, false});
    cases.push_back({std::string(alien) + "_die", 0, 0, false});
  }
  for (const auto& c : cases) {
    auto it = clips_->find(c.name);
    ASSERT_NE(it, clips_->end()) << c.name;
    const AtlasClip& clip = it->second;
    if (c.frames) {
      EXPECT_EQ(static_cast<int>(clip.frames.size()), c.frames) << c.name;
    }
    if (c.fps) {
      EXPECT_DOUBLE_EQ(clip.fps, c.fps) << c.name;
    }
    EXPECT_EQ(clip.loop, c.loop) << c.name;
    for (size_t i = 0; i < clip.frames.size(); ++i) {
      // Frame i must be called after its clip and index, the way AddAnim names them, so this
      // checks the order as well: smoke has to list smoke_0 to smoke_7 in sequence.
      EXPECT_EQ(clip.frames[i], c.name + "_" + std::to_string(i));
      const AtlasSprite* s = Sprite(clip.frames[i]);
      // The first pass asserts that frame 0 exists, so the comparisons with frame 0 below are safe
      // from a null pointer on later passes.
      ASSERT_NE(s, nullptr) << clip.frames[i];
      // Big creatures bake at fewer px a unit; a clip never mixes densities.
      EXPECT_EQ(s->pixelsPerUnit, Sprite(clip.frames[0])->pixelsPerUnit) << clip.frames[i];
      EXPECT_GE(s->pixelsPerUnit, 150) << clip.frames[i];
      EXPECT_LE(s->pixelsPerUnit, 200) << clip.frames[i];
      // Frames of one clip share a size so the creature does not jump between them.
      EXPECT_EQ(s->w, Sprite(clip.frames[0])->w) << clip.frames[i];
      EXPECT_EQ(s->h, Sprite(clip.frames[0])->h) << clip.frames[i];
    }
  }
}

// Only the presence of a border is checked here, not its widths.
TEST_F(GameArt, StretchablePiecesHaveBorders) {
  for (const char* n : {"ui_button", "ui_button_pressed", "ui_button_disabled", "ui_panel", "ui_panel_dark",
                        "ui_textfield", "ui_money_counter", "ui_slider_track", "ui_slider_fill", "ui_dialog_bubble"})
    EXPECT_TRUE(borders_->count(n)) << n;
}

TEST_F(GameArt, WorldSizesMatchTheTank) {
  // Sizes in world units (px / ppu) against the tank's scale: a small guppy about 0.6, a coin about
  // 0.35, a food pellet about 0.15; frames carry a little room around the drawing.
  struct SizeCase {
    const char* name;
    double minUnits, maxUnits;
  };
  // Limits are tight enough to pin the pixel size: smallswim_0 at 200 px a unit may be 120 to 160
  // px wide. Equal limits ask for an exact size, so bg_world1 at 100 px a unit must be 1600 px.
  const SizeCase cases[] = {{"smallswim_0", 0.6, 0.8},  {"silver_0", 0.35, 0.5},     {"food_0", 0.15, 0.25},
                            {"bg_world1", 16, 16},      {"largeswim_0", 1.0, 1.25},  {"ultraswim_0", 1.55, 1.8},
                            {"oscarswim_0", 1.15, 1.4}, {"alien2_swim_0", 0.9, 1.1}};
  for (const auto& c : cases) {
    const AtlasSprite* s = Sprite(c.name);
    ASSERT_NE(s, nullptr) << c.name;
    // The cast keeps the fraction: 160 px at 200 a unit gives 0.8, where whole-number division
    // would give 0 and fail every small sprite.
    double units = static_cast<double>(s->w) / s->pixelsPerUnit;
    EXPECT_GE(units, c.minUnits) << c.name;
    EXPECT_LE(units, c.maxUnits) << c.name;
  }
}

// Every pet of the roster, as its template is named.
const char* const kPets[] = {"stinky", "niko",     "itchy",   "prego",       "zorf",  "clyde",    "vert",   "rufus",
                             "meryl",  "wadsworth", "seymour", "shrapnel",    "gumbo", "blip",     "rhubarb", "nimbus",
                             "amp",    "gash",      "angie",   "presto",      "brinkley", "nostradamus", "stanley",
                             "walter"};

// Pet clips carry the bare state name, as in stinkyswim and stinkyturn, and the portrait is
// portrait_stinky. A name added to kPets therefore needs all three, with eight swim frames and
// four or five turn frames.
TEST_F(GameArt, EveryPetSwimsTurnsAndHasAPortrait) {
  for (const char* pet : kPets) {
    const std::string p = pet;
    auto swim = clips_->find(p + "swim"), turn = clips_->find(p + "turn");
    ASSERT_NE(swim, clips_->end()) << p;
    ASSERT_NE(turn, clips_->end()) << p;
    EXPECT_EQ(swim->second.frames.size(), 8u) << p;
    EXPECT_TRUE(swim->second.loop) << p;
    EXPECT_GE(turn->second.frames.size(), 4u) << p;
    EXPECT_LE(turn->second.frames.size(), 5u) << p;
    EXPECT_FALSE(turn->second.loop) << p;
    // The pets share the tank with guppies of 0.6 to 1 unit, so they stay about that size.
    const AtlasSprite* s = Sprite(swim->second.frames[0]);
    ASSERT_NE(s, nullptr) << p;
    // The longer side counts, so a tall pet is held to the same limits as a wide one: 120 by 90 px
    // at 200 a unit measures 0.6.
    const double longest = std::max(s->w, s->h) / static_cast<double>(s->pixelsPerUnit);
    EXPECT_GE(longest, 0.45) << p;
    EXPECT_LE(longest, 0.85) << p;
    const AtlasSprite* portrait = Sprite("portrait_" + p);
    ASSERT_NE(portrait, nullptr) << p;
    EXPECT_EQ(portrait->w, 96) << p;
    EXPECT_EQ(portrait->h, 96) << p;
    EXPECT_EQ(portrait->pixelsPerUnit, 100) << p;
  }
}

// Frame counts are lower bounds, so a clip can gain frames without a change here, but its loop
// flag must match exactly.
TEST_F(GameArt, PetStatesAndEffectsHaveTheirClips) {
  struct StateCase {
    const char* clip;
    int minFrames;
    bool loop;
  };
  const StateCase cases[] = {
      {"stinky_hide", 4, false},      {"stinky_unhide", 4, false},     {"niko_open", 4, false},
      {"niko_open_pearl", 4, false},  {"niko_close", 4, false},        {"niko_close_pearl", 4, false},
      {"itchy_attack", 3, false},     {"rufus_attack", 4, false},      {"gash_attack", 4, false},
      {"stanley_transform", 4, false}, {"stanley_transformback", 4, false}, {"stanley_fight", 4, true},
      {"stanley_attack", 4, false},   {"wadsworth_protect", 4, false}, {"wadsworth_release", 4, false},
      {"rhubarb_snap", 4, false},     {"prego_givebirth", 4, true},    {"prego", 4, false},
      {"zorf_fed", 4, false},         {"zorf_turn", 4, false},         {"meryl_sing", 4, true},
      {"meryl_turn", 4, false},       {"shrapnel_turn", 4, false},     {"seymour_turn", 4, false},
      {"nostradamus_sneeze", 4, false}, {"balls_0", 2, true},          {"balls_1", 2, true},
      {"balls_2", 2, true},           {"zapcharge", 2, true},          {"halo", 2, true},
      {"gumbolight", 2, true},
  };
  for (const auto& c : cases) {
    auto it = clips_->find(c.clip);
    ASSERT_NE(it, clips_->end()) << c.clip;
    EXPECT_GE(static_cast<int>(it->second.frames.size()), c.minFrames) << c.clip;
    EXPECT_EQ(it->second.loop, c.loop) << c.clip;
    // Frame names are not compared with the clip's name as they are for the fish, because some of
    // these clips borrow the frames of another. It is enough that each frame exists.
    for (const auto& f : it->second.frames) EXPECT_NE(Sprite(f), nullptr) << c.clip << " frame " << f;
  }
  // The way back plays the way there in reverse, and named turns are the pet's own turn.
  struct Pair {
    const char* clip;
    const char* of;
    bool reversed;
  };
  const Pair pairs[] = {{"stinky_unhide", "stinky_hide", true},         {"niko_close", "niko_open", true},
                        {"niko_close_pearl", "niko_open_pearl", true},  {"wadsworth_release", "wadsworth_protect", true},
                        {"stanley_transformback", "stanley_transform", true}, {"seymour_turn", "seymourturn", false},
                        {"zorf_turn", "zorfturn", false},               {"meryl_turn", "merylturn", false},
                        {"shrapnel_turn", "shrapnelturn", false}};
  for (const auto& p : pairs) {
    // A copy, because std::reverse works in place and the clips are shared with the other tests.
    std::vector<std::string> want = clips_->at(p.of).frames;
    if (p.reversed) std::reverse(want.begin(), want.end());
    // Names are compared, not pixels: if stinky_hide lists frames 0, 1, 2, 3, then stinky_unhide
    // must list those same frames as 3, 2, 1, 0. Frames drawn anew for the way back would fail
    // even if they looked alike.
    EXPECT_EQ(clips_->at(p.clip).frames, want) << p.clip;
  }
}

TEST_F(GameArt, SheetsFitTheDownloadBudget) {
  // The whole game ships in 16 MiB; after sound, fonts and the binary, the sheets get 6 MiB
  // (four worlds of creatures, the boss, the side scenes and a true-colour ui sheet).
  size_t total = 0;
  // Counts the image each atlas names, as stored on disk; the .atlas text files are left out of
  // the sum.
  for (const auto& [name, a] : *sheets_) total += std::filesystem::file_size(*dir_ + "/" + a.image);
  EXPECT_LE(total, 6u * 1024 * 1024);
}

TEST_F(GameArt, SecondBakeGivesTheSameBytes) {
  // A folder of this process's own: two checkouts testing at once must not bake into one.
  std::string again =
      (std::filesystem::temp_directory_path() / "artbake_tests" / ("again_" + std::to_string(::getpid()))).string();
  // An ASSERT below returns before the cleanup at the end, and process ids are reused, so a folder
  // of this name may remain from an earlier run. Clearing it first keeps old files out of the
  // comparison.
  std::filesystem::remove_all(again);
  std::filesystem::create_directories(again);
  for (const Sheet& s : AllSheets()) {
    // rfind with position 0 can match only at the start, so this is a prefix test. bg_loading is
    // the one backdrop still baked again, standing in for the others.
    if (s.Name().rfind("bg_", 0) == 0 && s.Name() != "bg_loading") continue;  // slow, and the same code paths
    // Bake runs at its default zlibLevel of 9 here, and the PNG bytes can match only if the build
    // compressed its sheets the same way.
    ASSERT_TRUE(s.Bake(again).ok);
    EXPECT_EQ(Slurp(again + "/" + s.Name() + ".png"), Slurp(*dir_ + "/" + s.Name() + ".png")) << s.Name();
    EXPECT_EQ(Slurp(again + "/" + s.Name() + ".atlas"), Slurp(*dir_ + "/" + s.Name() + ".atlas")) << s.Name();
  }
  std::filesystem::remove_all(again);
}

// Gathers the names that may touch their frame's edge and reports every other drawing that does.
// The set mixes two kinds of name: backdrops go in by sheet name, which is also the name of the
// frame they carry, as with bg_menu, and the other pieces go in by sprite name.
TEST_F(GameArt, NoDrawingIsCutOffByItsFrame) {
  // Backdrops fill their picture and stretchable pieces meet their neighbours edge to edge.
  const std::vector<Sheet> sheets = AllSheets();
  std::set<std::string> seamless;
  for (const Sheet& s : sheets)
    if (s.Name().starts_with("bg_")) seamless.insert(s.Name());
  // A border marks a piece as stretchable, so a new 9-slice sprite is exempt as soon as it has
  // one, with no edit here.
  for (const auto& [sprite, border] : *borders_) seamless.insert(sprite);
  // The minigames' floor strip repeats, their preview cards fill their picture, and the fishing
  // arm's ends meet its pivot and rope.
  for (const char* piece : {"mg_floor", "mg_preview_flappy", "mg_preview_fishing", "mg_arm"}) seamless.insert(piece);
  // This check is handed the Sheet objects, whose frames hold their draw functions, and not the
  // atlases loaded by the fixture. Each cut drawing is a failure of its own, so one run lists them
  // all.
  for (const std::string& cut : CheckFrameEdges(sheets, seamless)) ADD_FAILURE() << cut;
}

// Uses a hand-made image and no fixture, so it needs no baked sheets. The image is 6 wide and 5
// high with y down: (5, 0) is the top right corner and touches two sides at once, reported as
// "right top" in that order. The last pixel, (0, 4), is the bottom left corner, but its alpha of
// 10 is too faint to count, so the answer stays the same.
TEST(FrameEdges, NamesTheSidesAnOpaquePixelTouches) {
  Image img(6, 5);
  EXPECT_EQ(TouchedEdges(img), "");
  img.At(2, 2)[3] = 255;
  EXPECT_EQ(TouchedEdges(img), "") << "inside the frame";
  img.At(5, 0)[3] = 255;
  EXPECT_EQ(TouchedEdges(img), "right top");
  img.At(0, 4)[3] = 10;
  EXPECT_EQ(TouchedEdges(img), "right top") << "a faint edge of smoothing is not a cut";
}

}  // namespace
}  // namespace aq
