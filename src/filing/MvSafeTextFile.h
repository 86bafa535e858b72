// A text file saved the way the system saves its text files: every line feed written to
// Stream() goes out as carriage return plus line feed (unless the file is made to keep
// its line ends as written). The bytes go through win::ReplacingFile, the host's own
// writer: to a temporary file in the target's folder, which Commit puts in the target's
// place with an atomic rename only when every write succeeded; otherwise, and when the
// object goes without Commit, the temporary file is deleted and the target is kept as it
// was. A target that is no regular file, or a read-only one, is refused before anything
// is written.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "win/WinReplacingFile.h"

class MvSafeTextFile {
 public:
  enum class LineEnds { kCrLf, kAsWritten };

  // `hostPath` is a path of the host file system (see win::HostPath).
  explicit MvSafeTextFile(std::string hostPath, LineEnds lineEnds = LineEnds::kCrLf);
  MvSafeTextFile(const MvSafeTextFile&) = delete;
  MvSafeTextFile& operator=(const MvSafeTextFile&) = delete;
  ~MvSafeTextFile();

  // False when the target is refused or the temporary file could not be made; writes
  // then fail.
  bool IsOpen() const { return file_.IsOpen(); }
  std::ostream& Stream() { return stream_; }
  // Flushes, closes and renames; false (target untouched) when anything failed, with the
  // reason (FailureReason) in failure when given.
  bool Commit(std::string* failure = nullptr);
  // Why the file could not be written (UTF-8, as the system words it: "Permission
  // denied", "the file is read-only"); empty while nothing failed.
  const std::string& FailureReason() const { return file_.Reason(); }

 private:
  class LineBuffer;

  win::ReplacingFile file_;
  std::unique_ptr<LineBuffer> buffer_;
  std::ostream stream_;
};
