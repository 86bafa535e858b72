#include "win/WinWholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "win/WinFileKind.h"

namespace {

// Why a path could not be opened: missing, or a file kept from us.
win::WholeFileStatus OpenFailure(const std::string& hostPath) {
  struct stat info {};
  if (::stat(hostPath.c_str(), &info) != 0) return win::WholeFileStatus::kNotFound;
  return win::WholeFileStatus::kCannotOpen;
}

win::WholeFileStatus Refused(const char* kind, const char** notAFile) {
  if (notAFile != nullptr) *notAFile = kind;
  return win::WholeFileStatus::kNotAFile;
}

// Reads into bytes[at, bytes.size()); answers the new end, or -1 on failure.
ssize_t ReadInto(int fd, std::string& bytes, std::size_t at) {
  while (at < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + at, bytes.size() - at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    at += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(at);
}

}  // namespace

namespace win {

WholeFileStatus ReadWholeFile(const std::string& hostPath, std::string& bytes, const char** notAFile) {
  bytes.clear();
  // Asked before opening: opening a FIFO waits for its writer, a device may do anything.
  if (const char* kind = NotAFileAt(hostPath)) return Refused(kind, notAFile);
  // Without waiting, should the path have become a FIFO since.
  const int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return OpenFailure(hostPath);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    return WholeFileStatus::kCannotRead;
  }
  if (const char* kind = win::NotAFile(info)) {
    ::close(fd);
    return Refused(kind, notAFile);
  }
  // One byte more than the size: a read that fills it tells a file that grew.
  bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
  ssize_t end = ReadInto(fd, bytes, 0);
  while (end >= 0 && static_cast<std::size_t>(end) == bytes.size()) {
    bytes.resize(bytes.size() * 2);
    end = ReadInto(fd, bytes, static_cast<std::size_t>(end));
  }
  ::close(fd);
  if (end < 0) {
    bytes.clear();
    return WholeFileStatus::kCannotRead;
  }
  bytes.resize(static_cast<std::size_t>(end));
  return WholeFileStatus::kRead;
}

}  // namespace win
