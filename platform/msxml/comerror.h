// COM failure codes and the exception that carries one. The DOM stand-in raises
// `_com_error` wherever the component's smart pointers would raise it: on a failing call
// and on the use of an empty reference (E_POINTER).
#pragma once

#include <string>

#include "win/WinTypes.h"

#ifndef S_OK
#define S_OK static_cast<HRESULT>(0x00000000u)
#define S_FALSE static_cast<HRESULT>(0x00000001u)
#define E_NOTIMPL static_cast<HRESULT>(0x80004001u)
#define E_POINTER static_cast<HRESULT>(0x80004003u)
#define E_FAIL static_cast<HRESULT>(0x80004005u)
#define E_ACCESSDENIED static_cast<HRESULT>(0x80070005u)
#define E_OUTOFMEMORY static_cast<HRESULT>(0x8007000Eu)
#define E_INVALIDARG static_cast<HRESULT>(0x80070057u)
#define REGDB_E_CLASSNOTREG static_cast<HRESULT>(0x80040154u)
#endif
#ifndef SUCCEEDED
#define SUCCEEDED(hr) (static_cast<HRESULT>(hr) >= 0)
#define FAILED(hr) (static_cast<HRESULT>(hr) < 0)
#endif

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
