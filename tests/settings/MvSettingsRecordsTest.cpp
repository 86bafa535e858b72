/*
 * Checks the stored form and the defaults of three settings records: text settings, flexible
 * connections and named elevations. The expected bytes are put together by small helpers
 * independent of the filer, so a change in order, width or version shows up even when writing and
 * reading still agree with each other. RecordFileTest sends records through a real file, and
 * UnitsTest covers the defaults that depend on the user's measure unit, which is state shared by
 * the whole process.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>

#include "filing/MvFileFiler.h"
#include "settings/FlexConnectionSetting.h"
#include "settings/MvNamedElevationManager.h"
#include "settings/MvRegUnits.h"
#include "settings/MvTextSettings.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

// Little-endian stored items, written out by hand.
std::string Int(std::int32_t value) {
  std::string bytes(4, '\0');
  // The cast to unsigned makes the shift well defined for negative values: -3 becomes the bytes FD
  // FF FF FF.
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
  return bytes;
}
// A flag takes four bytes in the file, like an integer.
std::string Bool(bool value) { return Int(value ? 1 : 0); }
std::string Double(double value) {
  std::uint64_t bits = 0;
  // Copies the bit pattern, since a numeric cast would cut off the fraction.
  std::memcpy(&bits, &value, sizeof bits);
  std::string bytes(8, '\0');
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  return bytes;
}
// The length counts the closing NUL: "Roof" is stored as 5 followed by five bytes, and an empty
// text as 1 followed by one NUL.
std::string String(const std::string& text) { return Int(static_cast<std::int32_t>(text.size() + 1)) + text + '\0'; }

// Write hands back the bytes that a record's writer leaves in the file, and Read lets a reader
// loose on given bytes. Both use the same path, so a later call replaces the earlier file.
class RecordFileTest : public ::testing::Test {
 protected:
  std::string Write(const std::function<void(MvFiler*)>& write) {
    MvFileFiler filer;
    EXPECT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
    write(&filer);
    filer.Close();
    // Asked after Close, so that an error while closing counts too.
    EXPECT_EQ(filer.Status(), MvDef::eOk);
    return ReadFileBytes(path);
  }
  void Read(const std::string& bytes, const std::function<void(MvFiler*)>& read) {
    WriteFileBytes(path, bytes);
    MvFileFiler filer;
    ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
    read(&filer);
  }

  TempDir dir{"records"};
  // Initialized from dir, which therefore has to be declared first.
  std::string path = (dir / "record.bin").string();
};

TEST_F(RecordFileTest, TextSettingsLayout) {
  MvTextSettings settings;
  settings.textInt1 = 7;
  settings.textInt4 = -3;
  settings.styleName = "STYLE";
  settings.textFlag2 = false;
  settings.textValue3 = 12.5;
  settings.textFlag4 = true;
  // The fields that were not set above appear with their defaults, for example 200.0 and 50.0, so
  // this line fixes those as well.
  const std::string expected = Int(600) + Int(7) + Int(0) + Int(1) + String("STYLE") + Bool(true) + Bool(false) +
                               Int(-3) + Bool(true) + Double(200.0) + Double(50.0) + Double(12.5) + Double(10.0) +
                               Bool(true);
  EXPECT_EQ(Write([&](MvFiler* f) { settings.OutFields(f); }), expected);

  // Below, substr(4) drops the four bytes of the version 600 so that 17 can take their place.
  MvTextSettings read;
  // The stored version is not used: any value reads the same fields.
  Read(Int(17) + expected.substr(4), [&](MvFiler* f) { read.InFields(f); });
  EXPECT_EQ(read, settings);
}

TEST_F(RecordFileTest, FlexConnectionLayout) {
  FlexConnectionSetting flex;
  flex.flexMode = FlexConnectionSetting::eFlexWithBend;
  flex.maxFlexLength = 1500.25;
  const std::string expected = Int(600) + Int(1) + Double(1500.25);
  EXPECT_EQ(Write([&](MvFiler* f) { flex.OutFields(f); }), expected);
  FlexConnectionSetting read;
  Read(expected, [&](MvFiler* f) { read.InFields(f); });
  EXPECT_EQ(read, flex);
}

TEST_F(RecordFileTest, NamedElevationsLayout) {
  MvNamedElevationManager elevations;
  elevations.Add("Roof", 6000.0);
  elevations.Add("", -1.5);
  elevations.Add("Roof", 7000.0);
  const std::string expected =
      Int(600) + Int(3) + String("Roof") + Double(6000.0) + String("") + Double(-1.5) + String("Roof") + Double(7000.0);
  EXPECT_EQ(Write([&](MvFiler* f) { elevations.OutFields(f); }), expected);
  MvNamedElevationManager read;
  // This entry must vanish: reading replaces the list and does not add to it.
  read.Add("old", 1.0);
  Read(expected, [&](MvFiler* f) { EXPECT_TRUE(read.InFields(f)); });
  EXPECT_EQ(read, elevations);
  // Of two entries with the same name, the first one answers.
  EXPECT_DOUBLE_EQ(read.GetElevation("Roof"), 6000.0);
}

TEST_F(RecordFileTest, DamagedElevationCountsReadNothing) {
  const std::string one = String("Roof") + Double(6000.0);
  const std::string damaged[] = {
      Int(600) + Int(-1) + one,          // negative count
      Int(600) + Int(0x7FFFFFFF) + one,  // more entries than the file holds
      Int(600) + Int(2) + one,           // second entry missing
      Int(600) + Int(1) + String("Roof") + std::string(3, '\0'),  // elevation cut short
      Int(600),                          // no count
  };
  for (const std::string& bytes : damaged) {
    MvNamedElevationManager read;
    read.Add("old", 1.0);
    Read(bytes, [&](MvFiler* f) { EXPECT_FALSE(read.InFields(f)); });
    // Neither the old entry nor a complete first one remains. With a count of 2 and one stored
    // entry, the list ends empty instead of half filled.
    EXPECT_TRUE(read.Elevations().empty());
  }
}

// Initialize loads the units again, which undoes a SetMeasureUnit that was never saved.
class UnitsTest : public ::testing::Test {
 protected:
  void SetUp() override { MvRegUnits::Initialize(); }
  void TearDown() override { MvRegUnits::Initialize(); }
};

TEST_F(UnitsTest, ElevationDefaultsOnlyOnAnEmptyList) {
  MvNamedElevationManager elevations;
  elevations.CreateDefaults();
  ASSERT_EQ(elevations.Elevations().size(), 3u);
  // The defaults are whole inches given in millimetres: 110 * 25.4 = 2794, 95 * 25.4 = 2413 and 80
  // * 25.4 = 2032.
  EXPECT_EQ(elevations.Elevations()[0], (MvNamedElevation{"High ducts", 2794.0}));
  EXPECT_EQ(elevations.Elevations()[1], (MvNamedElevation{"Low ducts", 2413.0}));
  EXPECT_EQ(elevations.Elevations()[2], (MvNamedElevation{"Diffusers", 2032.0}));
  // A second call finds entries and adds nothing.
  elevations.CreateDefaults();
  EXPECT_EQ(elevations.Elevations().size(), 3u);

  MvNamedElevationManager one;
  one.Add("Roof", 1.0);
  one.CreateDefaults();
  EXPECT_EQ(one.Elevations().size(), 1u);

  MvRegUnits::SetMeasureUnit("inch");
  MvNamedElevationManager inches;
  inches.CreateDefaults();
  // With inches chosen the list holds the converted value, 2794 / 25.4 = 110.
  EXPECT_DOUBLE_EQ(inches.GetElevation("High ducts"), 110.0);
  // Names are compared with their letter case, and a name that is not found gives 0.
  EXPECT_DOUBLE_EQ(inches.GetElevation("high ducts"), 0.0);
}

TEST_F(UnitsTest, TextSettingsInitializeConvertsOnlyTheLengths) {
  MvTextSettings settings;
  settings.styleName = "OWN";
  settings.textFlag1 = false;
  MvRegUnits::SetMeasureUnit("m");
  settings.Initialize();
  // The lengths are set anew in the chosen unit: 200 mm become 0.2 m. The style name and flag
  // changed above stay, so Initialize is not a full reset.
  EXPECT_DOUBLE_EQ(settings.textValue1, 0.2);
  EXPECT_DOUBLE_EQ(settings.textValue2, 0.05);
  EXPECT_DOUBLE_EQ(settings.textValue3, 0.05);
  EXPECT_DOUBLE_EQ(settings.textValue4, 0.01);
  EXPECT_EQ(settings.styleName, "OWN");
  EXPECT_FALSE(settings.textFlag1);
  EXPECT_EQ(settings.textInt1, 2);
}

}  // namespace
