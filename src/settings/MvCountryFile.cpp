#include "settings/MvCountryFile.h"

#include <sys/stat.h>

#include <cstdio>

#include "win/WinPath.h"

namespace {

// The longest country line kept.
constexpr std::size_t kLongestCountryLine = 254;

// The code names a folder below the database folder, so it must stay one plain name.
bool IsPlainName(const std::string& text) {
  return text.find_first_of("\\/:") == std::string::npos && text.find("..") == std::string::npos;
}

}  // namespace

std::string ReadCountryFile(const std::string& path, bool* missing) {
  std::FILE* file = std::fopen(win::HostPath(path).c_str(), "rb");
  if (missing != nullptr) *missing = file == nullptr;
  if (file == nullptr) return std::string();
  std::string line;
  bool ended = false;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    if (c == '\n') {
      ended = true;
      break;
    }
    if (line.size() <= kLongestCountryLine) line.push_back(static_cast<char>(c));
  }
  std::fclose(file);
  // The file is a text file: "\r\n" ends a line as "\n" does.
  if (ended && !line.empty() && line.back() == '\r' && line.size() <= kLongestCountryLine) line.pop_back();
  if (line.size() > kLongestCountryLine) line.resize(kLongestCountryLine);
  return IsPlainName(line) ? line : std::string();
}

bool CountryFileIsThere(const std::string& path) {
  struct stat status {};
  return stat(win::HostPath(path).c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}
