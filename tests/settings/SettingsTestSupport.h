// Helpers of the settings tests: environment variables set for one test, and runs of
// this test program's own disabled tests in a fresh process (for state that a process
// reads once, such as the country code and the user's units).
#pragma once

#include <optional>
#include <string>

#include "support/TestSupport.h"

namespace aerodux::test {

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
// that inherits the environment; true when it ran and passed.
bool RunChildTest(const std::string& fullName, std::string* output);

// The variable the parent uses to hand its registry folder to a child (whose own main()
// starts with a fresh one).
inline constexpr char kParentHomeVariable[] = "AERODUX_PARENT_CADHOST_HOME";

}  // namespace aerodux::test
