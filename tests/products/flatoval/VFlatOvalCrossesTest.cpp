// Flat-oval crosses and reducer crosses, with flat-oval and circular branches: the length
// rules, where the branches meet the run, the boot offset, the reduced run end, the size
// tests and the names, and what the lateral crosses make of a branch along the run.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "filing/MvCopyFiler.h"
#include "joint/MvCircJoint.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvInsulation.h"
#include "product/VFlatOvalFlanged.h"
#include "object/MvBuildAllClasses.h"
#include "products/flatoval/FlatOvalTestFixture.h"
#include "products/flatoval/MvFlatOvalBranchRules.h"
#include "products/flatoval/VFlatOvalBootX.h"
#include "products/flatoval/VFlatOvalFlatX.h"
#include "products/flatoval/VFlatOvalCircReducerX.h"
#include "products/flatoval/VFlatOvalLateralCircX.h"
#include "products/flatoval/VFlatOvalLateralX.h"
#include "products/flatoval/VFlatOvalReducerBootCircX.h"
#include "products/flatoval/VFlatOvalReducerBootX.h"
#include "products/flatoval/VFlatOvalReducerX.h"
#include "support/TestSupport.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

namespace {

using FlatOvalCrosses = flatoval_test::FlatOvalProducts;
using flatoval_test::AngleTolerance;
using flatoval_test::ExpectAt;
using flatoval_test::JointOf;
using flatoval_test::Sized;

constexpr double kRight = std::numbers::pi / 2;
constexpr double kNear = 0.0005;

void ExpectAxis(const MvProduct& product, unsigned int index, double x, double y, double z) {
  const AcGeVector3d& axis = JointOf(product, index).situation.xAxis;
  EXPECT_NEAR(axis.x, x, 1e-4) << "joint " << index;
  EXPECT_NEAR(axis.y, y, 1e-4) << "joint " << index;
  EXPECT_NEAR(axis.z, z, 1e-4) << "joint " << index;
}

// The vector goes in with twelve entries of -1, so the sizes and contents that the tests compare
// are right only if GetParams replaces what it is handed: eight values for a cross with circular
// branches, not twelve.
std::vector<double> Params(MvProduct& product) {
  std::vector<double> params(12, -1.0);
  product.GetParams(params);
  return params;
}

// The product read back from its record after it was given an internal lining of that
// thickness.
std::unique_ptr<MvProduct> ReadLined(MvProduct& product, double lining) {
  product.insulation = std::make_unique<MvInsulation>();
  product.insulation->AddSingleLayerSegment(lining, false, false);
  MvCopyFiler filer;
  product.OutFields(&filer);
  std::unique_ptr<MvProduct> read(MvProduct::Create(product.GetClassName().c_str()));
  read->InFields(&filer);
  read->model = product.model;
  return read;
}

const MvObject::DataMap kRun500x200 = {{"height1", 200}, {"width1", 500}};
const MvObject::DataMap kRunAndBranches = {{"height1", 200}, {"width1", 500},  {"height3", 150},
                                           {"width3", 300},  {"height4", 150}, {"width4", 300}};

// The plain rules add 101.6 to the branch width for length1 and 50.8 to half the run's width for
// length2. At 500 wide that gives 601.6 and 300.8, with branches 500 long; with no sizes only the
// allowances 101.6 and 50.8 remain.
TEST_F(FlatOvalCrosses, ThePlainCrossTakesItsBranchesAndLengthsFromTheRun) {
  VFlatOvalX empty;
  empty.SetDefaultData();
  EXPECT_NEAR(empty.length1, 101.6, 1e-9);
  EXPECT_NEAR(empty.length2, 50.8, 1e-9);
  EXPECT_EQ(empty.length3, 0);
  EXPECT_EQ(empty.length4, 0);
  EXPECT_FALSE(empty.GeometryOK());

  auto plain = Sized("VFlatOvalX", kRun500x200);
  auto& cross = dynamic_cast<VFlatOvalX&>(*plain);
  EXPECT_EQ(cross.branchSize3, MvFlatOvalDim(200, 500));
  EXPECT_EQ(cross.branchSize4, MvFlatOvalDim(200, 500));
  EXPECT_NEAR(cross.length1, 601.6, 1e-9);
  EXPECT_NEAR(cross.length2, 300.8, 1e-9);
  EXPECT_EQ(cross.length3, 500);
  EXPECT_EQ(cross.length4, 500);
  EXPECT_TRUE(cross.GeometryOK());
  EXPECT_TRUE(cross.IsInsertable());
  // Joints 1 and 3 carry branches 3 and 4, on opposite sides of the run; joints 0 and 2 are its
  // ends.
  ExpectAt(cross, 1, 0, -300.8, 0);
  ExpectAt(cross, 3, 0, 300.8, 0);

  // The boot and expanded rules on the same sizes.
  const struct {
    const char* className;
    double length1, length2;
  } variants[] = {{"VFlatOvalBootX", 703.2, 402.4}, {"VFlatOvalExpX", 652.4, 402.4}};
  // Both variants add 152.4 to the half width of 250. For length1 the boot adds 203.2 to the full
  // 500 and the expanded one 152.4. Unlike in the plain cross, length3 and length4 equal length1
  // here.
  for (const auto& variant : variants) {
    auto product = Sized(variant.className, kRun500x200);
    EXPECT_NEAR(product->GetData("length1"), variant.length1, 1e-9) << variant.className;
    EXPECT_NEAR(product->GetData("length2"), variant.length2, 1e-9) << variant.className;
    EXPECT_NEAR(product->GetData("length3"), variant.length1, 1e-9) << variant.className;
    EXPECT_NEAR(product->GetData("length4"), variant.length1, 1e-9) << variant.className;
  }

  // A branch size named 0 takes the run's; any other stays.
  auto tiny = Sized("VFlatOvalX", {{"height1", 200}, {"width1", 500}, {"height3", 0.001}, {"width3", 0}});
  EXPECT_EQ(tiny->GetData("height3"), 0.001);
  EXPECT_EQ(tiny->GetData("width3"), 500);
}

// On the flat sides the branch height sets length1 (150 + 101.6 = 251.6) and half the run height
// sets length2 (100 + 50.8 = 150.8). The branches leave along z, branch 3 upward and branch 4
// downward, instead of along y.
TEST_F(FlatOvalCrosses, TheFlatCrossesPutTheirBranchesOnTheFlatSides) {
  auto flat = Sized("VFlatOvalFlatX", kRunAndBranches);
  EXPECT_NEAR(flat->GetData("length1"), 251.6, 1e-9);
  EXPECT_NEAR(flat->GetData("length2"), 150.8, 1e-9);
  ExpectAt(*flat, 1, 0, 0, 150.8);
  ExpectAxis(*flat, 1, 0, 0, 1);
  ExpectAt(*flat, 3, 0, 0, -150.8);
  ExpectAxis(*flat, 3, 0, 0, -1);
  VFlatOvalFlatX made(500, 200, 300, 150, 300, 150, 251.6, 150.8, 300, 300);
  ExpectAt(made, 1, 0, 0, 150.8);
  ExpectAt(made, 3, 0, 0, -150.8);

  auto circular =
      Sized("VFlatOvalFlatCircX", {{"height1", 300}, {"width1", 600}, {"diameter3", 200}, {"diameter4", 160}});
  EXPECT_NEAR(circular->GetData("length2"), 200.8, 1e-9);
  ExpectAt(*circular, 1, 0, 0, 200.8);
  ExpectAt(*circular, 3, 0, 0, -200.8);
  EXPECT_EQ(dynamic_cast<const MvCircJoint&>(JointOf(*circular, 1)).dimension.GetWidth(), 200);
}

TEST_F(FlatOvalCrosses, TheSizeTestsOfTheFlatOvalCross) {
  struct Case {
    double width3, height3, width4, height4, lining;
    bool ok;
  };
  // The first row passes and is the base for the others. 301 is just over branch 3's 300, and an
  // allowance of 150 equals the branch height, so a size has to be greater than the allowance, not
  // merely equal.
  const Case cases[] = {
      {300, 150, 300, 150, 0, true},    {300, 150, 301, 150, 0, false},  // branch 4 wider than branch 3
      {300, 150, 250, 100, 0, true},    {300, 300, 300, 150, 0, false},  // a round branch
      {300, 210, 300, 150, 0, false},                                    // higher than the run
      {300, 150, 300, 150, 150, false},                                  // a size at the lining allowance
  };
  for (const Case& c : cases) {
    // All four lengths are 0 and the good rows still pass, so the size tests do not depend on the
    // lengths.
    VFlatOvalX cross(500, 200, c.width3, c.height3, c.width4, c.height4, 0, 0, 0, 0);
    cross.liningAllowance = c.lining;
    EXPECT_EQ(cross.GeometryOK(), c.ok) << c.width3 << "x" << c.height3 << " " << c.width4 << "x" << c.height4;
  }
  EXPECT_FALSE(VFlatOvalX(200, 200, 150, 100, 150, 100, 0, 0, 0, 0).GeometryOK()) << "a round run";
}

// A lining of 25 lies on both sides of the section, so the allowance is 2 x 25 = 50 and 500x200
// prints as 450x150. The allowance is there once the record is read, a clone keeps it, and
// SetDefaultData clears it, which brings the full sizes back.
TEST_F(FlatOvalCrosses, ALinedCrossPrintsItsSizesLessTheLining) {
  auto plain = Sized("VFlatOvalX", kRun500x200);
  auto read = ReadLined(*plain, 25);
  EXPECT_EQ(dynamic_cast<VFlatOvalX&>(*read).liningAllowance, 50);
  EXPECT_EQ(read->GetDimensionName(), "P 450x150 N-450x150 N-450x150 N");
  std::unique_ptr<MvObject> copy(read->Clone());
  EXPECT_EQ(dynamic_cast<MvProduct&>(*copy).GetDimensionName(), read->GetDimensionName()) << "a copy keeps it";
  VFlatOvalX thin(500, 50, 300, 40, 300, 40, 0, 0, 0, 0);
  thin.liningAllowance = 50;
  EXPECT_FALSE(thin.GeometryOK()) << "a size of 50";
  read->SetDefaultData();
  EXPECT_EQ(read->GetDimensionName(), "P 500x200 N-500x200 N-500x200 N");
}

// At 45 degrees length1 is 300 / sin 45 + 101.6 = 525.864. Length2 is measured along the leaning
// branch: 250 / sin 45 = 353.553, plus 150 x cot 45 = 150, plus 50.8 makes 554.353.
TEST_F(FlatOvalCrosses, TheLateralCrossLeansBothBranches) {
  MvObject::DataMap data = kRunAndBranches;
  data["angle"] = std::numbers::pi / 4;
  auto lateral = Sized("VFlatOvalLateralX", data);
  EXPECT_NEAR(lateral->GetData("length1"), 525.864, kNear);
  EXPECT_NEAR(lateral->GetData("length2"), 554.353, kNear);
  // The offset is half the run's width times the cotangent of the angle. It slides the branch back
  // along x so that its axis crosses the run's side at x = 0: 554.353 x 0.7071 = 391.987, less
  // 250, gives the 141.987 checked below.
  EXPECT_NEAR(LateralBranchOffset(500, std::numbers::pi / 4), 250, 1e-9);
  ExpectAt(*lateral, 1, 141.987, -391.987, 0);
  ExpectAxis(*lateral, 1, 0.7071, -0.7071, 0);
  ExpectAt(*lateral, 3, 141.987, 391.987, 0);
  ExpectAxis(*lateral, 3, 0.7071, 0.7071, 0);
  const std::vector<double> params = Params(*lateral);
  ASSERT_EQ(params.size(), 11u);
  EXPECT_EQ(params.back(), std::numbers::pi / 4);
  EXPECT_FALSE(lateral->IsInsertable());
  EXPECT_TRUE(lateral->GeometryOK());

  // Square: the plain cross's places.
  VFlatOvalLateralX square(500, 200, 300, 150, 300, 150, 601.6, 300.8, 300, 300, kRight);
  VFlatOvalX plain(500, 200, 300, 150, 300, 150, 601.6, 300.8, 300, 300);
  for (unsigned int index = 0; index < 4; ++index) {
    const MvSituation& at = JointOf(square, index).situation;
    const MvSituation& expected = JointOf(plain, index).situation;
    EXPECT_NEAR(at.origin.distanceTo(expected.origin), 0, 1e-9) << index;
    EXPECT_NEAR((at.xAxis - expected.xAxis).length(), 0, 1e-9) << index;
    EXPECT_NEAR((at.yAxis - expected.yAxis).length(), 0, 1e-9) << index;
  }
}

TEST_F(FlatOvalCrosses, TheLateralOffsetSparesAnglesNearNoneAndSquare) {
  AngleTolerance tolerance(3);
  EXPECT_EQ(LateralBranchOffset(500, DegToRad(92.9)), 0) << "92 whole degrees";
  EXPECT_NEAR(LateralBranchOffset(500, DegToRad(87.5)), 10.915, kNear) << "87: not below the tolerance";
  EXPECT_EQ(LateralBranchOffset(500, DegToRad(-2.9)), 0) << "-2 whole degrees";
  EXPECT_EQ(LateralBranchOffset(600, DegToRad(2.5)), 0);
  EXPECT_EQ(LateralBranchOffset(600, DegToRad(92.5)), 0);
  EXPECT_NE(LateralBranchOffset(600, DegToRad(3.5)), 0);
  EXPECT_NE(LateralBranchOffset(600, DegToRad(87.5)), 0);
  EXPECT_EQ(LateralBranchOffset(600, 0), 0);
  EXPECT_EQ(LateralBranchOffset(600, std::numbers::pi), 0) << "along the run";
}

// A missing angle reads as 0, where dividing by its sine would give infinite lengths. The products
// must still hold finite lengths and joint places and leave the refusal to GeometryOK. One map
// serves all three classes, as it names both diameters and flat-oval sizes.
TEST_F(FlatOvalCrosses, ALateralCrossSizedWithoutAnAngleStaysFiniteAndFails) {
  for (const char* className : {"VFlatOvalLateralX", "VFlatOvalLateralCircX", "VFlatOvalReducerLateralX"}) {
    auto lateral = Sized(
        className,
        {{"height1", 300}, {"width1", 600}, {"diameter3", 200}, {"diameter4", 160}, {"height3", 200}, {"width3", 400}});
    EXPECT_EQ(lateral->GetData("angle"), 0) << className;
    for (double value : Params(*lateral)) EXPECT_TRUE(std::isfinite(value)) << className;
    for (unsigned int index = 0; index < 4; ++index) {
      const AcGePoint3d& origin = JointOf(*lateral, index).situation.origin;
      EXPECT_TRUE(std::isfinite(origin.x) && std::isfinite(origin.y)) << className << " joint " << index;
    }
    EXPECT_FALSE(lateral->GeometryOK()) << className;
  }
  VFlatOvalLateralCircX straight(600, 300, 200, 160, 0, 0, 0, 0, std::numbers::pi);
  EXPECT_FALSE(straight.GeometryOK()) << "180 degrees";
  VFlatOvalLateralCircX steep(600, 300, 200, 160, 0, 0, 0, 0, DegToRad(3.5));
  EXPECT_TRUE(steep.GeometryOK());
}

// The offset shifts both branches along x by the same amount, so after the flip both stand at
// -101.6. Their distance of 402.4 from the run's axis is 250 + 152.4 and has nothing to do with
// the flip.
TEST_F(FlatOvalCrosses, TheBootCrossFlipsBothBranches) {
  auto product = Sized("VFlatOvalBootX", kRunAndBranches);
  auto& boot = dynamic_cast<VFlatOvalBootX&>(*product);
  EXPECT_FALSE(boot.IsBootFlipped());
  EXPECT_NEAR(boot.bootOffset.value, 101.6, 1e-12);
  boot.SetFlippedBoot(true);
  EXPECT_EQ(boot.bootOffset.value, -FlatOvalProportions().foBootOffset);
  EXPECT_TRUE(boot.IsBootFlipped());
  boot.UpdateJointStructure();
  ExpectAt(boot, 1, -101.6, -402.4, 0);
  ExpectAt(boot, 3, -101.6, 402.4, 0);

  // An offset that is neither the default nor its negative survives the record. It is negative and
  // still does not count as flipped, so the sign alone does not decide that. The joints of the
  // read cross stand at -100 without a further call.
  VFlatOvalBootX filed(500, 200, 300, 150, 300, 150, 703.2, 402.4, 703.2, 703.2, -100);
  MvCopyFiler filer;
  filed.OutFields(&filer);
  VFlatOvalBootX read;
  read.InFields(&filer);
  EXPECT_EQ(read.bootOffset.value, -100);
  EXPECT_FALSE(read.IsBootFlipped());
  ExpectAt(read, 1, -100, -402.4, 0);

  VFlatOvalReducerBootCircX reducer;
  EXPECT_NEAR(reducer.bootOffset.value, 101.6, 1e-12);
  reducer.SetFlippedBoot(true);
  EXPECT_TRUE(reducer.IsBootFlipped()) << "the reducer flips as the boot cross does";
}

// The reduced end is half the larger of the width and height steps plus 152.4: from 500x200 to
// 400x200 that is 50 + 152.4 = 202.4. Joint 2 sits beyond it, at half of length1 plus that length,
// 200.8 + 202.4 = 403.2.
TEST_F(FlatOvalCrosses, TheReducerCrossesEndInTheReducedSection) {
  MvObject::DataMap data = kRunAndBranches;
  data["height2"] = 200;
  data["width2"] = 400;
  auto product = Sized("VFlatOvalReducerX", data);
  auto& reducer = dynamic_cast<VFlatOvalReducerX&>(*product);
  EXPECT_NEAR(reducer.length1, 401.6, 1e-9);
  EXPECT_NEAR(reducer.length2, 300.8, 1e-9);
  EXPECT_NEAR(reducer.reducedEnd.length, 202.4, 1e-9);
  ExpectAt(reducer, 2, 403.2, 0, 0);
  EXPECT_EQ(dynamic_cast<const MvFlatOvalJoint&>(JointOf(reducer, 2)).dimension, MvFlatOvalDim(200, 400));
  EXPECT_TRUE(reducer.GeometryOK());
  EXPECT_EQ(reducer.GetDimensionName(), "P 500x200 N-400x200 N-300x150 N-300x150 N");

  const struct {
    double height2, width2, length5;
    bool ok;
  } ends[] = {{200, 500, 152.4, false}, {150, 600, 177.4, true}, {0, 0, 402.4, false}};
  // An unchanged section leaves the bare 152.4. For 600x150 the width grows but the height drops
  // by 50, so the length is 25 + 152.4 = 177.4 and the size passes: one reduced direction is
  // enough. For 0x0 the width step is the full 500, which gives 250 + 152.4 = 402.4.
  for (const auto& end : ends) {
    data["height2"] = end.height2;
    data["width2"] = end.width2;
    auto sized = Sized("VFlatOvalReducerX", data);
    EXPECT_NEAR(sized->GetData("length5"), end.length5, 1e-9) << end.width2 << "x" << end.height2;
    EXPECT_EQ(sized->GeometryOK(), end.ok) << end.width2 << "x" << end.height2;
  }

  const struct {
    const char* className;
    std::size_t count;
  } vectors[] = {{"VFlatOvalReducerX", 13},
                 {"VFlatOvalReducerBootX", 14},
                 {"VFlatOvalReducerExpX", 13},
                 {"VFlatOvalReducerFlatX", 13},
                 {"VFlatOvalReducerLateralX", 14}};
  // Ten values of the cross and three of the reduced end make 13; the boot offset or the angle
  // adds one.
  for (const auto& vector : vectors) {
    std::unique_ptr<MvProduct> made(MvProduct::Create(vector.className));
    EXPECT_EQ(Params(*made).size(), vector.count) << vector.className;
    EXPECT_FALSE(made->IsInsertable()) << vector.className;
  }
  VFlatOvalReducerBootX boot(500, 200, 300, 150, 300, 150, 703.2, 402.4, 703.2, 703.2, 101.6);
  const std::vector<double> params = Params(boot);
  EXPECT_EQ(std::vector<double>(params.begin() + 10, params.end()), (std::vector<double>{101.6, 0, 0, 0}))
      << "the ten, bootOffset, then a reduced end 0 x 0 of length 0";
  ExpectAt(boot, 2, 351.6, 0, 0);
}

TEST_F(FlatOvalCrosses, TheCircularBranchCrosses) {
  const MvObject::DataMap data = {{"height1", 300}, {"width1", 600}, {"diameter3", 200}, {"diameter4", 160}};
  auto plain = Sized("VFlatOvalCircX", data);
  EXPECT_NEAR(plain->GetData("length1"), 301.6, 1e-9);
  EXPECT_NEAR(plain->GetData("length2"), 350.8, 1e-9);
  EXPECT_EQ(plain->GetData("length3"), 200);
  EXPECT_EQ(plain->GetData("length4"), 160);
  ExpectAt(*plain, 1, 0, -350.8, 0);
  ExpectAt(*plain, 3, 0, 350.8, 0);
  ExpectAt(*plain, 2, 150.8, 0, 0);
  EXPECT_EQ(plain->GetDimensionName(), "P 600x300 N-200-160");
  EXPECT_TRUE(plain->GeometryOK());

  const struct {
    double width1, height1, diameter3, diameter4;
    bool ok;
  } sizes[] = {{600, 300, 160, 200, false},
               {600, 300, 200, 160, true},
               {301, 300, 200, 160, true},
               {300, 300, 200, 160, false},
               {600, 150, 200, 160, false}};
  // The rows turn on three comparisons: branch 4 may not exceed branch 3, the run must be wider
  // than high (301 passes, 300 is round), and a diameter of 200 does not fit a height of 150.
  for (const auto& size : sizes) {
    VFlatOvalCircX cross(size.width1, size.height1, size.diameter3, size.diameter4, 0, 0, 0, 0);
    EXPECT_EQ(cross.GeometryOK(), size.ok) << size.width1 << "x" << size.height1 << " " << size.diameter3;
  }

  MvObject::DataMap leaning = data;
  leaning["angle"] = std::numbers::pi / 4;
  // The diameter takes the place of the branch width: 200 / sin 45 + 101.6 = 384.4427 and 300 /
  // sin 45 + 100 + 50.8 = 575.0641.
  auto lateral = Sized("VFlatOvalLateralCircX", leaning);
  EXPECT_NEAR(lateral->GetData("length1"), 384.4427, 1e-4);
  EXPECT_NEAR(lateral->GetData("length2"), 575.0641, 1e-4);
  EXPECT_NEAR(LateralBranchOffset(600, std::numbers::pi / 4), 300, 1e-9);
  ExpectAt(*lateral, 1, 106.6317, -406.6317, 0);
  // The escape \xB0 is one byte, the degree sign in Latin-1. The space behind it ends the escape;
  // a hex digit there would be read as part of it.
  EXPECT_EQ(lateral->GetDimensionName(), "P45\xB0 600x300 N-200-160");

  const struct {
    double height1, diameter;
    bool ok;
  } limits[] = {{609.61, 300, true}, {609.62, 300, false}, {609.61, 304.81, true}, {609.61, 304.82, false}};
  // Each limit is pinned to within 0.01 from both sides, with the other size held at a passing
  // value: the height turns between 609.61 and 609.62, the diameter between 304.81 and 304.82.
  for (const auto& limit : limits) {
    auto radiussed = Sized(
        "VFlatOvalRadiussedCircX",
        {{"height1", limit.height1}, {"width1", 1000}, {"diameter3", limit.diameter}, {"diameter4", limit.diameter}});
    EXPECT_EQ(radiussed->GeometryOK(), limit.ok) << limit.height1 << " " << limit.diameter;
  }

  const struct {
    const char* className;
    std::size_t count;
  } vectors[] = {
      {"VFlatOvalCircX", 8},         {"VFlatOvalBootCircX", 9},         {"VFlatOvalCircExpX", 8},
      {"VFlatOvalFlatCircX", 8},     {"VFlatOvalLateralCircX", 9},      {"VFlatOvalRadiussedCircX", 8},
      {"VFlatOvalCircReducerX", 11}, {"VFlatOvalReducerBootCircX", 12}, {"VFlatOvalReducerLateralCircX", 12}};
  for (const auto& vector : vectors) {
    std::unique_ptr<MvProduct> made(MvProduct::Create(vector.className));
    EXPECT_EQ(Params(*made).size(), vector.count) << vector.className;
  }
}

TEST_F(FlatOvalCrosses, TheCircularBranchReducerCrosses) {
  MvObject::DataMap data = {{"height1", 300},   {"width1", 600},  {"diameter3", 200},
                            {"diameter4", 160}, {"height2", 250}, {"width2", 500}};
  auto reducer = Sized("VFlatOvalCircReducerX", data);
  EXPECT_NEAR(reducer->GetData("length5"), 202.4, 1e-9);
  EXPECT_NEAR(reducer->GetData("length1"), 301.6, 1e-9);
  ExpectAt(*reducer, 2, 353.2, 0, 0);
  EXPECT_EQ(reducer->GetDimensionName(), "P 600x300 N-500x250 N-200-160");
  EXPECT_TRUE(reducer->GeometryOK());
  // The radiussed cross has a reduced end longer by 101.6 for the same step, 304.0 against 202.4.
  EXPECT_NEAR(Sized("VFlatOvalReducerRadiussedCircX", data)->GetData("length5"), 304.0, 1e-9);

  data["width2"] = 650;
  auto wider = Sized("VFlatOvalCircReducerX", data);
  EXPECT_NEAR(wider->GetData("length5"), 177.4, 1e-9);
  EXPECT_TRUE(wider->GeometryOK()) << "the height reduces";
  data["width2"] = 600;
  data["height2"] = 300;
  EXPECT_FALSE(Sized("VFlatOvalCircReducerX", data)->GeometryOK()) << "no reduction";

  VFlatOvalCircReducerX made(600, 300, 200, 160, 301.6, 350.8, 200, 160);
  EXPECT_FALSE(made.GeometryOK());
  ExpectAt(made, 2, 150.8, 0, 0);
  // Set takes the height first. The section alone makes the cross valid; the constructor was given
  // no length for the reduced end, and none is asked for.
  made.reducedEnd.section.Set(250, 500);
  EXPECT_TRUE(made.GeometryOK());
}

// The values come back unchanged and in constructor order. The lateral cross is given lengths of 1
// to 4, which its rules would not yield, so a length recomputed on the way would show.
TEST_F(FlatOvalCrosses, ACircularBranchVectorIsMadeToMeasure) {
  VFlatOvalCircX plain(600, 300, 200, 160, 301.6, 350.8, 200, 160);
  EXPECT_EQ(Params(plain), (std::vector<double>{600, 300, 200, 160, 301.6, 350.8, 200, 160}));
  VFlatOvalLateralCircX lateral(600, 300, 200, 160, 1, 2, 3, 4, 0.5);
  EXPECT_EQ(Params(lateral), (std::vector<double>{600, 300, 200, 160, 1, 2, 3, 4, 0.5}));
}

// The separator depends on the country, so these names are tested in a run of their own. The two
// arguments repeat the suite name and the suffix of the test below and have to change with them;
// GoogleTest leaves a test with the DISABLED_ prefix out of ordinary runs.
TEST_F(FlatOvalCrosses, TheNamesWithTheDashSeparator) {
  std::string output;
  EXPECT_TRUE(aerodux::test::RunInCountry("FlatOvalCrossesIn", "DK", &output)) << output;
}

TEST(FlatOvalCrossesIn, DISABLED_DK) {
  MvBuildAllClasses();
  VFlatOvalX plain(500, 200, 300, 150, 300, 150, 401.6, 300.8, 300, 300);
  plain.model = "P";
  EXPECT_EQ(plain.GetDimensionName(), "P 500x200-N-300x150-N-300x150-N");
  VFlatOvalLateralX lateral(500, 200, 300, 150, 300, 150, 401.6, 300.8, 300, 300, std::numbers::pi / 4);
  lateral.model = "P";
  EXPECT_EQ(lateral.GetDimensionName(), "P45\xB0 500x200-N-300x150-N-300x150-N");
  auto* flange = new VFlatOvalFlanged;
  flange->SetFlangeType(1);
  // The end letters follow joint order, not the order of the sizes: joint 2 is the run's far end,
  // yet its letter comes third, behind branch 4's size.
  plain.joints.Replace(2, flange);
  EXPECT_EQ(plain.GetDimensionName(), "P 500x200-N-300x150-N-300x150-A") << "joint 2's flange after branch 4";

  VFlatOvalReducerX reducer(500, 200, 300, 150, 300, 150, 401.6, 300.8, 300, 300);
  reducer.model = "P";
  reducer.reducedEnd.section.Set(200, 400);
  auto* second = new VFlatOvalFlanged;
  second->SetFlangeType(1);
  // Joint 1 is branch 3, but its letter comes second, behind the reduced end's size, for the same
  // reason.
  reducer.joints.Replace(1, second);
  EXPECT_EQ(reducer.GetDimensionName(), "P 500x200-N-400x200-A-300x150-N-300x150-N")
      << "joint 1's flange after the reduced end";

  VFlatOvalCircReducerX circular(600, 300, 200, 160, 301.6, 350.8, 200, 160);
  circular.model = "P";
  circular.reducedEnd.section.Set(250, 500);
  EXPECT_EQ(circular.GetDimensionName(), "P 600x300-N-500x250-N-200-160");
  VFlatOvalLateralCircX leaning(600, 300, 200, 160, 301.6, 350.8, 200, 160, std::numbers::pi / 4);
  leaning.model = "P";
  EXPECT_EQ(leaning.GetDimensionName(), "P45\xB0 600x300-N-200-160");
}

}  // namespace
