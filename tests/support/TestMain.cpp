// main() of every test program: each run gets its own registry folder (CADHOST_HOME),
// so no test sees the user's settings or another run's.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/TestSupport.h"

int main(int argc, char** argv) {
  static aerodux::test::TempDir home("cadhost-home");
  setenv("CADHOST_HOME", home.path().c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
