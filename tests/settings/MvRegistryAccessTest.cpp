/*
 * Checks the reading, writing and deleting of registry texts under the user, machine and classes
 * roots. Two helpers go to the registry API directly: SetRaw stores bytes that the tested writer
 * would not produce, and StoredSize shows how many bytes a write left. A failed read gives an
 * empty text, and a failed write gives -1.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "settings/MvRegistryAccess.h"
#include "support/TestSupport.h"
#include "win/WinRegistry.h"

namespace {

constexpr char kKey[] = "Software\\Mervik\\RegistryAccessTest";

// Stores the bytes as they are, adding no NUL. A failed ASSERT ends this helper but not the
// calling test.
void SetRaw(HKEY root, const char* key, const char* name, DWORD type, const std::string& bytes) {
  HKEY handle = nullptr;
  ASSERT_EQ(RegCreateKeyExA(root, key, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &handle, nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(handle, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                           static_cast<DWORD>(bytes.size())),
            ERROR_SUCCESS);
  RegCloseKey(handle);
}

// Answers 0 when the key cannot be opened.
DWORD StoredSize(HKEY root, const char* key, const char* name) {
  HKEY handle = nullptr;
  if (RegOpenKeyExA(root, key, 0, KEY_READ, &handle) != ERROR_SUCCESS) return 0;
  DWORD size = 0;
  RegQueryValueExA(handle, name, nullptr, nullptr, nullptr, &size);
  RegCloseKey(handle);
  return size;
}

struct ReadCase {
  const char* label;
  DWORD type;
  std::string bytes;
  std::string expected;
};

TEST(MvRegistryAccess, ReadsTextUpToTheFirstNulWithinTheBuffer) {
  // The limit is 128 bytes: 127 characters and their NUL just fit, while 129 bytes give an empty
  // text, not a shortened one. A full 128 bytes without a NUL lose their last character to the
  // terminator. The type is not checked, so the DWORD's bytes 41 42 00 00 read as "AB".
  const ReadCase cases[] = {
      {"127 characters and the NUL", REG_SZ, std::string(127, 'a') + '\0', std::string(127, 'a')},
      {"200 bytes", REG_SZ, std::string(199, 'b') + '\0', ""},
      {"129 bytes", REG_SZ, std::string(128, 'b') + '\0', ""},
      {"128 bytes without a NUL", REG_SZ, std::string(128, 'c'), std::string(127, 'c')},
      {"stored without a NUL", REG_SZ, "abc", "abc"},
      {"a DWORD", REG_DWORD, std::string("\x41\x42\0\0", 4), "AB"},
      {"text after a NUL", REG_SZ, std::string("ab\0cd\0", 6), "ab"},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.label);
    SetRaw(HKEY_CURRENT_USER, kKey, "value", c.type, c.bytes);
    EXPECT_EQ(ReadRegistryStringCU(kKey, "value"), c.expected);
  }
  EXPECT_EQ(ReadRegistryStringCU(kKey, "missing"), "");
  EXPECT_EQ(ReadRegistryStringCU("Software\\NoSuchKey", "value"), "");
}

TEST(MvRegistryAccess, WritesTheTextWithItsNul) {
  EXPECT_EQ(WriteRegistryStringCU(kKey, "flow", "l/s"), 1);
  // Three characters and the NUL make four bytes.
  EXPECT_EQ(StoredSize(HKEY_CURRENT_USER, kKey, "flow"), 4u);
  EXPECT_EQ(ReadRegistryStringCU(kKey, "flow"), "l/s");
  // An empty value name addresses the default value of the key.
  EXPECT_EQ(WriteRegistryStringCR("AeroduxTest\\Shell", "", "open"), 1);
  EXPECT_EQ(ReadRegistryStringCR("AeroduxTest\\Shell", ""), "open");
}

TEST(MvRegistryAccess, MachineValuesKeepTheirView) {
  const char key[] = "Software\\Mervik\\ViewTest";
  EXPECT_EQ(WriteRegistryStringLM(key, "version", "1.2", false), 1);
  EXPECT_EQ(ReadRegistryStringLM(key, "version", false), "1.2");
  // The last argument selects the registry view, and what is written in one view is not visible in
  // the other.
  EXPECT_EQ(ReadRegistryStringLM(key, "version", true), "");
  EXPECT_TRUE(RegistryKeyExistsLM(key, false));
  EXPECT_FALSE(RegistryKeyExistsLM(key, true));
  EXPECT_EQ(WriteRegistryStringLM(key, "version", "2.0", true), 1);
  // Deletes the key in the view selected by true; the other view keeps its own.
  EXPECT_EQ(DeleteRegistryKeyLM(key), 0);
  EXPECT_FALSE(RegistryKeyExistsLM(key, true));
  EXPECT_TRUE(RegistryKeyExistsLM(key, false));
}

TEST(MvRegistryAccess, DeletesKeysAndRootValues) {
  ASSERT_EQ(WriteRegistryStringCU("Software\\Mervik\\DeleteTest", "a", "1"), 1);
  EXPECT_EQ(DeleteRegistryKeyCU("Software\\Mervik\\DeleteTest"), 0);
  // The key is already gone, so the second call must report an error code.
  EXPECT_NE(DeleteRegistryKeyCU("Software\\Mervik\\DeleteTest"), 0);
  // An empty key path writes directly under the root, where DeleteRegistryValueCU looks for its
  // value.
  ASSERT_EQ(WriteRegistryStringCU("", "rootValue", "x"), 1);
  EXPECT_EQ(DeleteRegistryValueCU("rootValue"), 0);
  EXPECT_EQ(ReadRegistryStringCU("", "rootValue"), "");
}

TEST(MvRegistryAccess, FailedWriteAnswersMinusOne) {
  // A store that does not parse can be neither read nor written.
  aerodux::test::TempDir home("registry-broken");
  std::filesystem::create_directories(home.path() / "registry");
  aerodux::test::WriteFileBytes(home.path() / "registry" / "HKEY_CURRENT_USER.reg", "not a registry\n");
  const std::string oldHome = std::getenv("CADHOST_HOME");
  setenv("CADHOST_HOME", home.path().c_str(), 1);
  EXPECT_EQ(WriteRegistryStringCU(kKey, "flow", "l/s"), -1);
  EXPECT_EQ(ReadRegistryStringCU(kKey, "flow"), "");
  // Restored before the last check, so that its failure comes from the empty part in the key path
  // and not from the broken store.
  setenv("CADHOST_HOME", oldHome.c_str(), 1);
  EXPECT_EQ(WriteRegistryStringCU("Software\\\\Empty", "flow", "l/s"), -1);
}

}  // namespace
