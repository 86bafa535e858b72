#include "settings/MvCountryFile.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>

#include "win/WinPath.h"

namespace {

// How long after a change a folder's stamp is not trusted: the file systems stamp
// changes from a clock that ticks in milliseconds, so a change within the same tick as
// the last one leaves the stamp unchanged.
constexpr std::int64_t kUnsettledNanoseconds = 2'000'000'000;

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

std::optional<std::int64_t> SettledFolderStamp(const std::string& folder) {
  struct stat status {};
  if (stat(win::HostPath(folder).c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
  const std::int64_t stamp = std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec;
  timespec now {};
  if (clock_gettime(CLOCK_REALTIME, &now) != 0) return std::nullopt;
  const std::int64_t nowStamp = std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
  if (nowStamp - stamp < kUnsettledNanoseconds) return std::nullopt;
  return stamp;
}
