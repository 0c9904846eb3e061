#pragma once
// Files straight from the file system, for headless runs and as the desktop's listing.
#include "platform/files.h"

namespace aq {

class PosixFiles : public FileSource {
 public:
  bool ReadHead(const std::string& path, size_t n, std::string& bytes, std::string& why) override;
  bool List(const std::string& dir, std::string_view suffix, std::vector<std::string>& names,
            std::string& why) override;
  std::string ProgramDir() override;
  static PosixFiles& Instance();
};

}  // namespace aq
