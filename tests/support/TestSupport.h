// Small helpers shared by the test programs.
#pragma once

#include <filesystem>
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

// Runs a program (no shell) with the given arguments and collects its output.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args);

// The full path of a file built into the build tree's bin folder.
std::string BinPath(const std::string& name);

// Whole contents of a file as bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace aerodux::test
