// ProgIDs, the readable names of COM classes ("Klimora.ExchangeTxt"), as the classes
// root of the registry maps them to CLSIDs: HKEY_CLASSES_ROOT\<ProgID>\CLSID holds the
// class's CLSID in its text form as default value.
#pragma once

#include "win/WinGuid.h"

// CO_E_CLASSSTRING when the ProgID is not registered or its CLSID text does not read;
// E_INVALIDARG for a null pointer or an empty ProgID.
HRESULT CLSIDFromProgID(LPCOLESTR lpszProgID, CLSID* lpclsid);
