#pragma once
// What the game asks of the device beyond the engine: open a web page, end the app, hear that
// the window lost focus. The window backend installs the real facilities; until then each
// call logs what it would have done.
#include <cstdint>
#include <functional>
#include <string>

namespace aq {

// Opens a web address in the system browser; false when it could not be opened.
bool OpenUrl(const std::string& url);
// Ends the application at the end of the current frame (the backend decides how).
void QuitApp();

using OpenUrlFn = std::function<bool(const std::string& url)>;
using QuitAppFn = std::function<void()>;
// Installs the backend's facilities; an empty function restores the logging default.
void SetOpenUrlHandler(OpenUrlFn fn);
void SetQuitAppHandler(QuitAppFn fn);

// The backend calls this when the window loses input focus (the app goes to the background).
void NotifyAppFocusLost();
// Counts focus losses since start; behaviours compare it with the count they last saw, so
// nothing holds a listener that could outlive its engine.
uint64_t AppFocusLostCount();

}  // namespace aq
