/*
 * Changes an environment variable for the lifetime of an object, and runs one of this program's
 * own disabled tests in a child process.
 */
#include "settings/SettingsTestSupport.h"

#include <cstdlib>
#include <filesystem>

namespace aerodux::test {

ScopedEnv::ScopedEnv(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
  if (const char* old = std::getenv(name_.c_str())) old_ = old;
  if (value) {
    setenv(name_.c_str(), value->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

ScopedEnv::~ScopedEnv() {
  if (old_) {
    setenv(name_.c_str(), old_->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

bool RunChildTest(const std::string& fullName, std::string* output) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const ProcessResult result =
      RunProcess(self, {"--gtest_also_run_disabled_tests", "--gtest_filter=" + fullName});
  if (output != nullptr) *output = result.output;
  // A filter that matches no test also ends with exit code 0, so the summary must confirm that one
  // test passed.
  return result.exitCode == 0 && result.output.find("[  PASSED  ] 1 test") != std::string::npos;
}

}  // namespace aerodux::test
