// The bake checker must catch each kind of broken clip, or a green check means nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

#include "synth/mixer.h"
#include "verify.h"

namespace aq::soundbake {
namespace {

// A clean tone at −3 dBFS peak, faded at both ends.
DecodedClip GoodEffect(double seconds = 0.3) {
  Mono m(Frames(seconds));
  Oscillator o(Wave::Sine);
  for (float& x : m) x = o.Next(660.0);
  // Normalising comes after the fades so that the finished clip's peak is the one set to −3 dBFS.
  FadeEdges(m, 0.002, 0.01);
  NormalisePeak(m, -3.0f);
  return {kSampleRate, {m}};
}

// A stereo loop that is seamless by construction: a whole number of cycles.
DecodedClip GoodLoop(double seconds = 32.0) {
  Mono m(Frames(seconds));
  for (size_t i = 0; i < m.size(); ++i) {
    // i / size * seconds is the time in seconds. 110 Hz over 32 s makes 3520 cycles, so the sample
    // after the last would equal the first. The 0.5 peak is about −6 dBFS, inside the range for
    // music.
    m[i] = 0.5f * static_cast<float>(std::sin(kTwoPi * 110.0 * i / m.size() * seconds));
  }
  return {kSampleRate, {m, m}};
}

IndexEntry Entry(const DecodedClip& c, ClipKind kind) {
  // The entry's length comes from the clip itself, so a test that alters a clip does not also trip
  // the index comparison.
  return {"clip", static_cast<double>(c.Frames()) / kSampleRate, kind};
}

bool Mentions(const std::vector<std::string>& problems, const std::string& word) {
  for (const std::string& p : problems) {
    // A substring is enough, and other problems may stand beside it; the fault tests need the
    // expected complaint, not a single one.
    if (p.find(word) != std::string::npos) return true;
  }
  return false;
}

TEST(CheckClip, CleanClipsPass) {
  DecodedClip fx = GoodEffect();
  EXPECT_TRUE(CheckClip(fx, Entry(fx, ClipKind::Sfx)).empty());
  DecodedClip loop = GoodLoop();
  auto problems = CheckClip(loop, Entry(loop, ClipKind::Music));
  EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems[0]);
}

TEST(CheckClip, EachFaultIsNamed) {
  struct Case {
    const char* fault;
    DecodedClip clip;
    ClipKind kind;
    const char* word;
  };
  std::vector<Case> cases;
  {
    DecodedClip c = GoodEffect();
    // −3 dBFS is about 0.708, and 0.708 * 1.6 = 1.13, or roughly +1 dBFS.
    Scale(c.channels[0], 1.6f);  // peak above full scale
    cases.push_back({"clipped", c, ClipKind::Sfx, "clipping"});
  }
  {
    DecodedClip c = GoodEffect();
    Scale(c.channels[0], 0.001f);
    cases.push_back({"silent", c, ClipKind::Sfx, "silent"});
  }
  {
    DecodedClip c = GoodEffect();
    // 0.3 is about −10.5 dB, which puts the peak near −13.5 dBFS: below the −6 limit, yet with an
    // RMS well above the −45 dBFS that counts as silent.
    Scale(c.channels[0], 0.3f);  // audible but far under −3 dBFS
    cases.push_back({"too quiet", c, ClipKind::Sfx, "about -3"});
  }
  {
    DecodedClip c = GoodEffect();
    // An edge may reach 0.02 at most, so 0.3 is far over it while the peak of the clip stays as it
    // was.
    c.channels[0][0] = 0.3f;
    cases.push_back({"starts on a step", c, ClipKind::Sfx, "click"});
  }
  {
    DecodedClip c = GoodEffect();
    c.channels[0].back() = -0.3f;
    cases.push_back({"stops on a step", c, ClipKind::Sfx, "click"});
  }
  {
    DecodedClip c = GoodEffect();
    c.channels.push_back(c.channels[0]);
    cases.push_back({"effect in stereo", c, ClipKind::Sfx, "channels"});
  }
  {
    DecodedClip c = GoodEffect();
    // Only the label changes. Lengths are computed with kSampleRate, so the duration checks still
    // pass.
    c.sampleRate = 48000;
    cases.push_back({"wrong rate", c, ClipKind::Sfx, "sample rate"});
  }
  {
    // The entry's name is "clip", without the prefix that allows longer effects, so the 3 s limit
    // applies.
    DecodedClip c = GoodEffect(4.0);
    cases.push_back({"effect too long", c, ClipKind::Sfx, "out of range"});
  }
  {
    // 20 s still holds whole cycles, 2200 of them, so the seam is good and only the 30 s minimum
    // is broken.
    DecodedClip c = GoodLoop(20.0);
    cases.push_back({"loop too short", c, ClipKind::Music, "out of range"});
  }
  {
    DecodedClip c = GoodLoop();
    c.channels.pop_back();
    cases.push_back({"music in mono", c, ClipKind::Music, "channels"});
  }
  {
    // Cut mid-cycle: the last sample no longer leads back into the first.
    DecodedClip c = GoodLoop();
    // 0.0023 s is about a quarter of a 110 Hz cycle, so the clip now ends near −0.5 and jumps back
    // to 0.
    for (Mono& m : c.channels) m.resize(m.size() - Frames(0.0023));
    cases.push_back({"loop cut mid-note", c, ClipKind::Music, "seam"});
  }
  {
    // Continuous, but the ending has faded away while the start is loud.
    DecodedClip c = GoodLoop();
    for (Mono& m : c.channels) {
      // 0.05 is about −26 dB, well past the 12 dB allowed between end and start. Copying the first
      // sample to the end makes the seam step zero, which leaves the level check to find the
      // fault.
      for (size_t i = m.size() - Frames(1.0); i < m.size(); ++i) m[i] *= 0.05f;
      m.back() = m.front();
    }
    cases.push_back({"loop fades out", c, ClipKind::Music, "dB off"});
  }
  for (const Case& c : cases) {
    auto problems = CheckClip(c.clip, Entry(c.clip, c.kind));
    EXPECT_TRUE(Mentions(problems, c.word)) << c.fault;
  }
}

TEST(CheckClip, LengthMustMatchTheIndex) {
  DecodedClip c = GoodEffect(0.3);
  IndexEntry e = Entry(c, ClipKind::Sfx);
  e.seconds += 0.01;
  EXPECT_TRUE(Mentions(CheckClip(c, e), "index says"));
  // Net of the two changes the entry is 0.0005 s short, within the 0.0015 s tolerance.
  e.seconds -= 0.0105;  // half a millisecond off is rounding, not a fault
  EXPECT_TRUE(CheckClip(c, e).empty());
}

// Gives each test an empty directory of its own process to use as a bake, and deletes it
// afterwards with everything in it.
class IndexFile : public ::testing::Test {
 protected:
  std::string dir = (std::filesystem::temp_directory_path() /
                     ("soundbake_index_" + std::to_string(::getpid())))
                        .string();
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Write(const std::string& text) {
    // Each call replaces the previous index, and the unnamed stream is closed before the path is
    // handed back for reading.
    std::ofstream(dir + "/index.txt") << text;
    return dir + "/index.txt";
  }
};

TEST_F(IndexFile, ReadsWellFormedLines) {
  auto entries = ReadIndex(Write("fx_tap 0.226 sfx\nmusic_menu 38.400 music\n"));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "fx_tap");
  EXPECT_DOUBLE_EQ(entries[0].seconds, 0.226);
  EXPECT_EQ(entries[1].kind, ClipKind::Music);
}

TEST_F(IndexFile, RejectsMalformedLines) {
  // In order: two decimals, four decimals, no decimals, an unknown kind, no kind, a fourth field,
  // and a blank line.
  for (const char* bad : {"fx_tap 0.23 sfx\n", "fx_tap 0.2260 sfx\n", "fx_tap 1 sfx\n",
                          "fx_tap 0.226 effect\n", "fx_tap 0.226\n", "fx_tap 0.226 sfx extra\n",
                          "\n"}) {
    EXPECT_THROW(ReadIndex(Write(bad)), std::runtime_error) << bad;
  }
}

TEST_F(IndexFile, VerifyReportsMissingUnknownAndUnreadableClips) {
  // One index covers several faults: a name outside the catalogue with no file, and a known effect
  // listed as music whose file is plain text. Leaving out the other clips triggers the "missing"
  // report.
  Write("fx_nosuch 0.100 sfx\nfx_tap 0.100 music\n");
  std::ofstream(dir + "/fx_tap.ogg") << "not audio";
  BakeVerdict v = VerifyBake(dir);
  EXPECT_FALSE(v.Ok());
  EXPECT_TRUE(Mentions(v.problems, "not a clip of the game: fx_nosuch"));
  EXPECT_TRUE(Mentions(v.problems, "wrong kind: fx_tap"));
  EXPECT_TRUE(Mentions(v.problems, "missing from the index: music_menu"));
  // Verdicts follow the index order and exist even for clips that failed to load, so 0 is
  // fx_nosuch and 1 is fx_tap.
  ASSERT_EQ(v.clips.size(), 2u);
  EXPECT_FALSE(v.clips[0].problems.empty());  // no file at all
  EXPECT_TRUE(Mentions(v.clips[1].problems, "not a readable ogg"));
}

}  // namespace
}  // namespace aq::soundbake
