// Small helpers shared by the test programs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace aerodux::test {

// A fresh folder under the system's temporary folder, removed with everything in it
// when the object goes.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "aerodux-test");
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// What a finished child process left behind.
struct ProcessResult {
  int exitCode = -1;  // -1 when it did not exit normally
  std::string output; // standard output and standard error together
};

// Runs a program (no shell) with the given arguments and collects its output; in the
// working folder when one is given, else in this process's.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workingFolder = {});

// The full path of a file built into the build tree's bin folder.
std::string BinPath(const std::string& name);

// Sets (or, with nullopt, unsets) an environment variable and restores it at scope end.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, const std::optional<std::string>& value);
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  ~ScopedEnv();

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// Runs the one disabled test named "Suite.DISABLED_Name" of this program in a new process
// that inherits the environment (for state a process reads once, such as the country code
// and the user's units); true when it ran and passed.
bool RunChildTest(const std::string& fullName, std::string* output);

// Runs the disabled test "Suite.DISABLED_<country>" in a child process whose installation
// (a temporary folder with a database folder and an Application.txt holding the country
// code) is the module's while it runs; true when it passed. The country is read once per
// process, so a test of another country runs in a child. The child's installation is
// named by kParentInstallVariable.
bool RunInCountry(const std::string& suite, const std::string& country, std::string* output);

// The variable that hands a child started by RunInCountry its installation folder.
inline constexpr char kParentInstallVariable[] = "AERODUX_PARENT_INSTALL";

// The variable a parent uses to hand its registry folder to a child (whose own main()
// starts with a fresh one).
inline constexpr char kParentHomeVariable[] = "AERODUX_PARENT_CADHOST_HOME";

// Whole contents of a file as bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace aerodux::test
