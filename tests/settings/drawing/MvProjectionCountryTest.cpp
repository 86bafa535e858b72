// The country-dependent projection defaults. The country is read once per process, so
// each country runs in a process of its own.
#include <gtest/gtest.h>

#include <string>

#include "settings/MvPlaneProjectionSettings.h"
#include "settings/MvRegUnits.h"
#include "settings/SettingsTestSupport.h"

using aerodux::test::ScopedEnv;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

namespace {

void ExpectCountryFlags(const char* country, bool floorLinetypes, bool flanges) {
  // A failed ASSERT leaves this function, so the flags are compared only once the process is known
  // to run under the expected country.
  ASSERT_EQ(MvRegUnits::GetCountryName(), country);
  const MvPlaneProjectionSettings s;
  EXPECT_EQ(s.useFloorLinetypes, floorLinetypes);
  EXPECT_EQ(s.drawFlanges, flanges);
}

}  // namespace

class ProjectionCountryTest : public ::testing::TestWithParam<const char*> {};

// The folder and the environment variable must both stay in place until the child process ends,
// because the child looks up its country there. The parameter also completes the name of the child
// test.
TEST_P(ProjectionCountryTest, DefaultsFollowTheCountry) {
  const std::string country = GetParam();
  TempDir install("install");
  WriteFileBytes(install / "Application.txt", country + "\r\n");
  ScopedEnv folder("CADHOST_INSTALL", install.path().string());
  std::string output;
  EXPECT_TRUE(aerodux::test::RunChildTest("ProjectionInCountry.DISABLED_" + country, &output)) << output;
}

INSTANTIATE_TEST_SUITE_P(Countries, ProjectionCountryTest, ::testing::Values("SE", "DE", "DK"));

// The DISABLED_ prefix keeps these out of an ordinary run, where the country would be whatever
// that process had read.
TEST(ProjectionInCountry, DISABLED_SE) { ExpectCountryFlags("SE", true, false); }
TEST(ProjectionInCountry, DISABLED_DE) { ExpectCountryFlags("DE", false, true); }
TEST(ProjectionInCountry, DISABLED_DK) { ExpectCountryFlags("DK", false, false); }
