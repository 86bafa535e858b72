// The running object table of OLE automation: servers register their running objects
// under their class, and clients attach to a running object through its class without
// starting anything. The table belongs to the process; every thread in COM may use it.
#pragma once

#include "win/WinUnknown.h"

// The table holds a reference on the object until it is revoked...
constexpr DWORD ACTIVEOBJECT_STRONG = 0x0;
// ...or only points at it: the server revokes it before the object goes.
constexpr DWORD ACTIVEOBJECT_WEAK = 0x1;

// No running object of the class is registered.
constexpr HRESULT MK_E_UNAVAILABLE = static_cast<HRESULT>(0x800401E3u);
// Registered, but an earlier object of the class is already there and stays the one found.
constexpr HRESULT MK_S_MONIKERALREADYREGISTERED = static_cast<HRESULT>(0x000401E7u);

// Registers punk as the running object of rclsid and gives the registration's number in
// *pdwRegister. E_INVALIDARG for a null object or number pointer or another flag,
// CO_E_NOTINITIALIZED outside COM.
HRESULT RegisterActiveObject(IUnknown* punk, REFCLSID rclsid, DWORD dwFlags, DWORD* pdwRegister);
// Ends the registration (a strong one releases its reference). E_INVALIDARG for a number
// that is not registered, CO_E_NOTINITIALIZED outside COM.
HRESULT RevokeActiveObject(DWORD dwRegister, LPVOID pvReserved);
// Gives, in *ppunk, a counted reference to the running object of rclsid registered
// first, or null and MK_E_UNAVAILABLE. E_INVALIDARG for a null ppunk, CO_E_NOTINITIALIZED
// outside COM.
HRESULT GetActiveObject(REFCLSID rclsid, LPVOID pvReserved, IUnknown** ppunk);
