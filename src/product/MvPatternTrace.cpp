#include "product/MvPatternTrace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <mutex>
#include <string>

#include "win/WinPath.h"

namespace {

// Lines are written out once this many bytes are gathered.
constexpr std::size_t kFlushSize = 1 << 16;
// How long a missing trace folder is believed missing without looking again.
constexpr std::chrono::seconds kMissingFolderRecheck{1};

// The module path of the last trace file whose folder was missing, and when it was
// found so. The steady clock is read without a system call.
class MissingTraceFolder {
 public:
  bool Recent(std::string_view modulePath) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return !path_.empty() && path_ == modulePath && std::chrono::steady_clock::now() - since_ < kMissingFolderRecheck;
  }
  void Remember(std::string_view modulePath) {
    const std::lock_guard<std::mutex> lock(mutex_);
    path_.assign(modulePath);
    since_ = std::chrono::steady_clock::now();
  }

 private:
  std::mutex mutex_;
  std::string path_;
  std::chrono::steady_clock::time_point since_;
};

MissingTraceFolder& MissingFolder() {
  static MissingTraceFolder missing;
  return missing;
}

}  // namespace

MvPatternTrace::~MvPatternTrace() { Close(); }

void MvPatternTrace::Open(std::string_view modulePath) {
  Close();
  if (MissingFolder().Recent(modulePath)) return;
  fd_ = ::open(win::HostPath(modulePath).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  // Creating a file fails with these only when a folder on its way is missing.
  if (fd_ < 0 && (errno == ENOENT || errno == ENOTDIR)) MissingFolder().Remember(modulePath);
}

void MvPatternTrace::Close() {
  if (fd_ < 0) return;
  Flush();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  pending_.clear();
}

void MvPatternTrace::Line(std::string_view first, std::string_view second) {
  if (fd_ < 0) return;
  pending_.append(first).append(second).append("\r\n");
  if (pending_.size() >= kFlushSize) Flush();
}

void MvPatternTrace::Flush() {
  std::size_t done = 0;
  // A short write goes on where it stopped.
  while (done < pending_.size()) {
    const ssize_t written = ::write(fd_, pending_.data() + done, pending_.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      ::close(fd_);
      fd_ = -1;
      break;
    }
    done += static_cast<std::size_t>(written);
  }
  pending_.clear();
}
