// Checks on what the build actually baked (AQ_SOUND_DIR), and on the renders behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <set>

#include <unistd.h>

#include "bake.h"
#include "clips/music.h"
#include "clips/sound_effects.h"
#include "verify.h"

namespace aq::soundbake {
namespace {

const std::string kDir = AQ_SOUND_DIR;

// The names the game plays clips by; renaming one breaks the game, so it breaks this first.
const char* const kEffects[] = {
    "fx_tap",         "fx_chomp",       "fx_eat",          "fx_bite",       "fx_coin",
    "fx_coin_big",    "fx_buy",         "fx_nomoney",      "fx_splash",     "fx_drop",
    "fx_laser",       "fx_laser2",      "fx_laser3",       "fx_alien_warning",
    "fx_alien_spawn", "fx_alien_hurt",  "fx_alien_die",    "fx_grow",       "fx_crowned",
    "fx_die",         "fx_click",       "fx_slot_reveal",  "fx_egg_piece",  "fx_egg_crack",
    "fx_level_complete", "fx_popout",   "fx_toss",         "fx_spawn",      "fx_sneeze",
    "fx_GiveBirth",   "fx_Voracious",   "fx_TouchStop",    "fx_pet_select", "fx_shell",
    "fx_money_flash", "fx_gameover",    "fx_pause",        "fx_swim",       "fx_bubbles",
    "fx_bonus_pick",  "fx_bonus_pick_big", "fx_bonus_tally", "fx_bonus_timeup",
    "fx_gus_eat",     "fx_missile_launch", "fx_missile_boom", "fx_squid_regen", "fx_boss_die",
    "fx_flap",        "fx_fish_bump",   "fx_score",        "fx_hook_ground",
    "fx_crunch",      "fx_gulp",
    "fx_revive",      "fx_shelter",     "fx_snap",         "fx_meryl_song", "fx_bomb_drop",
    "fx_poof",
    // The pets' abilities.
    "fx_niko_open",   "fx_niko_close",  "fx_pet_bite",     "fx_amp_charge", "fx_amp_release",
    "fx_stanley_puff", "fx_stanley_throw"};
const char* const kMusic[] = {"music_menu",   "music_world1", "music_world2",
                              "music_world3", "music_world4", "music_shop",
                              "music_aliens", "music_boss",   "music_bonus"};

// Reads in binary so no newline translation alters the bytes; a file that cannot be opened reads
// as an empty string.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Compares whole sets, so a clip missing from the index and an extra one in it both fail, as does
// an effect filed as music. Adding a clip means adding its name to the lists above.
TEST(Baked, IndexListsExactlyTheGamesClips) {
  std::vector<IndexEntry> index = ReadIndex(kDir + "/index.txt");
  std::set<std::string> effects, music;
  for (const IndexEntry& e : index) (e.kind == ClipKind::Music ? music : effects).insert(e.name);
  EXPECT_EQ(effects, std::set<std::string>(std::begin(kEffects), std::end(kEffects)));
  EXPECT_EQ(music, std::set<std::string>(std::begin(kMusic), std::end(kMusic)));
  // The sets swallow repeats, so only this count catches a name listed twice.
  EXPECT_EQ(index.size(), std::size(kEffects) + std::size(kMusic));
}

TEST(Baked, EveryClipDecodesAndPassesItsChecks) {
  BakeVerdict v = VerifyBake(kDir);
  // Each problem is reported as its own failure, so one run shows them all rather than stopping at
  // the first.
  for (const std::string& p : v.problems) ADD_FAILURE() << p;
  for (const ClipVerdict& c : v.clips) {
    for (const std::string& p : c.problems) ADD_FAILURE() << c.entry.name << ": " << p;
  }
  EXPECT_LE(v.totalBytes, kAudioBudgetBytes);
  EXPECT_TRUE(v.Ok());
}

TEST(Baked, MusicIsRealStereo) {
  for (const char* name : kMusic) {
    DecodedClip d = ReadOgg(kDir + "/" + name + ".ogg");
    // An assert, since the loop below indexes both channels; a failure ends the test and leaves
    // the later songs unchecked.
    ASSERT_EQ(d.channels.size(), 2u) << name;
    double diff = 0.0;
    for (int i = 0; i < d.Frames(); ++i) diff += std::abs(d.channels[0][i] - d.channels[1][i]);
    // The mean absolute difference per frame, so the limit does not depend on the song's length. A
    // clip with no frames gives 0/0, which is not a number and fails as well.
    EXPECT_GT(diff / d.Frames(), 0.005) << name << " has the same signal on both sides";
  }
}

// Bakes a few clips again into a scratch directory and compares the files byte for byte with the
// build's own, which catches any randomness or leftover state in rendering and encoding.
TEST(Baked, ReBakingAClipWritesTheSameBytes) {
  // The process id keeps test processes running at the same time out of each other's directory.
  std::string dir = (std::filesystem::temp_directory_path() /
                     ("soundbake_rebake_" + std::to_string(::getpid())))
                        .string();
  BakeOptions options;
  options.outDir = dir;
  options.only = {"fx_bubbles", "fx_egg_crack", "music_shop"};
  std::vector<BakedClip> baked = Bake(options);
  ASSERT_EQ(baked.size(), 3u);
  for (const BakedClip& c : baked) {
    EXPECT_EQ(Bytes(dir + "/" + c.info.name + ".ogg"), Bytes(kDir + "/" + c.info.name + ".ogg"))
        << c.info.name;
  }
  // A partial bake leaves the index to the full one.
  EXPECT_FALSE(std::filesystem::exists(dir + "/index.txt"));
  // Cleanup comes after the index check, which needs the directory as the bake left it.
  std::filesystem::remove_all(dir);
  options.only = {"fx_nosuch"};
  EXPECT_THROW(Bake(options), std::invalid_argument);
}

TEST(Baked, IndexLineFormat) {
  // 9967 frames at 44100 Hz last 0.22601 s, written with three decimals; 1693440 frames are
  // exactly 38.4 s and keep their trailing zeros.
  EXPECT_EQ(IndexLine("fx_tap", 9967, ClipKind::Sfx), "fx_tap 0.226 sfx");
  EXPECT_EQ(IndexLine("music_menu", 1693440, ClipKind::Music), "music_menu 38.400 music");
}

// Measures the raw render instead of the encoded file, so a failure here points at the song or its
// loop wrapping and not at the codec.
TEST(Render, RenderedLoopsJoinAsSmoothlyAsTheirInsides) {
  // Before the codec adds its noise the seam must be as smooth as the music next to it.
  std::vector<std::future<std::pair<std::string, ClipStats>>> jobs;
  for (const Song& s : Songs()) {
    // Each song renders on its own thread. The lambda holds s by reference, so the songs have to
    // stay alive until every job is done.
    jobs.push_back(std::async(std::launch::async, [&s] {
      Stereo st = RenderSong(s);
      return std::make_pair(s.name, Measure({st.left, st.right}));
    }));
  }
  for (auto& j : jobs) {
    // Waits for the job and rethrows here anything the render threw.
    auto [name, st] = j.get();
    // The jump across the seam may be three times the usual step nearby. The added 0.001 gives
    // near-silent seams some room: a local step of 0.01 allows 0.031, and a step of 0 still allows
    // 0.001.
    EXPECT_LE(st.seamJump, 3.0f * st.seamLocalStep + 0.001f) << name;
    // The downbeat after the seam is naturally louder than the bar before it, but not by as
    // much as a loop that thins out or fades at its end.
    EXPECT_LT(std::abs(st.seamLevelDb), 12.0f) << name;
  }
}

// Collects tempos and keys in sets, which drop repeats, so a set smaller than the song list means
// two songs share a value.
TEST(Render, SongsEachHaveTheirOwnKeyAndTempo) {
  std::set<double> tempos;
  std::set<std::pair<int, std::vector<int>>> keys;
  for (const Song& s : Songs()) {
    tempos.insert(s.bpm);
    // The song's first chord stands for its key. front() relies on there being at least one chord,
    // and ParseChords throws unless the count matches the meter's bars.
    Chord home = ParseChords(s.chords, s.meter).front();
    // Root and tones together tell A from Am, which share root 9 but differ in their third; a
    // slash bass is left out.
    keys.insert({home.root, home.tones});
    double seconds = LoopSeconds(s);
    EXPECT_GE(seconds, 30.0) << s.name;
    EXPECT_LE(seconds, 50.0) << s.name;
    EXPECT_GE(s.melodies.size(), 1u) << s.name << " needs a melody";
    EXPECT_GE(s.harmony.size(), 2u) << s.name << " needs bass and chords";
    EXPECT_GE(s.drums.size(), 2u) << s.name << " needs drums";
  }
  EXPECT_EQ(tempos.size(), Songs().size());
  EXPECT_EQ(keys.size(), Songs().size());
}

TEST(Render, EffectsAreRepeatableAndAllDifferent) {
  std::vector<std::string> names = EffectNames();
  std::vector<Mono> rendered;
  for (const std::string& n : names) rendered.push_back(RenderEffect(n));
  for (size_t i = 0; i < names.size(); ++i) {
    // Renders a second time, after all the other effects have run, so state leaking from one
    // effect into another shows up too. The comparison is exact, sample for sample.
    EXPECT_EQ(rendered[i], RenderEffect(names[i])) << names[i] << " is not deterministic";
    // Stopping below i compares each pair once and never an effect with itself.
    for (size_t j = 0; j < i; ++j) {
      EXPECT_NE(rendered[i], rendered[j]) << names[i] << " sounds exactly like " << names[j];
    }
  }
  EXPECT_THROW(RenderEffect("fx_nosuch"), std::out_of_range);
}

}  // namespace
}  // namespace aq::soundbake
