// The trace of one evaluation of a product-code pattern: a text file, emptied when it is
// opened, that receives one line per step, each ended with CR LF. The lines are gathered
// in one buffer and written out when it fills and when the trace is closed, so an
// evaluation opens and writes its file once.
//
// A file that cannot be opened loses its lines silently (IsOn is then false, and callers
// may skip building the texts of their lines). When it could not be opened because its
// folder is missing (an installation without a database folder), that is remembered for
// a second: evaluations meanwhile ask the file system nothing. Closed by Close or at
// destruction.
#pragma once

#include <string>
#include <string_view>

class MvPatternTrace {
 public:
  MvPatternTrace() = default;
  MvPatternTrace(const MvPatternTrace&) = delete;
  MvPatternTrace& operator=(const MvPatternTrace&) = delete;
  ~MvPatternTrace();

  // Opens (creating or emptying) the file of that module path; closes any open one first.
  void Open(std::string_view modulePath);
  // Writes out the gathered lines and closes the file.
  void Close();
  bool IsOn() const { return fd_ >= 0; }

  // One line made of the two parts written one after the other.
  void Line(std::string_view first, std::string_view second = std::string_view());

 private:
  // Writes the gathered lines; a failed write drops them and the rest of the trace.
  void Flush();

  int fd_ = -1;
  std::string pending_;  // lines not yet written
};

// The one trace of the dimension-name interpreter, made at load; the interpreter opens it
// at the start of every evaluation and closes it at the end.
MvPatternTrace& ParseTrace();
