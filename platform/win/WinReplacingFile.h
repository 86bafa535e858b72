// The one way host and module write a file that may already exist: the bytes go to a
// temporary file beside the target (named as WinTemporaryFile.h says), which replaces
// the target by rename only when every write, the sync and the close succeeded; a file
// not committed is removed when the object goes, and the target keeps its old bytes.
//
// Only a regular file is replaced. A target that is a folder, a FIFO, a device or a
// socket (also through a symbolic link) is refused before anything is written, as is a
// regular file marked read-only; a symbolic link to a regular file is replaced by the
// new file, and the file it named stays as it was. A replaced file keeps its
// permissions. Every failure leaves its reason: the system's text for the error
// ("Permission denied", "File too large") or what the target is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace win {

// Why target must not be replaced by a file renamed over it; empty when it may be (there
// is nothing there, or a regular file that is not read-only).
std::string ReplaceRefusal(const std::string& target);

class ReplacingFile {
 public:
  ReplacingFile() = default;
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  ~ReplacingFile();

  // Makes the temporary file for target (a host path); false, with the reason, when the
  // target may not be replaced or the temporary file cannot be made.
  bool Open(const std::string& target);
  bool IsOpen() const { return fd_ >= 0; }
  // Appends the bytes; after a failure the rest are not tried and Commit fails.
  void Write(std::string_view bytes);
  bool Failed() const { return failed_; }
  // Syncs and closes the temporary file and renames it over the target; false, with the
  // reason, the temporary file gone and the target as it was, when anything failed.
  bool Commit();
  // The reason of the first failure (UTF-8); empty while nothing failed.
  const std::string& Reason() const { return reason_; }

 private:
  void Fail(const std::string& reason);
  void FailWithErrno();
  void Discard();

  std::string target_;
  std::string temporary_;
  int fd_ = -1;       // the open temporary file, owned
  unsigned mode_ = 0;  // the permissions of the file it replaces, or 0 for a new one
  bool failed_ = false;
  std::string reason_;
};

}  // namespace win
