/*
 * Reads the start of a file through SDL and finds the program's folder, falling back to PosixFiles
 * when SDL has none.
 */
#include "platform/sdl/sdl_files.h"

#include <SDL.h>

#include <algorithm>

namespace aq {

// A file shorter than n still succeeds with what it holds; why is set only when opening fails.
bool SdlFiles::ReadHead(const std::string& path, size_t n, std::string& bytes, std::string& why) {
  bytes.clear();
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return why = SDL_GetError(), false;
  char buf[65536];
  while (bytes.size() < n) {
    const size_t want = std::min(sizeof buf, n - bytes.size());
    const size_t got = SDL_RWread(rw, buf, 1, want);
    bytes.append(buf, got);
    if (got < want) break;
  }
  SDL_RWclose(rw);
  return true;
}

std::string SdlFiles::ProgramDir() {
  char* base = SDL_GetBasePath();
  if (!base) return PosixFiles::ProgramDir();
  std::string dir = base;
  SDL_free(base);
  return dir;
}

SdlFiles& SdlFiles::Instance() {
  static SdlFiles files;
  return files;
}

}  // namespace aq
