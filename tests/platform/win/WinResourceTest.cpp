// The string tables modules register and LoadStringW reads.
#include <gtest/gtest.h>

#include "win/WinResource.h"

TEST(WinResource, StringsAreReadPerModuleAndCutToTheBuffer) {
  int anchor = 0;
  HMODULE module = &anchor;
  RegisterModuleString(module, 7, L"Resolution");
  wchar_t buffer[5] = L"old";
  // A buffer of five holds four characters and the terminator, so "Resolution" is cut to "Reso"
  // and the returned length leaves the terminator out.
  EXPECT_EQ(LoadStringW(module, 7, buffer, 5), 4);
  EXPECT_STREQ(buffer, L"Reso");
  wchar_t whole[32];
  EXPECT_EQ(LoadStringW(module, 7, whole, 32), 10);
  EXPECT_STREQ(whole, L"Resolution");
  // An unknown id returns 0 and also empties the buffer, which still held "Resolution".
  EXPECT_EQ(LoadStringW(module, 8, whole, 32), 0);
  EXPECT_STREQ(whole, L"");
  EXPECT_EQ(LoadStringW(nullptr, 7, whole, 32), 0) << "another module's table";
  EXPECT_EQ(LoadStringW(module, 7, whole, 0), 0);
  UnregisterModuleStrings(module);
  EXPECT_EQ(LoadStringW(module, 7, whole, 32), 0);
}
