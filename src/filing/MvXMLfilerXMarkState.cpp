#include "filing/MvXMLfilerXMarkState.h"

#include "filing/MvXMLfilerX.h"

MvXMLfilerXMarkState::MvXMLfilerXMarkState(MvXMLfilerX* filer, const char* name)
    : filer_(filer), name_(name != nullptr ? name : ""), named_(name != nullptr) {
  entered = filer_ != nullptr && named_ && filer_->Enter(name_.c_str());
}

MvXMLfilerXMarkState::~MvXMLfilerXMarkState() {
  // Leaving what was not entered could leave an outer element whose name the absent one
  // begins with.
  if (entered) filer_->Leave(name_.c_str());
}
