/*
 * Registers COM objects under a class, looks them up again and revokes them, checking both the
 * result codes and the reference counts. The fixture enters COM before each test and leaves it
 * afterwards, because the calls are refused on a thread outside COM. Objects live on the stack, so
 * a test that registers one revokes it before it goes out of scope.
 */
#include <gtest/gtest.h>

#include "win/WinComApartment.h"
#include "win/WinRunningObjectTable.h"

namespace {

// {3C7A1E52-9B04-4D6F-8E21-5A6B7C8D9E0F}
constexpr CLSID kClass{0x3C7A1E52, 0x9B04, 0x4D6F, {0x8E, 0x21, 0x5A, 0x6B, 0x7C, 0x8D, 0x9E, 0x0F}};
// {3C7A1E52-9B04-4D6F-8E21-5A6B7C8D9E10}
constexpr CLSID kOtherClass{0x3C7A1E52, 0x9B04, 0x4D6F, {0x8E, 0x21, 0x5A, 0x6B, 0x7C, 0x8D, 0x9E, 0x10}};

// An object that only counts its references.
class Counted : public IUnknown {
 public:
  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = riid == IID_IUnknown ? this : nullptr;
    if (!*ppv) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count; }
  // Only counts down and never deletes, because the tests create these objects on the stack.
  ULONG Release() override { return --count; }
  // Starts at one for the test's own reference, so a strong registration shows as 2 and a pointer
  // found on top of it as 3.
  ULONG count = 1;
};

class RunningObjectTable : public ::testing::Test {
 protected:
  // S_OK means this call initialised the thread; on a thread still inside COM the result would be
  // S_FALSE, so an unbalanced earlier test is noticed here.
  void SetUp() override { ASSERT_EQ(CoInitialize(nullptr), S_OK); }
  void TearDown() override { CoUninitialize(); }
};

TEST_F(RunningObjectTable, AStrongRegistrationHoldsTheObjectUntilRevoked) {
  Counted object;
  DWORD number = 0;
  ASSERT_EQ(RegisterActiveObject(&object, kClass, ACTIVEOBJECT_STRONG, &number), S_OK);
  EXPECT_NE(number, 0u);
  EXPECT_EQ(object.count, 2u);

  IUnknown* found = nullptr;
  ASSERT_EQ(GetActiveObject(kClass, nullptr, &found), S_OK);
  EXPECT_EQ(found, &object);
  EXPECT_EQ(object.count, 3u) << "the caller gets a reference of its own";
  found->Release();

  EXPECT_EQ(GetActiveObject(kOtherClass, nullptr, &found), MK_E_UNAVAILABLE);
  EXPECT_EQ(found, nullptr);

  EXPECT_EQ(RevokeActiveObject(number, nullptr), S_OK);
  EXPECT_EQ(object.count, 1u);
  EXPECT_EQ(GetActiveObject(kClass, nullptr, &found), MK_E_UNAVAILABLE);
  EXPECT_EQ(RevokeActiveObject(number, nullptr), E_INVALIDARG) << "revoked already";
}

TEST_F(RunningObjectTable, AWeakRegistrationOnlyPointsAtTheObject) {
  Counted object;
  DWORD number = 0;
  ASSERT_EQ(RegisterActiveObject(&object, kClass, ACTIVEOBJECT_WEAK, &number), S_OK);
  // The count stays at 1, so the table does not keep the object alive and the registration must be
  // revoked while the object exists.
  EXPECT_EQ(object.count, 1u);
  EXPECT_EQ(RevokeActiveObject(number, nullptr), S_OK);
  EXPECT_EQ(object.count, 1u);
}

TEST_F(RunningObjectTable, TheFirstObjectOfAClassStaysTheOneFound) {
  Counted first, second;
  DWORD one = 0, two = 0;
  ASSERT_EQ(RegisterActiveObject(&first, kClass, ACTIVEOBJECT_WEAK, &one), S_OK);
  // This is a success code: the second object is registered too and gets its own number, but
  // lookups reach it only after the first is revoked.
  EXPECT_EQ(RegisterActiveObject(&second, kClass, ACTIVEOBJECT_WEAK, &two),
            MK_S_MONIKERALREADYREGISTERED);
  EXPECT_NE(one, two);
  IUnknown* found = nullptr;
  ASSERT_EQ(GetActiveObject(kClass, nullptr, &found), S_OK);
  EXPECT_EQ(found, &first);
  found->Release();
  RevokeActiveObject(one, nullptr);
  ASSERT_EQ(GetActiveObject(kClass, nullptr, &found), S_OK);
  EXPECT_EQ(found, &second);
  found->Release();
  RevokeActiveObject(two, nullptr);
}

TEST_F(RunningObjectTable, RefusesBadArgumentsAndThreadsOutsideCom) {
  Counted object;
  // Starts nonzero so that the check after the failed call shows the number was cleared.
  DWORD number = 7;
  EXPECT_EQ(RegisterActiveObject(nullptr, kClass, ACTIVEOBJECT_STRONG, &number), E_INVALIDARG);
  EXPECT_EQ(number, 0u);
  EXPECT_EQ(RegisterActiveObject(&object, kClass, 2, &number), E_INVALIDARG);
  EXPECT_EQ(RegisterActiveObject(&object, kClass, ACTIVEOBJECT_STRONG, nullptr), E_INVALIDARG);
  EXPECT_EQ(GetActiveObject(kClass, nullptr, nullptr), E_INVALIDARG);
  EXPECT_EQ(object.count, 1u);

  // Leaves COM in mid-test; the CoInitialize at the end restores the balance for the
  // CoUninitialize in TearDown.
  CoUninitialize();
  IUnknown* found = &object;
  EXPECT_EQ(GetActiveObject(kClass, nullptr, &found), CO_E_NOTINITIALIZED);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(RegisterActiveObject(&object, kClass, ACTIVEOBJECT_STRONG, &number), CO_E_NOTINITIALIZED);
  EXPECT_EQ(RevokeActiveObject(1, nullptr), CO_E_NOTINITIALIZED);
  ASSERT_EQ(CoInitialize(nullptr), S_OK);
}

}  // namespace
