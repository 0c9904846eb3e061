/*
 * Offers each line to the installed sink first and prints it unless the sink returns true.
 */
#include "platform/log.h"

#include <cstdio>

namespace aq {
namespace {
LogSink g_sink = nullptr;
void* g_sinkUser = nullptr;
}  // namespace

void Log(LogLevel level, std::string_view message) {
  if (g_sink && g_sink(level, message, g_sinkUser)) return;
  const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warn ? "warn" : "error";
  // The view may lack a terminator, so its length is passed.
  std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(message.size()), message.data());
}

void SetLogSink(LogSink sink, void* user) {
  g_sink = sink;
  g_sinkUser = user;
}

}  // namespace aq
