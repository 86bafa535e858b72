// main() of every test program: each run gets its own registry folder (CADHOST_HOME),
// so no test sees the user's settings or another run's. Every program carries the
// module's load-time objects, its seams installed as the host has them once it has loaded
// the module, whichever folders its tests use; a test of a seam's default takes the seam
// out for its own span. The host's objects are checked to be opened and closed on this
// thread only, here and in every cadhost the tests start.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "arx/AcDbMainThread.h"
#include "module/MvLoadTimeObjects.h"
#include "support/TestSupport.h"

int main(int argc, char** argv) {
  if (!MvSeamsInstalled()) {
    std::fprintf(stderr, "the module's load did not install its seams\n");
    return 1;
  }
  static aerodux::test::TempDir home("cadhost-home");
  setenv("CADHOST_HOME", home.path().c_str(), 1);
  acdbCheckMainThread(true);
  setenv("CADHOST_CHECK_THREADS", "1", 1);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
