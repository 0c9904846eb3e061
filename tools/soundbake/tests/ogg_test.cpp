/*
 * Sends synthetic tones through WriteOgg into real files in the temporary directory, then decodes
 * them and measures the error, or compares the files byte for byte. The remaining tests feed both
 * directions unusable input and expect std::runtime_error. Tests that create a file remove it
 * themselves once they have what they need from it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <unistd.h>

#include "ogg/ogg_reader.h"
#include "ogg/ogg_writer.h"
#include "synth/mixer.h"

namespace aq::soundbake {
namespace {

// The process id in the name keeps test processes running at the same time from overwriting each
// other's files.
std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("soundbake_test_" + std::to_string(::getpid()) + "_" + name))
      .string();
}

std::vector<Mono> Tones(int channels, double seconds) {
  std::vector<Mono> out;
  for (int c = 0; c < channels; ++c) {
    Mono m(Frames(seconds));
    Oscillator o(Wave::Sine);
    // Each channel gets its own pitch, 440 Hz then 880 Hz, so swapped channels cannot pass for the
    // right ones.
    for (float& x : m) x = 0.5f * o.Next(440.0 * (c + 1));
    FadeEdges(m, 0.005, 0.005);
    out.push_back(m);
  }
  return out;
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Ogg, RoundTripKeepsLengthChannelsAndSignal) {
  for (int channels : {1, 2}) {
    // An odd length: the decoder must stop on the exact last frame, not a block boundary.
    std::vector<Mono> in = Tones(channels, 0.7531);
    std::string path = TempPath("roundtrip.ogg");
    // The returned count must equal the size on disk, and no ".tmp" neighbour may be left once the
    // call returns.
    size_t bytes = WriteOgg(path, in, OggSettings{0.4f, 5, "test"});
    EXPECT_EQ(bytes, std::filesystem::file_size(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    DecodedClip out = ReadOgg(path);
    std::filesystem::remove(path);
    ASSERT_EQ(out.sampleRate, kSampleRate);
    // These are ASSERTs because the sample loop below indexes the decoded channels by the input's
    // sizes.
    ASSERT_EQ(out.channels.size(), static_cast<size_t>(channels));
    ASSERT_EQ(out.Frames(), static_cast<int>(in[0].size()));
    for (int c = 0; c < channels; ++c) {
      // Signal and error energy are summed per channel; 30 dB allows the error a thousandth of the
      // signal's energy. Swapped channels would give an error of about twice the signal's energy,
      // or −3 dB.
      double err = 0.0, sig = 0.0;
      for (size_t i = 0; i < in[c].size(); ++i) {
        double d = out.channels[c][i] - in[c][i];
        err += d * d;
        sig += static_cast<double>(in[c][i]) * in[c][i];
      }
      // Channels stay in their places and a pure tone survives to better than 30 dB.
      EXPECT_GT(10.0 * std::log10(sig / err), 30.0) << "channel " << c;
    }
  }
}

TEST(Ogg, SameInputAndSerialGiveIdenticalFiles) {
  std::vector<Mono> in = Tones(2, 0.5);
  std::string a = TempPath("a.ogg"), b = TempPath("b.ogg"), c = TempPath("c.ogg");
  WriteOgg(a, in, OggSettings{0.1f, 42, "x"});
  WriteOgg(b, in, OggSettings{0.1f, 42, "x"});
  // Only the second setting differs from the other two files, so the bytes must depend on it and
  // on nothing that changes between runs, such as a clock.
  WriteOgg(c, in, OggSettings{0.1f, 43, "x"});
  EXPECT_EQ(Bytes(a), Bytes(b));
  EXPECT_NE(Bytes(a), Bytes(c));
  for (const std::string& p : {a, b, c}) std::filesystem::remove(p);
}

TEST(Ogg, WriterRejectsClipsItCannotEncode) {
  std::string path = TempPath("bad.ogg");
  // In order: no channels, a channel without samples, channels of unequal length, and a directory
  // that does not exist.
  EXPECT_THROW(WriteOgg(path, {}, {}), std::runtime_error);
  EXPECT_THROW(WriteOgg(path, {Mono{}}, {}), std::runtime_error);
  EXPECT_THROW(WriteOgg(path, {Mono(100, 0.0f), Mono(99, 0.0f)}, {}), std::runtime_error);
  EXPECT_THROW(WriteOgg("/nonexistent-dir/x.ogg", {Mono(100, 0.0f)}, {}), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(Ogg, ReaderRejectsWhatIsNotVorbis) {
  EXPECT_THROW(ReadOgg(TempPath("missing.ogg")), std::runtime_error);
  std::string path = TempPath("text.ogg");
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // ReadOgg opens it.
  std::ofstream(path) << "this is not an ogg stream, just some text long enough to be read";
  EXPECT_THROW(ReadOgg(path), std::runtime_error);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace aq::soundbake
