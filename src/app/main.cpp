// aquarium: the game. Opens the window on the scene at build index 0.
#if __has_include("platform/sdl/sdl_app.h")
#include "platform/sdl/sdl_app.h"
int main(int argc, char** argv) { return aq::RunSdlApp(argc, argv); }
#else
#include <cstdio>
int main() {
  std::fprintf(stderr, "aquarium: this build has no window backend\n");
  return 1;
}
#endif
