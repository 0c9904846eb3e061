/*
 * Writes a session's start options and input events as checksummed text lines, reads them back and
 * replays them. SessionRecorder collects lines in pending_ and puts them on disk in Flush, with an
 * end mark and a check line that the next Flush overwrites. ParseSession takes a recording apart
 * in the same order, checking format, checksum and build before it looks at any event. Frames are
 * stored as gaps from the previous event, so writer and reader each keep a running frame number.
 * SessionPlayer then hands the events out as the frame count rises, and the save-copy functions
 * carry the Prefs store through the start options.
 */
#include "platform/session_record.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/input.h"
#include "platform/prefs.h"

namespace aq {
namespace {

constexpr const char* kMagic = "AQREPLAY ";

// Feeding one call's result into the next gives the checksum of the joined bytes, because the
// inversion on entry undoes the one on exit. Write uses this to keep a running value, and Flush to
// extend that value over the end mark.
uint32_t Crc32(uint32_t crc, const char* p, size_t n) {
  static uint32_t table[256] = {};
  // Entry 1 is nonzero once the table is built, so it doubles as the built mark; entry 0 could
  // not, since it is 0 either way.
  if (!table[1]) {
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[i] = c;
    }
  }
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) crc = table[(crc ^ static_cast<unsigned char>(p[i])) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::string Hex32(uint32_t v) {
  char b[9];
  std::snprintf(b, sizeof b, "%08" PRIx32, v);
  return b;
}

// Values keep to one line: '%', CR and LF are written as %25, %0D, %0A.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '%') out += "%25";
    else if (c == '\n') out += "%0A";
    else if (c == '\r') out += "%0D";
    else out += c;
  }
  return out;
}

// Accepts just the three codes Escape writes, in upper case; a lone '%' or another code makes the
// line invalid.
bool Unescape(const std::string& s, std::string& out) {
  out.clear();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    // Two characters must follow the '%': "%25" at i = 0 has size 3 and passes, "%2" has size 2
    // and fails.
    if (i + 2 >= s.size()) return false;
    const std::string h = s.substr(i + 1, 2);
    if (h == "25") out += '%';
    else if (h == "0A") out += '\n';
    else if (h == "0D") out += '\r';
    else return false;
    i += 2;
  }
  return true;
}

std::string FloatText(float v) {
  char b[32];
  // Nine significant digits are enough for a finite float to read back as exactly the same value.
  std::snprintf(b, sizeof b, "%.9g", v);
  return b;
}

// Takes digits only, without sign or blanks. Nineteen digits reach at most 9999999999999999999,
// which is below 2^64, so strtoull cannot overflow.
bool ParseU64(const std::string& s, uint64_t& v) {
  if (s.empty() || s.size() > 19 || s.find_first_not_of("0123456789") != std::string::npos) return false;
  v = std::strtoull(s.c_str(), nullptr, 10);
  return true;
}

// The whole text must be used up, so "1.5x" is refused, and so is a number that strtof reports as
// out of range through errno.
bool ParseFloat(const std::string& s, float& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  v = std::strtof(s.c_str(), &end);
  return end && *end == '\0' && errno == 0;
}

// A press at (100, 50.5) three frames after the previous event becomes "3 p 100 50.5".
std::string EventLine(const SessionEvent& e, uint64_t delta) {
  // Built by appending (GCC 12 warns falsely on chained operator+ here).
  std::string line = std::to_string(delta);
  line += ' ';
  line += static_cast<char>(e.kind);
  switch (e.kind) {
    case SessionEvent::Press:
    case SessionEvent::Move:
    case SessionEvent::Release:
    case SessionEvent::Resize:
      line += ' ';
      line += FloatText(e.screen.x);
      line += ' ';
      line += FloatText(e.screen.y);
      break;
    case SessionEvent::Text:
    case SessionEvent::Key:
      line += ' ';
      line += Escape(e.text);
      break;
    case SessionEvent::FrameTime:
      line += ' ';
      line += std::to_string(e.micros);
      break;
    case SessionEvent::Back: break;
  }
  line += '\n';
  return line;
}

// Adds the line's gap to frame, which the caller carries from line to line: with frame at 10, a
// line starting "3" belongs to frame 13. On failure the caller must drop the whole parse, since
// frame may already have moved.
bool ParseEvent(const std::string& line, uint64_t& frame, SessionEvent& e) {
  std::istringstream in(line);
  std::string delta, kind;
  if (!(in >> delta >> kind) || kind.size() != 1) return false;
  uint64_t d;
  if (!ParseU64(delta, d)) return false;
  frame += d;
  e = {};
  e.frame = frame;
  e.kind = static_cast<SessionEvent::Kind>(kind[0]);
  std::string a, b;
  switch (e.kind) {
    case SessionEvent::Press:
    case SessionEvent::Move:
    case SessionEvent::Release:
    case SessionEvent::Resize:
      // The last read has to fail: a third value on the line makes it invalid.
      return in >> a >> b && ParseFloat(a, e.screen.x) && ParseFloat(b, e.screen.y) && !(in >> a);
    case SessionEvent::Text:
    case SessionEvent::Key: {
      // The text starts after the second space and is taken from the line itself, because reading
      // it with >> would lose its leading blanks and cut it at the first inner one.
      const size_t sp = line.find(' ', line.find(' ') + 1);
      return sp != std::string::npos && Unescape(line.substr(sp + 1), e.text);
    }
    case SessionEvent::FrameTime: {
      uint64_t us;
      // Frame times from ten seconds up are refused. The comma stores the value first, then checks
      // that nothing follows it.
      return in >> a && ParseU64(a, us) && us < 10'000'000 && (e.micros = static_cast<int64_t>(us), !(in >> b));
    }
    case SessionEvent::Back: return !(in >> a);
  }
  // Reached when the kind letter matches no enumerator, since the cast above accepts any
  // character.
  return false;
}

}  // namespace

const std::string& BuildIdentity() {
  // Computed once, on the first call; later calls return the same string.
  static const std::string id = [] {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    auto mix = [&h](const unsigned char* p, size_t n) {
      for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    bool read = false;
    if (std::FILE* f = std::fopen("/proc/self/exe", "rb")) {
      unsigned char buf[1 << 16];
      size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) mix(buf, n);
      read = !std::ferror(f);
      std::fclose(f);
    }
    if (!read) {
      // Where the program cannot read itself, the moment it was compiled stands in.
      const char* stamp = __DATE__ " " __TIME__;
      mix(reinterpret_cast<const unsigned char*>(stamp), std::strlen(stamp));
    }
    char b[17];
    std::snprintf(b, sizeof b, "%016" PRIx64, h);
    return std::string(b);
  }();
  return id;
}

std::optional<std::string> SessionStart::Get(const std::string& key) const {
  for (auto& [k, v] : options)
    if (k == key) return v;
  return std::nullopt;
}

std::vector<std::string> SessionStart::All(const std::string& key) const {
  std::vector<std::string> out;
  for (auto& [k, v] : options)
    if (k == key) out.push_back(v);
  return out;
}

std::optional<SessionFile> ReadSession(const std::string& path, std::string& why) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    why = std::string("cannot be read: ") + std::strerror(errno);
    return std::nullopt;
  }
  std::string bytes;
  char buf[1 << 16];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    bytes.append(buf, n);
    if (bytes.size() > (64u << 20)) break;  // far past any file we write
  }
  std::fclose(f);
  return ParseSession(bytes, BuildIdentity(), why);
}

std::optional<SessionFile> ParseSession(const std::string& bytes, const std::string& expectBuild, std::string& why) {
  const size_t firstEnd = bytes.find('\n');
  if (bytes.compare(0, std::strlen(kMagic), kMagic) != 0 || firstEnd == std::string::npos) {
    why = "not a session recording";
    return std::nullopt;
  }
  uint64_t version = 0;
  const std::string v = bytes.substr(std::strlen(kMagic), firstEnd - std::strlen(kMagic));
  if (!ParseU64(v, version)) {
    why = "damaged: its format version '" + v + "' is not a number";
    return std::nullopt;
  }
  // Tested before the checksum, so a file of another format is reported as such even if its ending
  // is laid out differently.
  if (version != static_cast<uint64_t>(kSessionFormat)) {
    why = std::string("recorded in an ") + (version < kSessionFormat ? "older" : "newer") + " format (version " +
          v + "; this build reads version " + std::to_string(kSessionFormat) + ")";
    return std::nullopt;
  }
  // The checksum line closes the file: without it the file was cut short.
  constexpr size_t kCheckLine = 6 + 8 + 1;  // "check " + 8 hex + "\n"
  if (bytes.size() < kCheckLine || bytes.compare(bytes.size() - kCheckLine, 6, "check ") != 0 ||
      bytes.back() != '\n' || (bytes.size() > kCheckLine && bytes[bytes.size() - kCheckLine - 1] != '\n')) {
    why = "truncated: it does not end with its checksum";
    return std::nullopt;
  }
  const size_t bodyLen = bytes.size() - kCheckLine;
  const std::string stored = bytes.substr(bodyLen + 6, 8);
  if (stored != Hex32(Crc32(0, bytes.data(), bodyLen))) {
    why = "damaged: its checksum does not match its contents";
    return std::nullopt;
  }

  SessionFile file;
  // Holds the lines between the first one and the check line. A newline is known to stand right
  // before the check line, so firstEnd is at most bodyLen - 1 and the length cannot wrap below
  // zero.
  std::istringstream in(bytes.substr(firstEnd + 1, bodyLen - firstEnd - 1));
  std::string line;
  auto damaged = [&why](const std::string& what) {
    why = "damaged: " + what;
    return std::nullopt;
  };
  if (!std::getline(in, line) || line.rfind("build ", 0) != 0) return damaged("no build line");
  file.build = line.substr(6);
  if (!expectBuild.empty() && file.build != expectBuild) {
    why = "recorded by another build (" + file.build + "; this one is " + expectBuild + ")";
    return std::nullopt;
  }
  bool started = false;
  while (std::getline(in, line)) {
    // An option line needs a space, so this bare word cannot be mistaken for one.
    if (line == "start") {
      started = true;
      break;
    }
    const size_t sp = line.find(' ');
    std::string value;
    if (sp == std::string::npos || sp == 0 || !Unescape(line.substr(sp + 1), value))
      return damaged("bad start line '" + line + "'");
    file.start.Add(line.substr(0, sp), value);
  }
  if (!started) return damaged("no start mark");
  uint64_t frame = 0;
  bool ended = false;
  while (std::getline(in, line)) {
    if (line.rfind("end ", 0) == 0) {
      // The session cannot end before its last event: with events up to frame 20, "end 19" is
      // refused and "end 20" accepted.
      if (!ParseU64(line.substr(4), file.frames) || file.frames < frame) return damaged("bad end mark");
      ended = true;
      break;
    }
    SessionEvent e;
    if (!ParseEvent(line, frame, e)) return damaged("bad event line '" + line + "'");
    file.events.push_back(std::move(e));
  }
  if (!ended || std::getline(in, line)) return damaged("no end mark before its checksum");
  return file;
}

SessionRecorder::~SessionRecorder() { Close(lastFrame_); }

bool SessionRecorder::Open(const std::string& path, const SessionStart& start, size_t maxBytes, std::string& why) {
  Close(lastFrame_);
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) {
    why = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  crc_ = 0;
  bodyEnd_ = 0;
  pending_.clear();
  lastFrame_ = 0;
  maxBytes_ = maxBytes;
  full_ = false;
  std::string head = kMagic + std::to_string(kSessionFormat) + "\nbuild " + BuildIdentity() + "\n";
  // Only the value is escaped. The reader ends a key at its first space, so a key must hold no
  // space or line break.
  for (auto& [k, v] : start.options) head += k + " " + Escape(v) + "\n";
  head += "start\n";
  Write(head);
  // Puts the header on disk with an end mark at once, so a session without events already has a
  // complete recording.
  Flush(0);
  return true;
}

void SessionRecorder::Write(const std::string& s) {
  // Held until the next flush, which writes it with its end mark in one go: the file on disk
  // is then always a whole recording, even when the program dies between flushes.
  pending_ += s;
  crc_ = Crc32(crc_, s.data(), s.size());
}

void SessionRecorder::Add(const SessionEvent& e) {
  if (!file_ || full_) return;
  // Frames never run backwards: after an event at frame 10, one marked 7 is stored with gap 0 and
  // counts as frame 10.
  const uint64_t frame = std::max(e.frame, lastFrame_);
  const std::string line = EventLine(e, frame - lastFrame_);
  // Room is kept for the end mark; past the cap the rest of the session is not kept.
  if (static_cast<size_t>(bodyEnd_) + pending_.size() + line.size() + 64 > maxBytes_) {
    // Stays set until the next Open, so a shorter event cannot slip in after a dropped one and
    // leave a gap in the middle.
    full_ = true;
    return;
  }
  lastFrame_ = frame;
  Write(line);
}

void SessionRecorder::Flush(uint64_t frames) {
  if (!file_) return;
  const std::string end = "end " + std::to_string(std::max(frames, lastFrame_)) + "\n";
  pending_ += end;
  pending_ += "check ";
  // Continues from crc_ without changing it, because this end mark is not part of the body that
  // later lines extend.
  pending_ += Hex32(Crc32(crc_, end.data(), end.size()));
  pending_ += '\n';
  std::fseek(file_, bodyEnd_, SEEK_SET);
  std::fwrite(pending_.data(), 1, pending_.size(), file_);
  std::fflush(file_);
  // The 15 is the check line: "check ", 8 hex digits and a newline. With 50 body bytes and "end 0"
  // plus newline, pending_ is 71 long and bodyEnd_ moves by 50.
  bodyEnd_ += static_cast<long>(pending_.size() - end.size() - 15);  // the end mark is written over next time
  pending_.clear();
}

void SessionRecorder::Close(uint64_t frames) {
  if (!file_) return;
  Flush(frames);
  std::fclose(file_);
  file_ = nullptr;
}

// Works through the events with next_, so frame must not go down between calls; events of skipped
// frames come out with the next call. Text, key, frame time and resize events are returned for the
// caller to apply, a resize with its size unscaled.
std::vector<SessionEvent> SessionPlayer::TakeFrame(uint64_t frame, InputRouter& in, Vec2 scale) {
  std::vector<SessionEvent> others;
  const auto& ev = file_.events;
  while (next_ < ev.size() && ev[next_].frame <= frame) {
    const SessionEvent& e = ev[next_++];
    switch (e.kind) {
      case SessionEvent::Press: in.QueuePress({e.screen.x * scale.x, e.screen.y * scale.y}); break;
      case SessionEvent::Move: in.QueueMove({e.screen.x * scale.x, e.screen.y * scale.y}); break;
      case SessionEvent::Release: in.QueueRelease({e.screen.x * scale.x, e.screen.y * scale.y}); break;
      case SessionEvent::Back: in.QueueBack(); break;
      default: others.push_back(e); break;
    }
  }
  return others;
}

void AddSaveCopy(SessionStart& start) {
  for (auto& [key, type] : Prefs::Keys()) {
    std::string value;
    if (type == 'i') {
      value = std::to_string(Prefs::GetInt(key));
    } else if (type == 'f') {
      // The exact bits, so the copy is the same float.
      const float f = Prefs::GetFloat(key);
      uint32_t bits;
      std::memcpy(&bits, &f, sizeof bits);
      value = Hex32(bits);
    } else {
      value = Prefs::GetString(key);
    }
    // A float 1.0 under key "vol" becomes "f vol=3f800000". The reader splits at the first '=', so
    // a value may contain one but a key may not.
    start.Add("save", std::string(1, type) + " " + key + "=" + value);
  }
}

bool RestoreSaveCopy(const SessionStart& start, std::string& why) {
  Prefs::Batch batch;
  for (const std::string& line : start.All("save")) {
    const size_t eq = line.find('=');
    // The key starts at index 2, so an '=' before index 3 would mean an empty key.
    if (line.size() < 3 || line[1] != ' ' || eq == std::string::npos || eq < 3) {
      why = "damaged: bad save line '" + line + "'";
      return false;
    }
    const std::string key = line.substr(2, eq - 2), value = line.substr(eq + 1);
    if (line[0] == 'i') {
      Prefs::SetInt(key, std::atoi(value.c_str()));
    } else if (line[0] == 'f') {
      const uint32_t bits = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 16));
      float f;
      std::memcpy(&f, &bits, sizeof f);
      Prefs::SetFloat(key, f);
    } else {
      Prefs::SetString(key, value);
    }
  }
  return true;
}

// The old copy is removed first because rename does not replace an existing file on every
// platform. Results are ignored, so a missing file is no error.
void RotateSession(const std::string& path, const std::string& lastPath) {
  std::remove(lastPath.c_str());
  std::rename(path.c_str(), lastPath.c_str());
}

}  // namespace aq
