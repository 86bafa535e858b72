/*
 * Checks how the country code is read from Application.txt in the installation folder, and which
 * materials and flexible-connection defaults follow from it. MvRegUnits keeps the first code it
 * reads for the rest of the process, so a test that needs a fresh start or a certain country runs
 * as a DISABLED_ test in a child process. The parent writes the file, points CADHOST_INSTALL at
 * its folder and starts the child by name, or leaves that setup to the child. A DISABLED_InCountry
 * body therefore relies on its parent's environment.
 */
#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include <chrono>
#include <filesystem>
#include <map>

#include "settings/FlexConnectionSetting.h"
#include "settings/MvCountryFile.h"
#include "settings/MvMaterials.h"
#include "settings/MvNamedElevationManager.h"
#include "settings/MvPipingSwitch.h"
#include "settings/MvRegUnits.h"

namespace {

using aerodux::test::ScopedEnv;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

struct CountryLineCase {
  std::string contents;
  std::string expected;
};

// The same path is rewritten for each case, so ReadCountryFile has to read the file anew at each
// call.
TEST(MvCountryFile, TakesTheFirstLineAsAPlainName) {
  TempDir dir("country");
  const std::string path = (dir / "Application.txt").string();
  // The name ends at the first line end, without its carriage return, and is cut at 254 bytes: 300
  // X give 254, while 253 and 254 pass whole. Blanks are kept, but a separator, a colon or two
  // dots make the whole name empty.
  const CountryLineCase cases[] = {
      {"DK", "DK"},
      {"DK\r\n", "DK"},
      {"DK\nSE\n", "DK"},
      {"", ""},
      {"\r\nDK", ""},
      {" DK ", " DK "},
      {std::string(300, 'X') + "\r\n", std::string(254, 'X')},
      {std::string(253, 'Y') + "\r\n", std::string(253, 'Y')},
      {std::string(254, 'Z') + "\r\n", std::string(254, 'Z')},
      {"..\\x", ""},
      {"..", ""},
      {"DK/SE", ""},
      {"C:", ""},
  };
  for (const CountryLineCase& c : cases) {
    SCOPED_TRACE(c.contents);
    WriteFileBytes(path, c.contents);
    EXPECT_EQ(ReadCountryFile(path), c.expected);
  }
  // A missing file gives the same answer as an empty one, so the caller cannot tell them apart.
  EXPECT_EQ(ReadCountryFile((dir / "missing.txt").string()), "");
}

// Runs in the main test process and needs it to have read no country yet. It leaves "DK" behind,
// so a later test of another country has to use a child process.
TEST(MvCountryName, EmptyFileIsReadAgainUntilACodeIsFound) {
  TempDir install("install");
  ScopedEnv folder("CADHOST_INSTALL", install.path().string());
  WriteFileBytes(install / "Application.txt", "");
  // "SE" is an answer for the time being and is not kept, or the next call could not give "DK".
  EXPECT_EQ(MvRegUnits::GetCountryName(), "SE");
  WriteFileBytes(install / "Application.txt", "DK\r\n");
  EXPECT_EQ(MvRegUnits::GetCountryName(), "DK");
  WriteFileBytes(install / "Application.txt", "NO\r\n");
  EXPECT_EQ(MvRegUnits::GetCountryName(), "DK");
}

// While no country was read, each call looks for the file again: one written later is
// read, and the answer is "SE" until then. The country is kept for the rest of the
// process, so the checks run in a child process.
TEST(MvCountryName, AMissingFileIsLookedForAgainUntilOneIsRead) {
  std::string output;
  EXPECT_TRUE(aerodux::test::RunChildTest("MvCountryName.DISABLED_MissingFile", &output)) << output;
}

// Started by the test above. In a process that had already read a country the first check would
// fail.
TEST(MvCountryName, DISABLED_MissingFile) {
  TempDir bare("install");
  ScopedEnv folder("CADHOST_INSTALL", bare.path().string());
  // Several calls show that giving the default does not settle the country.
  for (int call = 0; call < 3; ++call) EXPECT_EQ(MvRegUnits::GetCountryName(), "SE");
  WriteFileBytes(bare / "Application.txt", "DK\r\n");
  EXPECT_EQ(MvRegUnits::GetCountryName(), "DK");
  // Once read, the country stays, whatever folder the installation names.
  TempDir named("install");
  WriteFileBytes(named / "Application.txt", "NO\r\n");
  ScopedEnv moved("CADHOST_INSTALL", named.path().string());
  EXPECT_EQ(MvRegUnits::GetCountryName(), "DK");
}

// A folder found without the file is not read again while its entries stay as they were;
// any change of them makes the next call look again.
TEST(MvCountryName, AMissingFileIsLookedForAgainOnceItsFolderChanges) {
  std::string output;
  EXPECT_TRUE(aerodux::test::RunChildTest("MvCountryName.DISABLED_MissingFileInASettledFolder", &output)) << output;
}

TEST(MvCountryName, DISABLED_MissingFileInASettledFolder) {
  TempDir bare("install");
  ScopedEnv folder("CADHOST_INSTALL", bare.path().string());
  // An hour back, so that a file created later gives the folder a clearly different stamp, however
  // coarse the clock of the file system is.
  const auto settled = std::filesystem::last_write_time(bare.path()) - std::chrono::hours(1);
  std::filesystem::last_write_time(bare.path(), settled);
  EXPECT_EQ(MvRegUnits::GetCountryName(), "SE");
  // Put there with the folder's stamp set back as it was, the file is not looked for.
  WriteFileBytes(bare / "Application.txt", "DK\r\n");
  // With the old stamp back, the folder looks unchanged and the new file goes unseen: the stamp
  // decides, not the presence of the file.
  std::filesystem::last_write_time(bare.path(), settled);
  EXPECT_EQ(MvRegUnits::GetCountryName(), "SE");
  // An unrelated file is enough to change the stamp, and the search then finds the Application.txt
  // written before.
  WriteFileBytes(bare / "Other.txt", "");
  EXPECT_EQ(MvRegUnits::GetCountryName(), "DK");
}

// The country is read once per process, so each country runs in a process of its own.
class InCountryTest : public ::testing::TestWithParam<const char*> {};

// The parameter is both the code written to the file and the end of the child test's name, so a
// new country needs a value in the list below and a DISABLED_ test of that name.
TEST_P(InCountryTest, RunsTheCountrysChecks) {
  const std::string country = GetParam();
  TempDir install("install");
  // For "none" the file holds a line end alone, an empty first line.
  WriteFileBytes(install / "Application.txt", (country == "none" ? std::string() : country) + "\r\n");
  ScopedEnv folder("CADHOST_INSTALL", install.path().string());
  std::string output;
  EXPECT_TRUE(aerodux::test::RunChildTest("InCountry.DISABLED_" + country, &output)) << output;
}

INSTANTIATE_TEST_SUITE_P(Countries, InCountryTest, ::testing::Values("US", "us", "SE", "none", "DE", "NO"));

std::vector<int> Ids(const MvMaterialMap& materials) {
  std::vector<int> ids;
  for (const auto& entry : materials) ids.push_back(entry.first);
  return ids;
}

// Both ends are included: Range(0, 6) gives seven ids and Range(15, 29) fifteen.
std::vector<int> Range(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

// The length is given in millimetres and is checked again in inches: 1270 becomes 50, and 1000
// about 39.37. The unit is still inch on return.
void ExpectFlexDefaults(int mode, double length) {
  MvRegUnits::Initialize();
  FlexConnectionSetting flex;
  flex.SetDefaultValues();
  EXPECT_EQ(flex.flexMode, mode);
  EXPECT_DOUBLE_EQ(flex.maxFlexLength, length);
  MvRegUnits::SetMeasureUnit("inch");
  flex.SetDefaultValues();
  EXPECT_DOUBLE_EQ(flex.maxFlexLength, length / 25.4);
}

TEST(InCountry, DISABLED_US) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "US");
  MvMaterialMap materials;
  GetCountryMaterials(materials);
  EXPECT_EQ(Ids(materials), (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 14}));
  // An entry the caller already had under id 4 is taken out for "US", whose list lacks that id.
  MvMaterialMap held = {{4, "Own stainless"}};
  GetCountryMaterials(held);
  EXPECT_EQ(held.count(4), 0u);
  ExpectFlexDefaults(FlexConnectionSetting::eFlexWithoutBend, 1270.0);
}

// The code is compared with its case: "us" gets the short list and the defaults without flex, not
// those of "US".
TEST(InCountry, DISABLED_us) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "us");
  MvMaterialMap materials;
  GetCountryMaterials(materials);
  EXPECT_EQ(Ids(materials), Range(0, 6));
  ExpectFlexDefaults(FlexConnectionSetting::eNoFlex, 1000.0);
}

TEST(InCountry, DISABLED_SE) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "SE");
  MvMaterialMap materials;
  GetCountryMaterials(materials);
  EXPECT_EQ(materials.size(), 24u);
  // Ids 0 to 8 and 15 to 29, 9 and 15 of them, make the 24.
  std::vector<int> expected = Range(0, 8);
  for (const int id : Range(15, 29)) expected.push_back(id);
  EXPECT_EQ(Ids(materials), expected);
  ExpectFlexDefaults(FlexConnectionSetting::eNoFlex, 1000.0);

  // The switch is global and adds ids 30 to 67, 38 entries. It is put back before the checks, so a
  // throw from at cannot leave it set.
  MvPipingSwitch = true;
  MvMaterialMap piping;
  GetCountryMaterials(piping);
  MvPipingSwitch = false;
  EXPECT_EQ(piping.size(), 24u + 38u);
  EXPECT_EQ(piping.at(30), "P:Steel - blue");
  EXPECT_EQ(piping.at(67), "P:Other 10");
}

TEST(InCountry, DISABLED_none) {
  // An empty first line means "SE".
  EXPECT_EQ(MvRegUnits::GetCountryName(), "SE");
  MvMaterialMap materials;
  GetCountryMaterials(materials);
  EXPECT_EQ(materials.size(), 24u);
}

TEST(InCountry, DISABLED_DE) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "DE");
  // Unlike "US", this country has id 4, and the name the caller put there wins over the built-in
  // one.
  MvMaterialMap materials = {{4, "Own stainless"}};
  GetCountryMaterials(materials);
  std::vector<int> expected = Range(0, 6);
  expected.push_back(12);
  expected.push_back(13);
  EXPECT_EQ(Ids(materials), expected);
  EXPECT_EQ(materials.at(4), "Own stainless");
  // The literal is split after \xDC because F and E are hex digits too and would be taken into the
  // escape.
  EXPECT_EQ(materials.at(12), "Galvanized (DRUCKST\xDC" "FE 1/4)");
}

TEST(InCountry, DISABLED_NO) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "NO");
  MvMaterialMap materials;
  GetCountryMaterials(materials);
  EXPECT_EQ(Ids(materials), Range(0, 6));
}

}  // namespace
