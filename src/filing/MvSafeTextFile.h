// A text file saved the way the system saves its text files: every line feed written to
// Stream() goes out as carriage return plus line feed (unless the file is made to keep
// its line ends as written). The bytes go to a temporary file in the target's folder,
// and Commit puts it in the target's place with an atomic rename only when every write
// succeeded; otherwise, and when the object goes without Commit, the temporary file is
// deleted and the target is kept as it was.
#pragma once

#include <memory>
#include <ostream>
#include <string>

class MvSafeTextFile {
 public:
  enum class LineEnds { kCrLf, kAsWritten };

  // `hostPath` is a path of the host file system (see win::HostPath).
  explicit MvSafeTextFile(std::string hostPath, LineEnds lineEnds = LineEnds::kCrLf);
  MvSafeTextFile(const MvSafeTextFile&) = delete;
  MvSafeTextFile& operator=(const MvSafeTextFile&) = delete;
  ~MvSafeTextFile();

  // False when the temporary file could not be created; writes then fail.
  bool IsOpen() const { return fd_ >= 0; }
  std::ostream& Stream() { return stream_; }
  // Flushes, closes and renames; false (target untouched) when anything failed.
  bool Commit();

 private:
  class LineBuffer;

  void Discard();

  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  std::unique_ptr<LineBuffer> buffer_;
  std::ostream stream_;
};
