/*
 * Drives the Windows-style environment lookup and temporary-name calls through setenv and
 * unsetenv, so both tests work on the environment of the whole process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TestSupport.h"
#include "win/WinEnvironment.h"
#include "win/WinError.h"

using aerodux::test::TempDir;

TEST(Environment, ValueSizesAndMissingVariable) {
  setenv("AERODUX_TEST_VALUE", "E:\\Users\\x\\AppData\\Roaming", 1);
  char buffer[64];
  // On success the result is the length without the terminator: 2 for "E:", 6 for "\Users", 2 for
  // "\x", 8 for "\AppData" and 8 for "\Roaming" make 26.
  EXPECT_EQ(GetEnvironmentVariableA("AERODUX_TEST_VALUE", buffer, sizeof buffer), 26u);
  EXPECT_STREQ(buffer, "E:\\Users\\x\\AppData\\Roaming");
  char small[4] = "abc";
  // When the buffer is too small, the result is the size needed, 26 plus 1 for the terminator, and
  // the buffer keeps its old text.
  EXPECT_EQ(GetEnvironmentVariableA("AERODUX_TEST_VALUE", small, sizeof small), 27u);
  EXPECT_STREQ(small, "abc");
  setenv("AERODUX_TEST_VALUE", "\xC3\xA5", 1);  // UTF-8 in the environment, ANSI in the module
  EXPECT_EQ(GetEnvironmentVariableA("AERODUX_TEST_VALUE", buffer, sizeof buffer), 1u);
  EXPECT_STREQ(buffer, "\xE5");
  unsetenv("AERODUX_TEST_VALUE");
  EXPECT_EQ(GetEnvironmentVariableA("AERODUX_TEST_VALUE", buffer, sizeof buffer), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ENVVAR_NOT_FOUND));
}

TEST(TempName, InTheGivenFolderWithThePrefixOrElseInTmp) {
  TempDir dir, tmp;
  char* name = _tempnam((dir.path().string() + "\\").c_str(), "QPF");
  ASSERT_NE(name, nullptr);
  const std::string first(name);
  // The caller owns the returned name, so it is copied for the later comparison before it is
  // freed.
  std::free(name);
  EXPECT_EQ(first.rfind(dir.path().string() + "\\QPF", 0), 0u) << first;
  name = _tempnam(dir.path().string().c_str(), "QPF");
  EXPECT_NE(std::string(name), first);
  std::free(name);

  setenv("TMP", tmp.path().c_str(), 1);
  // This folder does not exist, so the name has to come from TMP instead.
  name = _tempnam((dir.path().string() + "\\missing").c_str(), "QPF");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(std::string(name).rfind(tmp.path().string() + "\\QPF", 0), 0u) << name;
  std::free(name);
  unsetenv("TMP");
}
