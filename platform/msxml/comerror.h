// COM failure codes and the exception that carries one. The DOM stand-in raises
// `_com_error` wherever the component's smart pointers would raise it: on a failing call
// and on the use of an empty reference (E_POINTER).
#pragma once

#include <string>

#include "win/WinComError.h"
#include "win/WinTypes.h"

// A failed COM call: the code, and a short description of it.
class _com_error {
 public:
  explicit _com_error(HRESULT hr) : hr_(hr) {}

  HRESULT Error() const { return hr_; }
  // The system's text for the code ("Unspecified error" for E_FAIL, ...).
  std::wstring ErrorMessage() const;

 private:
  HRESULT hr_;
};

// Raises the COM error of a failure code.
[[noreturn]] void _com_issue_error(HRESULT hr);
