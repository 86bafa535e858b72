// Making COM objects from their CLSID. The servers this layer knows are in-process
// servers: shared libraries named by the default value of
// HKEY_CLASSES_ROOT\CLSID\{...}\InprocServer32 (a module path, '\' or '/'), which export
// DllGetClassObject. A server library is loaded on its first use and stays loaded for the
// life of the process. Both functions need the calling thread in COM (WinComApartment.h).
#pragma once

#include "win/WinUnknown.h"

constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
constexpr DWORD CLSCTX_REMOTE_SERVER = 0x10;
constexpr DWORD CLSCTX_SERVER = CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;
#ifndef CLSCTX_ALL
#define CLSCTX_ALL 0x17u
#endif

// The function an in-process server exports as "DllGetClassObject": gives the class
// object (usually an IClassFactory) of one of its classes.
using LPFNGETCLASSOBJECT = HRESULT (*)(REFCLSID rclsid, REFIID riid, LPVOID* ppv);

// Gives, in *ppv, the interface riid of the class object of rclsid. *ppv is null on
// failure: E_POINTER for a null ppv, CO_E_NOTINITIALIZED outside COM,
// REGDB_E_CLASSNOTREG when the context has no in-process server or the class has none
// registered, CO_E_DLLNOTFOUND when the library does not load, CO_E_ERRORINDLL when it
// exports no DllGetClassObject; else what DllGetClassObject answers.
HRESULT CoGetClassObject(REFCLSID rclsid, DWORD dwClsContext, LPVOID pvReserved, REFIID riid, LPVOID* ppv);

// A new object of the class, through its class factory: the failures of CoGetClassObject,
// else what IClassFactory::CreateInstance answers. The caller owns the reference in *ppv.
HRESULT CoCreateInstance(REFCLSID rclsid, LPUNKNOWN pUnkOuter, DWORD dwClsContext, REFIID riid, LPVOID* ppv);
