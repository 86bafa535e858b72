// The trace of one evaluation of a product-code pattern: a text file, emptied when it is
// opened, that receives one line per step, each ended with CR LF and written out at once
// so that a trace survives a crash in the middle of an evaluation.
//
// A file that cannot be opened loses its lines silently (IsOn is then false, and callers
// may skip building the texts of their lines). Closed by Close or at destruction.
#pragma once

#include <string_view>

class MvPatternTrace {
 public:
  MvPatternTrace() = default;
  MvPatternTrace(const MvPatternTrace&) = delete;
  MvPatternTrace& operator=(const MvPatternTrace&) = delete;
  ~MvPatternTrace();

  // Opens (creating or emptying) the file of that module path; closes any open one first.
  void Open(std::string_view modulePath);
  void Close();
  bool IsOn() const { return fd_ >= 0; }

  // One line made of the two parts written one after the other.
  void Line(std::string_view first, std::string_view second = std::string_view());

 private:
  int fd_ = -1;
};

// The one trace of the dimension-name interpreter, made at load; the interpreter opens it
// at the start of every evaluation and closes it at the end.
MvPatternTrace& ParseTrace();
