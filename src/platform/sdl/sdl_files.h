#pragma once
// The game's files through SDL: SDL_RWops reads (which also reach into a phone's package) and
// SDL's base path for the program's folder.
#include "platform/files.h"

namespace aq {

class SdlFiles final : public PosixFiles {
 public:
  bool ReadHead(const std::string& path, size_t n, std::string& bytes, std::string& why) override;
  std::string ProgramDir() override;
  static SdlFiles& Instance();
};

}  // namespace aq
