/*
 * Gives a COM failure code its descriptive text, falling back to the code in hexadecimal, and
 * throws such codes as exceptions.
 */
#include "msxml/comerror.h"

#include <cstdio>

std::wstring _com_error::ErrorMessage() const {
  // Failure codes are negative as HRESULT; the unsigned cast lets them match the labels.
  switch (static_cast<DWORD>(hr_)) {
    case 0x00000000u: return L"No error";
    case 0x80004001u: return L"Not implemented";
    case 0x80004003u: return L"Invalid pointer";
    case 0x80004005u: return L"Unspecified error";
    case 0x80070005u: return L"Access is denied.";
    case 0x8007000Eu: return L"Not enough memory";
    case 0x80070057u: return L"The parameter is incorrect.";
    case 0x80040154u: return L"Class not registered";
    case 0x80004002u: return L"No such interface supported";
    case 0x800401F0u: return L"CoInitialize has not been called.";
    default: break;
  }
  // The longest text takes 25 characters with its terminator, so 40 suffice.
  wchar_t text[40];
  std::swprintf(text, sizeof text / sizeof text[0], L"Unknown error 0x%08X",
                static_cast<unsigned>(hr_));
  return text;
}

void _com_issue_error(HRESULT hr) { throw _com_error(hr); }
