// A scope on one element of an MvXMLfiler: construction enters the element of the name,
// destruction leaves it, whether or not entering succeeded (Leave acts only when the
// current node bears the name), so an exchange that returns early still leaves it.
// The filer is not owned and must outlive the mark state.
#pragma once

#include <string>

class MvXMLfiler;

class MvXMLfilerMarkState {
 public:
  // A null name is the empty name, which no element bears.
  MvXMLfilerMarkState(MvXMLfiler* filer, const char* name);
  MvXMLfilerMarkState(const MvXMLfilerMarkState&) = delete;
  MvXMLfilerMarkState& operator=(const MvXMLfilerMarkState&) = delete;
  // Passes on what the filer's Leave raises, unless an exception is already on its way
  // out of the scope: that one is the failure to report.
  virtual ~MvXMLfilerMarkState() noexcept(false);

  // Whether entering succeeded.
  bool entered;

 private:
  MvXMLfiler* filer;
  std::string name;
  int exceptionsAtEntry;
};
