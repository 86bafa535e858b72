/*
 * Checks a registry kept in text files below the folder named by CADHOST_HOME. The fixture gives
 * each test an empty home, and its Write and Read helpers go through the public calls, opening and
 * closing the key each time. Some tests bypass the calls and work on the store files directly, to
 * fix their format and the treatment of damaged ones. The last two work as a pair: one starts this
 * program again to run the other, with the store files as the shared state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "support/TestSupport.h"
#include "win/RegistryStore.h"
#include "win/WinRegistry.h"

using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

namespace {

// Points CADHOST_HOME at a fresh folder for one test and back afterwards.
class RegistryTest : public ::testing::Test {
 protected:
  // The old value is copied into a string because setenv may invalidate the pointer that getenv
  // returned.
  void SetUp() override {
    const char* old = std::getenv("CADHOST_HOME");
    oldHome_ = old != nullptr ? old : "";
    setenv("CADHOST_HOME", home_.path().c_str(), 1);
  }
  // This runs before the home_ member is destroyed, so the variable stops naming the folder before
  // the folder goes away.
  void TearDown() override { setenv("CADHOST_HOME", oldHome_.c_str(), 1); }

  // Creates the key with any missing parents and stores one string value, returning the first
  // failure. The data is stored with exactly the length given, so a terminator must be part of it:
  // callers write std::string("l/s\0", 4), since without the count the string would end at the
  // zero. The view flag is merged into the access mask.
  static LSTATUS Write(HKEY root, const char* key, const char* name, const std::string& data, REGSAM view = 0) {
    HKEY h = nullptr;
    LSTATUS rc = RegCreateKeyExA(root, key, 0, const_cast<LPSTR>("REG_SZ"), REG_OPTION_NON_VOLATILE,
                                 KEY_ALL_ACCESS | view, nullptr, &h, nullptr);
    if (rc != ERROR_SUCCESS) return rc;
    // The result is kept and returned after the close, so the handle is released when the write
    // fails too.
    rc = RegSetValueExA(h, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.data()), static_cast<DWORD>(data.size()));
    RegCloseKey(h);
    return rc;
  }

  // Reads a value as the module does: into 128 bytes, empty on any failure.
  static std::string Read(HKEY root, const char* key, const char* name, REGSAM view = 0) {
    HKEY h = nullptr;
    if (RegOpenKeyExA(root, key, 0, KEY_READ | view, &h) != ERROR_SUCCESS) return "";
    char buffer[128] = {};
    // The size is the room available going in and the number of stored bytes coming out.
    DWORD size = sizeof buffer;
    const LSTATUS rc = RegQueryValueExA(h, name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(h);
    // The stored text may lack a terminator, so the scan is bounded by the returned size. An empty
    // result can mean a failure, a missing value or an empty one.
    return rc == ERROR_SUCCESS ? std::string(buffer, strnlen(buffer, size)) : "";
  }

  // The test framework builds a new fixture object for each test, so no values carry over from one
  // test to the next.
  TempDir home_{"registry-home"};
  std::string oldHome_;
};

}  // namespace

TEST_F(RegistryTest, WrittenValueReadsBackWithItsStoredByteLength) {
  ASSERT_EQ(Write(HKEY_CURRENT_USER, "Software\\Mervik\\Units", "flow", std::string("l/s\0", 4)), ERROR_SUCCESS);
  HKEY h = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Mervik\\Units", 0, KEY_READ, &h), ERROR_SUCCESS);
  DWORD type = 0, size = 0;
  // Without a data buffer the call still reports the type and the size. The 4 bytes are "l/s" and
  // its terminator.
  ASSERT_EQ(RegQueryValueExA(h, "flow", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(size, 4u);
  RegCloseKey(h);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, "Software\\Mervik\\Units", "flow"), "l/s");
}

TEST_F(RegistryTest, KeyAndValueNamesIgnoreCase) {
  ASSERT_EQ(Write(HKEY_CURRENT_USER, "Software\\Mervik\\Aerodux", "Preview2D", std::string("OFF\0", 4)), ERROR_SUCCESS);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, "SOFTWARE\\mervik\\AERODUX", "preview2d"), "OFF");
  // Writing under another spelling changes the same value.
  ASSERT_EQ(Write(HKEY_CURRENT_USER, "software\\MERVIK\\aerodux", "PREVIEW2D", std::string("ON\0", 3)), ERROR_SUCCESS);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, "Software\\Mervik\\Aerodux", "Preview2D"), "ON");
  DWORD disposition = 0;
  HKEY h = nullptr;
  // Creating a key that exists under another spelling opens it, and the disposition tells the two
  // cases apart.
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Mervik", 0, nullptr, 0, KEY_READ, nullptr, &h, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  RegCloseKey(h);
}

// A value that does not fit is not cut short: the call reports the size needed and writes no data
// at all.
TEST_F(RegistryTest, TooLongValueIsMoreDataAndNothingIsWrittenPastTheBuffer) {
  const std::string longText(199, 'x');
  ASSERT_EQ(Write(HKEY_CURRENT_USER, "Software\\Mervik\\Units", "measure", longText + '\0'), ERROR_SUCCESS);
  HKEY h = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Mervik\\Units", 0, KEY_READ, &h), ERROR_SUCCESS);
  // The 16 bytes beyond the stated size act as a guard, and the fill pattern shows any byte that
  // was touched.
  unsigned char buffer[128 + 16];
  std::memset(buffer, 0xCD, sizeof buffer);
  DWORD size = 128;
  EXPECT_EQ(RegQueryValueExA(h, "measure", nullptr, nullptr, buffer, &size), ERROR_MORE_DATA);
  // 199 characters and the terminator make 200 bytes.
  EXPECT_EQ(size, 200u);
  for (unsigned char b : buffer) ASSERT_EQ(b, 0xCD);
  RegCloseKey(h);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, "Software\\Mervik\\Units", "measure"), "");
  // Exactly 127 characters and the terminator fit.
  ASSERT_EQ(Write(HKEY_CURRENT_USER, "Software\\Mervik\\Units", "measure", std::string(127, 'y') + '\0'), ERROR_SUCCESS);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, "Software\\Mervik\\Units", "measure"), std::string(127, 'y'));
}

// One value is written in the 32-bit view of the local machine root, and the same path is then
// read through the other view and the other roots, each of which must find nothing.
TEST_F(RegistryTest, LocalMachineViewsAreSeparateAndOtherRootsToo) {
  const char* key = "Software\\Mervik\\AeroduxEnabler\\6.0";
  ASSERT_EQ(Write(HKEY_LOCAL_MACHINE, key, "startLog", std::string("YES\0", 4), KEY_WOW64_32KEY), ERROR_SUCCESS);
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, key, "startLog", KEY_WOW64_32KEY), "YES");
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, key, "startLog", KEY_WOW64_64KEY), "");
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, key, "startLog"), "") << "the default view of a 64-bit process is the 64-bit one";
  EXPECT_EQ(Read(HKEY_CURRENT_USER, key, "startLog"), "");
  EXPECT_EQ(Read(HKEY_CLASSES_ROOT, key, "startLog"), "");
  // A key opened in the 32-bit view keeps it for the keys below.
  HKEY parent = nullptr, child = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Mervik", 0, KEY_READ | KEY_WOW64_32KEY, &parent), ERROR_SUCCESS);
  // No view flag is passed here, and the key exists in the 32-bit view alone, so the open depends
  // on what the parent handle remembers.
  EXPECT_EQ(RegOpenKeyExA(parent, "AeroduxEnabler\\6.0", 0, KEY_READ, &child), ERROR_SUCCESS);
  RegCloseKey(child);
  RegCloseKey(parent);
}

TEST_F(RegistryTest, FailuresAreReported) {
  HKEY h = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Nothing", 0, KEY_READ, &h), ERROR_FILE_NOT_FOUND);
  // Two separators in a row leave an empty key name between them, which is a malformed path rather
  // than a missing key.
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\\\Mervik", 0, KEY_READ, &h), ERROR_BAD_PATHNAME);
  // The address of a local variable is neither a predefined root nor an open key, so it is refused
  // as a handle.
  EXPECT_EQ(RegOpenKeyExA(reinterpret_cast<HKEY>(&h), "Software", 0, KEY_READ, &h), ERROR_INVALID_HANDLE);
  ASSERT_EQ(Write(HKEY_CURRENT_USER, "Software\\Mervik\\Units", "flow", std::string("l/s\0", 4)), ERROR_SUCCESS);
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Mervik\\Units", 0, KEY_READ, &h), ERROR_SUCCESS);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExA(h, "pressure", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegSetValueExA(h, "flow", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2), ERROR_ACCESS_DENIED)
      << "a key opened for reading takes no writes";
  EXPECT_EQ(RegCloseKey(h), ERROR_SUCCESS);
  // The variable still holds the old handle value after the close, and using it again is an error.
  EXPECT_EQ(RegCloseKey(h), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, DeletingKeysAndValues) {
  ASSERT_EQ(Write(HKEY_CURRENT_USER, "Software\\Mervik\\Units", "flow", std::string("l/s\0", 4)), ERROR_SUCCESS);
  // This key starts with the same text as "Software\Mervik" but is its sibling. Deleting it must
  // not take the Units key along, which the delete after it confirms by succeeding.
  ASSERT_EQ(Write(HKEY_CURRENT_USER, "Software\\Mervik Other", "x", std::string("1\0", 2)), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Mervik"), ERROR_ACCESS_DENIED) << "it has a sub-key";
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Mervik Other"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "software\\mervik\\units"), ERROR_SUCCESS);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, "Software\\Mervik\\Units", "flow"), "");
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Mervik\\Units"), ERROR_FILE_NOT_FOUND);
  // An empty path means the root itself, so the value can be deleted below through the predefined
  // handle without opening a key.
  ASSERT_EQ(Write(HKEY_CURRENT_USER, "", "rootValue", std::string("v\0", 2)), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValueA(HKEY_CURRENT_USER, "ROOTVALUE"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValueA(HKEY_CURRENT_USER, "rootValue"), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, StoreFileHasTheDocumentedForm) {
  ASSERT_EQ(Write(HKEY_CURRENT_USER, "Software\\M\xE5 x", "a%b", std::string("l/s\0", 4)), ERROR_SUCCESS);
  const std::string text = ReadFileBytes(home_.path() / "registry" / "HKEY_CURRENT_USER.reg");
  // Fields are separated by tabs. A K line holds the path and the class, which is empty for the
  // parent made along the way, and the V lines after it hold name, type and data in hexadecimal:
  // 6c 2f 73 00 is "l/s" with its terminator. A percent sign in a name is written as %25, and the
  // byte E5 as %E5.
  EXPECT_EQ(text,
            "cadhost registry 1\n"
            "K\tSoftware\t\n"
            "K\tSoftware\\M%E5 x\tREG_SZ\n"
            "V\ta%25b\t1\t6c2f7300\n");
}

TEST_F(RegistryTest, HandWrittenStoreIsReadAndABrokenOneIsNotOverwritten) {
  std::filesystem::create_directories(home_.path() / "registry");
  // The file name carries the view, so the 32-bit local machine root has a store of its own. The
  // key is listed without lines for its parents and must still be found.
  WriteFileBytes(home_.path() / "registry" / "HKEY_LOCAL_MACHINE-32.reg",
                 "cadhost registry 1\n"
                 "K\tSoftware\\Mervik\\AeroduxEnabler\\6.0\\InstallationData\\Addons\\Dantherm\t\n"
                 "V\tversion\t1\t322e3100\n"
                 "V\tcount\t4\t07000000\n");
  const char* key = "Software\\Mervik\\AeroduxEnabler\\6.0\\InstallationData\\Addons\\Dantherm";
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, key, "version", KEY_WOW64_32KEY), "2.1");
  // The number 7 is stored low byte first as 07 00 00 00, and Read stops at the first zero byte,
  // leaving one character.
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, key, "count", KEY_WOW64_32KEY), "\x07");

  const std::string broken = "cadhost registry 1\nK\tSoftware\nnonsense\n";
  WriteFileBytes(home_.path() / "registry" / "HKEY_CURRENT_USER.reg", broken);
  // The write is refused because saving would replace content that could not be read. The file
  // must keep its exact bytes.
  EXPECT_EQ(Write(HKEY_CURRENT_USER, "Software", "x", "1"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(ReadFileBytes(home_.path() / "registry" / "HKEY_CURRENT_USER.reg"), broken);
}

TEST_F(RegistryTest, UnwritableStoreFailsTheWrite) {
  // With a plain file at this path, the store folder cannot be created.
  WriteFileBytes(home_.path() / "registry", "a file where the folder should be");
  EXPECT_EQ(Write(HKEY_CURRENT_USER, "Software\\Mervik\\Units", "flow", "l/s"), ERROR_ACCESS_DENIED);
}

// The second half of the next test, run in a child process.
TEST_F(RegistryTest, ChildProcessReadsValue) {
  // The parent's folder comes in a separate variable because SetUp has already pointed
  // CADHOST_HOME at a new empty one.
  const char* home = std::getenv("REGISTRY_CHILD_HOME");
  if (home == nullptr) GTEST_SKIP() << "runs only as the child of ValueIsSeenByASecondProcess";
  setenv("CADHOST_HOME", home, 1);
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, "Software\\Mervik\\AeroduxEnabler\\6.0", "startLog", KEY_WOW64_32KEY), "YES");
  // The new value is left for the parent, which reads it after this process has ended.
  EXPECT_EQ(Write(HKEY_CURRENT_USER, "Software\\Mervik\\Units", "flow", std::string("m3/h\0", 5)), ERROR_SUCCESS);
}

TEST_F(RegistryTest, ValueIsSeenByASecondProcess) {
  ASSERT_EQ(Write(HKEY_LOCAL_MACHINE, "Software\\Mervik\\AeroduxEnabler\\6.0", "startLog", std::string("YES\0", 4),
                  KEY_WOW64_32KEY),
            ERROR_SUCCESS);
  ASSERT_EQ(Write(HKEY_CURRENT_USER, "Software\\Mervik\\Units", "flow", std::string("l/s\0", 4)), ERROR_SUCCESS);
  // Reading here makes sure this process has loaded the store before the child changes it.
  EXPECT_EQ(Read(HKEY_CURRENT_USER, "Software\\Mervik\\Units", "flow"), "l/s");
  setenv("REGISTRY_CHILD_HOME", home_.path().c_str(), 1);
  const auto child = RunProcess("/proc/self/exe", {"--gtest_filter=RegistryTest.ChildProcessReadsValue"});
  // Removed again so that the child test skips itself if it runs later in this process.
  unsetenv("REGISTRY_CHILD_HOME");
  EXPECT_EQ(child.exitCode, 0) << child.output;
  // The exit code is not enough, since a skipped test also ends with 0. The summary line shows
  // that one test really ran and passed.
  EXPECT_NE(child.output.find("[  PASSED  ] 1 test"), std::string::npos) << child.output;
  // And what the child wrote is seen here, though this process had the store cached.
  EXPECT_EQ(Read(HKEY_CURRENT_USER, "Software\\Mervik\\Units", "flow"), "m3/h");
}
