// VARIANT, the tagged value that automation passes: the type tag `vt` names the member
// that holds the value. A variant owns what it holds (a BSTR, a reference on an
// interface) unless VT_BYREF is set, when it only points at the caller's value.
#pragma once

#include "win/WinBstr.h"
#include "win/WinTypes.h"

class IUnknown;
class IDispatch;

using VARTYPE = WORD;
using SHORT = std::int16_t;
using VARIANT_BOOL = SHORT;

constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

enum VARENUM : VARTYPE {
  VT_EMPTY = 0,
  VT_NULL = 1,
  VT_I4 = 3,
  VT_R8 = 5,
  VT_BSTR = 8,
  VT_DISPATCH = 9,
  VT_BOOL = 11,
  VT_UNKNOWN = 13,
  VT_BYREF = 0x4000,
  VT_TYPEMASK = 0x0FFF
};

struct VARIANT {
  VARTYPE vt;
  WORD wReserved1;
  WORD wReserved2;
  WORD wReserved3;
  union {
    LONG lVal;
    double dblVal;
    VARIANT_BOOL boolVal;
    BSTR bstrVal;
    IUnknown* punkVal;
    IDispatch* pdispVal;
    LONG* plVal;
    double* pdblVal;
    BSTR* pbstrVal;
    VARIANT* pvarVal;
  };
};
using VARIANTARG = VARIANT;

// Makes the variant VT_EMPTY without looking at what it held.
void VariantInit(VARIANTARG* pvarg);
// Frees what the variant owns (a BSTR, a reference on an interface) and makes it
// VT_EMPTY. DISP_E_BADVARTYPE, with the variant left as it was, for a type tag this
// layer does not know.
HRESULT VariantClear(VARIANTARG* pvarg);
