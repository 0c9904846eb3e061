#pragma once
// How the engine reads its own files (art, sound, fonts): through the backend, so a phone can
// read from its package and a desktop from beside the program. Main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace aq {

class FileSource {
 public:
  virtual ~FileSource() = default;
  // The first n bytes of the file (all of it when it is shorter); false with a reason.
  virtual bool ReadHead(const std::string& path, size_t n, std::string& bytes, std::string& why) = 0;
  bool Read(const std::string& path, std::string& bytes, std::string& why) {
    return ReadHead(path, static_cast<size_t>(-1), bytes, why);
  }
  // Names (not paths) of the files in dir that end in suffix, sorted; false with a reason.
  virtual bool List(const std::string& dir, std::string_view suffix, std::vector<std::string>& names,
                    std::string& why) = 0;
  // The folder of the running program, ending in '/'; empty when the system does not say.
  virtual std::string ProgramDir() = 0;
};

// Files straight from the file system: headless runs, tools and tests, and the desktop's listing.
class PosixFiles : public FileSource {
 public:
  bool ReadHead(const std::string& path, size_t n, std::string& bytes, std::string& why) override;
  bool List(const std::string& dir, std::string_view suffix, std::vector<std::string>& names,
            std::string& why) override;
  std::string ProgramDir() override;
  static PosixFiles& Instance();
};

// The backend's source; the file system until a backend sets its own (null sets it back).
void SetFileSource(FileSource* source);
FileSource& Files();

}  // namespace aq
