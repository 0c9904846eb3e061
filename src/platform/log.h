#pragma once
// One-line logging for the engine and the game: information and error lines.
#include <string_view>

namespace aq {

enum class LogLevel { Info, Warn, Error };

// Writes one line to stderr (and the platform log on devices). Never throws.
void Log(LogLevel level, std::string_view message);
inline void LogInfo(std::string_view m) { Log(LogLevel::Info, m); }
inline void LogWarn(std::string_view m) { Log(LogLevel::Warn, m); }
inline void LogError(std::string_view m) { Log(LogLevel::Error, m); }

// Tests capture log lines; a sink that returns true swallows the line.
using LogSink = bool (*)(LogLevel, std::string_view, void* user);
void SetLogSink(LogSink sink, void* user);

}  // namespace aq
