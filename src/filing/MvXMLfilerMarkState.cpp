#include "filing/MvXMLfilerMarkState.h"

#include <exception>

#include "filing/MvXMLfiler.h"

MvXMLfilerMarkState::MvXMLfilerMarkState(MvXMLfiler* filer_, const char* name_)
    : entered(false),
      filer(filer_),
      name(name_ != nullptr ? name_ : ""),
      exceptionsAtEntry(std::uncaught_exceptions()) {
  entered = filer->Enter(name.c_str());
}

MvXMLfilerMarkState::~MvXMLfilerMarkState() noexcept(false) {
  if (std::uncaught_exceptions() == exceptionsAtEntry) {
    filer->Leave(name.c_str());
    return;
  }
  try {
    filer->Leave(name.c_str());
  } catch (const _com_error&) {
    // Already unwinding: the exception in flight is the one the caller sees.
  }
}
