// The flat-oval Y piece, the bullhead tees and the saddle family: their length rules and
// defaults, where the joints lie, what a name, a value constructor and a record keep,
// the run-end rules of the reducing tees, the taps' fixed angle and the flip.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "filing/MvCopyFiler.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvInsulation.h"
#include "products/flatoval/FlatOvalTestFixture.h"
#include "products/flatoval/VFlatOvalBootTap.h"
#include "products/flatoval/VFlatOvalBullheadCircTee.h"
#include "products/flatoval/VFlatOvalBullheadTee.h"
#include "products/flatoval/VFlatOvalExpTap.h"
#include "products/flatoval/VFlatOvalLateralTap.h"
#include "products/flatoval/VFlatOvalReducerBullheadTee.h"
#include "products/flatoval/VFlatOvalSaddle.h"
#include "products/flatoval/VFlatOvalY.h"

namespace {

using FlatOvalBranchFittings = flatoval_test::FlatOvalProducts;

constexpr double kNear = 0.005;

const MvJoint& JointOf(const MvProduct& product, unsigned int index) { return *std::as_const(product.joints)[index]; }

const MvFlatOvalJoint& FlatOvalJointOf(const MvProduct& product, unsigned int index) {
  // The cast to a reference throws std::bad_cast for a joint of another family, so a wrong joint
  // type fails the test instead of being read as something else.
  return dynamic_cast<const MvFlatOvalJoint&>(JointOf(product, index));
}

void ExpectNear(const AcGePoint3d& p, double x, double y, double z, double tolerance = kNear) {
  EXPECT_NEAR(p.x, x, tolerance);
  EXPECT_NEAR(p.y, y, tolerance);
  EXPECT_NEAR(p.z, z, tolerance);
}

void ExpectNear(const AcGeVector3d& v, double x, double y, double z, double tolerance = 1e-12) {
  EXPECT_NEAR(v.x, x, tolerance);
  EXPECT_NEAR(v.y, y, tolerance);
  EXPECT_NEAR(v.z, z, tolerance);
}

std::vector<double> Params(MvProduct& product) {
  std::vector<double> params;
  product.GetParams(params);
  return params;
}

// A new product of the class read from the product's record (through the copy filer),
// after giving the product a lining of that thickness when it is above 0.
template <class Product>
std::unique_ptr<Product> ReadBack(Product& product, double lining = 0) {
  // The lining has to be on the product before OutFields, so that the record carries it and the
  // new product can work out its allowance from it. It also stays on the product passed in.
  if (lining > 0) {
    product.insulation = std::make_unique<MvInsulation>();
    product.insulation->AddSingleLayerSegment(lining, false, false);
  }
  MvCopyFiler filer;
  product.OutFields(&filer);
  // Starts from the class's defaults, so a value that matches the written product, and not a
  // default, has come through the record.
  auto read = std::make_unique<Product>();
  read->InFields(&filer);
  return read;
}

TEST_F(FlatOvalBranchFittings, AYOf400By200TakesItsLengthsFromTheWidth) {
  // The rules are 50.8 + 0.21 x 400 = 134.8 for the inlet leg and 6.3 + 400 / 2 = 206.3 for the
  // outlets. Each outlet lies along a diagonal, so its coordinates are 206.3 x 0.7071 = 145.876.
  EXPECT_DOUBLE_EQ(VFlatOvalY::GetLength(400), 134.8);
  EXPECT_DOUBLE_EQ(VFlatOvalY::GetOffset(400), 206.3);
  VFlatOvalY y;
  y.SetData({{"height", 200}, {"width", 400}, {"length1", 20}});
  EXPECT_DOUBLE_EQ(y.length1, 134.8) << "a length by name gives way to the rule";
  EXPECT_DOUBLE_EQ(y.length2, 206.3);
  const std::vector<double> params = Params(y);
  // Stops the test here if the count is wrong, since the lines below index into the vector. The
  // width comes before the height, the reverse of the constructor's order.
  ASSERT_EQ(params.size(), 4u);
  EXPECT_EQ(params[0], 400);
  EXPECT_EQ(params[1], 200);
  EXPECT_DOUBLE_EQ(params[2], 134.8);
  EXPECT_DOUBLE_EQ(params[3], 206.3);
  ExpectNear(JointOf(y, 0).situation.origin, -134.8, 0, 0);
  ExpectNear(JointOf(y, 1).situation.origin, 145.876, -145.876, 0);
  ExpectNear(JointOf(y, 2).situation.origin, 145.876, 145.876, 0);

  // The outlets' axes are unit vectors at right angles, the width across the plane.
  const double half = std::sqrt(0.5);
  ExpectNear(JointOf(y, 1).situation.xAxis, half, -half, 0);
  ExpectNear(JointOf(y, 1).situation.yAxis, half, half, 0);
  ExpectNear(JointOf(y, 2).situation.xAxis, half, half, 0);
  ExpectNear(JointOf(y, 2).situation.yAxis, half, -half, 0);
  for (unsigned int index : {0u, 1u, 2u}) {
    const MvSituation& at = JointOf(y, index).situation;
    EXPECT_NEAR(at.xAxis.length(), 1, 1e-12) << index;
    EXPECT_NEAR(at.yAxis.length(), 1, 1e-12) << index;
    EXPECT_NEAR(at.xAxis.dotProduct(at.yAxis), 0, 1e-12) << index;
    // The joint's axis and the direction from the origin to the joint are both unit vectors, so a
    // product of 1 means that they agree and the joint looks away from the fitting.
    EXPECT_NEAR(at.xAxis.dotProduct(at.origin.asVector().normal()), 1, 1e-12) << index << " faces out";
    EXPECT_EQ(FlatOvalJointOf(y, index).dimension, MvFlatOvalDim(200, 400)) << index;
  }
  // The world copies of a placed Y keep those axes.
  y.situation = MvSituation(AcGePoint3d(1000, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  std::unique_ptr<MvJoint> world(y.GetGlobalJoint(1));
  ExpectNear(world->situation.xAxis, half, half, 0);
  ExpectNear(world->situation.origin, 1145.876, 145.876, 0);
}

TEST_F(FlatOvalBranchFittings, TheWidthOfAYMovesAllThreeEndsAndValuesAndRecordsKeepTheLengths) {
  VFlatOvalY y;
  y.SetData({{"height", 200}, {"width", 400}});
  // The width alone is changed after the joints were placed, and both lengths must follow it: 50.8
  // + 105 = 155.8 for the inlet and 256.3 for the outlets.
  y.SetData("width", 500);
  const double outlet = (6.3 + 250) * std::sqrt(0.5);
  ExpectNear(JointOf(y, 0).situation.origin, -(50.8 + 0.21 * 500), 0, 0);
  ExpectNear(JointOf(y, 1).situation.origin, outlet, -outlet, 0);
  ExpectNear(JointOf(y, 2).situation.origin, outlet, outlet, 0);

  // Here 100 and 300 are not what the rule gives for a width of 400, so finding them again after
  // the record shows that reading does not apply the rule.
  VFlatOvalY given(200, 400, 100, 300);
  ExpectNear(JointOf(given, 0).situation.origin, -100, 0, 0);
  auto read = ReadBack(given);
  EXPECT_EQ(read->length1, 100);
  EXPECT_EQ(read->length2, 300);
  ExpectNear(JointOf(*read, 2).situation.origin, 300 * std::sqrt(0.5), 300 * std::sqrt(0.5), 0);
}

TEST_F(FlatOvalBranchFittings, AYIsRefusedRoundOrNotAboveItsLining) {
  EXPECT_TRUE(VFlatOvalY(200, 400, 0, 0).GeometryOK()) << "the lengths are not checked";
  EXPECT_FALSE(VFlatOvalY(300, 300, 100, 100).GeometryOK());
  VFlatOvalY thin(50, 400, 100, 100);
  EXPECT_TRUE(thin.GeometryOK());
  // A lining of 25 takes 50 off a size, as much as the height of the Y. The allowance was 0 until
  // the record was read; then the same section is refused. The sizes set afterwards bring the
  // height and the width above the 50 in turn, and both are needed.
  auto lined = ReadBack(thin, 25);
  EXPECT_EQ(lined->liningAllowance, 50);
  EXPECT_FALSE(lined->GeometryOK()) << "a height equal to the allowance";
  lined->dimension.Set(50.5, 50);
  EXPECT_FALSE(lined->GeometryOK()) << "a width equal to the allowance";
  lined->dimension.Set(50.5, 400);
  EXPECT_TRUE(lined->GeometryOK());
}

TEST_F(FlatOvalBranchFittings, ABullheadTeeOf400By200TakesItsDefaultsByName) {
  VFlatOvalBullheadTee tee;
  tee.SetData({{"width1", 400}, {"height1", 200}});
  // With a width of 400 the defaults are 400 + 203.2 for the length, 400 / 2 + 203.2 for x and 400
  // + 50.8 for t. The three joints all lie at the distance x from the origin, with the branch on
  // the negative y side.
  EXPECT_DOUBLE_EQ(tee.length, 603.2);
  EXPECT_DOUBLE_EQ(tee.x, 403.2);
  EXPECT_DOUBLE_EQ(tee.t, 450.8);
  ExpectNear(JointOf(tee, 0).situation.origin, -403.2, 0, 0);
  ExpectNear(JointOf(tee, 1).situation.origin, 0, -403.2, 0);
  ExpectNear(JointOf(tee, 2).situation.origin, 403.2, 0, 0);
  tee.SetData("x", 100);
  EXPECT_DOUBLE_EQ(tee.x, 403.2) << "x by name gives way to its default";
  // Starting from -1, which is no joint index, shows that both results are written. The run goes
  // from joint 0 to joint 2; joint 1 is the branch and is not offered for insertion.
  int first = -1;
  int second = -1;
  tee.GetInsertJointIndices(first, second);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 2);
  EXPECT_TRUE(tee.IsInsertable());
  EXPECT_EQ(tee.GetCenter(), tee.situation.origin);
}

TEST_F(FlatOvalBranchFittings, ValueConstructedBullheadTeesKeepTheirLengths) {
  // The constructors take each height before its width, and GetParams gives each width before its
  // height. The lengths that follow keep their order in both.
  VFlatOvalBullheadTee plain(200, 400, 1000, 300, 700);
  EXPECT_EQ(Params(plain), (std::vector<double>{400, 200, 1000, 300, 700}));
  ExpectNear(JointOf(plain, 2).situation.origin, 300, 0, 0);

  // The first section is the branch; the second and third are the run ends at joints 0 and 2.
  // Joint 2 is moved by half the difference of the run widths, (500 - 400) / 2 = 50, away from the
  // branch. Both run ends then reach y = 250 on the far side, so that wall runs straight through.
  VFlatOvalReducerBullheadTee reducer(200, 400, 250, 500, 200, 400, 1000, 300, 350, 700);
  EXPECT_EQ(Params(reducer), (std::vector<double>{400, 200, 500, 250, 400, 200, 1000, 300, 350, 700}));
  ExpectNear(JointOf(reducer, 0).situation.origin, -300, 0, 0);
  // The branch follows the run width, not its own.
  ExpectNear(JointOf(reducer, 1).situation.origin, 0, -(250 + 203.2), 0);
  ExpectNear(JointOf(reducer, 2).situation.origin, 350, 50, 0);
  EXPECT_EQ(FlatOvalJointOf(reducer, 0).dimension, MvFlatOvalDim(250, 500));
  EXPECT_EQ(FlatOvalJointOf(reducer, 2).dimension, MvFlatOvalDim(200, 400));
  EXPECT_EQ(Params(*ReadBack(reducer)), Params(reducer)) << "a record keeps them too";

  VFlatOvalBullheadCircTee circular(200, 400, 300, 200, 1000, 300, 350, 700);
  EXPECT_EQ(Params(circular), (std::vector<double>{400, 200, 300, 200, 1000, 300, 350, 700}));
  ExpectNear(JointOf(circular, 2).situation.origin, 350, 50, 0);
}

TEST_F(FlatOvalBranchFittings, ACircularBullheadTeeSetsItsRunEnd2ByTheDiameters) {
  VFlatOvalBullheadCircTee tee;
  tee.SetData({{"width1", 400}, {"height1", 200}, {"diameter2", 300}, {"diameter3", 200}});
  EXPECT_DOUBLE_EQ(tee.x, 401.2) << "2 less than the reducer's";
  EXPECT_DOUBLE_EQ(tee.y, 451.2);
  // The run uses the diameters as the reducer uses its widths: the branch lies at 300 / 2 + 203.2
  // = 353.2, and end 2 is moved (300 - 200) / 2 = 50 aside. The same 50 is what y has over x.
  ExpectNear(JointOf(tee, 0).situation.origin, -401.2, 0, 0);
  ExpectNear(JointOf(tee, 1).situation.origin, 0, -353.2, 0);
  ExpectNear(JointOf(tee, 2).situation.origin, 451.2, 50, 0);
  tee.model = "P";
  EXPECT_EQ(tee.GetDimensionName(), "P 400x200 N-300-200");
  EXPECT_FALSE(tee.IsInsertable());
  // Equal diameters make the run straight through, and the answer changes with them at once.
  tee.SetData("diameter3", 300);
  EXPECT_TRUE(tee.IsInsertable());

  VFlatOvalReducerBullheadTee reducer;
  reducer.SetData({{"width1", 400}, {"height1", 200}, {"width2", 300}, {"width3", 200}});
  // Half the branch width plus 203.2 gives x, and half the difference of the run widths, 50, is
  // added for y.
  EXPECT_DOUBLE_EQ(reducer.x, 403.2);
  EXPECT_DOUBLE_EQ(reducer.y, 453.2);
}

TEST_F(FlatOvalBranchFittings, ARoundBranchIsRefusedWhateverTheRunEnds) {
  VFlatOvalBullheadTee plain(300, 300, 600, 350, 450);
  VFlatOvalReducerBullheadTee reducer(300, 300, 250, 500, 200, 400, 700, 350, 400, 550);
  VFlatOvalBullheadCircTee circular(300, 300, 400, 300, 600, 350, 400, 450);
  for (MvProduct* tee : std::initializer_list<MvProduct*>{&plain, &reducer, &circular}) {
    EXPECT_FALSE(tee->GeometryOK()) << tee->GetClassName();
    // The field dimension is the section of the branch, so making it 300 x 400 is enough for each
    // of the three to be accepted, with the run ends left as they were.
    static_cast<VFlatOvalBullheadTee*>(tee)->dimension.Set(300, 400);
    EXPECT_TRUE(tee->GeometryOK()) << tee->GetClassName();
  }
  // Now the branch is flat oval and end 2 is 400 x 400: a run end is held to the same rule as the
  // branch.
  reducer.height3 = reducer.width3;
  EXPECT_FALSE(reducer.GeometryOK()) << "a round run end";
}

TEST_F(FlatOvalBranchFittings, AReducingRunEnd2MayOutgrowEnd0ByATenThousandth) {
  // End 0 is 500 wide. An excess of 0.0001 at end 2 passes as equal and one of 0.001 is refused,
  // so the run may narrow from end 0 to end 2 but not widen. The circular tee treats its diameters
  // alike.
  VFlatOvalReducerBullheadTee reducer(200, 400, 250, 500, 200, 500.0001, 700, 350, 400, 550);
  EXPECT_TRUE(reducer.GeometryOK());
  reducer.width3 = 500.001;
  EXPECT_FALSE(reducer.GeometryOK());
  VFlatOvalBullheadCircTee circular(200, 400, 300, 300.0001, 600, 350, 400, 450);
  EXPECT_TRUE(circular.GeometryOK());
  circular.diameter3 = 300.001;
  EXPECT_FALSE(circular.GeometryOK());
}

TEST_F(FlatOvalBranchFittings, AReducerBullheadTeeIsInsertableOnlyWithEqualRunEnds) {
  VFlatOvalReducerBullheadTee reducer(200, 400, 250, 500, 250, 500, 700, 350, 350, 550);
  EXPECT_TRUE(reducer.IsInsertable());
  // The widths still agree and just the height differs, which is enough to refuse insertion.
  reducer.SetData("height3", 240);
  EXPECT_FALSE(reducer.IsInsertable());
}

TEST_F(FlatOvalBranchFittings, AReducerBullheadTeeNamesBranchThenRunEndsLessTheLining) {
  VFlatOvalReducerBullheadTee reducer;
  reducer.SetData(
      {{"width1", 400}, {"height1", 200}, {"width2", 500}, {"height2", 250}, {"width3", 400}, {"height3", 200}});
  reducer.model = "P";
  // The program's installation is "SE": the flange texts follow a blank.
  EXPECT_EQ(reducer.GetDimensionName(), "P 400x200 N-500x250 N-400x200 N");
  // The lining of 25 takes 50 off each size of the branch and of both run ends: 400x200 becomes
  // 350x150 and 500x250 becomes 450x200.
  auto lined = ReadBack(reducer, 25);
  EXPECT_EQ(lined->GetDimensionName(), "P 350x150 N-450x200 N-350x150 N");

  // A size just under the allowance prints "0", not "-0".
  VFlatOvalBullheadCircTee circular(200, 400, 300, 49.8, 600, 350, 400, 450);
  circular.model = "P";
  EXPECT_EQ(ReadBack(circular, 25)->GetDimensionName(), "P 350x150 N-250-0");
}

TEST_F(FlatOvalBranchFittings, TapsOnAHost300HighPlaceTheirMouthAndOutlet) {
  // The mouth lies at a quarter of the host's height, 300 / 4 = 75, facing down into the host. The
  // outlet lies 152.4 above the host's top: 150 + 152.4 = 302.4.
  VFlatOvalExpTap expanded(200, 400, 300);
  ExpectNear(JointOf(expanded, 0).situation.origin, 0, 75, 0);
  ExpectNear(JointOf(expanded, 0).situation.xAxis, 0, -1, 0);
  ExpectNear(JointOf(expanded, 1).situation.origin, 0, 302.4, 0);
  ExpectNear(JointOf(expanded, 1).situation.xAxis, 0, 1, 0);
  EXPECT_EQ(JointOf(expanded, 0).GetClassName(), "VFlatOvalGrasp");

  VFlatOvalBootTap boot(200, 400, 300);
  EXPECT_DOUBLE_EQ(JointOf(boot, 1).situation.origin.x, (300 + 304.8) / 152.4);
  ExpectNear(JointOf(boot, 1).situation.origin, 3.9685, 302.4, 0, 1e-4);

  VFlatOvalLateralTap lateral(200, 400, 300);
  // The mouth is the outlet's width cut at 45 degrees, 400 / sin(45 degrees) = 565.69, while the
  // outlet keeps its 400.
  EXPECT_NEAR(FlatOvalJointOf(lateral, 0).dimension.GetWidth(), 565.69, kNear);
  EXPECT_EQ(FlatOvalJointOf(lateral, 1).dimension, MvFlatOvalDim(200, 400));
  // The outlet lies 400 / 2 + 50.8 = 250.8 along the 45-degree line from the host's top at (0,
  // 150), which is 177.34 each way. The centre lies half the host's height back along x, at -150.
  ExpectNear(JointOf(lateral, 1).situation.origin, 177.34, 327.34, 0);
  ExpectNear(JointOf(lateral, 1).situation.xAxis, 0.7071, 0.7071, 0, 1e-4);
  ExpectNear(lateral.GetCenter(), -150, 0, 0);
  lateral.situation.origin = AcGePoint3d(1000, 500, 0);
  ExpectNear(lateral.GetCenter(), 850, 500, 0);
  EXPECT_EQ(expanded.GetCenter(), expanded.situation.origin);
}

TEST_F(FlatOvalBranchFittings, TheLateralTapsAngleChangesItsVectorAlone) {
  VFlatOvalLateralTap tap;
  EXPECT_EQ(tap.angle, std::numbers::pi / 4);
  tap.SetData({{"height", 200}, {"width", 400}, {"height1", 300}});
  // A copy, not a reference: the outlet has to be compared with where it stood before the angle
  // was changed.
  const MvSituation outlet = JointOf(tap, 1).situation;
  tap.SetData("angle", std::numbers::pi / 6);
  EXPECT_EQ(Params(tap), (std::vector<double>{200, 400, 300, std::numbers::pi / 6}));
  EXPECT_EQ(JointOf(tap, 1).situation.origin, outlet.origin);
  EXPECT_EQ(JointOf(tap, 1).situation.xAxis, outlet.xAxis);
  // The two ways of copying differ here: Clone carries the changed angle over, while a product
  // read from the record has the fixed 45 degrees again.
  std::unique_ptr<MvObject> copy(tap.Clone());
  EXPECT_EQ(dynamic_cast<VFlatOvalLateralTap&>(*copy).angle, std::numbers::pi / 6) << "a copy keeps it";
  EXPECT_EQ(ReadBack(tap)->angle, std::numbers::pi / 4) << "a record does not hold it";
  EXPECT_EQ(VFlatOvalLateralTap(200, 400, 300).angle, std::numbers::pi / 4);
}

TEST_F(FlatOvalBranchFittings, AFlipTurnsASaddleHalfATurnAboutItsOwnY) {
  VFlatOvalLateralTap tap(200, 400, 300);
  tap.situation = MvSituation(AcGePoint3d(1000, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
  const MvSituation before = tap.situation;
  ASSERT_TRUE(tap.Flip(nullptr));
  // A half turn about y reverses x and z and leaves y, so the axes stay right-handed and this is a
  // rotation, not a mirror image.
  ExpectNear(tap.situation.xAxis, -1, 0, 0);
  ExpectNear(tap.situation.yAxis, 0, 1, 0);
  ExpectNear(tap.situation.GetZVector(), 0, 0, -1);
  // The outlet now leans toward what was -x.
  std::unique_ptr<MvJoint> outlet(tap.GetGlobalJoint(1));
  ExpectNear(outlet->situation.xAxis, -std::sqrt(0.5), std::sqrt(0.5), 0);
  EXPECT_LT(outlet->situation.origin.x, 1000);
  // The centre lies 150 back along the tap's own x, which now points the other way: 1000 + 150
  // instead of 1000 - 150.
  ExpectNear(tap.GetCenter(), 1150, 0, 0);
  // A second flip completes the full turn and has to bring back the first situation.
  ASSERT_TRUE(tap.Flip(nullptr));
  EXPECT_EQ(tap.situation.origin, before.origin);
  EXPECT_EQ(tap.situation.xAxis, before.xAxis);
  EXPECT_EQ(tap.situation.yAxis, before.yAxis);
}

TEST_F(FlatOvalBranchFittings, APlainSaddlePlacesNoJoints) {
  VFlatOvalSaddle saddle(200, 400, 300);
  // Sizes are set both by the constructor and by name, so the joints had two occasions to be
  // placed. They still lie at the origin with the x axis unturned and no size.
  saddle.SetData({{"height", 250}, {"width", 500}, {"height1", 600}});
  for (unsigned int index : {0u, 1u}) {
    const MvFlatOvalJoint& joint = FlatOvalJointOf(saddle, index);
    EXPECT_EQ(joint.situation.origin, AcGePoint3d(0, 0, 0)) << index;
    EXPECT_EQ(joint.situation.xAxis, AcGeVector3d(1, 0, 0)) << index;
    EXPECT_EQ(joint.dimension, MvFlatOvalDim(0, 0)) << index;
  }
  EXPECT_EQ(saddle.setName, "") << "the family sets no series";
}

TEST_F(FlatOvalBranchFittings, ASaddlesBranchMayBeAsHighAsTheHostButNoHigherNorRound) {
  // The rows hold the branch's height and width, then the host's height. The last three show that
  // a size of zero or less is refused, for the height as for the width.
  const struct {
    double height;
    double width;
    double height1;
    bool ok;
  } cases[] = {
      {300, 400, 300, true},  {300.001, 400, 300, false}, {300, 300, 400, false},
      {0, 400, 300, false},   {-10, 400, 300, false},     {100, 0, 300, false},
  };
  for (const auto& c : cases) {
    VFlatOvalExpTap tap(c.height, c.width, c.height1);
    EXPECT_EQ(tap.GeometryOK(), c.ok) << c.height << " x " << c.width << " on " << c.height1;
    // The plain saddle must give the same answer as the tap in each row, although it places no
    // joints: the check depends on the sizes alone.
    EXPECT_EQ(VFlatOvalSaddle(c.height, c.width, c.height1).GeometryOK(), c.ok);
  }
}

}  // namespace
