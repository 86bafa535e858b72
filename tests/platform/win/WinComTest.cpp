/*
 * Checks COM start-up per thread, the lookup of a class by its ProgID and the creation of objects
 * from an in-process server library. The fixture gives each test a registry under a temporary home
 * directory and enters COM, so tests register what they need without seeing each other's keys. The
 * usual path is to register the test server, create its object, call the exchange method through
 * IDispatch and compare the result with what the server recorded. Each CoInitialize that succeeds
 * needs its own CoUninitialize, and the fixture checks that the count ends at zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "support/ComfortProgram.h"
#include "support/TestSupport.h"
#include "win/COleObjectFactory.h"
#include "win/WinBstr.h"
#include "win/WinComApartment.h"
#include "win/WinComCreate.h"
#include "win/WinDispatch.h"
#include "win/WinProgId.h"
#include "win/WinRegistry.h"

using aerodux::test::RegisterComfortProgram;
using aerodux::test::ResetComfortProgram;
using aerodux::test::ScopedEnv;
using aerodux::test::TempDir;

TEST(ComApartment, InitialisationsAreCountedPerThread) {
  ASSERT_EQ(win::ComInitializationCount(), 0u);
  EXPECT_EQ(CoInitialize(nullptr), S_OK);
  EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
  // S_FALSE is a success and counts, whereas the refused change of mode does not, so three calls
  // leave a count of 2.
  EXPECT_EQ(win::ComInitializationCount(), 2u);
  // Starts at a value other than zero, so the zero checked below must have come from the other
  // thread.
  ULONG otherThread = 99;
  std::thread([&] { otherThread = win::ComInitializationCount(); }).join();
  EXPECT_EQ(otherThread, 0u);
  CoUninitialize();
  EXPECT_EQ(win::ComInitializationCount(), 1u);
  CoUninitialize();
  CoUninitialize();  // one too many: nothing happens
  EXPECT_EQ(win::ComInitializationCount(), 0u);
  // The threading mode is fixed only while the count is above zero, so the mode refused earlier is
  // accepted now.
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
  CoUninitialize();
  EXPECT_EQ(CoInitializeEx(nullptr, 0x8), E_INVALIDARG);
}

TEST(ComClassFactories, TheModuleRegistersNoneAndSucceeds) { EXPECT_EQ(COleObjectFactory::RegisterAll(), TRUE); }

namespace {

// A registry of its own and the thread in COM for each test.
class ComTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(CoInitialize(nullptr), S_OK); }
  void TearDown() override {
    CoUninitialize();
    // Catches a test that leaves COM and does not enter it again, or the reverse, before it can
    // disturb the next one.
    EXPECT_EQ(win::ComInitializationCount(), 0u);
  }

  static void SetText(const std::string& key, const std::string& text) {
    HKEY h = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr),
              ERROR_SUCCESS);
    // The null value name writes the default value of the key, which is where COM keeps class ids
    // and library paths.
    RegSetValueExA(h, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.data()), static_cast<DWORD>(text.size()));
    RegCloseKey(h);
  }

  // Declared before env_, which takes its path; members are destroyed in reverse order, so the
  // variable is restored before the directory goes.
  TempDir home_{"com-home"};
  ScopedEnv env_{"CADHOST_HOME", home_.path().string()};
};

// Calls the exchange method of the object with the path as a text by reference.
HRESULT CallExchange(IDispatch* object, const std::wstring& path, VARIANT& result, DISPID member = 202) {
  BSTR text = SysAllocString(path.c_str());
  VARIANTARG argument;
  VariantInit(&argument);
  argument.vt = VT_BSTR | VT_BYREF;
  argument.pbstrVal = &text;
  DISPPARAMS parameters;
  parameters.rgvarg = &argument;
  parameters.cArgs = 1;
  // The result is initialised without being cleared, so a caller that passes the same variant
  // again must clear it first.
  VariantInit(&result);
  const HRESULT hr =
      object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, &result, nullptr, nullptr);
  // The argument only refers to the text, so the BSTR still belongs to this function and is freed
  // after the call, whatever the outcome.
  SysFreeString(text);
  return hr;
}

}  // namespace

TEST_F(ComTest, ProgIdNamesTheClassRegisteredUnderIt) {
  RegisterComfortProgram();
  CLSID clsid{};
  ASSERT_EQ(CLSIDFromProgID(L"klimora.exchangetxt", &clsid), S_OK);
  EXPECT_EQ(clsid, comfort::kClassId);
  EXPECT_EQ(CLSIDFromProgID(L"Klimora.Other", &clsid), CO_E_CLASSSTRING);
  SetText("Broken.Name\\CLSID", "not a guid");
  // A key that exists but holds no GUID gives the same error as a name that is not registered.
  EXPECT_EQ(CLSIDFromProgID(L"Broken.Name", &clsid), CO_E_CLASSSTRING);
  // A ProgID is one key name; it cannot reach the class keys below CLSID.
  SetText("CLSID\\Inner\\CLSID", "{6B1D3C8E-5A2F-4E7B-9C41-2F8D0A7E5B13}");
  // The key written above holds a well-formed class id, so the refusal is due to the backslash in
  // the name and not to missing data.
  EXPECT_EQ(CLSIDFromProgID(L"CLSID\\Inner", &clsid), CO_E_CLASSSTRING);
  EXPECT_EQ(CLSIDFromProgID(L"", &clsid), E_INVALIDARG);
}

TEST_F(ComTest, InProcessServerMakesAnObjectThatAnswersItsMethod) {
  RegisterComfortProgram();
  comfort::State& server = ResetComfortProgram();
  server.script.answer = L"done";
  TempDir files{"com-files"};
  const std::string path = (files / "exchange.xml").string();
  aerodux::test::WriteFileBytes(path, "<Spaces/>");

  IDispatch* object = nullptr;
  ASSERT_EQ(CoCreateInstance(comfort::kClassId, nullptr, CLSCTX_ALL, IID_IDispatch, reinterpret_cast<void**>(&object)),
            S_OK);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(server.record.liveObjects, 1);
  IUnknown* unknown = nullptr;
  EXPECT_EQ(object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
  // QueryInterface added a reference; releasing it leaves the one that CoCreateInstance handed
  // out.
  EXPECT_EQ(unknown->Release(), 1u);
  // Starts as a non-null pointer, so the null checked below shows that a refused query clears its
  // output.
  void* none = &server;
  EXPECT_EQ(object->QueryInterface(IID_IClassFactory, &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);

  VARIANT result;
  // Widening the path byte by byte is right only for ASCII paths.
  ASSERT_EQ(CallExchange(object, std::wstring(path.begin(), path.end()), result), S_OK);
  ASSERT_EQ(result.vt, VT_BSTR);
  EXPECT_EQ(std::wstring(result.bstrVal), L"done");
  EXPECT_EQ(VariantClear(&result), S_OK);
  EXPECT_EQ(server.record.calls, 1);
  EXPECT_EQ(server.record.fileSeen, "<Spaces/>");
  // The variant was cleared above, so passing it again loses nothing; the call fails because 203
  // is not a member of the object.
  EXPECT_EQ(CallExchange(object, L"x", result, 203), DISP_E_MEMBERNOTFOUND);

  // Gives up the last reference, which the server's count of live objects confirms on the next
  // line.
  EXPECT_EQ(object->Release(), 0u);
  EXPECT_EQ(server.record.liveObjects, 0);
}

TEST_F(ComTest, CreationFailsWithTheReasonAndNoObject) {
  const CLSID unknownClass{0x11111111, 0x2222, 0x3333, {4, 4, 5, 5, 5, 5, 5, 5}};
  // Any non-null value will do: it is set again before several calls so that the null afterwards
  // proves that a failed creation clears the output.
  void* object = &object;
  EXPECT_EQ(CoCreateInstance(unknownClass, nullptr, CLSCTX_ALL, IID_IUnknown, &object), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(object, nullptr);

  RegisterComfortProgram("Klimora.ExchangeTxt", (home_ / "missing.so").string());
  object = &object;
  // The class is registered but its library file does not exist, which is reported differently
  // from an unknown class.
  EXPECT_EQ(CoCreateInstance(comfort::kClassId, nullptr, CLSCTX_ALL, IID_IUnknown, &object), CO_E_DLLNOTFOUND);
  EXPECT_EQ(object, nullptr);

  // A library that is no COM server (the C runtime's maths library, loaded already).
  RegisterComfortProgram("Klimora.ExchangeTxt", "libm.so.6");
  object = &object;
  EXPECT_EQ(CoCreateInstance(comfort::kClassId, nullptr, CLSCTX_ALL, IID_IUnknown, &object), CO_E_ERRORINDLL);
  EXPECT_EQ(object, nullptr);

  RegisterComfortProgram();
  // The class is registered as an in-process server only, so asking solely for a local server
  // finds no registration.
  EXPECT_EQ(CoCreateInstance(comfort::kClassId, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown, &object),
            REGDB_E_CLASSNOTREG);
  // The library answers only for its own class.
  SetText("CLSID\\{11111111-2222-3333-0404-050505050505}\\InprocServer32", aerodux::test::ComfortProgramLibrary());
  // The key above spells unknownClass as text, its last eight bytes being 0404 and 050505050505.
  // The library is found and loaded this time, so the refusal comes from its class factory lookup.
  EXPECT_EQ(CoCreateInstance(unknownClass, nullptr, CLSCTX_ALL, IID_IUnknown, &object), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(CoCreateInstance(comfort::kClassId, nullptr, CLSCTX_ALL, IID_IUnknown, nullptr), E_POINTER);

  CoUninitialize();
  // Outside COM the call fails although the class is still registered, and it clears the output
  // all the same. COM is entered again below for TearDown.
  object = &object;
  EXPECT_EQ(CoCreateInstance(comfort::kClassId, nullptr, CLSCTX_ALL, IID_IUnknown, &object), CO_E_NOTINITIALIZED);
  EXPECT_EQ(object, nullptr);
  ASSERT_EQ(CoInitialize(nullptr), S_OK);
}
