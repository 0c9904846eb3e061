#include "platform/files.h"

namespace aq {
namespace {

class NoFiles final : public FileSource {
 public:
  bool ReadHead(const std::string&, size_t, std::string&, std::string& why) override {
    why = "no file source";
    return false;
  }
  bool List(const std::string&, std::string_view, std::vector<std::string>&, std::string& why) override {
    why = "no file source";
    return false;
  }
  std::string ProgramDir() override { return ""; }
};

NoFiles g_none;
FileSource* g_source = nullptr;

}  // namespace

void SetFileSource(FileSource* source) { g_source = source; }
FileSource& Files() { return g_source ? *g_source : g_none; }

}  // namespace aq
