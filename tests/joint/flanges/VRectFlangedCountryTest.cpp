// What depends on the current country. The country is read once per process, so each
// country's checks run in a child process of their own.
#include <gtest/gtest.h>

#include "FlangeTestSupport.h"
#include "filing/MvCopyFiler.h"
#include "settings/MvRegUnits.h"
#include "settings/SettingsTestSupport.h"

namespace {

using aerodux::test::ScopedEnv;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

class FlangeCountryTest : public ::testing::TestWithParam<const char*> {};

// The country file and the variable must be in place before the child starts, since the child
// inherits the environment and reads the country once. The parameter also picks the test: "DE"
// runs FlangesInCountry.DISABLED_DE.
TEST_P(FlangeCountryTest, RunsTheCountrysChecks) {
  const std::string country = GetParam();
  TempDir install("install");
  WriteFileBytes(install / "Application.txt", country + "\r\n");
  ScopedEnv folder("CADHOST_INSTALL", install.path().string());
  std::string output;
  EXPECT_TRUE(aerodux::test::RunChildTest("FlangesInCountry.DISABLED_" + country, &output)) << output;
}

// The child test is found by name alone, so a new country needs both a value here and a DISABLED_
// test with the same ending. That prefix keeps googletest from running it in an ordinary run,
// where the country would not match.
INSTANTIATE_TEST_SUITE_P(Countries, FlangeCountryTest, ::testing::Values("DE", "SE", "DK", "IT", "NO", "BE"));

class FlangesInCountry : public FlangeRegistryTest {
 protected:
  // A joint read from a flange record of the given version holding type 'type' (and, from
  // version 407, status 0 and no lock); before reading its status is 7.
  static VRectFlanged ReadRecord(int version, RectFlangedType type) {
    MvCopyFiler filer;
    filer.SetVersion(version);
    filer.WriteInt(type);
    filer.WriteDouble(20.0);
    // The items must agree with what the reader takes at this version, so the status and the lock
    // are written from 407 only.
    if (version >= 407) {
      filer.WriteInt(0);
      filer.WriteBoolean(false);
    }
    VRectFlanged joint(0);
    // The 7 is a marker: a joint that still has it afterwards got no status from reading.
    joint.flangeStatus = 7;
    joint.InExtraFields(&filer);
    return joint;
  }

  // The order of the arguments is kept, so callers can test a pair both ways round.
  static bool Connects(RectFlangedType a, RectFlangedType b) {
    VRectFlanged ja(a);
    VRectFlanged jb(b);
    return VRectFlanged::IsValidConnection(&ja, &jb);
  }

  // Whether a loose status sticks on an unlocked joint of the type.
  static bool TakesLoose(RectFlangedType type) {
    VRectFlanged joint(type);
    joint.SetFlangeStatus(1);
    return joint.GetFlangeStatus() == 1;
  }

  static RectFlangedType ContinueFrom(RectFlangedType type) { return VRectFlanged(type).GetFlangeTypeForContinue(); }
};

TEST_F(FlangesInCountry, DISABLED_DE) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "DE");
  EXPECT_TRUE(Connects(11, 31));
  EXPECT_TRUE(Connects(31, 11));
  EXPECT_TRUE(Connects(0, 12));
  EXPECT_TRUE(Connects(13, 35));
  EXPECT_FALSE(Connects(11, 33));
  EXPECT_FALSE(Connects(11, 12));
  // Equal types are not enough: 53 doesn't connect even to itself here.
  EXPECT_FALSE(Connects(53, 53));
  EXPECT_FALSE(Connects(0, 53));
  EXPECT_TRUE(TakesLoose(11));
  EXPECT_FALSE(TakesLoose(29));
  // Several types continue as a basic one: 29 and 31 as 11, 33 as 12, 35 as 13 and 3 as 1. Type 41
  // continues as itself.
  EXPECT_EQ(ContinueFrom(29), 11);
  EXPECT_EQ(ContinueFrom(31), 11);
  EXPECT_EQ(ContinueFrom(33), 12);
  EXPECT_EQ(ContinueFrom(35), 13);
  EXPECT_EQ(ContinueFrom(3), 1);
  EXPECT_EQ(ContinueFrom(41), 41);
}

TEST_F(FlangesInCountry, DISABLED_SE) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "SE");
  // Connecting isn't transitive: 1 goes with both 2 and 3, but 2 doesn't go with 3.
  EXPECT_TRUE(Connects(1, 3));
  EXPECT_TRUE(Connects(2, 1));
  EXPECT_FALSE(Connects(2, 3));
  EXPECT_TRUE(Connects(11, 11));
  EXPECT_FALSE(Connects(11, 31));
  EXPECT_EQ(VRectFlanged::GetFlangeEnumFromString(""), 0);
  EXPECT_EQ(VRectFlanged::GetFlangeEnumFromString("NO SUCH FLANGE"), 0);
  // Names are matched by case: "f20" is unknown and gives 0, while "F20" gives 11.
  EXPECT_EQ(VRectFlanged::GetFlangeEnumFromString("f20"), 0);
  EXPECT_EQ(VRectFlanged::GetFlangeEnumFromString("F20"), 11);
  EXPECT_EQ(VRectFlanged::GetFlangeEnumFromString("OTHER"), 0);
  // The text of a type doesn't always lead back to it: 55 comes back as 78, whereas 58 survives
  // the round trip.
  EXPECT_EQ(VRectFlanged::GetFlangeEnumFromString(VRectFlanged::GetFlangeTypeAsString(55)), 78);
  EXPECT_EQ(VRectFlanged::GetFlangeEnumFromString(VRectFlanged::GetFlangeTypeAsString(58)), 58);
  EXPECT_EQ(VRectFlanged::GetFlangeTypeAsString(99), "OTHER");
  EXPECT_EQ(VRectFlanged::GetFlangeTypeAsString(52), "OTHER");
  EXPECT_EQ(ContinueFrom(29), 29);

  // A record of version 406 has no status, so the reader works from the type: 14 becomes 11 with
  // status 1, and 11 stays 11 with status 0. Type 55 becomes 78 and leaves the marker 7 alone.
  // From 407 type 14 is kept, with the status from the record.
  const VRectFlanged old14 = ReadRecord(406, 14);
  EXPECT_EQ(old14.flangeType, 11);
  EXPECT_EQ(old14.flangeStatus, 1);
  const VRectFlanged old11 = ReadRecord(406, 11);
  EXPECT_EQ(old11.flangeType, 11);
  EXPECT_EQ(old11.flangeStatus, 0);
  const VRectFlanged old55 = ReadRecord(406, 55);
  EXPECT_EQ(old55.flangeType, 78);
  EXPECT_EQ(old55.flangeStatus, 7);
  const VRectFlanged kept14 = ReadRecord(407, 14);
  EXPECT_EQ(kept14.flangeType, 14);
  EXPECT_EQ(kept14.flangeStatus, 0);
}

TEST_F(FlangesInCountry, DISABLED_DK) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "DK");
  EXPECT_EQ(VRectFlanged::GetFlangeEnumFromString(""), 0);
  // An unknown name falls back to 1 here, not to 0 as in "SE"; the empty name still gives 0.
  EXPECT_EQ(VRectFlanged::GetFlangeEnumFromString("NO SUCH FLANGE"), 1);
  EXPECT_EQ(VRectFlanged::GetFlangeTypeAsString(99), VRectFlanged::GetFlangeTypeAsString(1));
  EXPECT_TRUE(Connects(55, 58));
  EXPECT_FALSE(Connects(55, 59));
  EXPECT_TRUE(TakesLoose(53));
  EXPECT_FALSE(TakesLoose(54));

  // Here the conversion works the other way round from "SE": the 406 record is taken as it is and
  // the marker stays, while at 407 type 14 becomes 11 and 77 becomes 53. Both get status 1 in
  // place of the record's 0.
  const VRectFlanged old11 = ReadRecord(406, 11);
  EXPECT_EQ(old11.flangeType, 11);
  EXPECT_EQ(old11.flangeStatus, 7);
  const VRectFlanged new14 = ReadRecord(407, 14);
  EXPECT_EQ(new14.flangeType, 11);
  EXPECT_EQ(new14.flangeStatus, 1);
  const VRectFlanged new77 = ReadRecord(407, 77);
  EXPECT_EQ(new77.flangeType, 53);
  EXPECT_EQ(new77.flangeStatus, 1);
  const VRectFlanged new61 = ReadRecord(407, 61);
  EXPECT_EQ(new61.flangeType, 61);
  EXPECT_EQ(new61.flangeStatus, 0);
}

TEST_F(FlangesInCountry, DISABLED_IT) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "IT");
  EXPECT_TRUE(TakesLoose(0));
  EXPECT_FALSE(TakesLoose(1));
  EXPECT_FALSE(TakesLoose(11));
  // No product is given, so the width passed in decides, and even 5000 gets no flanges.
  EXPECT_FALSE(VFlatOvalFlanged::UseFlanges(nullptr, 250.1));
  EXPECT_FALSE(VFlatOvalFlanged::UseFlanges(nullptr, 5000.0));
}

TEST_F(FlangesInCountry, DISABLED_NO) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "NO");
  EXPECT_FALSE(TakesLoose(1));
  EXPECT_TRUE(Connects(1, 1));
  EXPECT_FALSE(Connects(1, 8));
  // The limit itself is still without flanges; the width has to exceed 250.
  EXPECT_FALSE(VFlatOvalFlanged::UseFlanges(nullptr, 250.0));
  EXPECT_TRUE(VFlatOvalFlanged::UseFlanges(nullptr, 250.1));
}

TEST_F(FlangesInCountry, DISABLED_BE) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "BE");
  // 42 pairs with 44 and 43 with 45, but not across the two pairs.
  EXPECT_TRUE(Connects(42, 44));
  EXPECT_TRUE(Connects(45, 43));
  EXPECT_FALSE(Connects(42, 45));
  EXPECT_TRUE(TakesLoose(44));
  EXPECT_FALSE(TakesLoose(42));
}

}  // namespace
