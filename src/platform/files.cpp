/*
 * Reads files, lists folders and finds the program's folder through POSIX calls, and holds the
 * process-wide choice of file source. Files() hands out the source set last, or the shared
 * PosixFiles when none is set. The pointer is only borrowed, so a source must outlive its use.
 */
#include "platform/files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace aq {

bool PosixFiles::ReadHead(const std::string& path, size_t n, std::string& bytes, std::string& why) {
  bytes.clear();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return why = std::strerror(errno), false;
  struct stat st {};
  // On Linux fopen can open a folder for reading, so it is told apart here to give a clear reason.
  if (fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(f);
    return why = "is a folder", false;
  }
  char buf[65536];
  while (bytes.size() < n) {
    // Asking for 100000 bytes reads 65536, then 34464; a short read means end of file or an error.
    const size_t want = std::min(sizeof buf, n - bytes.size());
    const size_t got = std::fread(buf, 1, want, f);
    bytes.append(buf, got);
    if (got < want) break;
  }
  const bool bad = std::ferror(f) != 0;
  std::fclose(f);
  if (bad) return why = "read error", false;
  return true;
}

bool PosixFiles::List(const std::string& dir, std::string_view suffix, std::vector<std::string>& names,
                      std::string& why) {
  names.clear();
  DIR* d = opendir(dir.c_str());
  if (!d) return why = std::strerror(errno), false;
  while (dirent* e = readdir(d)) {
    std::string_view name = e->d_name;
    // Strictly longer, so a name that is nothing but the suffix is left out.
    if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix)
      names.emplace_back(name);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  return true;
}

std::string PosixFiles::ProgramDir() {
  char buf[4096];
  // readlink writes no terminator, so its result bounds the string.
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "";
  std::string p(buf, static_cast<size_t>(n));
  const size_t slash = p.rfind('/');
  return slash == std::string::npos ? "" : p.substr(0, slash + 1);
}

PosixFiles& PosixFiles::Instance() {
  static PosixFiles files;
  return files;
}

namespace {
FileSource* g_source = nullptr;
}  // namespace

void SetFileSource(FileSource* source) { g_source = source; }
FileSource& Files() { return g_source ? *g_source : PosixFiles::Instance(); }

}  // namespace aq
