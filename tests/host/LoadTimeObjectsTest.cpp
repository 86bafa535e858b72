#include <gtest/gtest.h>

#include <dlfcn.h>

#include <fstream>
#include <string>
#include <vector>

#include "settings/MvRegUnits.h"
#include "settings/MvRegistryAccess.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::BinPath;
using aerodux::test::RunProcess;

// Where each line stands in the output; npos for a missing one.
std::vector<std::string::size_type> Positions(const std::string& output, const std::vector<std::string>& lines) {
  std::vector<std::string::size_type> positions;
  for (const std::string& line : lines) positions.push_back(output.find(line + "\n"));
  return positions;
}

// The probe module carries the module's code and reports the load-time objects at each
// step of cadhost's load and unload. The registry holds the user's length unit, which
// the module reads when it is loaded; the class registry stays empty, as nothing of the
// start-up runs, and the dimension-name trace stays closed. The product left in the table
// is deleted when the module is freed, while the objects made before the table still
// exist.
TEST(LoadTimeObjects, AreMadeAtLoadKeptThroughUnloadAndUnmadeInReverseAtDetach) {
  ASSERT_EQ(WriteRegistryStringCU(MvRegUnits::RegLoc(), "measure", "inch"), 1);
  const auto result =
      RunProcess(BinPath("cadhost"), {"--module", BinPath("libhost_test_load_probe.so"), "-c", "QUIT"});
  DeleteRegistryKeyCU(MvRegUnits::RegLoc());
  ASSERT_EQ(result.exitCode, 0) << result.output;

  const std::string objects = "units 10, measure inch, workspace 50, modeler 8";
  const std::string probe = BinPath("libhost_test_load_probe.so");
  const std::vector<std::string> expected = {
      "probe: attach; " + objects,
      "probe: attach; products 0, registry empty, trace closed",
      // The host names the module before its start-up runs, so that what the start-up
      // says follows that line.
      "cadhost: loaded " + probe,
      "probe: init; " + objects,
      "probe: init; products 0, registry empty, trace closed",
      "probe: product added; products 1, registry empty, trace closed",
      "probe: unload; " + objects,
      "probe: unload; products 1, registry empty, trace closed",
      "probe: detach; products 1, registry empty, trace closed",
      "probe: product deleted; " + objects,
      "cadhost: unloaded " + probe,
  };
  const auto positions = Positions(result.output, expected);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_NE(positions[i], std::string::npos) << expected[i] << "\n" << result.output;
    if (i > 0) {
      EXPECT_LT(positions[i - 1], positions[i]) << expected[i] << "\n" << result.output;
    }
  }
}

bool IsMapped(const std::string& file) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find(file) != std::string::npos) return true;
  }
  return false;
}

// Nothing in the module pins it in the process, so its objects are unmade when the host
// frees it rather than when the process ends.
TEST(LoadTimeObjects, TheModuleLeavesTheProcessWhenItIsFreed) {
  const std::string module = BinPath("libMvAcAeroduxEnabler.so");
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  EXPECT_TRUE(IsMapped(module));
  ASSERT_EQ(dlclose(handle), 0);
  EXPECT_FALSE(IsMapped(module));
}

}  // namespace
