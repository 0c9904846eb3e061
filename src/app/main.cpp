// aquarium: the game. Opens the window on the scene at build index 0, or on the scene named by
// `--scene NAME` (for working on one screen).
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/sdl/sdl_app.h"
#include "shell/app_services.h"

int main(int argc, char** argv) {
  aq::SdlAppOptions options;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--scene") == 0 && i + 1 < argc) {
      options.scene = argv[++i];
    } else {
      std::fprintf(stderr, "usage: aquarium [--scene NAME]\n");
      return 2;
    }
  }
  if (!options.scene.empty() && !aq::Scenes::Find(options.scene)) {
    std::fprintf(stderr, "aquarium: no scene named %s\n", options.scene.c_str());
    return 2;
  }
  aq::SdlApp app;
  if (!app.Init(options)) return 1;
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
