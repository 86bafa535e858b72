/*
 * Serves one COM class from inside the process and lets a caller script its answers and read back
 * what it was asked. DllGetClassObject hands out the static factory, the factory makes an
 * ExchangeObject, and that object's Invoke does the work: record the call, rewrite the file, run
 * the script's step, answer. Script and record sit in one static state shared by all objects and
 * reached through ComfortProgramState, so a script must be set before the call it steers. Nothing
 * here resets that state; counts run on until the caller clears them.
 */
#include "support/comfort/ComfortProgramDouble.h"

#include <fstream>
#include <iterator>

#include "win/WinBstr.h"
#include "win/WinCodePage.h"
#include "win/WinDispatch.h"
#include "win/WinPath.h"

namespace {

comfort::State state;

// A file that cannot be opened reads as empty, the same as an empty one.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Edit(const std::string& path) {
  std::string text = state.script.content ? *state.script.content : ReadAll(path);
  for (const auto& [from, to] : state.script.replacements) {
    // The search goes on behind the inserted text, so a replacement that contains its own search
    // text still ends: "a" to "aa" turns "aba" into "aabaa". An empty search text is skipped
    // because it would match without end.
    for (std::size_t at = text.find(from); !from.empty() && at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  }
  // The temporary stream closes at the end of this statement, so the new content is in the file
  // before the script's step runs.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class ExchangeObject final : public IDispatch {
 public:
  ExchangeObject() { ++state.record.liveObjects; }

  HRESULT QueryInterface(REFIID riid, void** ppvObject) override {
    if (ppvObject == nullptr) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch) {
      *ppvObject = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    *ppvObject = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override {
    // The count is copied first because the member is gone once the object has deleted itself.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT GetTypeInfoCount(UINT* pctinfo) override {
    if (pctinfo == nullptr) return E_POINTER;
    *pctinfo = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }

  HRESULT Invoke(DISPID dispIdMember, REFIID riid, LCID, WORD wFlags, DISPPARAMS* pDispParams, VARIANT* pVarResult,
                 EXCEPINFO*, UINT* puArgErr) override {
    if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    // The flag is tested as a bit, so a caller that asks for method or property get at once is
    // accepted too.
    if (dispIdMember != static_cast<DISPID>(comfort::kExchangeMethod) || (wFlags & DISPATCH_METHOD) == 0)
      return DISP_E_MEMBERNOTFOUND;
    if (pDispParams == nullptr || pDispParams->cArgs != 1) return DISP_E_BADPARAMCOUNT;
    if (pDispParams->cNamedArgs != 0) return DISP_E_NONAMEDARGS;
    const VARIANT& argument = pDispParams->rgvarg[0];
    if (argument.vt != (VT_BSTR | VT_BYREF) || argument.pbstrVal == nullptr) {
      if (puArgErr != nullptr) *puArgErr = 0;
      return DISP_E_TYPEMISMATCH;
    }
    const BSTR path = *argument.pbstrVal;
    ++state.record.calls;
    // The length comes from the BSTR itself, not from a search for a terminating zero.
    state.record.path.assign(path, SysStringLen(path));
    const std::string hostPath = win::HostPath(win::WideToAnsi(state.record.path));
    // Must come before Edit, or the record would show the script's content instead of the
    // caller's.
    state.record.fileSeen = ReadAll(hostPath);
    Edit(hostPath);
    if (state.script.during) state.script.during();
    // A success code other than S_OK, such as 1, is not a failure here: the text is answered and
    // S_OK returned.
    if (FAILED(state.script.failure)) return state.script.failure;
    if (pVarResult != nullptr) {
      VariantInit(pVarResult);
      pVarResult->vt = VT_BSTR;
      // The caller owns this string and has to free it.
      pVarResult->bstrVal = SysAllocString(state.script.answer.c_str());
    }
    return S_OK;
  }

 private:
  // Private, so that an object can end through Release and not by a delete from outside.
  ~ExchangeObject() { --state.record.liveObjects; }

  ULONG references_ = 1;
};

class ExchangeFactory final : public IClassFactory {
 public:
  HRESULT QueryInterface(REFIID riid, void** ppvObject) override {
    if (ppvObject == nullptr) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IClassFactory) {
      *ppvObject = static_cast<IClassFactory*>(this);
      return S_OK;
    }
    *ppvObject = nullptr;
    return E_NOINTERFACE;
  }
  // The factory is one static object: its references are not counted.
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }

  HRESULT CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppvObject) override {
    if (ppvObject == nullptr) return E_POINTER;
    *ppvObject = nullptr;
    if (pUnkOuter != nullptr) return CLASS_E_NOAGGREGATION;
    auto* object = new ExchangeObject;
    const HRESULT hr = object->QueryInterface(riid, ppvObject);
    // Drops the reference the object was born with. After a successful query one reference is
    // left, the caller's; after a failed one the count falls from 1 to 0 and the object deletes
    // itself.
    object->Release();
    return hr;
  }
  HRESULT LockServer(BOOL) override { return S_OK; }
};

ExchangeFactory factory;

}  // namespace

extern "C" HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
  if (ppv == nullptr) return E_POINTER;
  *ppv = nullptr;
  if (rclsid != comfort::kClassId) return CLASS_E_CLASSNOTAVAILABLE;
  return factory.QueryInterface(riid, ppv);
}

extern "C" comfort::State* ComfortProgramState() { return &state; }
