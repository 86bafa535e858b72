/*
 * Checks the memory layout of BSTR texts and what clearing a VARIANT frees, keeps or refuses. The
 * length prefix lets a text contain nulls, and the type tag decides whether VariantClear owns the
 * content. CountedObject stands in for a COM object so that the release can be seen in its count.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "win/WinBstr.h"
#include "win/WinComError.h"
#include "win/WinDispatch.h"
#include "win/WinVariant.h"

TEST(Bstr, HoldsItsByteLengthBeforeTheTextAndATerminatorAfterIt) {
  // The null in the middle shows that the length comes from the argument; a scan for a terminator
  // would stop at 1.
  const wchar_t source[] = {L'a', L'\0', L'b'};
  BSTR text = SysAllocStringLen(source, 3);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(SysStringLen(text), 3u);
  EXPECT_EQ(SysStringByteLen(text), 3 * sizeof(OLECHAR));
  UINT prefix = 0;
  // The prefix is a UINT directly in front of the address that the BSTR points to, and it counts
  // bytes, not characters.
  std::memcpy(&prefix, reinterpret_cast<const char*>(text) - sizeof(UINT), sizeof prefix);
  EXPECT_EQ(prefix, 3 * sizeof(OLECHAR));
  EXPECT_EQ(std::wstring(text, 3), std::wstring(source, 3));
  EXPECT_EQ(text[3], L'\0');
  SysFreeString(text);
}

TEST(Bstr, NullIsTheEmptyText) {
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  SysFreeString(nullptr);
  // With no source the requested length is still allocated, filled with nulls: two characters
  // here, not a null BSTR.
  BSTR zeroed = SysAllocStringLen(nullptr, 2);
  ASSERT_NE(zeroed, nullptr);
  EXPECT_EQ(SysStringLen(zeroed), 2u);
  EXPECT_EQ(zeroed[0], L'\0');
  SysFreeString(zeroed);
  BSTR copy = SysAllocString(L"Spaces");
  EXPECT_EQ(std::wstring(copy), L"Spaces");
  SysFreeString(copy);
}

namespace {

// Counts its references; never deleted, so the test can read the count at the end.
class CountedObject final : public IUnknown {
 public:
  HRESULT QueryInterface(REFIID, void** ppvObject) override {
    *ppvObject = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++references; }
  ULONG Release() override { return --references; }
  // Starts at one for the test's own reference, so the object never reaches zero while the variant
  // is at work.
  ULONG references = 1;
};

}  // namespace

TEST(Variant, ClearFreesWhatTheVariantOwnsAndLeavesItEmpty) {
  CountedObject object;
  VARIANT value;
  VariantInit(&value);
  EXPECT_EQ(value.vt, VT_EMPTY);
  value.vt = VT_UNKNOWN;
  value.punkVal = &object;
  // The variant needs a reference of its own: the count goes from 1 to 2 here, and VariantClear
  // brings it back to 1.
  object.AddRef();
  EXPECT_EQ(VariantClear(&value), S_OK);
  EXPECT_EQ(object.references, 1u);
  EXPECT_EQ(value.vt, VT_EMPTY);

  value.vt = VT_BSTR;
  value.bstrVal = SysAllocString(L"owned");
  EXPECT_EQ(VariantClear(&value), S_OK);
  EXPECT_EQ(value.vt, VT_EMPTY);
}

TEST(Variant, ClearLeavesWhatAReferencePointsAt) {
  BSTR text = SysAllocString(L"the caller's");
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_BSTR | VT_BYREF;
  value.pbstrVal = &text;
  // With VT_BYREF the variant only points at the caller's BSTR, so clearing resets the tag and the
  // text remains for the caller to free.
  EXPECT_EQ(VariantClear(&value), S_OK);
  EXPECT_EQ(value.vt, VT_EMPTY);
  EXPECT_EQ(std::wstring(text), L"the caller's");
  SysFreeString(text);
}

TEST(Variant, UnknownTypeTagIsRefusedAndKept) {
  VARIANT value;
  VariantInit(&value);
  value.vt = 0x0FF0;
  EXPECT_EQ(VariantClear(&value), DISP_E_BADVARTYPE);
  // A refused clear leaves the tag as it was, so the variant is not mistaken for an empty one.
  EXPECT_EQ(value.vt, 0x0FF0);
  value.vt = VT_I4 | 0x2000;  // VT_ARRAY, which this layer does not hold
  EXPECT_EQ(VariantClear(&value), DISP_E_BADVARTYPE);
}
