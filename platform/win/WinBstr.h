// BSTR, the counted wide text of COM: a pointer to the first character, with the length
// in bytes stored as a 32-bit count just before it and a terminator after the last
// character. A null BSTR is the empty text. A BSTR is owned by whoever allocated it or
// received it as an out value, who frees it with SysFreeString.
#pragma once

#include "win/WinTypes.h"

using BSTR = OLECHAR*;

// A new BSTR holding the terminated text (null for a null text); null when out of memory.
BSTR SysAllocString(const OLECHAR* psz);
// A new BSTR of ui characters copied from pch (left zero when pch is null).
BSTR SysAllocStringLen(const OLECHAR* pch, UINT ui);
// Frees a BSTR of SysAlloc*; null is allowed.
void SysFreeString(BSTR bstrString);
// The characters of the text, embedded nulls included; 0 for null.
UINT SysStringLen(BSTR pbstr);
UINT SysStringByteLen(BSTR bstr);
