// aquarium: the game. Opens the window on the scene at build index 0, or on the scene named by
// `--scene NAME` (for working on one screen), or shows a recorded session with `--replay FILE`.
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/session_record.h"
#include "platform/sdl/sdl_app.h"
#include "shell/app_services.h"

int main(int argc, char** argv) {
  aq::SdlAppOptions options;
  const char* replay = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--scene") == 0 && i + 1 < argc) {
      options.scene = argv[++i];
    } else if (std::strcmp(argv[i], "--replay") == 0 && i + 1 < argc) {
      replay = argv[++i];
    } else {
      std::fprintf(stderr, "usage: aquarium [--scene NAME | --replay FILE]\n");
      return 2;
    }
  }
  if (replay) {
    if (!options.scene.empty()) {
      std::fprintf(stderr, "aquarium: --replay takes its scene from the file; --scene cannot go with it\n");
      return 2;
    }
    std::string why;
    options.replay = aq::ReadSession(replay, why);
    if (!options.replay) {
      std::fprintf(stderr, "aquarium: --replay %s: %s\n", replay, why.c_str());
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
