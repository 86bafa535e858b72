/*
 * Writes a file's new content beside the target and swaps it in at the end. Open checks the target
 * and creates the temporary file, Write appends to it, and Commit syncs, closes and renames it.
 * The first error sticks in failed_, so callers may write without checking and rely on Commit's
 * result. Discard is the common cleanup for reopening, failure and destruction.
 */
#include "win/WinReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "win/WinFileKind.h"
#include "win/WinTemporaryFile.h"

namespace {

// A name beside the target that no other writer in this or another process uses.
std::string TemporaryName(const std::string& target, unsigned attempt) {
  // With target "a.txt", process 812, counter 3 and attempt 0, the name is "a.txt.tmp812_3_0".
  static std::atomic<unsigned> counter{0};
  return win::TemporaryFileName(target, "_" + std::to_string(counter++) + "_" + std::to_string(attempt));
}

}  // namespace

namespace win {

std::string ReplaceRefusal(const std::string& target) {
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) return {};
  if (const char* kind = NotAFile(info)) return std::string("it ") + kind;
  // Refuses only when no write bit is set at all: 0444 is refused, 0644 passes. Open checks the
  // current user's own right separately.
  if ((info.st_mode & 0222) == 0) return "the file is read-only";
  return {};
}

ReplacingFile::~ReplacingFile() { Discard(); }

bool ReplacingFile::Open(const std::string& target) {
  Discard();
  target_ = target;
  failed_ = false;
  reason_.clear();
  mode_ = 0;
  if (const std::string refusal = ReplaceRefusal(target_); !refusal.empty()) {
    Fail(refusal);
    return false;
  }
  struct stat info {};
  if (::stat(target_.c_str(), &info) == 0) {
    // A file kept from this user is not replaced behind its back.
    if (::access(target_.c_str(), W_OK) != 0) {
      FailWithErrno();
      return false;
    }
    mode_ = static_cast<unsigned>(info.st_mode & 07777);
  }
  // Only a name collision is worth another try; other errors would recur. O_EXCL keeps an existing
  // file from being opened.
  for (unsigned attempt = 0; attempt < 8 && fd_ < 0; ++attempt) {
    temporary_ = TemporaryName(target_, attempt);
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    // After a collision this name belongs to another file, which Discard would otherwise unlink.
    temporary_.clear();
    FailWithErrno();
    return false;
  }
  // The mode given to open is cut by the umask, so the old permissions are set explicitly.
  if (mode_ != 0 && ::fchmod(fd_, static_cast<mode_t>(mode_)) != 0) {
    // Record the error first: Discard's system calls can change errno.
    FailWithErrno();
    Discard();
    return false;
  }
  return true;
}

void ReplacingFile::Write(std::string_view bytes) {
  if (failed_ || fd_ < 0) return;
  const char* data = bytes.data();
  std::size_t size = bytes.size();
  while (size > 0) {
    const ssize_t written = ::write(fd_, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      FailWithErrno();
      return;
    }
    // A write may take only part: if 4 of 10 bytes go out, the loop continues with the other 6.
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

bool ReplacingFile::Commit() {
  if (fd_ < 0) {
    if (!failed_) Fail("the file is not open");
    return false;
  }
  // Sync before the rename, so the target's name does not come to stand for data not yet on disk.
  if (!failed_ && ::fsync(fd_) != 0) FailWithErrno();
  const int fd = fd_;
  // Cleared before closing, so Discard cannot close the same descriptor twice.
  fd_ = -1;
  if (::close(fd) != 0 && !failed_) FailWithErrno();
  // The target may have become something else while the file was written.
  if (const std::string refusal = failed_ ? std::string() : ReplaceRefusal(target_); !refusal.empty()) Fail(refusal);
  if (!failed_ && !ReplaceByRename(temporary_, target_)) FailWithErrno();
  if (failed_) {
    Discard();
    return false;
  }
  // The name no longer exists after the rename; Discard must not unlink it.
  temporary_.clear();
  RemoveLeftoverTemporaries(target_);
  return true;
}

void ReplacingFile::Fail(const std::string& reason) {
  if (failed_) return;
  failed_ = true;
  reason_ = reason;
}

void ReplacingFile::FailWithErrno() { Fail(std::strerror(errno)); }

void ReplacingFile::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace win
