/*
 * Stands in for a running automation server. The server double writes ProgIDs to the registry and
 * enters its two objects in the running object table, which is how a client in the same process
 * finds them. Calls on the application all pass through Answer, which records the arguments and
 * replies from the script. A test therefore sets the script before a call and reads the received
 * data after it.
 */
#include "api/tools/CorvinaServerDouble.h"

#include "support/ClassesRoot.h"
#include "win/WinRunningObjectTable.h"

namespace corvina_test {
namespace {

// Taking a ProgID out removes the CLSID subkey first and then its parent.
void RegisterProgId(const std::string& progId, REFCLSID clsid, bool registered) {
  if (registered) {
    aerodux::test::SetClassesRootDefault(progId + "\\CLSID", aerodux::test::GuidText(clsid));
    return;
  }
  aerodux::test::DeleteClassesRootKey(progId + "\\CLSID");
  aerodux::test::DeleteClassesRootKey(progId);
}

// A registration of 0 means not running, so repeated calls with the same wish do nothing. If
// revoking fails, the number is kept and a later call can try again.
void Run(IUnknown* object, REFCLSID clsid, bool running, DWORD& registration) {
  if (running && registration == 0) {
    RegisterActiveObject(object, clsid, ACTIVEOBJECT_STRONG, &registration);
  } else if (!running && registration != 0 && SUCCEEDED(RevokeActiveObject(registration, nullptr))) {
    registration = 0;
  }
}

// Made by length, so a zero inside the scripted text is kept.
BSTR NewBstr(const std::wstring& text) {
  return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

}  // namespace

DrawingDouble::DrawingDouble(ReleaseLog& log)
    : CountedObject("drawing", CORVCOMSRVLIB::IID_IDrawing, log) {}

ApplicationDouble::ApplicationDouble(ReleaseLog& log)
    : CountedObject("application", CORVCOMSRVLIB::IID_ICorvina200605, log) {}

HRESULT ApplicationDouble::Answer(const char* method, BSTR a, BSTR b, int* result) {
  // Clears everything from the call before, so callers may add their values only after Answer
  // returns.
  received = {};
  received.method = method;
  // Null is noted separately because SysStringLen gives 0 for a null BSTR as well as for an empty
  // one.
  received.aNull = a == nullptr;
  received.bNull = b == nullptr;
  received.aLength = SysStringLen(a);
  received.bLength = SysStringLen(b);
  if (a) received.a.assign(a, received.aLength);
  if (b) received.b.assign(b, received.bLength);
  // A scripted failure leaves the result untouched, as the arguments have already been recorded.
  if (FAILED(script.hr)) return script.hr;
  *result = script.result;
  return script.hr;
}

HRESULT ApplicationDouble::GetNumber(int* number) {
  return Answer("GetNumber", nullptr, nullptr, number);
}

HRESULT ApplicationDouble::GetText(BSTR* text) {
  int unused = 0;
  const HRESULT hr = Answer("GetText", nullptr, nullptr, &unused);
  // The new BSTR passes to the caller, who has to free it. On failure the pointer is not written.
  if (SUCCEEDED(hr)) *text = NewBstr(script.text);
  return hr;
}

HRESULT ApplicationDouble::CallWithTextResult(BSTR a, BSTR b, BSTR* text, int* result) {
  const HRESULT hr = Answer("CallWithTextResult", a, b, result);
  if (SUCCEEDED(hr)) *text = NewBstr(script.text);
  return hr;
}

HRESULT ApplicationDouble::CallWithText(BSTR a, BSTR b, BSTR, int* result) {
  return Answer("CallWithText", a, b, result);
}

HRESULT ApplicationDouble::CallWithValue(BSTR a, BSTR b, std::int64_t first, int* result) {
  const HRESULT hr = Answer("CallWithValue", a, b, result);
  // Set whether or not the script fails, so a test can check the values of a failed call too.
  received.values = {first};
  return hr;
}

HRESULT ApplicationDouble::CallWithTwoValues(BSTR a, BSTR b, std::int64_t first, std::int64_t second,
                                             int* result) {
  const HRESULT hr = Answer("CallWithTwoValues", a, b, result);
  received.values = {first, second};
  return hr;
}

HRESULT ApplicationDouble::CallWithThreeValues(BSTR a, BSTR b, std::int64_t first, std::int64_t second,
                                               std::int64_t third, int* result) {
  const HRESULT hr = Answer("CallWithThreeValues", a, b, result);
  received.values = {first, second, third};
  return hr;
}

CorvinaServerDouble::CorvinaServerDouble() = default;

CorvinaServerDouble::~CorvinaServerDouble() {
  // Both objects are revoked while they still exist, since members are destroyed only after this
  // body.
  RunDrawing(false);
  RunApplication(false);
  RegisterDrawing(false);
  RegisterApplication(false);
}

void CorvinaServerDouble::RegisterDrawing(bool registered) {
  RegisterProgId("CorvComSrv.Drawing", kDrawingClass, registered);
}

void CorvinaServerDouble::RegisterApplication(bool registered) {
  RegisterProgId("CorvComSrv.Corvina", kApplicationClass, registered);
}

void CorvinaServerDouble::RunDrawing(bool running) {
  Run(&drawing, kDrawingClass, running, drawingRegistration_);
}

void CorvinaServerDouble::RunApplication(bool running) {
  Run(&application, kApplicationClass, running, applicationRegistration_);
}

}  // namespace corvina_test
