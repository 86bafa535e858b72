// Enters an element of a filer for the length of a scope: built, it calls Enter(name)
// and keeps the result in `entered`; destroyed, it calls Leave(name) when the element was
// entered, and does nothing otherwise.
#pragma once

#include <string>

class MvXMLfilerX;

class MvXMLfilerXMarkState {
 public:
  // The filer is not owned and must outlive the mark. The name is copied.
  MvXMLfilerXMarkState(MvXMLfilerX* filer, const char* name);
  MvXMLfilerXMarkState(const MvXMLfilerXMarkState&) = delete;
  MvXMLfilerXMarkState& operator=(const MvXMLfilerXMarkState&) = delete;
  virtual ~MvXMLfilerXMarkState();

  bool entered = false;

 private:
  MvXMLfilerX* filer_;
  std::string name_;
  bool named_;
};
