/*
 * Checks the conversion between program text and BSTR in both directions, including null, empty,
 * accented and unmappable text, freeing each BSTR it gets.
 */
#include <gtest/gtest.h>

#include <string>

#include "api/tools/BstrText.h"

namespace {

TEST(BstrText, ATextBecomesABstrOfItsCharacters) {
  BSTR text = TextToBstr("abc");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(SysStringLen(text), 3u);
  EXPECT_EQ(std::wstring(text), L"abc");
  EXPECT_EQ(text[3], L'\0');
  SysFreeString(text);

  BSTR accented = TextToBstr("\x80 \xe9");
  // In the Windows code page the byte 0x80 is the euro sign, so its code changes on the way.
  EXPECT_EQ(std::wstring(accented, SysStringLen(accented)), L"\u20ac \u00e9");
  SysFreeString(accented);

  BSTR empty = TextToBstr("");
  ASSERT_NE(empty, nullptr) << "an empty text is an empty BSTR, not a null one";
  EXPECT_EQ(SysStringLen(empty), 0u);
  SysFreeString(empty);
  EXPECT_EQ(TextToBstr(nullptr), nullptr);
}

TEST(BstrText, ABstrBecomesItsTextUpToTheFirstZero) {
  EXPECT_EQ(BstrToText(nullptr), "");
  const wchar_t withZero[] = L"ab\0cd";
  // Allocated by length, so all five characters go in, the zero included.
  BSTR text = SysAllocStringLen(withZero, 5);
  EXPECT_EQ(BstrToText(text), "ab");
  SysFreeString(text);
  BSTR foreign = SysAllocString(L"\u20ac\u4e2d");
  EXPECT_EQ(BstrToText(foreign), "\x80?") << "what the code page lacks is '?'";
  SysFreeString(foreign);
}

}  // namespace
