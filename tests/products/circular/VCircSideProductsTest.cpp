// The side and through-roof products of the circular family: inspection hatches and
// rectangular taps (defaults, validity by country, names, sizing to the duct they are
// mounted on), rectangular tap sections (length, product code, names, outlets) and roof
// transitions.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "arx/AcDbHostApplicationServices.h"
#include "catalogue/MvCatalogueCodes.h"
#include "filing/MvCopyFiler.h"
#include "filing/MvFiler.h"
#include "host/MvAcEntity.h"
#include "joint/MvCircJoint.h"
#include "joint/MvJoint.h"
#include "product/VRectFlanged.h"
#include "object/ExchangeMap.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvDimensionName.h"
#include "products/circular/VCircInspectionHatch.h"
#include "products/circular/VCircMeasureUnit.h"
#include "products/circular/VCircRectTap.h"
#include "products/circular/VCircRectTapSection.h"
#include "products/circular/VCircRoofTransition.h"
#include "products/circular/VCircSilencer.h"
#include "products/circular/VCircStraight.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "settings/MvRegUnits.h"
#include "support/ProductEntities.h"
#include "support/TestSupport.h"
#include "util/MvUtil.h"

namespace {

using Role = MvCatalogueCodeRole;

// Builds the expected codes from the same catalogue table the products read, so the tests spell
// out no code text themselves.
std::string Code(Role role, const char* rest = "") { return std::string(CatalogueCode(role)) + rest; }

// The measure unit is shared by the whole process, so each test is switched to millimetres and the
// unit found before it is put back afterwards. Without that, lengths such as 100 or 315 would be
// read in whatever unit a former test left behind.
class CircSideProducts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
  void SetUp() override { MvRegUnits::SetMeasureUnit("mm"); }
  void TearDown() override { MvRegUnits::SetMeasureUnit(unit.c_str()); }

  // Initialised while the fixture is constructed, which gtest does before SetUp, so it holds the
  // unit from before the switch to mm.
  std::string unit = MvRegUnits::Unit("measure");
};

// The default fills in a length only where none was given: 100 for the empty hatch, while the 40
// passed to the constructor survives. The same model family gets 6 in the US child test below.
TEST_F(CircSideProducts, AHatchStandsOutAHundredMillimetresUnlessItsLengthIsSet) {
  VCircInspectionHatch hatch;
  hatch.model = Code(Role::UsRectOutletFamily, "1");  // the US family counts in the US only
  hatch.SetDefaultData();
  EXPECT_EQ(hatch.length, 100);
  VCircInspectionHatch set(315, 40, 300, 200);
  set.SetDefaultData();
  EXPECT_EQ(set.length, 40);
  VCircRectTap tap;
  tap.SetDefaultData();
  EXPECT_EQ(tap.length, 100);
  EXPECT_EQ(tap.setName, "Rect");
  EXPECT_EQ(hatch.setName, "Vexa");
}

// The constructor takes diameter, length, width, height, but the name is ordered model, width,
// height, diameter, length. The joint sits at a quarter of the diameter, 315 / 4 = 78.75.
// SetDiameter(400) changes the diameter alone, as a recomputed joint would lie at 100.
TEST_F(CircSideProducts, AHatchKeepsItsDimensionNameAsItsCatalogueKey) {
  VCircInspectionHatch hatch(315, 100, 300, 200);
  hatch.model = "P";
  hatch.UpdateJointStructure();
  EXPECT_EQ(hatch.productSizeName, "P-300-200-315-100");
  EXPECT_EQ(hatch.productSizeName, hatch.GetDimensionName());
  EXPECT_EQ(hatch.GetDiameter(), 315);
  hatch.SetDiameter(400);
  EXPECT_EQ(hatch.GetDiameter(), 400);
  EXPECT_EQ(std::as_const(hatch.joints)[0u]->situation.origin.y, 78.75) << "the joint stays";
}

// The limit is inclusive: on a duct of 250 an outlet 300 high is refused and one of exactly 250 is
// accepted.
TEST_F(CircSideProducts, OutsideTheUsATapMayNotBeHigherThanItsDuct) {
  EXPECT_FALSE(VCircRectTap(250, 100, 300, 300).GeometryOK());
  EXPECT_TRUE(VCircRectTap(250, 100, 300, 250).GeometryOK());
  // The US family's rule holds in the US only.
  VCircInspectionHatch hatch(250, 7, 50, 16);
  // A width of 50 and a length of 7 are each refused for this family in the US rows below, so
  // passing here shows that the size table is not consulted.
  hatch.model = Code(Role::UsRectOutletFamily);
  EXPECT_TRUE(hatch.GeometryOK());
}

// Of the two diameters, 200 is the duct's and 400 the larger one of the casing. Both end joints
// must carry the 200, otherwise the silencer would not match the duct it is set into.
TEST_F(CircSideProducts, TheSilencersEndsTakeTheDuctDiameter) {
  VCircSilencer silencer(200, 400, 900);
  for (unsigned index : {0u, 1u}) {
    const auto* joint = dynamic_cast<const MvCircJoint*>(std::as_const(silencer.joints)[index]);
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->dimension.GetWidth(), 200);
  }
  EXPECT_EQ(silencer.GetDiameter(), 200);
  EXPECT_EQ(silencer.GetMajorDiameter(), 400);
  EXPECT_EQ(silencer.GetLength(), 900);
  EXPECT_EQ(silencer.CalcType(), 2);
  EXPECT_TRUE(silencer.IsInsertable());
}

// A drawing whose products the tap finds at its joint 0.
class CircTapOnADuct : public CircSideProducts {
 protected:
  // A static SetUpTestSuite hides the one of the base class, so the base's must be called by hand.
  // The entity class has to be registered by rxInit before acrxBuildClassHierarchy links it into
  // the runtime class tree.
  static void SetUpTestSuite() {
    CircSideProducts::SetUpTestSuite();
    MvAcEntity::rxInit();
    acrxBuildClassHierarchy();
  }
  // The database is a member and dies with the fixture. The destructor therefore clears the
  // working database first, in its body, which runs before members are destroyed.
  CircTapOnADuct() { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  ~CircTapOnADuct() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  // The tap's diameter after it is connected at joint 0 to the product (drawn) and sized.
  double SizedOn(MvProduct* duct, int ductJoint, double tapHeight) {
    // The order matters: the duct goes into the drawing, then the tap is connected to it, and only
    // then can sizing look up what sits at joint 0.
    aerodux::test::AppendProduct(db, duct);
    VCircRectTap tap(250, 100, 300, tapHeight);
    EXPECT_TRUE(tap.AddConnection(duct, 0, ductJoint));
    tap.UpdateDimensionForConnectingProducts();
    // 62.5 is a quarter of the constructed diameter 250. Sizing changes the diameter but leaves
    // the joint where it was, even when the tap goes to 400.
    EXPECT_EQ(std::as_const(tap.joints)[0u]->situation.origin.y, 62.5) << "the joints stay";
    return tap.GetDiameter();
  }

  AcDbDatabase db;
};

// The tap takes over the duct's diameter when that is at least the outlet height, equality
// included: 400 against 400 is taken, 400 against 450 is not and the tap keeps its own 250.
TEST_F(CircTapOnADuct, ATapTakesTheDiameterOfTheDuctItIsMountedOn) {
  EXPECT_EQ(SizedOn(new VCircStraight(400, 1000), 0, 200), 400);
  EXPECT_EQ(SizedOn(new VCircStraight(400, 1000), 0, 400), 400);
  EXPECT_EQ(SizedOn(new VCircStraight(400, 1000), 0, 450), 250) << "a duct lower than the outlet";
  EXPECT_EQ(SizedOn(new VFlatOvalStraight(300, 600, 3000), 0, 200), 300) << "a flat-oval duct's height";
  // A straight to the registry that publishes no "diameter": 0 is below any outlet.
  EXPECT_EQ(SizedOn(new VCircMeasureUnit(400, 300, 300), 0, 200), 250);

  // With nothing connected at joint 0 there is no duct to measure, and the call leaves the tap
  // unchanged.
  VCircRectTap alone(250, 100, 300, 200);
  alone.UpdateDimensionForConnectingProducts();
  EXPECT_EQ(alone.GetDiameter(), 250);
}

// The length is derived as the larger outlet width plus 10, so 500 gives 510 and the 50 set by
// name is overwritten. It must come out the same after a trip through the filer, and shrink to 310
// once both widths are 300.
TEST_F(CircSideProducts, ATapSectionIsTenLongerThanItsWiderOutlet) {
  VCircRectTapSection section;
  section.SetData({{"width1", 300}, {"width2", 500}, {"length", 50}});
  EXPECT_EQ(section.GetLength(), 510) << "a length set by name does not last";
  MvCopyFiler filer;
  section.OutFields(&filer);
  VCircRectTapSection read;
  read.InFields(&filer);
  EXPECT_EQ(read.GetLength(), 510);
  section.SetData({{"width2", 300}});
  EXPECT_EQ(section.GetLength(), 310);
  std::vector<MvGrip> grips;
  section.GetLocalGripPoints(grips);
  ASSERT_EQ(grips.size(), 1u);
  EXPECT_EQ(grips[0].name, "Mid");
  // The grip lies halfway along the section, 310 / 2 = 155.
  EXPECT_TRUE(grips[0].point.isEqualTo(AcGePoint3d(155, 0, 0)));
}

TEST_F(CircSideProducts, ATapSectionsProductCodeTellsWhatItIs) {
  const struct {
    double doubleRegister, spiralSeam;
    const char* range;
    std::string code;
  } rows[] = {
      {0, 0, "Vexa", Code(Role::TapSectionSingleLetter) + Code(Role::TapSectionCode)},
      {0.4, 0.4, "", Code(Role::TapSectionSingleLetter) + Code(Role::TapSectionCode)},
      {0.6, 0.6, "", Code(Role::TapSectionSpiralPrefix) + Code(Role::TapSectionDoubleLetter) +
                         Code(Role::TapSectionCode)},
      {1, 0, MvSeriesCircDoubleWall1,
       Code(Role::TapSectionDoubleLetter) + Code(Role::TapSectionCode) + Code(Role::TapSectionDoubleWallSuffix1)},
      {0, 1, MvSeriesCircDoubleWall2, Code(Role::TapSectionSpiralPrefix) + Code(Role::TapSectionSingleLetter) +
                                          Code(Role::TapSectionCode) + Code(Role::TapSectionDoubleWallSuffix2)},
  };
  // The code is put together in a fixed order: a prefix for a spiral seam, the letter for a single
  // or double register, the section code, then a suffix chosen by the double-wall series. The
  // switches are doubles that are rounded, so 0.4 counts as off and 0.6 as on.
  for (const auto& row : rows) {
    VCircRectTapSection section;
    // The series is set before SetData because the model is worked out during that call and its
    // suffix depends on the series.
    section.setName = row.range;
    section.SetData({{"doubleregister", row.doubleRegister}, {"spiralseam", row.spiralSeam}});
    EXPECT_EQ(section.model, row.code) << row.doubleRegister << " " << row.spiralSeam << " " << row.range;
    EXPECT_EQ(section.IsDoubleRegister(), row.doubleRegister > 0.5) << row.doubleRegister;
    EXPECT_EQ(section.IsSpiralSeam(), row.spiralSeam > 0.5) << row.spiralSeam;
    // Two ends and one outlet make three hard joints; a double register adds the second outlet.
    EXPECT_EQ(section.joints.NumberOfHardJoints(), row.doubleRegister > 0.5 ? 4 : 3) << row.doubleRegister;
  }
  // The field is written directly here, so the rounding is tested in the query itself without
  // passing through SetData.
  VCircRectTapSection half;
  half.doubleregister = 0.5;
  EXPECT_TRUE(half.IsDoubleRegister()) << "a half rounds away from zero";
}

// The name gives the inner diameter, which is 2 less than the nominal one for the first
// double-wall series (313) and 4 less for the second (311). The second outlet's width, height and
// angle follow for a double register only, with the angle turned from radians into degrees.
TEST_F(CircSideProducts, ATapSectionIsNamedByItsInnerDiameterAndOutlets) {
  const struct {
    const char* range;
    double doubleRegister;
    const char* name;
  } rows[] = {{"", 0, "P-315-300-200"},
              {MvSeriesCircDoubleWall1, 0, "P-313-300-200"},
              {MvSeriesCircDoubleWall2, 1, "P-311-300-200-400-150-90"},
              {"Vexa", 1, "P-315-300-200-400-150-90"}};
  for (const auto& row : rows) {
    VCircRectTapSection section;
    section.setName = row.range;
    section.SetData({{"diameter1", 315}, {"width1", 300}, {"height1", 200}, {"width2", 400}, {"height2", 150},
                     {"angle", std::numbers::pi / 2}, {"doubleregister", row.doubleRegister}});
    // Set after SetData, which would otherwise replace it with the composed product code.
    section.model = "P";
    EXPECT_EQ(section.GetDimensionName(), row.name) << row.range;
  }
}

// Joints 0 and 1 are the ends, 2 and 3 the outlets. The result is null if that joint is missing or
// is not a rectangular flange, and it still belongs to the section.
VRectFlanged* Outlet(VCircRectTapSection& section, unsigned index) {
  return dynamic_cast<VRectFlanged*>(std::as_const(section.joints)[index]);
}

TEST_F(CircSideProducts, SettingADoubleRegisterAgainKeepsItsOutletJoints) {
  VCircRectTapSection section;
  section.SetData({{"diameter1", 315}, {"width1", 300}, {"height1", 200}, {"width2", 400}, {"height2", 150},
                   {"angle", std::numbers::pi / 2}, {"doubleregister", 1}});
  ASSERT_NE(Outlet(section, 2), nullptr);
  ASSERT_NE(Outlet(section, 3), nullptr);
  // The two flange types serve as marks: a joint that was rebuilt rather than resized would lose
  // them.
  Outlet(section, 2)->SetFlangeType(5);
  Outlet(section, 3)->SetFlangeType(7);
  const MvJoint* kept = std::as_const(section.joints)[3u];
  section.SetData({{"width1", 320}});
  section.SetData({{"height2", 160}});
  // The same pointer proves that the joint object itself survived both changes, while its
  // dimension below follows the new data.
  EXPECT_EQ(std::as_const(section.joints)[3u], kept);
  EXPECT_EQ(Outlet(section, 2)->GetFlangeType(), 5);
  EXPECT_EQ(Outlet(section, 3)->GetFlangeType(), 7);
  EXPECT_EQ(Outlet(section, 2)->dimension.GetWidth(), 320);
  EXPECT_EQ(Outlet(section, 3)->dimension.GetHeight(), 160);

  // Back to a single register: the four joints stay, the second outlet still placed.
  section.SetData({{"doubleregister", 0}, {"angle", std::numbers::pi}});
  EXPECT_EQ(section.joints.NumberOfHardJoints(), 4);
  // With an angle of pi the outlet points along negative y, and its distance from the axis is the
  // radius 157.5 plus 6.
  EXPECT_NEAR(Outlet(section, 3)->situation.origin.distanceTo(AcGePoint3d(0, -163.5, 0)), 0, 1e-9);
  EXPECT_NEAR((Outlet(section, 3)->situation.xAxis - AcGeVector3d(0, -1, 0)).length(), 0, 1e-9);
}

// The roof transition of the edge case: 200 below, 250 above, 1000 high, meeting the
// roof of 30 degrees 300 below its top.
VCircRoofTransition Roof(double diameter1 = 200, double diameter2 = 250, double height = 1000) {
  return VCircRoofTransition(diameter1, diameter2, height, 300, 0.5235987755982988);
}

// The local origin is at half height, so 1000 spans from -500 to 500 and the insertion level is
// 500 - 300 = 200. The grip's x of 125 is the radius of the upper diameter. Note that the data
// named "length" is the 300 down from the top, whereas GetLength gives the full height. An unknown
// height location yields 0.
TEST_F(CircSideProducts, ARoofTransitionMeetsTheRoofAtItsInsertionLevel) {
  VCircRoofTransition roof = Roof();
  std::vector<MvGrip> grips;
  roof.GetLocalGripPoints(grips);
  ASSERT_EQ(grips.size(), 1u);
  EXPECT_EQ(grips[0].name, "Insertion");
  EXPECT_TRUE(grips[0].point.isEqualTo(AcGePoint3d(125, 0, 200)));
  EXPECT_EQ(roof.GetLocalHeight(MvProduct::eTop), 500);
  EXPECT_EQ(roof.GetLocalHeight(MvProduct::eCenterLine), 200);
  EXPECT_EQ(roof.GetLocalHeight(MvProduct::eBottom), -500);
  EXPECT_EQ(roof.GetLocalHeight(static_cast<MvProduct::HeightLocation>(7)), 0);
  EXPECT_EQ(roof.GetLength(), 1000);
  EXPECT_EQ(roof.GetData("length"), 300);
  EXPECT_EQ(roof.GetC(), 300);
  EXPECT_EQ(roof.GetAngle(), 0.5235987755982988);
  EXPECT_EQ(roof.CalcType(), 2);
  EXPECT_TRUE(roof.IsInsertable());
}

// Equal diameters are accepted, but a lower one larger by just 0.001 is refused, as are a zero
// diameter and a zero height.
TEST_F(CircSideProducts, ARoofTransitionMayNotNarrowUpwards) {
  EXPECT_TRUE(Roof().GeometryOK());
  EXPECT_TRUE(Roof(250, 250).GeometryOK());
  EXPECT_FALSE(Roof(250.001, 250).GeometryOK());
  EXPECT_FALSE(Roof(0, 250).GeometryOK());
  EXPECT_FALSE(Roof(200, 250, 0).GeometryOK());
}

// The country rules, each in a child process of that country.
TEST(CircSideProductsByCountry, FollowTheInstallationsCountry) {
  // gtest skips tests whose names start with DISABLED_ in an ordinary run, so the country tests
  // below are started from here, one child process for each country. The child's output is kept so
  // that a failure can be read in the parent.
  for (const char* country : {"US", "SE", "DK", "NO"}) {
    std::string output;
    EXPECT_TRUE(aerodux::test::RunInCountry("CircSideProductsIn", country, &output)) << country << "\n" << output;
  }
}

// Whether a US-family hatch of the size given is valid.
bool UsHatchValid(double width, double height, double length) {
  // The arguments are reordered here: the constructor wants diameter, length, width, height.
  VCircInspectionHatch hatch(10, length, width, height);
  hatch.model = Code(Role::UsRectOutletFamily, "-1");
  return hatch.GeometryOK();
}

// This test has no fixture, so it registers the classes itself and leaves the measure unit as the
// country sets it. The family's default length is 6 for hatch and tap alike, and other models take
// the converted 100.
TEST(CircSideProductsIn, DISABLED_US) {
  MvBuildAllClasses();
  VCircInspectionHatch hatch;
  hatch.model = Code(Role::UsRectOutletFamily, "-1");
  hatch.SetDefaultData();
  EXPECT_EQ(hatch.length, 6);
  VCircInspectionHatch other;
  other.model = "P";
  other.SetDefaultData();
  EXPECT_EQ(other.length, MvRegUnits::MeasureValue(100));
  VCircRectTap tap;
  tap.model = hatch.model;
  tap.SetDefaultData();
  EXPECT_EQ(tap.length, 6);

  // Fractions above a size are let through, as 24.9 passes like 24 and a length of 6.5 like 6,
  // while 23 and 7 fail. The height allowed depends on the width: 14 is valid at 48 but not at 12.
  const struct {
    double width, height, length;
    bool valid;
  } rows[] = {{24, 12, 6, true},  {24.9, 12, 6, true},  {50, 12, 6, false}, {23, 12, 6, false},
              {24, 16, 6, false}, {12, 14, 6, false},   {24, 12, 7, false}, {6, 4, 6.5, true},
              {48, 14, 6, true},  {4, 4, 6, false},     {24, 3, 6, false}};
  for (const auto& row : rows) {
    EXPECT_EQ(UsHatchValid(row.width, row.height, row.length), row.valid)
        << row.width << " " << row.height << " " << row.length;
    // A tap of the family must get the same verdict as the hatch, here with the bare family code
    // and no suffix.
    VCircRectTap familyTap(10, row.length, row.width, row.height);
    familyTap.model = Code(Role::UsRectOutletFamily);
    EXPECT_EQ(familyTap.GeometryOK(), row.valid) << row.width << " " << row.height << " " << row.length;
  }
  VCircInspectionHatch anyOther(10, 7, 50, 16);
  anyOther.model = "P";
  EXPECT_TRUE(anyOther.GeometryOK());
  // The outlet of 16 is higher than the diameter of 10, which is refused outside the US.
  VCircRectTap high(10, 7, 50, 16);
  high.model = "P";
  EXPECT_TRUE(high.GeometryOK()) << "in the US only the family's sizes count";
}

// A tap named by its class's pattern "N", its outlet flange of that type loose (a type
// the country delivers loose).
std::string LooseTapName(RectFlangedType type, std::string& flangeText) {
  // The pattern is registered under the model "N" and is shared by the class, so it is emptied
  // again once the name has been taken.
  VCircRectTap tap(400, 150, 300, 200);
  tap.model = "N";
  tap.SetProductCodePattern("N", "STR(N)");
  auto* flange = dynamic_cast<VRectFlanged*>(std::as_const(tap.joints)[1u]);
  EXPECT_NE(flange, nullptr);
  // EXPECT_NE does not stop the function, and gtest's ASSERT macros cannot be used in one that
  // returns a value, so the null case leaves here before the flange is used.
  if (flange == nullptr) return {};
  flange->SetFlangeType(type);
  flange->SetFlangeStatus(1);
  EXPECT_EQ(flange->GetFlangeStatus(), 1);
  flangeText = flange->GetFlangeTypeAsString(false);
  std::string name = tap.GetDimensionName();
  tap.SetProductCodePattern("N", "");
  return name;
}

// The flange text comes from the flange itself, so the check holds whatever the country calls that
// type; it must only not be empty.
void ExpectLooseFlangeInTheName() {
  MvBuildAllClasses();
  std::string flange;
  const std::string name = LooseTapName(1, flange);
  EXPECT_FALSE(flange.empty());
  EXPECT_EQ(name, "N" + std::string(GetDimensionNameSeparator()) + flange + "-LOOSE");
}

TEST(CircSideProductsIn, DISABLED_SE) { ExpectLooseFlangeInTheName(); }

// The name holds diameter, roof angle in degrees and height, but not the insertion distance of
// 300. One diameter is written in two cases: for the model with this code, although the upper end
// is 250, and for any other model when both ends are equal.
TEST(CircSideProductsIn, DISABLED_DK) {
  ExpectLooseFlangeInTheName();
  VCircRoofTransition single = Roof(200, 250);
  single.model = std::string(CatalogueCode(Role::DkSingleDiameterRoofTransition));
  EXPECT_EQ(single.GetDimensionName(), single.model + "-200-30-1000") << "its one diameter";
  VCircRoofTransition equal = Roof(200, 200);
  equal.model = "P";
  EXPECT_EQ(equal.GetDimensionName(), "P-200-30-1000");
}

// Type 0 adds nothing to the name here, even though the flange status reads back as loose.
TEST(CircSideProductsIn, DISABLED_NO) {
  MvBuildAllClasses();
  std::string flange;
  EXPECT_EQ(LooseTapName(0, flange), "N");
}

}  // namespace
