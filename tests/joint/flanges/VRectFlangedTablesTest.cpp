// The constant flange tables, spot-checked row by row, and the country queries that
// take their country as an argument.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "product/VRectFlanged.h"

namespace {

// Compares the constant flange tables of VRectFlanged, and the queries built on them, with literal
// values written out in the tests. No joint is constructed and no current country is set: the
// country goes in as an argument, so the tests share no state and can run in any order. The checks
// go from the flange rows to the country rows, then to the class entries within a country and the
// connection groups. Most hold their expectations in a local array, whose SCOPED_TRACE line names
// the case that failed. A row added to or moved in a table shifts the indexes and sizes expected
// here.
struct FlangeRowCase {
  std::size_t row;
  RectFlangedType type;
  const char* name;
  double length;
  double thickness;
};

// A row's index is not its type number: row 0 holds type 1, row 39 holds type 28, and rows 79 and
// 80 both hold type 0.
TEST(VRectFlangedTables, FlangeRowsAsTyped) {
  // Stops the test on a wrong size, since the last case indexes row 80.
  ASSERT_EQ(VRectFlanged::FlangeInfo.size(), 81u);
  const FlangeRowCase cases[] = {
      {0, 1, "STD25", 25.0, 12.5},      {2, 7, "METU30", 35.0, 12.5},   {3, 2, "STD25-LOOSE", 25.0, 12.5},
      {5, 4, "HF22", 0.0, 12.5},        {10, 11, "F20", 20.0, 8.0},      {11, 14, "F20-LOOSE", 20.0, 12.5},
      {16, 17, "W30", 30.0, 3.0},       {21, 22, "DW20", 27.0, 12.5},    {23, 24, "DW40", 30.0, 12.5},
      {27, 29, "AK20", 20.0, 12.5},     {35, 37, "W40", 40.0, 4.0},      {38, 40, "W50P", 50.0, 5.0},
      {39, 28, "DRIVE SLIP", 20.0, 12.5}, {40, 41, "BO", 0.0, 0.0},      {50, 51, "Pitts", 0.0, 12.5},
      {51, 53, "EB", 0.0, 0.0},         {53, 55, "KF20-OLD", 20.0, 12.5}, {58, 60, "KF40-OLD-LOOSE", 40.0, 12.5},
      {59, 61, "HF10", 10.0, 12.5},     {67, 69, "HF50", 50.0, 12.5},    {70, 72, "HF10 INDV.", 0.0, 0.0},
      {74, 76, "FLANGE", 10.0, 12.5},   {75, 77, "EB-LOOSE", 0.0, 0.0},  {78, 80, "KF40", 40.0, 12.5},
      {79, 0, "OTHER", 0.0, 0.0},       {80, 0, "", 0.0, 0.0},
  };
  for (const FlangeRowCase& c : cases) {
    SCOPED_TRACE(c.row);
    const _FlangeInfo& row = VRectFlanged::FlangeInfo[c.row];
    EXPECT_EQ(row.type, c.type);
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(row.name, c.name);
    EXPECT_EQ(row.length, c.length);
    EXPECT_EQ(row.thickness, c.thickness);
  }
}

// Names must be unique because a name is the only thing that tells rows 79 and 80 apart: both have
// type 0 and zero sizes.
TEST(VRectFlangedTables, ChosenNamesAreUniqueAndFollowTheirVariants) {
  std::set<std::string> names;
  for (const _FlangeInfo& row : VRectFlanged::FlangeInfo) {
    EXPECT_LE(std::string(row.name).size(), 31u);
    // The insert reports false for a name already in the set. The empty name of row 80 counts too,
    // so a second empty name would fail.
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
  }
  const auto name = [](RectFlangedType type) { return VRectFlanged::GetFlangeTypeAsString(type); };
  EXPECT_EQ(name(2), name(1) + "-LOOSE");
  // Types 58, 59 and 60 are the loose variants of 55, 56 and 57. Type 58, for example, must be
  // named "KF20-OLD-LOOSE", after type 55, "KF20-OLD".
  for (RectFlangedType type = 58; type <= 60; ++type) EXPECT_EQ(name(type), name(type - 3) + "-LOOSE");
  // Type 52 has no row: it occurs only in one class list.
  EXPECT_EQ(VRectFlanged::GetCurrentFlangeLengthFromFlangeType(52), 0.0);
}

// The last row has an empty country name and doubles as the answer for countries the table does
// not know.
TEST(VRectFlangedTables, CountryRows) {
  const std::vector<_CountryInfo>& table = VRectFlanged::CountryInfo();
  ASSERT_EQ(table.size(), 15u);
  EXPECT_EQ(table.back().country, "");
  for (const _CountryInfo& row : table) {
    SCOPED_TRACE(row.country);
    // Calling back() on an empty vector is undefined, so an empty list must end the test here.
    ASSERT_FALSE(row.types.empty());
    // Type 0 closes the list of each country and is flagged loose there, even in the nameless last
    // row.
    EXPECT_EQ(row.types.back().type, 0);
    EXPECT_TRUE(row.types.back().loose);
  }
  const _CountryInfo& dk = VRectFlanged::GetCountryInfoForCountry("DK");
  EXPECT_EQ(dk.types.size(), 25u);
  EXPECT_EQ(dk.types[3].type, 53);
  EXPECT_TRUE(dk.types[3].loose);
  EXPECT_EQ(dk.types[20].type, 76);
  EXPECT_FALSE(dk.types[20].loose);
  EXPECT_EQ(dk.types[21].type, 78);
  EXPECT_EQ(VRectFlanged::GetCountryInfoForCountry("RO").types.size(), 12u);
  // Addresses are compared, so the lookup has to return a reference into the table itself; an
  // equal copy would fail.
  EXPECT_EQ(&VRectFlanged::GetCountryInfoForCountry("XX"), &table.back());
  EXPECT_EQ(&VRectFlanged::GetCountryInfoForCountry(""), &table.back());

  // These eight countries are the same ones that have a class block in ClassBlocksInOrder.
  const char* individual[] = {"DK", "MA", "DE", "BE", "SE", "PT", "RO", "BG"};
  for (const char* country : individual) EXPECT_TRUE(VRectFlanged::CountrySupportsIndividualFlanges(country));
  const char* listOnly[] = {"IT", "NO", "HU", "UK", "POL", "CZ", "", "XX"};
  for (const char* country : listOnly) EXPECT_FALSE(VRectFlanged::CountrySupportsIndividualFlanges(country));
}

struct LooseCase {
  const char* country;
  RectFlangedType type;
  bool loose;
};

// The flag depends on country and type together: type 11 may be loose in "DE" but not in "IT". For
// "" and "XX" type 0 gives false, although the nameless row flags it loose, so the fallback row
// must not decide this query.
TEST(VRectFlangedTables, LooseFlags) {
  const LooseCase cases[] = {
      {"DE", 11, true}, {"DE", 29, false}, {"DE", 0, true},  {"IT", 0, true},  {"IT", 11, false},
      {"BE", 44, true}, {"BE", 42, false}, {"PT", 28, false}, {"PT", 10, true}, {"CZ", 79, true},
      {"NO", 1, false}, {"SE", 1, true},   {"", 0, false},   {"XX", 0, false}, {"DK", 80, true},
  };
  for (const LooseCase& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.type));
    EXPECT_EQ(VRectFlanged::LooseAllowedForCountryAndType(c.country, c.type), c.loose);
  }
}

// An unknown or empty country offers nothing, not even type 0, and numbers such as 82 and -1 get a
// plain false.
TEST(VRectFlangedTables, CountryOffer) {
  EXPECT_TRUE(VRectFlanged::FlangetypeForCountry(41, "DE"));
  EXPECT_FALSE(VRectFlanged::FlangetypeForCountry(1, "DE"));
  EXPECT_TRUE(VRectFlanged::FlangetypeForCountry(0, "UK"));
  EXPECT_FALSE(VRectFlanged::FlangetypeForCountry(0, "XX"));
  EXPECT_FALSE(VRectFlanged::FlangetypeForCountry(0, ""));
  EXPECT_FALSE(VRectFlanged::FlangetypeForCountry(82, "DE"));
  EXPECT_FALSE(VRectFlanged::FlangetypeForCountry(-1, "DE"));
}

// The joint index counts from 0; 3 is the highest one accepted in the cases, while 4 and -1 are
// refused.
struct ClassJointCase {
  RectFlangedType type;
  const char* country;
  const char* className;
  int joint;
  bool allowed;
};

// The answer can change with the class alone: in "DE", type 41 fits joint 1 of a VRectStraight but
// not of a VRectBend. "NO" has no class entries, yet type 1 is accepted there, so a missing entry
// does not mean a refusal. "SE" accepts type 52 although that type has no flange row.
TEST(VRectFlangedTables, TypesPerClassAndJoint) {
  const ClassJointCase cases[] = {
      {29, "DE", "VRectStraight", 0, false},
      {29, "DE", "VRectBranch", 0, true},
      {0, "DE", "VRectStraight", 3, true},
      {41, "DE", "VRectStraight", 1, true},
      {41, "DE", "VRectBend", 1, false},
      {11, "DE", "VRectStraight", 2, false},
      {31, "DE", "VRectDovetail", 1, true},
      {31, "DE", "VRectDovetail", 0, false},
      {11, "DE", "VRectXTee", 3, true},
      {31, "DE", "VRectRadiusTee", 0, true},
      {0, "DE", "VRectRadiusTee", 3, true},
      {11, "DE", "VRectRadiusTee", 3, false},
      {17, "DE", "VRectDamper", 0, false},
      {13, "BG", "VRectSilencer", 1, true},
      {11, "RO", "VCircRectTap", 0, false},
      {35, "DE", "VLowImpulsRect", 2, true},
      {35, "DE", "", 3, true},
      {11, "IT", "VRectStraight", 0, false},
      {0, "IT", "VRectStraight", 0, true},
      {1, "NO", "VRectTee", 0, true},
      {1, "NO", "", 2, true},
      {52, "SE", "VRectStraight", 1, true},
      {44, "BE", "", 3, true},
      {28, "PT", "VRectBend", 0, true},
      {70, "DK", "VRectReducer", 0, true},
      {70, "MA", "VRectCircTrans", 1, false},
      {77, "DK", "VRectTee", 2, false},
      {11, "DE", "VRectStraight", 4, false},
      {0, "DE", "VRectStraight", -1, false},
      {82, "DE", "VRectStraight", 0, false},
      {0, "", "VRectStraight", 0, false},
  };
  for (const ClassJointCase& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + c.className + " " + std::to_string(c.type) + " @" +
                 std::to_string(c.joint));
    EXPECT_EQ(VRectFlanged::FlangetypeForCountryClassAndJoint(c.type, c.country, c.className, c.joint),
              c.allowed);
  }
}

TEST(VRectFlangedTables, ClassBlocksInOrder) {
  const auto& blocks = VRectFlanged::FlangeForClassCountryAndJointInfo();
  std::vector<std::string> countries;
  for (const auto& block : blocks) countries.push_back(block.country);
  // Comparing the whole vector fixes the order as well as the names; the checks below rely on "DE"
  // being block 0.
  EXPECT_EQ(countries, (std::vector<std::string>{"DE", "BE", "SE", "PT", "DK", "MA", "RO", "BG"}));
  const std::vector<_ClassFlanges>& de = blocks[0].entries;
  ASSERT_EQ(de.size(), 22u);
  EXPECT_EQ(de[0].className, "VRectStraight");
  EXPECT_EQ(de[16].className, "VCircRectTap");
  EXPECT_EQ(de[20].className, "VRectBendSilencer");
  EXPECT_EQ(de[21].className, "");
  // The list for joint 0 of a straight has 41 but not 29, which is why TypesPerClassAndJoint
  // expects false for type 29 at that joint.
  EXPECT_EQ(de[0].allowed[0], (std::vector<RectFlangedType>{11, 12, 13, 17, 37, 39, 41, 0}));
  EXPECT_EQ(de[14].allowed[3], (std::vector<RectFlangedType>{0}));
  EXPECT_EQ(de[15].allowed[3], (std::vector<RectFlangedType>{-1, 0}));
}

struct InOutCase {
  const char* country;
  const char* className;
  RectFlangedType type;
  double length;
};

// The in/out length an entry gives a type: the first pair of the type, else the closing
// pair of type 0.
double InOutLength(const _ClassFlanges& entry, RectFlangedType type) {
  // The first match wins, and a pair of type 0 matches whatever type is asked for. It therefore
  // has to come last in an entry, as pairs behind it are not reached.
  for (const _InOutLength& pair : entry.inOutLengths) {
    if (pair.type == type || pair.type == 0) return pair.length;
  }
  // Reached when the list is empty or has neither the type nor a closing pair, so an expected 0.0
  // does not tell these cases from a stored zero.
  return 0.0;
}

// One type can have different lengths within a country: in "DK", type 1 gives 15 on a VRectReducer
// and 25 on a VRectStraight.
TEST(VRectFlangedTables, InOutLengths) {
  const InOutCase cases[] = {
      {"DK", "VRectReducer", 1, 15.0}, {"DK", "VRectStraight", 1, 25.0}, {"MA", "VRectCircTrans", 1, 15.0},
      {"DK", "VRectTee", 11, 0.0},     {"DK", "VRectBend", 70, 25.0},    {"DK", "VRectReducer", 53, 25.0},
      {"MA", "", 65, 0.0},             {"DK", "", 78, 20.0},             {"DK", "VRectReducer", 80, 40.0},
      {"DE", "VRectStraight", 11, 0.0}, {"SE", "", 1, 0.0},
  };
  for (const InOutCase& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + c.className + " " + std::to_string(c.type));
    const _ClassFlanges* entry = VRectFlanged::FindClassEntry(c.country, c.className);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(InOutLength(*entry, c.type), c.length);
  }
  // A country without a class block yields a null pointer, so callers must test the result before
  // using it.
  EXPECT_EQ(VRectFlanged::FindClassEntry("NO", "VRectStraight"), nullptr);
}

TEST(VRectFlangedTables, ConnectionGroupsAndOpenings) {
  const auto& rows = VRectFlanged::ValidConnections();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[1].country, "DK");
  // Types 57 and 60 are the plain and loose variants of one flange, grouped together here.
  EXPECT_EQ(rows[1].groups[2], (std::vector<RectFlangedType>{57, 60}));
  EXPECT_EQ(rows[4].groups.size(), 2u);
  EXPECT_EQ(VRectFlanged::OpeningFlangeTypes().size(), 17u);
}

}  // namespace
