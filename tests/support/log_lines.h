#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace aq::test {

// Records log lines while alive (and keeps them off the test output).
class LogLines {
 public:
  LogLines() { SetLogSink(&LogLines::Sink, this); }
  ~LogLines() { SetLogSink(nullptr, nullptr); }
  bool Contains(const std::string& part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  static bool Sink(LogLevel, std::string_view text, void* self) {
    static_cast<LogLines*>(self)->lines.emplace_back(text);
    return true;
  }
};

}  // namespace aq::test
