#pragma once
// A session's input on disk: what it started from and every input event by frame, so the same
// build can play it again. Text lines, a format version first and a checksum last:
//
//   AQREPLAY 1
//   build <hash of the program>
//   <start option> <value>        (seed, scene, locale, size, set KEY=VALUE, ... one a line)
//   start
//   <frames since the last event> <kind> [values]
//   end <frames run>
//   check <crc32 of everything above>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/math.h"

namespace aq {

class InputRouter;

inline constexpr int kSessionFormat = 1;

// A hash of the running program's own bytes: a recording only replays on the build that made it.
const std::string& BuildIdentity();

struct SessionEvent {
  enum Kind : char {
    Press = 'p',
    Move = 'm',
    Release = 'r',
    Back = 'b',
    Text = 't',       // typed text in `text`
    Key = 'k',        // an editing key by name in `text` ("backspace", "enter")
    FrameTime = 'd',  // the frame time in microseconds, from this frame on (in `micros`)
    Resize = 'z',     // the window's new size in its own coordinates (in `screen`)
  };
  uint64_t frame = 0;
  Kind kind = Press;
  Vec2 screen;
  std::string text;
  int64_t micros = 0;
};

struct SessionStart {
  // Start options in file order; a key may repeat ("set").
  std::vector<std::pair<std::string, std::string>> options;
  void Add(std::string key, std::string value) { options.emplace_back(std::move(key), std::move(value)); }
  std::optional<std::string> Get(const std::string& key) const;
  std::vector<std::string> All(const std::string& key) const;
};

struct SessionFile {
  std::string build;
  SessionStart start;
  std::vector<SessionEvent> events;
  uint64_t frames = 0;
};

// Reads a whole recording; on refusal returns nullopt with one line in why. A file of an older or
// newer format, a damaged or truncated one and one from another build are refused.
std::optional<SessionFile> ReadSession(const std::string& path, std::string& why);
// The same from bytes already read; expectBuild empty skips the build check.
std::optional<SessionFile> ParseSession(const std::string& bytes, const std::string& expectBuild, std::string& why);

// Appends events to a recording as they happen. The file is valid (ends with its checksum) after
// every Flush, so a session that ends without warning still leaves a readable file. Past
// maxBytes the recorder stops adding events and keeps what it has.
class SessionRecorder {
 public:
  SessionRecorder() = default;
  ~SessionRecorder();
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  bool Open(const std::string& path, const SessionStart& start, size_t maxBytes, std::string& why);
  bool IsOpen() const { return file_ != nullptr; }
  void Add(const SessionEvent& e);
  // Writes the end mark for the frames run so far; the file stays open for more.
  void Flush(uint64_t frames);
  void Close(uint64_t frames);
  bool Full() const { return full_; }

 private:
  void Write(const std::string& s);
  std::FILE* file_ = nullptr;
  uint32_t crc_ = 0;       // running, over the body
  long bodyEnd_ = 0;       // where the end mark starts
  uint64_t lastFrame_ = 0;
  size_t maxBytes_ = 0;
  bool full_ = false;
  std::string pending_;    // body lines not yet on disk
};

// Hands a recording's events back frame by frame.
class SessionPlayer {
 public:
  explicit SessionPlayer(SessionFile file) : file_(std::move(file)) {}
  const SessionFile& File() const { return file_; }
  // The events of one frame, in their order; pointer and back events go straight into the router.
  // Pointer positions are multiplied by scale (a window of another pixel size than the recorded one).
  std::vector<SessionEvent> TakeFrame(uint64_t frame, InputRouter& in, Vec2 scale = {1.0f, 1.0f});
  bool Done(uint64_t frame) const { return frame >= file_.frames; }

 private:
  SessionFile file_;
  size_t next_ = 0;
};

// The whole save as "save" start options (type, key and exact value), and back into the live store.
void AddSaveCopy(SessionStart& start);
bool RestoreSaveCopy(const SessionStart& start, std::string& why);

// Moves path to lastPath (replacing it) so a new session starts its own file.
void RotateSession(const std::string& path, const std::string& lastPath);

}  // namespace aq
