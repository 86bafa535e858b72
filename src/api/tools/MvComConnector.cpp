/*
 * Attaches to two running COM objects and forwards calls to one of them. For each object the
 * constructor goes from program id to class id, to the running instance, to the wanted interface;
 * the drawing is then only held, while the calls go through the application. A call turns its
 * narrow texts into BSTRs, checks the HRESULT and converts any text that comes back. The free
 * functions at the end add a check for an empty owner, with the same fallback values as a missing
 * interface.
 */
#include "api/tools/MvComConnector.h"

#include "api/tools/BstrText.h"
#include "win/WinProgId.h"
#include "win/WinRunningObjectTable.h"

namespace {

// Two argument texts as BSTRs for the length of one call, freed on every path.
class BstrArguments {
 public:
  BstrArguments(const char* a, const char* b) : a_(TextToBstr(a)), b_(TextToBstr(b)) {}
  // A copy would free the same two BSTRs a second time.
  BstrArguments(const BstrArguments&) = delete;
  BstrArguments& operator=(const BstrArguments&) = delete;
  ~BstrArguments() {
    // A null text gives a null BSTR, which SysFreeString accepts, so no test is needed.
    SysFreeString(a_);
    SysFreeString(b_);
  }
  BSTR a() const { return a_; }
  BSTR b() const { return b_; }

 private:
  BSTR a_;
  BSTR b_;
};

constexpr int kNoApplication = -1;
constexpr int kCallFailed = -2;

}  // namespace

// The destructor does not run when a constructor throws, so every failure after the drawing has
// been obtained must release it before throwing. The application comes last and no step follows
// it, so it needs no such cleanup.
MvComConnector::MvComConnector() {
  CLSID drawingClass{};
  if (FAILED(CLSIDFromProgID(L"CorvComSrv.Drawing", &drawingClass))) {
    throw "Could not find CorvComSrv.Drawing installed";
  }
  IUnknown* running = nullptr;
  if (GetActiveObject(drawingClass, nullptr, &running) != S_OK) {
    throw "Could not get running instance of CorvComSrv.Drawing";
  }
  HRESULT hr = running->QueryInterface(CORVCOMSRVLIB::IID_IDrawing, reinterpret_cast<void**>(&drawing));
  // Released before the result is tested, so that both outcomes drop this reference. The interface
  // obtained from the query carries a reference of its own.
  running->Release();
  // Any code but S_OK counts as failure here, even another success code that did hand over an
  // interface; ReleaseDrawing covers that case and does nothing for a null pointer.
  if (hr != S_OK) {
    ReleaseDrawing();
    throw "Could not find CORVCOMSRVLIB::IID_IDrawing";
  }

  CLSID applicationClass{};
  if (FAILED(CLSIDFromProgID(L"CorvComSrv.Corvina", &applicationClass))) {
    ReleaseDrawing();
    throw "Could not find CorvComSrv.Corvina installed";
  }
  running = nullptr;
  if (GetActiveObject(applicationClass, nullptr, &running) != S_OK) {
    ReleaseDrawing();
    throw "Could not get running instance of CorvComSrv.Corvina";
  }
  hr = running->QueryInterface(CORVCOMSRVLIB::IID_ICorvina200605,
                               reinterpret_cast<void**>(&application));
  running->Release();
  if (FAILED(hr)) {
    application = nullptr;
    ReleaseDrawing();
    throw "Could not find CORVCOMSRVLIB::IID_ICorvina200605 ";
  }
}

MvComConnector::~MvComConnector() {
  ReleaseDrawing();
  if (application) application->Release();
  application = nullptr;
}

void MvComConnector::ReleaseDrawing() {
  if (drawing) drawing->Release();
  // Set to null so that a further call releases nothing twice.
  drawing = nullptr;
}

int MvComConnector::GetNumber() const {
  if (!application) return 0;
  int number = 0;
  return SUCCEEDED(application->GetNumber(&number)) ? number : 0;
}

void MvComConnector::GetText(std::string& out) const {
  out.clear();
  if (!application) return;
  // Starts as null, so a server that succeeds without setting a text yields an empty string, and
  // freeing it does no harm.
  BSTR text = nullptr;
  if (FAILED(application->GetText(&text))) return;
  out = BstrToText(text);
  SysFreeString(text);
}

int MvComConnector::CallWithTextResult(const char* a, const char* b, std::string& out) const {
  if (!application) return kNoApplication;
  const BstrArguments arguments(a, b);
  BSTR text = nullptr;
  int result = 0;
  if (FAILED(application->CallWithTextResult(arguments.a(), arguments.b(), &text, &result))) {
    return kCallFailed;
  }
  // The text is copied out before its BSTR is freed; the caller of the server owns that BSTR.
  out = BstrToText(text);
  SysFreeString(text);
  return result;
}

int MvComConnector::CallWithValue(const char* a, const char* b, std::int64_t first) const {
  if (!application) return kNoApplication;
  const BstrArguments arguments(a, b);
  int result = 0;
  if (FAILED(application->CallWithValue(arguments.a(), arguments.b(), first, &result))) {
    return kCallFailed;
  }
  return result;
}

int MvComConnector::CallWithThreeValues(const char* a, const char* b, std::int64_t first,
                                        std::int64_t second, std::int64_t third) const {
  if (!application) return kNoApplication;
  const BstrArguments arguments(a, b);
  int result = 0;
  if (FAILED(application->CallWithThreeValues(arguments.a(), arguments.b(), first, second, third,
                                              &result))) {
    return kCallFailed;
  }
  return result;
}

// The new connector is complete before the assignment releases the old one, so for a moment both
// hold their interfaces. A throw comes before the assignment and leaves the old one in place.
void CreateComConnector(MvComConnectorOwner& owner) { owner = std::make_unique<MvComConnector>(); }

void ResetComConnector(MvComConnectorOwner& owner) { owner.reset(); }

int GetConnectorNumber(const MvComConnectorOwner& owner) { return owner ? owner->GetNumber() : 0; }

void GetConnectorText(const MvComConnectorOwner& owner, std::string& out) {
  if (!owner) {
    out.clear();
    return;
  }
  owner->GetText(out);
}

int CallWithTextResult(const MvComConnectorOwner& owner, const char* a, const char* b, std::string& out) {
  // Without a connector `out` keeps its content, unlike in GetConnectorText, which clears it; the
  // result has to be checked before the text is used.
  return owner ? owner->CallWithTextResult(a, b, out) : kNoApplication;
}

int CallWithValue(const MvComConnectorOwner& owner, const char* a, const char* b, std::int64_t first) {
  return owner ? owner->CallWithValue(a, b, first) : kNoApplication;
}

int CallWithThreeValues(const MvComConnectorOwner& owner, const char* a, const char* b,
                        std::int64_t first, std::int64_t second, std::int64_t third) {
  return owner ? owner->CallWithThreeValues(a, b, first, second, third) : kNoApplication;
}
