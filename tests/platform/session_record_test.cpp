/*
 * Records sessions to temporary files and parses the bytes back, checking that events, start
 * values and the frame count survive and that bad files are refused. Sample() writes one recording
 * through SessionRecorder; the round-trip test parses it as it is, and the refusal test parses
 * altered copies of it. Later tests cover flushing and the size cap, carrying saved preferences
 * inside the start values, and replaying through SessionPlayer. A replay step has a fixed order:
 * TakeFrame queues that frame's input on the router, then DeliverQueued sends it out.
 */
#include "platform/session_record.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/prefs.h"

namespace aq {
namespace {

namespace fs = std::filesystem;

// The process id keeps test programs running at the same time off each other's files. Within one
// process the same name gives the same path, so each user removes its file when done.
std::string TempPath(const std::string& name) {
  return (fs::temp_directory_path() / ("aq_session_" + std::to_string(getpid()) + "_" + name)).string();
}

// Binary mode keeps the bytes exactly as written, which the checks on size and damage depend on. A
// file that cannot be opened reads as an empty string.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

SessionEvent Ev(uint64_t frame, SessionEvent::Kind kind, Vec2 p = {}, std::string text = "", int64_t us = 0) {
  SessionEvent e;
  e.frame = frame;
  e.kind = kind;
  e.screen = p;
  e.text = std::move(text);
  e.micros = us;
  return e;
}

// A small recording of every kind of event, as bytes.
std::string Sample(size_t cap = 1 << 20) {
  const std::string path = TempPath("sample");
  SessionStart start;
  start.Add("seed", "42");
  start.Add("scene", "Adventure_Tank2_3");
  // The value holds a space, a newline and a bare percent sign, so it comes back whole only if the
  // writer escapes what would otherwise split or alter an entry.
  start.Add("set", "Note=two\nlines 100%");
  std::string why;
  SessionRecorder rec;
  EXPECT_TRUE(rec.Open(path, start, cap, why)) << why;
  rec.Add(Ev(1, SessionEvent::FrameTime, {}, "", 16667));
  // 640.25 is exact in binary but 0.1 is not, nor is the 1e-7 below, so writing too few digits
  // would show up in the exact comparisons of the round trip.
  rec.Add(Ev(3, SessionEvent::Press, {640.25f, 0.1f}));
  rec.Add(Ev(3, SessionEvent::Move, {641.0f, -2.5f}));
  rec.Add(Ev(9, SessionEvent::Release, {1e-7f, 1080.0f}));
  // A real newline stands beside the literal characters %0A. An encoder that escaped the newline
  // as %0A but left the percent sign alone would read both back as newlines.
  rec.Add(Ev(12, SessionEvent::Text, {}, "é ü\n%0A"));
  rec.Add(Ev(12, SessionEvent::Key, {}, "backspace"));
  rec.Add(Ev(200, SessionEvent::Back));
  rec.Add(Ev(201, SessionEvent::Resize, {800, 600}));
  // The closing frame lies well past the last event at 201, so a count of 300 cannot have been
  // taken from the events.
  rec.Close(300);
  std::string bytes = Slurp(path);
  fs::remove(path);
  return bytes;
}

TEST(SessionRecord, EveryEventComesBackExactly) {
  std::string why;
  auto f = ParseSession(Sample(), BuildIdentity(), why);
  ASSERT_TRUE(f) << why;
  EXPECT_EQ(f->build, BuildIdentity());
  EXPECT_EQ(f->frames, 300u);
  EXPECT_EQ(f->start.Get("seed"), "42");
  EXPECT_EQ(f->start.All("set"), std::vector<std::string>{"Note=two\nlines 100%"});
  ASSERT_EQ(f->events.size(), 8u);
  EXPECT_EQ(f->events[7].screen.y, 600.0f);
  EXPECT_EQ(f->events[0].micros, 16667);
  EXPECT_EQ(f->events[1].frame, 3u);
  EXPECT_EQ(f->events[1].screen.x, 640.25f);
  EXPECT_EQ(f->events[1].screen.y, 0.1f);
  EXPECT_EQ(f->events[2].frame, 3u);
  EXPECT_EQ(f->events[3].screen.x, 1e-7f);
  EXPECT_EQ(f->events[4].text, "é ü\n%0A");
  EXPECT_EQ(f->events[5].text, "backspace");
  EXPECT_EQ(f->events[6].frame, 200u);
  EXPECT_EQ(f->events[6].kind, SessionEvent::Back);
}

// Whatever is wrong with a file, it is refused with one line naming what.
TEST(SessionRecord, BadFilesAreRefusedWithOneLine) {
  const std::string good = Sample();
  std::string older = good;
  // Both headers have the same length, so just the version digit changes. The reason wanted is the
  // older format, so the version has to be reported ahead of any checksum mismatch.
  older.replace(0, std::strlen("AQREPLAY 1"), "AQREPLAY 0");
  std::string flipped = good;
  // Flipping one bit keeps the length, so the damage cannot pass for a truncated file.
  flipped[good.size() / 2] ^= 0x01;
  std::string lastByte = good;
  lastByte[good.size() - 2] ^= 0x01;
  // The end-mark case joins the text before the first "end " to the text from the first "check ".
  // Sample text containing either word earlier would move the cut to the wrong place.
  struct Case {
    const char* name;
    std::string bytes;
    std::string expectBuild;
    const char* why;
  } cases[] = {
      {"empty", "", BuildIdentity(), "not a session recording"},
      {"not ours", "PK\x03\x04 hello\n", BuildIdentity(), "not a session recording"},
      {"older format", older, BuildIdentity(), "older format"},
      {"one byte changed", flipped, BuildIdentity(), "damaged"},
      {"checksum changed", lastByte, BuildIdentity(), "damaged"},
      {"cut in half", good.substr(0, good.size() / 2), BuildIdentity(), "truncated"},
      {"last byte gone", good.substr(0, good.size() - 1), BuildIdentity(), "truncated"},
      {"end mark gone", good.substr(0, good.find("end ")) + good.substr(good.find("check ")), BuildIdentity(),
       "damaged"},
      {"another build", good, "0123456789abcdef", "another build"},
  };
  for (auto& c : cases) {
    std::string why;
    EXPECT_FALSE(ParseSession(c.bytes, c.expectBuild, why)) << c.name;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
    EXPECT_EQ(why.find('\n'), std::string::npos) << c.name;
  }
}

// The file reads back after every flush (a session may end without warning), and past its cap
// it stops growing but stays readable.
TEST(SessionRecord, FileIsValidWhileRecordingAndStopsAtItsCap) {
  const std::string path = TempPath("cap");
  SessionRecorder rec;
  std::string why;
  ASSERT_TRUE(rec.Open(path, {}, 2000, why)) << why;
  rec.Add(Ev(5, SessionEvent::Press, {1, 2}));
  // Flushing at frame 10 makes the file a complete recording of ten frames. The release added next
  // is still unflushed, so the parse finds one event.
  rec.Flush(10);
  rec.Add(Ev(11, SessionEvent::Release, {1, 2}));  // not flushed when the program dies
  auto mid = ParseSession(Slurp(path), BuildIdentity(), why);
  ASSERT_TRUE(mid) << why;
  EXPECT_EQ(mid->frames, 10u);
  EXPECT_EQ(mid->events.size(), 1u);
  // Nearly two thousand moves cannot fit in 2000 bytes, so the recorder must reach its cap during
  // this loop.
  for (uint64_t f = 6; f < 2000; ++f) rec.Add(Ev(f, SessionEvent::Move, {123.456f, 789.012f}));
  EXPECT_TRUE(rec.Full());
  // Closing a full recording still has to store the final frame count, and the ending must fit
  // within the same 2000 bytes.
  rec.Close(2000);
  const std::string bytes = Slurp(path);
  EXPECT_LE(bytes.size(), 2000u);
  auto end = ParseSession(bytes, BuildIdentity(), why);
  ASSERT_TRUE(end) << why;
  EXPECT_EQ(end->frames, 2000u);
  fs::remove(path);
}

TEST(SessionRecord, SaveCopyKeepsTypesAndExactValues) {
  HeadlessApp app;
  Prefs::SetInt("shells", -7);
  Prefs::SetFloat("volume", 0.1f);
  // Negative zero compares equal to zero, so a lost sign would pass EXPECT_EQ; the check below
  // uses signbit instead.
  Prefs::SetFloat("odd", -0.0f);
  Prefs::SetString("name", "Bubbles\n=5");
  Prefs::SetString("looksLikeInt", "12");
  SessionStart start;
  AddSaveCopy(start);
  // With the store emptied, the values found after the restore can have come from nowhere but the
  // copy.
  Prefs::DeleteAll();
  std::string why;
  ASSERT_TRUE(RestoreSaveCopy(start, why)) << why;
  EXPECT_EQ(Prefs::GetInt("shells"), -7);
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
  EXPECT_TRUE(std::signbit(Prefs::GetFloat("odd")));
  EXPECT_EQ(Prefs::GetString("name"), "Bubbles\n=5");
  EXPECT_EQ(Prefs::GetString("looksLikeInt"), "12");
  EXPECT_EQ(Prefs::Keys().size(), 5u);
}

// The router tells its recorder each event it delivers, and a player queues them back.
TEST(SessionRecord, PlayerFeedsTheRouterFrameByFrame) {
  HeadlessApp app;
  InputRouter& in = app.GetEngine().Input();
  std::string seen;
  in.onDelivered = [&seen](char kind, Vec2) { seen += kind; };
  SessionFile f;
  f.frames = 5;
  f.events = {Ev(2, SessionEvent::Press, {10, 20}), Ev(2, SessionEvent::Release, {10, 20}),
              Ev(4, SessionEvent::Back), Ev(4, SessionEvent::Text, {}, "a")};
  SessionPlayer player(f);
  for (uint64_t frame = 1; frame <= 5; ++frame) {
    // Press, release and back go to the router's queue, while events it does not take are returned
    // to the caller. Here that is the text event on frame 4.
    auto others = player.TakeFrame(frame, in);
    EXPECT_EQ(others.size(), frame == 4 ? 1u : 0u) << frame;
    in.DeliverQueued();
    seen += '|';
  }
  // The bars close frames 1 to 5: nothing, then "pr", nothing, "b", nothing.
  EXPECT_EQ(seen, "|pr||b||");
  EXPECT_TRUE(player.Done(5));
  // The callback refers to seen, which is destroyed before app because it was declared later, so
  // the router must not keep it.
  in.onDelivered = {};
}

}  // namespace
}  // namespace aq
