// The root interface of every COM object, and the class factory through which an
// in-process server makes its objects.
//
// The interfaces are abstract classes whose virtual functions are the interface's
// methods, in the order of the interface, so that a server library built with the same
// compiler shares their layout. An object is destroyed by its own Release when the last
// reference goes, never through an interface pointer, so the destructors are protected.
#pragma once

#include "win/WinComError.h"
#include "win/WinGuid.h"
#include "win/WinTypes.h"

using REFIID = const IID&;
using REFCLSID = const CLSID&;

#define STDMETHODCALLTYPE

// {00000000-0000-0000-C000-000000000046}
inline constexpr IID IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
// {00000001-0000-0000-C000-000000000046}
inline constexpr IID IID_IClassFactory{0x00000001, 0x0000, 0x0000,
                                       {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

class IUnknown {
 public:
  // Gives, in *ppvObject, a counted reference to the interface riid of this object, or
  // null and E_NOINTERFACE. E_POINTER when ppvObject is null.
  virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppvObject) = 0;
  // The new and the remaining count of references; Release frees the object at 0.
  virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
  virtual ULONG STDMETHODCALLTYPE Release() = 0;

 protected:
  IUnknown() = default;
  IUnknown(const IUnknown&) = default;
  IUnknown& operator=(const IUnknown&) = default;
  ~IUnknown() = default;
};
using LPUNKNOWN = IUnknown*;

class IClassFactory : public IUnknown {
 public:
  // Makes a new object and gives its interface riid; CLASS_E_NOAGGREGATION when
  // pUnkOuter is not null and the class cannot be aggregated.
  virtual HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppvObject) = 0;
  // Keeps the server loaded (or lets it go) regardless of its objects.
  virtual HRESULT STDMETHODCALLTYPE LockServer(BOOL fLock) = 0;

 protected:
  ~IClassFactory() = default;
};
