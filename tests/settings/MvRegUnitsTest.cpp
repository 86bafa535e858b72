/*
 * Checks the user's units: conversion between root values and the chosen unit, formatting, the
 * lists of unit names, and storage in the registry. The chosen units live in the static map
 * groupUnits, which Initialize fills from the registry, the setters change in memory and Save
 * writes back. Since that map outlives a test, the fixture deletes the registry key and
 * initializes again before each of its tests. One test saves and then starts a child process,
 * which must find the saved units by itself.
 */
#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include <cmath>
#include <cstdlib>

#include "settings/MvRegUnits.h"
#include "settings/MvRegistryAccess.h"
#include "win/WinRegistry.h"

namespace {

// Gives each test the default units, whatever an earlier test left in the registry or in memory.
class MvRegUnitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The key has to go before Initialize, which would otherwise load the units that are still
    // stored there.
    DeleteRegistryKeyCU(MvRegUnits::RegLoc());
    MvRegUnits::Initialize();
  }
  void TearDown() override { DeleteRegistryKeyCU(MvRegUnits::RegLoc()); }
};

// One conversion: root is the value in the unit the program calculates in, value the same quantity
// in the named unit, and text the formatted result.
struct ConversionCase {
  const char* quantity;
  const char* unit;
  double root;
  double value;
  const char* text;
};

TEST_F(MvRegUnitsTest, ConvertsAndFormatsInTheUsersUnit) {
  // For example, 20.0 degrees C become 20 * 1.8 + 32 = 68 F, and 100000 Pa become 100000 / 98100 =
  // 1.019 bar, shown with one decimal as 1.0. The last row differs from a known unit in letter
  // case alone and still passes 5.0 through.
  const ConversionCase cases[] = {
      {"measure", "inch", 25.4, 1.0, "1.00"},
      {"measure", "mm", 25.4, 25.4, "25"},
      {"temperature", "F", 20.0, 68.0, "68"},
      {"flow", "cfm", 1.0, 125.0 / 59.0, "2"},
      {"flow", "l/min", 1.0, 60.0, "60.00"},
      {"flow", "m3/s", 1.0, 0.001, "0.001"},
      {"velocity", "fpm", 1.0, 25000.0 / 127.0, "196.9"},
      {"pressure", "bar", 98100.0, 1.0, "1.0"},
      {"pressure", "bar", 100000.0, 100000.0 / 98100.0, "1.0"},
      {"pressure", "bar", 200000.0, 200000.0 / 98100.0, "2.0"},
      {"leakage", "l/s/m2", 1.0, 1.0, "1.000"},
      {"kfactor", "Pa / sqrt(l/s)", 12.34, 12.34, "12.3"},
      {"kfactor", "In WG / sqrt(cfm)", 1.0, 33.431639, "33.432"},
      {"surface", "sq.ft", 1.0, 10.7639111, "10.8"},
      // Names the table does not know pass values through, formatted without decimals.
      {"kfactor", "l/s / sqrt(Pa)", 12.34, 12.34, "12"},
      {"flow", "gallons", 5.0, 5.0, "5"},
      {"flow", "CFM", 5.0, 5.0, "5"},
  };
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(std::string(c.quantity) + " in " + c.unit);
    // Written straight into the map, so that names the table lacks can be tried too.
    MvRegUnits::groupUnits[c.quantity] = c.unit;
    EXPECT_NEAR(MvRegUnits::Value(c.quantity, c.root), c.value, 1e-6);
    // Converting there and back must return the root value, for unknown units as well, where both
    // directions leave the number alone.
    EXPECT_NEAR(MvRegUnits::RootValue(c.quantity, MvRegUnits::Value(c.quantity, c.root)), c.root, 1e-9);
    EXPECT_EQ(MvRegUnits::ValueString(c.quantity, c.root), c.text);
  }
}

TEST_F(MvRegUnitsTest, ShortFormsNameTheirQuantity) {
  MvRegUnits::SetMeasureUnit("inch");
  MvRegUnits::SetTemperatureUnit("F");
  MvRegUnits::SetKfactorUnit("Pa / sqrt(l/s)");
  EXPECT_EQ(MvRegUnits::MeasureValueString(25.4), "1.00");
  // Temperature needs an offset besides its factor, so both directions are checked.
  EXPECT_DOUBLE_EQ(MvRegUnits::TemperatureValue(20.0), 68.0);
  EXPECT_DOUBLE_EQ(MvRegUnits::TemperatureRootValue(68.0), 20.0);
  EXPECT_EQ(MvRegUnits::KfactorValueString(12.34), "12.3");
  EXPECT_EQ(MvRegUnits::Unit("measure"), "inch");
  EXPECT_EQ(MvRegUnits::GetUnitName("temperature"), "F");
}

TEST_F(MvRegUnitsTest, DefaultsAreTheStoredUnitTexts) {
  const std::map<std::string, std::string> expected = {
      {"cuttingMeasure", "feet"}, {"flow", "l/s"},     {"friction", "Pa/m"},   {"kfactor", "l/s / sqrt(Pa)"},
      {"leakage", "l/s/m2"},      {"measure", "mm"},   {"pressure", "Pa"},     {"surface", "m2"},
      {"temperature", "C"},       {"velocity", "m/s"},
  };
  EXPECT_EQ(MvRegUnits::groupUnits, expected);
  // The default text "l/s / sqrt(Pa)" is not a name in the unit table, so the value comes back as
  // it went in.
  EXPECT_DOUBLE_EQ(MvRegUnits::KfactorValue(3.5), 3.5);
  // An unknown quantity gives an empty unit and no decimals, and adds no entry that would need a
  // value.
  EXPECT_EQ(MvRegUnits::Unit("noSuchQuantity"), "");
  EXPECT_EQ(MvRegUnits::NrOfDigits("noSuchQuantity"), 0);
  EXPECT_EQ(MvRegUnits::NrOfDigits("flow"), 0);
  EXPECT_EQ(MvRegUnits::NrOfDigits("leakage"), 3);
}

TEST_F(MvRegUnitsTest, HugeValueTextsBecomeZero) {
  // Written out, 1e60 has 61 digits, more than the 50 that are kept, and the text becomes a plain
  // zero.
  EXPECT_EQ(MvRegUnits::ValueString("flow", 1e60), "0");
  EXPECT_EQ(MvRegUnits::ValueString("noSuchQuantity", 1e60), "0");
  // 2^166 has 50 digits and is kept; 2^167 has 51.
  EXPECT_EQ(MvRegUnits::ValueString("flow", std::ldexp(1.0, 166)).size(), 50u);
  EXPECT_EQ(MvRegUnits::ValueString("flow", std::ldexp(1.0, 167)), "0");
  // The value rounds to zero but keeps its minus sign.
  EXPECT_EQ(FormatFixedDigits(-0.001, 2), "-0.00");
}

TEST_F(MvRegUnitsTest, UnitNamesAppendInByteOrder) {
  std::vector<std::string> list = {"x", "y"};
  MvRegUnits::GetUnitNames("pressure", list);
  // New names go behind the entries already in the list, which are neither cleared nor sorted in.
  // In byte order capitals precede small letters, so "Pa" comes before "bar".
  EXPECT_EQ(list, (std::vector<std::string>{"x", "y", "In WG", "Pa", "bar", "kPa", "psf", "psi"}));
  MvRegUnits::GetUnitNames("noSuchQuantity", list);
  // The unknown quantity adds nothing: the two starting entries and six pressure units make eight.
  EXPECT_EQ(list.size(), 8u);
  std::vector<std::string> flow;
  MvRegUnits::GetUnitNames("flow", flow);
  EXPECT_EQ(flow, (std::vector<std::string>{"cfm", "l/h", "l/min", "l/s", "m3/h", "m3/s"}));
}

TEST_F(MvRegUnitsTest, TableHoldsThirtyUnits) {
  std::size_t total = 0;
  for (const char* quantity : {"flow", "measure", "cuttingMeasure", "friction", "pressure", "temperature",
                               "velocity", "leakage", "kfactor", "surface"}) {
    std::vector<std::string> names;
    MvRegUnits::GetUnitNames(quantity, names);
    total += names.size();
  }
  EXPECT_EQ(total, 30u);
  // Compared exactly, without a tolerance: the factor is the quotient itself, not a rounded
  // decimal.
  EXPECT_EQ(MvRegUnits::GetUnitManager().FindUnit("pressure", "bar")->factor, 1.0 / 98100.0);
  EXPECT_EQ(MvRegUnits::GetUnitManager().FindUnit("pressure", "BAR"), nullptr);
}

TEST_F(MvRegUnitsTest, RegistryValuesAreUsedUnchecked) {
  WriteRegistryStringCU(MvRegUnits::RegLoc(), "flow", "gallons");
  // The leading blank is kept, so this text is not the unit "inch".
  WriteRegistryStringCU(MvRegUnits::RegLoc(), "measure", " inch");
  MvRegUnits::Initialize();
  EXPECT_EQ(MvRegUnits::Unit("flow"), "gallons");
  EXPECT_DOUBLE_EQ(MvRegUnits::FlowValue(5), 5.0);
  EXPECT_EQ(MvRegUnits::FlowValueString(5), "5");
  EXPECT_EQ(MvRegUnits::NrOfDigits("flow"), 0);
  EXPECT_EQ(MvRegUnits::Unit("measure"), " inch");
}

TEST_F(MvRegUnitsTest, TooLongOrEmptyRegistryValueGivesTheDefault) {
  // The registry reader takes at most 128 bytes, so this text reads as empty, just like the empty
  // one below, and an empty text selects the default.
  WriteRegistryStringCU(MvRegUnits::RegLoc(), "flow", std::string(199, 'c'));  // 200 bytes with the NUL
  WriteRegistryStringCU(MvRegUnits::RegLoc(), "pressure", "");
  MvRegUnits::Initialize();
  EXPECT_EQ(MvRegUnits::Unit("flow"), "l/s");
  EXPECT_EQ(MvRegUnits::Unit("pressure"), "Pa");
}

TEST_F(MvRegUnitsTest, SetterChangesNothingInTheRegistryBeforeSave) {
  MvRegUnits::SetFlowUnit("cfm");
  // SetUp removed the key, so an empty answer means that the setter has written nothing yet.
  EXPECT_EQ(ReadRegistryStringCU(MvRegUnits::RegLoc(), "flow"), "");
  MvRegUnits::Save();
  EXPECT_EQ(ReadRegistryStringCU(MvRegUnits::RegLoc(), "flow"), "cfm");
}

TEST_F(MvRegUnitsTest, SaveWritesAllTenValuesForAFreshProcess) {
  MvRegUnits::SetFlowUnit("cfm");
  MvRegUnits::SetPressureUnit("In WG");
  MvRegUnits::Save();

  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, MvRegUnits::RegLoc().c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
  for (const auto& [quantity, unit] : MvRegUnits::groupUnits) {
    DWORD type = 0;
    DWORD size = 0;
    // With a null data pointer the call reports just the type and size. The size of a REG_SZ value
    // includes the closing NUL, hence the + 1 below.
    EXPECT_EQ(RegQueryValueExA(key, quantity.c_str(), nullptr, &type, nullptr, &size), ERROR_SUCCESS) << quantity;
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, unit.size() + 1);
  }
  RegCloseKey(key);

  // The child gets this process's registry folder in a variable of its own, because its
  // CADHOST_HOME is set anew when it starts.
  aerodux::test::ScopedEnv home(aerodux::test::kParentHomeVariable, std::string(std::getenv("CADHOST_HOME")));
  std::string output;
  EXPECT_TRUE(aerodux::test::RunChildTest("UnitsInFreshProcess.DISABLED_ReadSavedUnits", &output)) << output;
}

// Run by the test above in a new process, on the parent's registry.
TEST(UnitsInFreshProcess, DISABLED_ReadSavedUnits) {
  const char* parentHome = std::getenv(aerodux::test::kParentHomeVariable);
  ASSERT_NE(parentHome, nullptr);
  // Has to happen before Initialize, which reads the registry found under this folder.
  setenv("CADHOST_HOME", parentHome, 1);
  MvRegUnits::Initialize();
  EXPECT_EQ(MvRegUnits::Unit("flow"), "cfm");
  EXPECT_EQ(MvRegUnits::Unit("pressure"), "In WG");
  // The parent never set this unit, so its default must have been saved along with the two changed
  // ones.
  EXPECT_EQ(MvRegUnits::Unit("cuttingMeasure"), "feet");
  EXPECT_EQ(MvRegUnits::groupUnits.size(), 10u);
}

}  // namespace
