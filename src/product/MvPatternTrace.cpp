#include "product/MvPatternTrace.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "win/WinPath.h"

MvPatternTrace::~MvPatternTrace() { Close(); }

void MvPatternTrace::Open(std::string_view modulePath) {
  Close();
  fd_ = ::open(win::HostPath(modulePath).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

void MvPatternTrace::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void MvPatternTrace::Line(std::string_view first, std::string_view second) {
  if (fd_ < 0) return;
  static const char kLineEnd[] = "\r\n";
  iovec parts[3] = {
      {const_cast<char*>(first.data()), first.size()},
      {const_cast<char*>(second.data()), second.size()},
      {const_cast<char*>(kLineEnd), 2},
  };
  std::size_t pending = first.size() + second.size() + 2;
  iovec* next = parts;
  int count = 3;
  // A short write goes on where it stopped; a failed one drops the rest of the line.
  while (pending > 0) {
    const ssize_t written = ::writev(fd_, next, count);
    if (written <= 0) {
      if (written < 0 && errno == EINTR) continue;
      return;
    }
    pending -= static_cast<std::size_t>(written);
    auto done = static_cast<std::size_t>(written);
    while (count > 0 && done >= next->iov_len) {
      done -= next->iov_len;
      ++next;
      --count;
    }
    if (count > 0) {
      next->iov_base = static_cast<char*>(next->iov_base) + done;
      next->iov_len -= done;
    }
  }
}
