#include "filing/MvSafeTextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <streambuf>
#include <vector>

#include "win/WinTemporaryFile.h"

namespace {

// Writes all bytes, going on after short writes and interrupted calls.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// A name beside the target that no other writer in this or another process uses.
std::string TemporaryName(const std::string& target, unsigned attempt) {
  static std::atomic<unsigned> counter{0};
  return win::TemporaryFileName(target, "_" + std::to_string(counter++) + "_" + std::to_string(attempt));
}

}  // namespace

// Collects the text in a fixed buffer and writes it out, with CR LF line ends unless
// told to keep them as written.
class MvSafeTextFile::LineBuffer : public std::streambuf {
 public:
  LineBuffer(int fd, bool crLf) : fd_(fd), crLf_(crLf), text_(kSize), converted_(2 * kSize) {
    setp(text_.data(), text_.data() + text_.size());
  }
  bool failed() const { return failed_; }
  // Once the file is closed nothing may reach its (reusable) descriptor.
  void Detach() { fd_ = -1; }

 protected:
  int_type overflow(int_type c) override {
    if (!Flush()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return Flush() ? 0 : -1; }

 private:
  static constexpr std::size_t kSize = 1 << 15;

  bool Flush() {
    char* out = converted_.data();
    for (const char* p = pbase(); p != pptr(); ++p) {
      if (crLf_ && *p == '\n') *out++ = '\r';
      *out++ = *p;
    }
    setp(text_.data(), text_.data() + text_.size());
    if (fd_ < 0 || !WriteAll(fd_, converted_.data(), static_cast<std::size_t>(out - converted_.data())))
      failed_ = true;
    return !failed_;
  }

  int fd_;
  bool crLf_;
  std::vector<char> text_;
  std::vector<char> converted_;
  bool failed_ = false;
};

MvSafeTextFile::MvSafeTextFile(std::string hostPath, LineEnds lineEnds)
    : target_(std::move(hostPath)), stream_(nullptr) {
  for (unsigned attempt = 0; attempt < 8 && fd_ < 0; ++attempt) {
    temporary_ = TemporaryName(target_, attempt);
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) temporary_.clear();
  buffer_ = std::make_unique<LineBuffer>(fd_, lineEnds == LineEnds::kCrLf);
  stream_.rdbuf(buffer_.get());
  if (fd_ < 0) stream_.setstate(std::ios::badbit);
}

MvSafeTextFile::~MvSafeTextFile() { Discard(); }

bool MvSafeTextFile::Commit() {
  if (fd_ < 0) return false;
  stream_.flush();
  const bool written = stream_.good() && !buffer_->failed() && ::fsync(fd_) == 0;
  buffer_->Detach();
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  if (!written || !closed || !win::ReplaceByRename(temporary_, target_)) {
    Discard();
    return false;
  }
  temporary_.clear();
  win::RemoveLeftoverTemporaries(target_);
  return true;
}

void MvSafeTextFile::Discard() {
  buffer_->Detach();
  stream_.setstate(std::ios::badbit);
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}
