// aquarium: the game. Opens the window on the scene at build index 0.
#include <SDL.h>

#include "platform/log.h"
#include "platform/sdl/sdl_app.h"
#include "shell/app_services.h"

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  aq::SdlApp app;
  if (!app.Init({})) return 1;
  // The device facilities the game asks for: the browser, quitting, going to the background.
  aq::SetOpenUrlHandler([](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    aq::LogWarn("Could not open " + url + ": " + SDL_GetError());
    return false;
  });
  aq::SetQuitAppHandler([&app] { app.RequestQuit(); });
  app.onFocusLost = [] { aq::NotifyAppFocusLost(); };
  const int rc = app.Run();
  aq::SetOpenUrlHandler({});
  aq::SetQuitAppHandler({});
  return rc;
}
