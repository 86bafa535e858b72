#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>

#include "support/TestSupport.h"

namespace {

// The module is loaded in a child process, so its global objects never meet this test
// program's own copies of them.
TEST(RoundExport, ModuleExportsItsOwnRound) {
  EXPECT_EXIT(
      {
        void* module = dlopen(aerodux::test::BinPath("libMvAcAeroduxEnabler.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
          std::fprintf(stderr, "no module: %s\n", dlerror());
          _exit(1);
        }
        auto exported = reinterpret_cast<double (*)(double)>(dlsym(module, "round"));
        if (exported == nullptr) _exit(2);
        std::fprintf(stderr, "[%g %g %g %g %g]\n", exported(2.5), exported(-2.5), exported(-2.6), exported(-3.5),
                     exported(7.0));
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "\\[3 -2 -3 -3 7\\]");
}

}  // namespace
