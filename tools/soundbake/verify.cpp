/*
 * Judges a finished bake by collecting readable problem strings instead of stopping at the first
 * fault. VerifyBake reads the index, then sizes, decodes and measures each listed clip and passes
 * it to CheckClip, and finally compares the list with the catalogue in both directions and the
 * total size with the budget. Exceptions from the index or a clip are turned into problems, so the
 * caller gets a verdict and asks Ok() for the result.
 */
#include "verify.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace aq::soundbake {

namespace {

// Formats must use floating-point conversions only, two at most; callers turn counts into doubles
// for this reason. A format with one conversion ignores b, and text beyond the buffer is cut off.
std::string Format(const char* fmt, double a, double b = 0.0) {
  char buf[160];
  std::snprintf(buf, sizeof buf, fmt, a, b);
  return buf;
}

}  // namespace

std::vector<IndexEntry> ReadIndex(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<IndexEntry> out;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    std::istringstream fields(line);
    IndexEntry e;
    std::string seconds, kind, extra;
    // The duration is read as text so that its decimals can be counted: "0.226" has its dot at 1,
    // and 5 − 1 − 1 = 3. Fields missing from a short line stay empty and fail the test below.
    fields >> e.name >> seconds >> kind;
    size_t dot = seconds.find('.');
    bool threeDecimals = dot != std::string::npos && seconds.size() - dot - 1 == 3;
    if (e.name.empty() || !threeDecimals || (kind != "sfx" && kind != "music") || (fields >> extra)) {
      throw std::runtime_error(path + ":" + std::to_string(n) + ": bad line \"" + line + "\"");
    }
    e.seconds = std::stod(seconds);
    e.kind = kind == "music" ? ClipKind::Music : ClipKind::Sfx;
    out.push_back(e);
  }
  return out;
}

std::vector<std::string> CheckClip(const DecodedClip& clip, const IndexEntry& e) {
  std::vector<std::string> p;
  const bool music = e.kind == ClipKind::Music;
  if (clip.sampleRate != kSampleRate) p.push_back(Format("sample rate %.0f", clip.sampleRate));
  if (static_cast<int>(clip.channels.size()) != (music ? 2 : 1)) {
    p.push_back(Format("%.0f channels", static_cast<double>(clip.channels.size())));
  }
  double seconds = static_cast<double>(clip.Frames()) / kSampleRate;
  // Three decimals in the index can be off by 0.0005 s through rounding; the rest of the tolerance
  // is slack for the decoded length.
  if (std::abs(seconds - e.seconds) > 0.0015) {
    p.push_back(Format("decodes to %.3f s, index says %.3f s", seconds, e.seconds));
  }
  // A musical fish's tune is an effect (one mono shot) that runs longer than a blip.
  const double longestEffect = e.name.rfind("fx_song_", 0) == 0 ? 20.0 : 3.0;
  // Both limits are inclusive. The looser 20 s limit depends on the name starting with the prefix,
  // not merely containing it.
  if (music ? (seconds < 30.0 || seconds > 50.0) : (seconds < 0.03 || seconds > longestEffect)) {
    p.push_back(Format("length %.3f s out of range", seconds));
  }
  // An empty clip has no levels to judge, and its zero length has been reported just above.
  if (clip.Frames() == 0) return p;
  ClipStats s = Measure(clip.channels);
  if (s.rmsDb < -45.0f) p.push_back(Format("nearly silent: RMS %.1f dBFS", s.rmsDb));
  // The branches run from loudest to quietest, so a clip gets at most one peak complaint. An
  // effect at −0.05 dBFS is "clipping", one at −0.5 only misses its target, and music at −0.5
  // passes.
  if (s.peakDb > -0.1f) {
    p.push_back(Format("clipping: peak %.2f dBFS", s.peakDb));
  } else if (!music && (s.peakDb < -6.0f || s.peakDb > -1.0f)) {
    p.push_back(Format("peak %.2f dBFS, wanted about -3", s.peakDb));
  } else if (music && s.peakDb < -12.0f) {
    // Music is levelled by loudness, so its peak floats; this low it was never levelled.
    p.push_back(Format("peak %.2f dBFS: far too quiet", s.peakDb));
  }
  // An effect plays from silence to silence, so a level above 0.02 at either edge is heard as a
  // click. Music runs on into its own start and is judged at the seam instead.
  if (!music && (s.headLevel > 0.02f || s.tailLevel > 0.02f)) {
    p.push_back(Format("click at an edge: start %.3f, end %.3f", s.headLevel, s.tailLevel));
  }
  if (music) {
    // A seamless loop steps from its last sample to its first like neighbours near it do. The
    // codec's noise makes single steps rougher than they were rendered, so the bar is the
    // largest nearby step (with a little slack) rather than the mean.
    if (s.seamJump > 1.25f * s.seamLocalMax + 0.002f) {
      p.push_back(Format("loop seam jumps %.4f, larger than any step near it (%.4f)", s.seamJump,
                         s.seamLocalMax));
    }
    // The seam step cannot reveal a slow fade, so levels are compared too. The absolute value
    // catches an end that is too loud as well as one too soft; 12 dB is about a factor of four in
    // amplitude.
    if (std::abs(s.seamLevelDb) > 12.0f) {
      p.push_back(Format("loop end is %.1f dB off its start", s.seamLevelDb));
    }
  }
  return p;
}

bool BakeVerdict::Ok() const {
  // A bake passes only if neither the set nor a single clip has a problem.
  if (!problems.empty()) return false;
  for (const ClipVerdict& c : clips) {
    if (!c.problems.empty()) return false;
  }
  return true;
}

BakeVerdict VerifyBake(const std::string& dir) {
  BakeVerdict v;
  std::vector<IndexEntry> index;
  try {
    index = ReadIndex(dir + "/index.txt");
  } catch (const std::exception& e) {
    v.problems.push_back(e.what());
    // Without a usable index there is no list of clips to check, so this one problem is the whole
    // verdict.
    return v;
  }
  std::set<std::string> listed;
  for (const IndexEntry& e : index) {
    ClipVerdict c;
    c.entry = e;
    // A repeated name is reported but still checked, so its bytes count towards the total again.
    if (!listed.insert(e.name).second) v.problems.push_back("listed twice: " + e.name);
    std::string path = dir + "/" + e.name + ".ogg";
    try {
      // The size is taken before decoding, so an unreadable file still counts its bytes. A missing
      // file throws here and leaves the size at 0.
      c.bytes = std::filesystem::file_size(path);
      DecodedClip d = ReadOgg(path);
      c.channels = static_cast<int>(d.channels.size());
      c.stats = Measure(d.channels);
      c.problems = CheckClip(d, e);
    } catch (const std::exception& ex) {
      // Catching inside the loop lets the remaining clips be checked after one fails.
      c.problems.push_back(ex.what());
    }
    v.totalBytes += c.bytes;
    v.clips.push_back(std::move(c));
  }
  // This pass finds catalogue clips the index lacks and remembers each kind; the next one finds
  // index entries the catalogue lacks or lists differently.
  std::map<std::string, ClipKind> known;
  for (const ClipInfo& info : Catalogue()) {
    known[info.name] = info.kind;
    if (!listed.count(info.name)) v.problems.push_back("missing from the index: " + info.name);
  }
  for (const IndexEntry& e : index) {
    auto it = known.find(e.name);
    if (it == known.end()) v.problems.push_back("not a clip of the game: " + e.name);
    else if (it->second != e.kind) v.problems.push_back("listed with the wrong kind: " + e.name);
  }
  // A total of exactly 4 * 1024 * 1024 = 4194304 bytes still fits.
  if (v.totalBytes > kAudioBudgetBytes) {
    v.problems.push_back(Format("%.0f bytes, over the %.0f byte budget",
                                static_cast<double>(v.totalBytes),
                                static_cast<double>(kAudioBudgetBytes)));
  }
  return v;
}

}  // namespace aq::soundbake
