/*
 * Finds the server library of a class through the registry, loads it and asks its
 * DllGetClassObject for the class object. CoCreateInstance builds on CoGetClassObject: it gets the
 * class factory there, lets it make the object and then drops the factory.
 */
#include "win/WinComCreate.h"

#include <dlfcn.h>

#include "win/WinComApartment.h"
#include "win/WinComRegistry.h"
#include "win/WinPath.h"

HRESULT CoGetClassObject(REFCLSID rclsid, DWORD dwClsContext, LPVOID /*pvReserved*/, REFIID riid, LPVOID* ppv) {
  if (ppv == nullptr) return E_POINTER;
  *ppv = nullptr;
  if (win::ComInitializationCount() == 0) return CO_E_NOTINITIALIZED;
  // CLSCTX_ALL (0x17) contains bit 0x1 and passes; CLSCTX_LOCAL_SERVER alone (0x4) is answered as
  // an unregistered class.
  if ((dwClsContext & CLSCTX_INPROC_SERVER) == 0) return REGDB_E_CLASSNOTREG;
  const std::optional<std::string> server = win::ClassesRootDefaultText(win::ClassKey(rclsid, "InprocServer32"));
  if (!server || server->empty()) return REGDB_E_CLASSNOTREG;
  // Loaded for good: dlopen of a loaded library only counts it once more, and nothing
  // here ever asks a server whether it can be unloaded.
  void* library = dlopen(win::HostPath(*server).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return CO_E_DLLNOTFOUND;
  auto getClassObject = reinterpret_cast<LPFNGETCLASSOBJECT>(dlsym(library, "DllGetClassObject"));
  if (getClassObject == nullptr) return CO_E_ERRORINDLL;
  const HRESULT hr = getClassObject(rclsid, riid, ppv);
  // The server may have written to *ppv before failing; callers rely on null after a failure.
  if (FAILED(hr)) *ppv = nullptr;
  return hr;
}

HRESULT CoCreateInstance(REFCLSID rclsid, LPUNKNOWN pUnkOuter, DWORD dwClsContext, REFIID riid, LPVOID* ppv) {
  if (ppv == nullptr) return E_POINTER;
  *ppv = nullptr;
  void* object = nullptr;
  HRESULT hr = CoGetClassObject(rclsid, dwClsContext, nullptr, IID_IClassFactory, &object);
  if (FAILED(hr)) return hr;
  auto* factory = static_cast<IClassFactory*>(object);
  hr = factory->CreateInstance(pUnkOuter, riid, ppv);
  // The factory reference belongs to this function, so it is released whether or not
  // CreateInstance succeeded.
  factory->Release();
  if (FAILED(hr)) *ppv = nullptr;
  return hr;
}
