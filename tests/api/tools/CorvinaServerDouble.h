// A test double of Corvina's automation server: its drawing object and application
// object live in the test's process, are registered in the running object table while
// "running", and count their references; the application answers from a script and
// records what it was given. The ProgIDs go into HKCR of the test's CADHOST_HOME.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/tools/CorvinaInterfaces.h"

namespace corvina_test {

// {E1A2B3C4-D5E6-4F70-8192-A3B4C5D6E7F8}
inline constexpr CLSID kDrawingClass{0xE1A2B3C4, 0xD5E6, 0x4F70, {0x81, 0x92, 0xA3, 0xB4, 0xC5, 0xD6, 0xE7, 0xF8}};
// {E1A2B3C4-D5E6-4F70-8192-A3B4C5D6E7F9}
inline constexpr CLSID kApplicationClass{0xE1A2B3C4, 0xD5E6, 0x4F70, {0x81, 0x92, 0xA3, 0xB4, 0xC5, 0xD6, 0xE7, 0xF9}};

// Names of the objects in the order their references were released.
using ReleaseLog = std::vector<std::string>;

// Counts references and answers the interfaces named; `refused` is answered with
// E_NOINTERFACE. The object belongs to the server double, so its count never frees it.
template <class Interface>
class CountedObject : public Interface {
 public:
  CountedObject(const char* name, REFIID own, ReleaseLog& log) : name_(name), own_(own), log_(log) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (riid == refused) return E_NOINTERFACE;
    if (riid != IID_IUnknown && riid != IID_IDispatch && riid != own_) return E_NOINTERFACE;
    *ppv = static_cast<Interface*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++count; }
  ULONG STDMETHODCALLTYPE Release() override {
    log_.push_back(name_);
    return --count;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  ULONG count = 1;  // the server's own reference
  IID refused{};    // an interface the object pretends not to have

 private:
  std::string name_;
  IID own_;
  ReleaseLog& log_;
};

class DrawingDouble : public CountedObject<CORVCOMSRVLIB::IDrawing> {
 public:
  explicit DrawingDouble(ReleaseLog& log);
  HRESULT STDMETHODCALLTYPE GetName(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetFileName(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetHandle(std::int64_t*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Activate() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Regenerate() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Save() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Close() override { return E_NOTIMPL; }
};

// What the application answers next.
struct Script {
  HRESULT hr = S_OK;        // of every call
  int result = 0;           // the number or result given back
  std::wstring text;        // the text given back
};

// What the application was given by its last call.
struct Received {
  std::string method;
  std::wstring a, b;
  UINT aLength = 0, bLength = 0;  // the BSTRs' recorded lengths
  bool aNull = false, bNull = false;
  std::vector<std::int64_t> values;
};

class ApplicationDouble : public CountedObject<CORVCOMSRVLIB::ICorvina200605> {
 public:
  explicit ApplicationDouble(ReleaseLog& log);
  HRESULT STDMETHODCALLTYPE GetNumber(int* number) override;
  HRESULT STDMETHODCALLTYPE GetText(BSTR* text) override;
  HRESULT STDMETHODCALLTYPE CallWithTextResult(BSTR a, BSTR b, BSTR* text, int* result) override;
  HRESULT STDMETHODCALLTYPE CallWithText(BSTR a, BSTR b, BSTR text, int* result) override;
  HRESULT STDMETHODCALLTYPE CallWithValue(BSTR a, BSTR b, std::int64_t first, int* result) override;
  HRESULT STDMETHODCALLTYPE CallWithTwoValues(BSTR a, BSTR b, std::int64_t first, std::int64_t second,
                                              int* result) override;
  HRESULT STDMETHODCALLTYPE CallWithThreeValues(BSTR a, BSTR b, std::int64_t first, std::int64_t second,
                                                std::int64_t third, int* result) override;

  Script script;
  Received received;

 private:
  HRESULT Answer(const char* method, BSTR a, BSTR b, int* result);
};

class CorvinaServerDouble {
 public:
  CorvinaServerDouble();
  CorvinaServerDouble(const CorvinaServerDouble&) = delete;
  CorvinaServerDouble& operator=(const CorvinaServerDouble&) = delete;
  // Stops both objects (the thread must still be in COM) and takes the ProgIDs out of
  // the registry.
  ~CorvinaServerDouble();

  // Writes or deletes HKCR\<progId>\CLSID for "CorvComSrv.Drawing" / "CorvComSrv.Corvina".
  void RegisterDrawing(bool registered);
  void RegisterApplication(bool registered);
  // Registers the object in the running object table (a strong registration) or revokes it.
  void RunDrawing(bool running);
  void RunApplication(bool running);

  ReleaseLog releases;
  DrawingDouble drawing{releases};
  ApplicationDouble application{releases};

 private:
  DWORD drawingRegistration_ = 0;
  DWORD applicationRegistration_ = 0;
};

}  // namespace corvina_test
