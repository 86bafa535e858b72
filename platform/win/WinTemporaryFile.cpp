/*
 * Names temporary files, clears those of ended processes and performs the final rename. The
 * process id that TemporaryFileName puts in a name is what OwnerOf reads back, so both must keep
 * the same format. RemoveLeftoverTemporaries uses it to decide whether a file may go.
 */
#include "win/WinTemporaryFile.h"

#include "win/WinReplacingFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace {

constexpr std::string_view kMarker = ".tmp";

// The process id in a leftover's name (the digits after the marker, up to "_" or the
// end); 0 when the name is not one of target's temporary files.
pid_t OwnerOf(std::string_view name, std::string_view targetName) {
  if (name.size() <= targetName.size() + kMarker.size() || name.substr(0, targetName.size()) != targetName ||
      name.substr(targetName.size(), kMarker.size()) != kMarker) {
    return 0;
  }
  std::string_view rest = name.substr(targetName.size() + kMarker.size());
  long long pid = 0;
  std::size_t digits = 0;
  // For target "a.txt", "a.txt.tmp812_3_0" gives 812. Stopping at ten digits keeps pid from
  // overflowing; an eleventh digit then fails the "_" test below.
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9' && digits < 10) {
    pid = pid * 10 + (rest[digits] - '0');
    ++digits;
  }
  if (digits == 0 || (digits < rest.size() && rest[digits] != '_')) return 0;
  return static_cast<pid_t>(pid);
}

// Signal 0 only tests for existence; EPERM means the process exists but belongs to someone else.
bool Runs(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

namespace win {

std::string TemporaryFileName(const std::string& target, const std::string& suffix) {
  return target + std::string(kMarker) + std::to_string(::getpid()) + suffix;
}

void RemoveLeftoverTemporaries(const std::string& target) {
  const std::filesystem::path path(target);
  const std::string targetName = path.filename().string();
  if (targetName.empty()) return;
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const pid_t owner = OwnerOf(it->path().filename().string(), targetName);
    // Zero and negative ids must not reach kill, where they address process groups. An id reused
    // by another running process merely keeps the leftover for a later pass.
    if (owner <= 0 || owner == ::getpid() || Runs(owner)) continue;
    // Kept apart from ec, which ends the loop, so one file that cannot be removed does not stop
    // the rest.
    std::error_code ignored;
    if (it->is_regular_file(ignored)) std::filesystem::remove(it->path(), ignored);
  }
}

bool ReplaceByRename(const std::string& temporary, const std::string& target) {
  if (!ReplaceRefusal(target).empty()) {
    struct stat info {};
    // The refusal is only text, so the target is examined again to choose an errno.
    errno = ::stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? EISDIR : EPERM;
    return false;
  }
  if (std::rename(temporary.c_str(), target.c_str()) != 0) return false;
  const std::filesystem::path path(target);
  // A bare name such as "a.txt" has no parent, so the current folder is synced.
  const std::string folder = path.has_parent_path() ? path.parent_path().string() : std::string(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  // close may change errno, so the sync's error is saved and restored for the caller.
  const int why = errno;
  ::close(fd);
  errno = why;
  return synced;
}

}  // namespace win
