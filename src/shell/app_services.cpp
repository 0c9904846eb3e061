/*
 * Forwards device requests to handlers held in process-wide slots, and only logs a request whose
 * slot is empty.
 */
#include "shell/app_services.h"

#include "platform/log.h"

namespace aq {
namespace {
OpenUrlFn g_openUrl;
QuitAppFn g_quit;
uint64_t g_focusLost = 0;
}  // namespace

bool OpenUrl(const std::string& url) {
  // Calling an empty std::function throws, so the slot is tested first.
  if (!g_openUrl) {
    LogInfo("No browser on this device; would open " + url);
    return false;
  }
  return g_openUrl(url);
}

void QuitApp() {
  if (!g_quit) {
    LogInfo("Quit requested; this build has no application to end");
    return;
  }
  g_quit();
}

void SetOpenUrlHandler(OpenUrlFn fn) { g_openUrl = std::move(fn); }
void SetQuitAppHandler(QuitAppFn fn) { g_quit = std::move(fn); }
void NotifyAppFocusLost() { ++g_focusLost; }
uint64_t AppFocusLostCount() { return g_focusLost; }

}  // namespace aq
