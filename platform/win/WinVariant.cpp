/*
 * Empties and releases tagged values; clearing judges the tag before it frees anything, so a
 * rejected variant keeps its value.
 */
#include "win/WinVariant.h"

#include "win/WinComError.h"
#include "win/WinDispatch.h"

void VariantInit(VARIANTARG* pvarg) {
  pvarg->vt = VT_EMPTY;
  pvarg->wReserved1 = pvarg->wReserved2 = pvarg->wReserved3 = 0;
  pvarg->lVal = 0;
}

HRESULT VariantClear(VARIANTARG* pvarg) {
  if (pvarg == nullptr) return E_INVALIDARG;
  const VARTYPE base = pvarg->vt & VT_TYPEMASK;
  switch (base) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_I4:
    case VT_R8:
    case VT_BOOL:
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_UNKNOWN:
      break;
    default:
      return DISP_E_BADVARTYPE;
  }
  // Only a tag without flag bits owns its value: 8 (VT_BSTR) is freed, while 0x4008 adds VT_BYREF,
  // skips the releases and is merely emptied.
  if ((pvarg->vt & ~VT_TYPEMASK) == 0) {
    if (base == VT_BSTR) SysFreeString(pvarg->bstrVal);
    if (base == VT_UNKNOWN && pvarg->punkVal != nullptr) pvarg->punkVal->Release();
    if (base == VT_DISPATCH && pvarg->pdispVal != nullptr) pvarg->pdispVal->Release();
  } else if (pvarg->vt & ~(VT_TYPEMASK | VT_BYREF)) {
    return DISP_E_BADVARTYPE;
  }
  VariantInit(pvarg);
  return S_OK;
}
