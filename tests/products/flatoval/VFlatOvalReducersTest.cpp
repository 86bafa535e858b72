// Flat-oval reducers, the transitions to circular and rectangular ducts and the
// insulation stop: their length rules, where the offset types put the outlet, the joint
// order of a female end, their names and their validity.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "joint/VCircMale.h"
#include "joint/VFlatOvalFemale.h"
#include "product/VFlatOvalFlanged.h"
#include "joint/VFlatOvalMale.h"
#include "product/VRectFlanged.h"
#include "products/flatoval/FlatOvalTestFixture.h"
#include "products/flatoval/VFlatOvalCircEccTrans.h"
#include "products/flatoval/VFlatOvalEccReducer.h"
#include "products/flatoval/VFlatOvalInsulationStop.h"
#include "products/flatoval/VFlatOvalRectEccTrans.h"
#include "util/MvUtil.h"

namespace {

using FlatOvalReducers = flatoval_test::FlatOvalProducts;

const MvJoint* JointAt(const MvProduct& product, unsigned index) { return std::as_const(product.joints)[index]; }

// Joint 1 is the outlet and joint 0 the inlet. Without a flange each lies half a length from the
// middle, so a length of 253.2 puts the outlet at x = 126.6.
AcGePoint3d OutletAt(const MvProduct& product) { return JointAt(product, 1)->situation.origin; }

// Reads the value through the product's data map; at() throws when the name is missing, which
// fails the test instead of passing for a 0.
double Published(MvProduct& product, const std::string& name) {
  MvObject::DataMap data;
  product.GetData(data);
  return data.at(name);
}

bool EndsWith(const std::string& text, const std::string& end) { return text.ends_with(end); }

// 600 x 300 to 500 x 300 (width x height).
const MvObject::DataMap kNarrowing = {{"height1", 300}, {"width1", 600}, {"height2", 300}, {"width2", 500}};

// A concentric reducer is half the width step plus 203.2 long: 50 + 203.2 = 253.2. An offset is
// half the difference between outlet and inlet when the outlet is centred, so (500 - 600) / 2 =
// -50 means no sideways shift, and the outlet stays at y = 0.
TEST_F(FlatOvalReducers, AConcentricReducerCentresItsOutletAndTakesTheRuleLength) {
  VFlatOvalReducer reducer;
  reducer.model = "P";
  reducer.SetData(kNarrowing);
  EXPECT_NEAR(reducer.length, 253.2, 1e-9) << "half the step and the allowance";
  EXPECT_EQ(reducer.OffsetWidth(), -50);
  EXPECT_EQ(reducer.OffsetHeight(), 0);
  EXPECT_NEAR(OutletAt(reducer).distanceTo(AcGePoint3d(126.6, 0, 0)), 0, 1e-9);
  EXPECT_EQ(reducer.GetDimensionName(), "P 600x300 N-500x300 N");

  // Whatever is written, the outlet stays centred and the length follows the rule.
  MvObject::DataMap written = kNarrowing;
  // insert adds only names that the map lacks, and these three are new, so the sizes stay as they
  // were.
  written.insert({{"length", 999}, {"offsetWidth", 10}, {"offsetType", 1}});
  reducer.SetData(written);
  EXPECT_NEAR(reducer.length, 253.2, 1e-9);
  EXPECT_EQ(reducer.OffsetWidth(), -50);
  EXPECT_EQ(Published(reducer, "offsetType"), OffsetType::eSpecial) << "centred: no flush side";

  // The long reducer's code, in any case.
  reducer.model = "axorl";
  reducer.SetData(kNarrowing);
  EXPECT_NEAR(reducer.length, 50 + 254.0, 1e-9);
  VFlatOvalEccReducer eccentric;
  eccentric.model = "AXOEL";
  eccentric.SetData(kNarrowing);
  EXPECT_NEAR(eccentric.length, 100 + 254.0, 1e-9) << "the whole step";
  eccentric.model = "AXORL";
  eccentric.SetData(kNarrowing);
  EXPECT_NEAR(eccentric.length, 100 + 203.2, 1e-9) << "the concentric code is no long eccentric one";
}

// The type overrides the two zero offsets behind it. With a width step of 100 a flush side moves
// the outlet by half of it, 50 to either side. The heights are equal, so eFOT has nothing to move
// and the name keeps only -FO without a letter.
TEST_F(FlatOvalReducers, AnEccentricReducerBuiltWithATypeHasItsOutletPlacedAtOnce) {
  const struct {
    OffsetType::eType type;
    double y;
    const char* name;
  } cases[] = {{OffsetType::eFOR, -50, "-FOR"}, {OffsetType::eFOL, 50, "-FOL"}, {OffsetType::eFOT, 0, "-FO"}};
  for (const auto& c : cases) {
    VFlatOvalEccReducer reducer(300, 600, 300, 500, 303.2, c.type, 0, 0);
    reducer.model = "P";
    EXPECT_NEAR(OutletAt(reducer).distanceTo(AcGePoint3d(151.6, c.y, 0)), 0, 1e-9) << c.name;
    EXPECT_EQ(reducer.GetDimensionName(), std::string("P 600x300 N-500x300 N") + c.name);
    // By name only the length follows the rule; the offsets stay.
    const double offsetWidth = reducer.OffsetWidth();
    reducer.SetData("length", 10);
    EXPECT_NEAR(reducer.length, 303.2, 1e-9) << c.name;
    EXPECT_EQ(reducer.OffsetWidth(), offsetWidth) << c.name;
  }
}

TEST_F(FlatOvalReducers, TheOffsetTypeIsReadFromTheOffsetsAndWritingItMovesNothing) {
  // Only the height reduces: "FOT" flushes the tops and names no width letter.
  VFlatOvalEccReducer lowered(300, 600, 200, 600, 303.2, OffsetType::eFOT, 0, 0);
  // A 200 high outlet raised by 50 has its top at 50 + 100 = 150, level with the top of the 300
  // high inlet, so the offsets read back as FOT.
  EXPECT_NEAR(OutletAt(lowered).z, 50, 1e-9);
  EXPECT_EQ(lowered.OffsetTypeName(), "FOT");
  EXPECT_EQ(Published(lowered, "offsetType"), OffsetType::eFOT);

  // Offsets of no flush placement name themselves.
  VFlatOvalEccReducer special(300, 600, 300, 500, 0, 10, 303.2);
  special.model = "P";
  // The constructor above takes the height offset before the width offset, but the name prints the
  // width offset first, so 0 and 10 become S10x0.
  EXPECT_TRUE(EndsWith(special.GetDimensionName(), "-S10x0")) << special.GetDimensionName();
  EXPECT_EQ(Published(special, "offsetType"), OffsetType::eSpecial);
  special.SetData("offsetType", OffsetType::eFOL);
  EXPECT_EQ(special.OffsetWidth(), 10);
  EXPECT_EQ(special.OffsetHeight(), 0);
  EXPECT_EQ(Published(special, "offsetType"), OffsetType::eSpecial);

  // eSpecial keeps the offsets given to the constructor.
  VFlatOvalEccReducer given(300, 600, 300, 500, 303.2, OffsetType::eSpecial, 0, 10);
  EXPECT_EQ(given.OffsetWidth(), 10);
}

TEST_F(FlatOvalReducers, AReducerNeverWidensAndLowersAtEqualWidths) {
  const struct {
    double height1, width1, height2, width2, length;
    bool ok;
    const char* what;
  } cases[] = {
      {300, 600, 300, 500, 253.2, true, "narrowing"},
      {500, 500, 300, 400, 253.2, false, "a round inlet"},
      {300, 600, 500, 500, 253.2, false, "a round outlet"},
      {300, 500, 300, 600, 253.2, false, "widening"},
      {300, 600, 300, 600, 253.2, false, "equal widths and heights"},
      {300, 600, 400, 600, 253.2, false, "equal widths, higher"},
      {300, 600, 200, 600, 253.2, true, "equal widths, lower"},
      {300, 600, 300, 500, 0, false, "no length"},
  };
  // A wider outlet fails, and at equal widths the height has to drop. The offsets are 0 in each
  // row and do not stop the good ones from passing.
  for (const auto& c : cases) {
    VFlatOvalReducer reducer(c.height1, c.width1, c.height2, c.width2, 0, 0, c.length);
    EXPECT_EQ(reducer.GeometryOK(), c.ok) << c.what;
  }
  VFlatOvalReducer lined(300, 600, 200, 500, 0, 0, 253.2);
  lined.liningAllowance = 200;
  EXPECT_FALSE(lined.GeometryOK()) << "the outlet's height at the lining allowance";
}

// Pointers are compared, so the test sees that the two joints trade indexes and are not made anew.
// The sizes belong to the ends: the female joint stood at the 500 end and takes 600 after the
// move. A second update must leave it there instead of swapping back.
TEST_F(FlatOvalReducers, AFemaleEndMovesToTheWiderEndWithTheSizesStayingAtTheirEnds) {
  VFlatOvalReducer reducer(300, 600, 300, 500, -50, 0, 253.2);
  ASSERT_TRUE(reducer.joints.Replace(1, new VFlatOvalFemale));
  const MvJoint* female = JointAt(reducer, 1);
  const MvJoint* male = JointAt(reducer, 0);
  reducer.UpdateJointStructure();
  ASSERT_EQ(JointAt(reducer, 0), female);
  ASSERT_EQ(JointAt(reducer, 1), male);
  EXPECT_EQ(static_cast<const MvFlatOvalJoint*>(female)->dimension.GetWidth(), 600);
  EXPECT_EQ(static_cast<const MvFlatOvalJoint*>(male)->dimension.GetWidth(), 500);
  reducer.UpdateJointStructure();
  EXPECT_EQ(JointAt(reducer, 0), female) << "already at the wider end";

  VFlatOvalReducer lowered(300, 600, 200, 600, 0, 0, 253.2);
  ASSERT_TRUE(lowered.joints.Replace(1, new VFlatOvalFemale));
  const MvJoint* stays = JointAt(lowered, 1);
  // Only the widths decide the move; the lower outlet does not count as the narrower end.
  lowered.UpdateJointStructure();
  EXPECT_EQ(JointAt(lowered, 1), stays) << "equal widths";

  // A flanged end is neither kind.
  VFlatOvalReducer flanged(300, 600, 300, 500, -50, 0, 253.2);
  ASSERT_TRUE(flanged.joints.Replace(0, new VFlatOvalFlanged));
  ASSERT_TRUE(flanged.joints.Replace(1, new VFlatOvalFemale));
  const MvJoint* flange = JointAt(flanged, 0);
  flanged.UpdateJointStructure();
  EXPECT_EQ(JointAt(flanged, 0), flange);

  // A joint of another family is neither moved nor placed.
  VFlatOvalReducer foreign(300, 600, 300, 500, -50, 0, 253.2);
  auto* circular = new VCircMale;
  // An origin that the placing rule would not give, so a moved joint would show. Joint 0 is still
  // placed, at minus half the length, -126.6.
  circular->situation.origin = AcGePoint3d(1, 2, 3);
  ASSERT_TRUE(foreign.joints.Replace(1, circular));
  foreign.UpdateJointStructure();
  EXPECT_EQ(JointAt(foreign, 1), circular);
  EXPECT_EQ(circular->situation.origin, AcGePoint3d(1, 2, 3));
  EXPECT_NEAR(JointAt(foreign, 0)->situation.origin.x, -126.6, 1e-9);
}

// Two male ends give 6.35 and one female end gives 57.15, which is 50.8 more. A length written by
// name, here 1, is replaced by the rule, and SetData also moves the female joint to the wider end
// without a separate call to UpdateJointStructure.
TEST_F(FlatOvalReducers, AnInsulationStopIsAsLongAsItsEndKindsAsk) {
  VFlatOvalInsulationStop stop(250, 500, 200, 400, 0);
  stop.model = "P";
  EXPECT_EQ(stop.setName, MvSeriesFlatOvalDoubleWall1);
  EXPECT_FALSE(stop.GeometryOK()) << "as the catalogue makes it, without a length";
  stop.SetDefaultData();
  EXPECT_NEAR(stop.length, 6.35, 1e-9) << "two male ends";
  EXPECT_TRUE(stop.GeometryOK());
  stop.liningAllowance = 50;
  EXPECT_EQ(stop.GetDimensionName(), "P 500x250 N-400x200 N") << "the sizes keep the lining";

  // A female end at the narrower end 0 goes to the wider end 1.
  VFlatOvalInsulationStop widening(200, 400, 250, 500, 0);
  ASSERT_TRUE(widening.joints.Replace(0, new VFlatOvalFemale));
  widening.SetData("length", 1);
  EXPECT_NEAR(widening.length, 57.15, 1e-9) << "one female end";
  EXPECT_EQ(JointAt(widening, 0)->GetClassName(), "VFlatOvalMale");
  EXPECT_EQ(JointAt(widening, 1)->GetClassName(), "VFlatOvalFemale");
  EXPECT_NEAR(OutletAt(widening).distanceTo(AcGePoint3d(57.15 / 2, 0, 0)), 0, 1e-9);

  // End 0 must be flat oval; end 1 may be round.
  EXPECT_FALSE(VFlatOvalInsulationStop(400, 400, 200, 400, 6.35).GeometryOK());
  EXPECT_TRUE(VFlatOvalInsulationStop(250, 500, 300, 300, 6.35).GeometryOK());
}

// 600 x 300 to Ø400.
const MvObject::DataMap kToCircle = {{"height1", 300}, {"width1", 600}, {"diameter2", 400}};

// The length is the width step, halved when centred, plus 152.4: (600 - 400) / 2 + 152.4 = 252.4,
// and 200 + 152.4 = 352.4 when eccentric. The offsets of a centred circle are (400 - 600) / 2 =
// -100 and (400 - 300) / 2 = 50.
TEST_F(FlatOvalReducers, ACircularTransitionTakesHalfTheWidthStepOrTheWholeWhenEccentric) {
  VFlatOvalCircTrans transition;
  transition.model = "P";
  transition.SetData(kToCircle);
  EXPECT_NEAR(transition.length, 252.4, 1e-9);
  EXPECT_EQ(transition.OffsetWidth(), -100);
  EXPECT_EQ(transition.OffsetHeight(), 50);
  EXPECT_NEAR(OutletAt(transition).distanceTo(AcGePoint3d(126.2, 0, 0)), 0, 1e-9);
  EXPECT_EQ(transition.GetDimensionName(), "P 600x300 N-400");

  VFlatOvalCircEccTrans bottoms(300, 600, 400, OffsetType::eFOB, 352.4, 0, 0);
  bottoms.model = "P";
  // The centre rises to z = 50, since a circle of radius 200 then reaches down to -150, the
  // inlet's own bottom.
  EXPECT_NEAR(OutletAt(bottoms).distanceTo(AcGePoint3d(176.2, 0, 50)), 0, 1e-9) << "the bottoms flush at -150";
  EXPECT_EQ(bottoms.GetDimensionName(), "P 600x300 N-400-FOB");
  bottoms.SetDefaultData();
  EXPECT_NEAR(bottoms.length, 352.4, 1e-9);

  // The long codes give the reducer allowance to either class.
  transition.model = "AXOUL";
  transition.SetData(kToCircle);
  EXPECT_NEAR(transition.length, 100 + 203.2, 1e-9);
  bottoms.model = "axovl";
  bottoms.SetDefaultData();
  EXPECT_NEAR(bottoms.length, 200 + 203.2, 1e-9);
}

// The diameter stands for the outlet's width and height alike. At 600 flush left and flush right
// are the same place, and at 300 flush top and flush bottom are, so a letter would tell nothing.
// The loops try single and combined types.
TEST_F(FlatOvalReducers, ACircleAsWideOrAsHighAsTheInletNamesNoLetterForThatDirection) {
  for (OffsetType::eType type : {OffsetType::eFOL, OffsetType::eFOR, OffsetType::eFOTL, OffsetType::eFOBR}) {
    const std::string name = VFlatOvalCircEccTrans(300, 600, 600, type, 352.4, 0, 0).OffsetTypeName();
    EXPECT_EQ(name.find_first_of("LR"), std::string::npos) << name;
  }
  for (OffsetType::eType type : {OffsetType::eFOT, OffsetType::eFOB, OffsetType::eFOTL, OffsetType::eFOBR}) {
    const std::string name = VFlatOvalCircEccTrans(300, 600, 300, type, 352.4, 0, 0).OffsetTypeName();
    EXPECT_EQ(name.find_first_of("TB"), std::string::npos) << name;
  }
}

// At a diameter of 800 the outlet exceeds the inlet both ways and still passes, unlike in a
// reducer, which may not widen. An allowance equal to the diameter fails.
TEST_F(FlatOvalReducers, ACircularTransitionNeedsAFlatOvalInletALengthAndADiameterAboveTheLining) {
  EXPECT_TRUE(VFlatOvalCircTrans(300, 600, 400, 50, -100, 252.4).GeometryOK());
  EXPECT_TRUE(VFlatOvalCircTrans(300, 600, 800, 250, 100, 252.4).GeometryOK()) << "a larger outlet";
  EXPECT_FALSE(VFlatOvalCircTrans(400, 400, 400, 0, 0, 252.4).GeometryOK());
  EXPECT_FALSE(VFlatOvalCircTrans(300, 600, 400, 50, -100, 0).GeometryOK());
  VFlatOvalCircTrans lined(300, 600, 100, 0, 0, 252.4);
  lined.liningAllowance = 100;
  EXPECT_FALSE(lined.GeometryOK());
}

// Flat oval 600 x 300 to the rectangle 500 x 300.
const MvObject::DataMap kToRectangle = {{"height1", 300}, {"width1", 600}, {"height2", 300}, {"width2", 500}};

// The rectangle is the outlet, yet its size comes first in the name. The length prints in whole
// units, 413 for 413.28, and a flange on the flat-oval end raises the printed length to 415.
TEST_F(FlatOvalReducers, ARectangularTransitionNamesTheRectangleFirstAndItsLengthLast) {
  VFlatOvalRectTrans transition;
  transition.model = "P";
  transition.SetData(kToRectangle);
  EXPECT_EQ(transition.OffsetWidth(), -50);
  EXPECT_EQ(transition.OffsetHeight(), 0);
  EXPECT_NEAR(transition.length, 413.28, 1e-9) << "the rule on half the width step";
  EXPECT_EQ(transition.GetDimensionName(), "P 500x300-600x300 N-413");

  auto* flange = new VFlatOvalFlanged;
  flange->SetFlangeType(1);
  ASSERT_TRUE(transition.joints.Replace(0, flange));
  EXPECT_EQ(transition.GetDimensionName(), "P 500x300-600x300 A-415");

  // The core moves the rectangular flange outward by its length.
  auto* rectangular = dynamic_cast<VRectFlanged*>(transition.joints[1u]);
  ASSERT_NE(rectangular, nullptr);
  rectangular->SetFlangeType(1);
  // Without a flange length above 0 the last check could not tell a moved flange from an unmoved
  // one.
  ASSERT_GT(rectangular->GetFlangeLength(), 0);
  transition.UpdateJointStructure();
  EXPECT_NEAR(OutletAt(transition).x, 413.28 / 2 + rectangular->GetFlangeLength(), 1e-9);
}

// Left and right are mirrored against the reducers: eFOL puts a reducer's outlet at y = 50, but
// here it goes to -50, where -50 - 250 = -300 meets the inlet's side. For eFOTR it is 50 + 250 =
// 300. The width offsets are 0 and -100, with the centred value of -50 between them.
TEST_F(FlatOvalReducers, AnEccentricRectangularTransitionSeesLeftAndRightFromTheRectangle) {
  VFlatOvalRectEccTrans left(300, 600, 300, 500, OffsetType::eFOL, 0, 0, 0);
  left.model = "P";
  left.SetDefaultData();
  EXPECT_NEAR(left.length, 603.96, 1e-9) << "the rule on the whole width step";
  EXPECT_EQ(left.OffsetWidth(), 0);
  EXPECT_EQ(Published(left, "offsetType"), OffsetType::eFOL);
  EXPECT_TRUE(EndsWith(left.GetDimensionName(), "-FOL")) << left.GetDimensionName();
  left.UpdateJointStructure();
  EXPECT_NEAR(OutletAt(left).y, -50, 1e-9) << "the -y sides flush";

  VFlatOvalRectEccTrans topRight(300, 600, 300, 500, OffsetType::eFOTR, 603.96, 0, 0);
  EXPECT_EQ(topRight.OffsetWidth(), -100);
  EXPECT_EQ(topRight.OffsetHeight(), 0);
  EXPECT_NEAR(OutletAt(topRight).y, 50, 1e-9) << "placed at once, the +y sides flush";
  EXPECT_EQ(topRight.OffsetTypeName(), "FOR") << "equal heights give no height letter";
}

// The constructor takes the height first, so 500, 300 is a rectangle 500 high and 300 wide and is
// refused. A length of 0 passes here, whereas the reducers and the circular transition refuse it.
TEST_F(FlatOvalReducers, ARectangularEndIsNeverTallerThanWideAndTheLengthPlaysNoPart) {
  EXPECT_FALSE(VFlatOvalRectTrans(300, 600, 500, 300, 0, 0, 413.28).GeometryOK());
  EXPECT_TRUE(VFlatOvalRectTrans(300, 600, 300, 500, -50, 0, 0).GeometryOK());
  EXPECT_FALSE(VFlatOvalRectTrans(600, 600, 300, 500, 0, 0, 413.28).GeometryOK()) << "a round end";
}

}  // namespace
