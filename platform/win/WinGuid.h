// GUIDs: creation through the system's generator (libuuid, random form) and the registry
// text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" with upper-case hexadecimal digits.
#pragma once

#include "win/WinTypes.h"

// In memory as Windows holds it: the first three fields are numbers, the last eight bytes
// are kept in order. The text form writes each number most significant digit first.
struct GUID {
  DWORD Data1 = 0;
  WORD Data2 = 0;
  WORD Data3 = 0;
  BYTE Data4[8] = {};

  friend bool operator==(const GUID&, const GUID&) = default;
};
using CLSID = GUID;
using IID = GUID;
using REFGUID = const GUID&;

constexpr GUID GUID_NULL{};

inline bool IsEqualGUID(REFGUID a, REFGUID b) { return a == b; }

// Fills *pguid with a new random GUID; E_INVALIDARG for a null pointer.
HRESULT CoCreateGuid(GUID* pguid);

// Writes the 38-character text form and its terminator (39 wide characters) into lpsz.
// Returns the characters written, terminator included, or 0 when cchMax is too small.
int StringFromGUID2(REFGUID rguid, LPOLESTR lpsz, int cchMax);

// Reads the text form (braces required, hexadecimal digits in either case) into *pclsid.
// CO_E_CLASSSTRING for any other text, E_INVALIDARG for a null pointer.
HRESULT CLSIDFromString(LPCOLESTR lpsz, CLSID* pclsid);
