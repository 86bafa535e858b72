/*
 * Checks GUIDs in both directions between the structure and its braced text, and the creation of
 * new ones. The fixed sample uses distinct bytes, so a swapped byte or field would show in the
 * text or in the value read back.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "win/WinGuid.h"
#include "win/WinComError.h"

TEST(Guid, TextFormWritesFieldsMostSignificantFirst) {
  const GUID guid{0x01234567, 0x89AB, 0xCDEF, {0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10}};
  wchar_t text[39];
  // The text has 32 digits, 4 hyphens and 2 braces, which with the terminator makes 39. One
  // character less gives 0.
  ASSERT_EQ(StringFromGUID2(guid, text, 39), 39);
  EXPECT_EQ(std::wstring(text), L"{01234567-89AB-CDEF-FEDC-BA9876543210}");
  EXPECT_EQ(StringFromGUID2(guid, text, 38), 0);
}

TEST(Guid, NewGuidsAreDistinctAndWellFormed) {
  GUID a, b;
  ASSERT_EQ(CoCreateGuid(&a), S_OK);
  ASSERT_EQ(CoCreateGuid(&b), S_OK);
  EXPECT_NE(a, b);
  wchar_t text[39];
  ASSERT_EQ(StringFromGUID2(a, text, 39), 39);
  const std::wstring s(text);
  // The fixed 4 and the [89AB] digit are the version and variant marks of a random GUID.
  EXPECT_TRUE(std::regex_match(s, std::wregex(L"\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}"))) ;
  EXPECT_EQ(CoCreateGuid(nullptr), E_INVALIDARG);
}

TEST(Guid, TextFormReadsBackInEitherCase) {
  const GUID guid{0x01234567, 0x89AB, 0xCDEF, {0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10}};
  for (const wchar_t* text : {L"{01234567-89AB-CDEF-FEDC-BA9876543210}", L"{01234567-89ab-cdef-fedc-ba9876543210}"}) {
    GUID read{};
    ASSERT_EQ(CLSIDFromString(text, &read), S_OK) << text;
    EXPECT_EQ(read, guid);
  }
}

TEST(Guid, MalformedTextFormsAreRefused) {
  // In turn: empty, no braces, one digit short, a trailing character, a digit that is not
  // hexadecimal, and a wrong separator.
  for (const wchar_t* text : {L"", L"01234567-89AB-CDEF-FEDC-BA9876543210", L"{01234567-89AB-CDEF-FEDC-BA987654321}",
                              L"{01234567-89AB-CDEF-FEDC-BA9876543210}x", L"{0123456G-89AB-CDEF-FEDC-BA9876543210}",
                              L"{01234567+89AB-CDEF-FEDC-BA9876543210}"}) {
    GUID read{};
    EXPECT_EQ(CLSIDFromString(text, &read), CO_E_CLASSSTRING) << text;
  }
  GUID read{};
  EXPECT_EQ(CLSIDFromString(nullptr, &read), E_INVALIDARG);
}
