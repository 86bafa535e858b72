#include <gtest/gtest.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TestSupport.h"
#include "win/WinError.h"
#include "win/WinModule.h"

using aerodux::test::BinPath;

namespace {

std::string FileName(HMODULE module) {
  char buffer[MAX_PATH] = {};
  const DWORD n = GetModuleFileNameA(module, buffer, MAX_PATH);
  return std::string(buffer, n);
}

// A shared stand-in library, opened as the host opens a module.
class LoadedLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("CADHOST_INSTALL");
    handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
  }
  void TearDown() override {
    unsetenv("CADHOST_INSTALL");
    if (handle_ != nullptr) dlclose(handle_);
  }
  const std::string path_ = std::filesystem::weakly_canonical(BinPath("libplatform_arx.so")).string();
  void* handle_ = nullptr;
};

}  // namespace

TEST_F(LoadedLibrary, HandleFromDlopenAndAddressesInsideGiveTheLibraryFile) {
  EXPECT_EQ(FileName(handle_), path_);
  // The library's dynamic section is an address inside it.
  link_map* map = nullptr;
  ASSERT_EQ(dlinfo(handle_, RTLD_DI_LINKMAP, &map), 0);
  HMODULE base = nullptr;
  ASSERT_TRUE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCSTR>(map->l_ld), &base));
  EXPECT_EQ(FileName(base), path_);
}

TEST_F(LoadedLibrary, InstallFolderReplacesTheLibraryFolder) {
  setenv("CADHOST_INSTALL", "/opt/aerodux/install/", 1);
  EXPECT_EQ(FileName(handle_), "/opt/aerodux/install/libplatform_arx.so");
  // The null handle keeps the program's real name; code linked into the program (as the
  // module's code is in the tests) sees the installation folder too.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(FileName(nullptr), program.string());
  HMODULE self = nullptr;
  ASSERT_TRUE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCSTR>(&FileName), &self));
  EXPECT_EQ(FileName(self), "/opt/aerodux/install/" + program.filename().string());
  // The name follows the setting from one call to the next: another folder, then none.
  setenv("CADHOST_INSTALL", "/srv/other", 1);
  EXPECT_EQ(FileName(handle_), "/srv/other/libplatform_arx.so");
  unsetenv("CADHOST_INSTALL");
  EXPECT_EQ(FileName(handle_), path_);
}

TEST_F(LoadedLibrary, ShortBufferIsTruncatedAndTerminated) {
  char buffer[8];
  EXPECT_EQ(GetModuleFileNameA(handle_, buffer, sizeof buffer), sizeof buffer);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(std::string(buffer), path_.substr(0, 7));
  wchar_t wide[MAX_PATH];
  EXPECT_EQ(GetModuleFileNameW(handle_, wide, MAX_PATH), path_.size());
}

TEST(ModuleFileName, UnknownModuleAndAddress) {
  int local = 0;
  char buffer[MAX_PATH];
  EXPECT_EQ(GetModuleFileNameA(&local, buffer, MAX_PATH), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  HMODULE module = nullptr;
  EXPECT_FALSE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCSTR>(&local), &module));
}
