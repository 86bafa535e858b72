/*
 * Checks how a product's centre line is split into pieces that run between joints and inner nodes.
 * Each test places joints on a product, calls a creator and compares the pieces, turned into text
 * by Describe, with an ordered list of strings. In that text an end is a point followed by its
 * joint index, or by -1 where the end is at no joint. Pieces go to the caller when a result list
 * is passed and stay in the creator when nullptr is passed. OpenCreator lets some tests run single
 * steps, which then need their input set up by hand.
 */
#include "outline/MvSubSectionCreator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "outline/MvSubSection.h"
#include "filing/MvCircDim.h"
#include "SubSectionTestSupport.h"

namespace {

using subsection_test::DistanceToleranceOne;
using subsection_test::Describe;
using subsection_test::MakeProduct;
using subsection_test::MakeTestProduct;
using subsection_test::PlacedJoint;
using subsection_test::Result;
using Texts = std::vector<std::string>;

// The joint tables below are built from these vectors at start-up, so the vectors must stay
// defined above them.
const AcGeVector3d kX(1, 0, 0);
const AcGeVector3d kY(0, 1, 0);
const AcGeVector3d kZ(0, 0, 1);

// The straight: hard joints 0 and 1 facing away from each other along x.
const std::vector<PlacedJoint> kStraight{{0, {-500, 0, 0}, -kX}, {1, {500, 0, 0}, kX}};
// The tee: the straight with a hard branch joint 2 on +y.
const std::vector<PlacedJoint> kTee{{0, {-500, 0, 0}, -kX}, {1, {500, 0, 0}, kX}, {2, {0, 300, 0}, kY}};

// Takes the joints by value, so the shared tables stay unchanged for the other cases.
std::vector<PlacedJoint> With(std::vector<PlacedJoint> joints, const PlacedJoint& more) {
  joints.push_back(more);
  return joints;
}

// Reaches the protected steps.
class OpenCreator : public MvSubSectionCreator {
 public:
  using MvSubSectionCreator::BreakUp;
  using MvSubSectionCreator::ConnectSubSections;
  using MvSubSectionCreator::CreateMainSubSectionII;
  using MvSubSectionCreator::LoadJoints;
  using MvSubSectionCreator::subSections;
};

class SubSectionCreatorTest : public ::testing::Test {
 protected:
  // The parameterised fixtures inherit this and gtest runs it once for each test suite, so
  // BuildClasses is called several times in one run and must stay harmless when repeated.
  static void SetUpTestSuite() { subsection_test::BuildClasses(); }

  // Held as a member so that it exists before the test body starts and until it ends. The
  // neighbour test and the BreakUp test rely on a distance tolerance of 1.
  DistanceToleranceOne tolerance;
};

struct GeometryCase {
  const char* name;
  std::vector<PlacedJoint> joints;
  bool singleJointToCentre;
  Texts expected;
  // Comes last and has a default, so a case can leave it out. Expected ends include this offset: a
  // joint at (-500, 0, 0) on a product at (100, 0, 0) is listed at (-400, 0, 0).
  AcGePoint3d origin{0, 0, 0};

void PrintTo(const GeometryCase& c, std::ostream* out) { *out << c.name; }
};

class CreateSubSectionsTest : public SubSectionCreatorTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(CreateSubSectionsTest, SplitsTheCentreLine) {
  const GeometryCase& c = GetParam();
  auto product = MakeTestProduct(c.joints);
  product->situation.origin = c.origin;
  MvSubSectionCreator creator;
  Result result;
  creator.CreateSubSections(product.get(), result.list(), c.singleJointToCentre);
  EXPECT_EQ(Describe(result.pieces), c.expected);
  for (const MvSubSection* piece : result.pieces) EXPECT_EQ(piece->product, product.get());
  EXPECT_TRUE(creator.GetSubSections().empty());
  // The product keeps its own joints in its own frame.
  EXPECT_EQ(product->joints.size(), static_cast<int>(c.joints.size()));
  EXPECT_TRUE(product->joints[0u]->situation.origin.isEqualTo(c.joints[0].point));
}

INSTANTIATE_TEST_SUITE_P(
    Products, CreateSubSectionsTest,
    ::testing::Values(
        GeometryCase{"Straight", kStraight, false, {"(-500,0,0;0)->(500,0,0;1)"}},
        GeometryCase{"StraightMoved", kStraight, false, {"(-500,0,200;0)->(500,0,200;1)"}, {0, 0, 200}},
        GeometryCase{"OneJointToCentre", {{0, {-500, 0, 0}, -kX}}, true, {"(-400,0,0;0)->(100,0,0;-1)"}, {100, 0, 0}},
        GeometryCase{"OneJointAlone", {{0, {-500, 0, 0}, -kX}}, false, {}},
        // Two hard joints are the product's two ends whichever way they face.
        GeometryCase{"Bend", {{0, {-100, 0, 0}, -kX}, {1, {0, 100, 0}, kY}}, false, {"(-100,0,0;0)->(0,100,0;1)"}},
        GeometryCase{"Tee",
                     kTee,
                     false,
                     {"(0,0,0;-1)->(500,0,0;1)", "(0,300,0;2)->(0,0,0;-1)", "(-500,0,0;0)->(0,0,0;-1)"}},
        GeometryCase{"BranchAtTheEndOfTheRun",
                     With(kStraight, {2, {500, 300, 0}, kY}),
                     false,
                     {"(-500,0,0;0)->(500,0,0;1)", "(500,300,0;2)->(500,0,0;-1)"}},
        GeometryCase{"FootJustPastTheAllowance",
                     With(kStraight, {2, {502.5, 300, 0}, kY, false}),
                     false,
                     {"(-500,0,0;0)->(500,0,0;1)"}},
        GeometryCase{"FootWithinTheAllowance",
                     With(kStraight, {2, {502.4, 300, 0}, kY, false}),
                     false,
                     {"(502.4,0,0;-1)->(500,0,0;1)", "(502.4,300,0;2)->(502.4,0,0;-1)",
                      "(-500,0,0;0)->(502.4,0,0;-1)"}},
        // Both branches meet the run with no gap: the one found first branches first.
        GeometryCase{"EqualBranchesInIndexOrder",
                     With(With(kStraight, {2, {-200, 300, 0}, kY, false}), {3, {200, 300, 0}, kY, false}),
                     false,
                     {"(200,0,0;-1)->(500,0,0;1)", "(-200,300,0;2)->(-200,0,0;-1)", "(-500,0,0;0)->(-200,0,0;-1)",
                      "(200,300,0;3)->(200,0,0;-1)", "(-200,0,0;-1)->(200,0,0;-1)"}}),
    [](const ::testing::TestParamInfo<GeometryCase>& info) { return std::string(info.param.name); });

TEST_F(SubSectionCreatorTest, TheThreePiecesOfATeeAreNeighboursOfEachOther) {
  auto tee = MakeTestProduct(kTee);
  MvSubSectionCreator creator;
  Result result;
  creator.CreateSubSections(tee.get(), result.list(), false);
  ASSERT_EQ(result.pieces.size(), 3u);
  for (const MvSubSection* piece : result.pieces) {
    // Two entries, with both other pieces found among them, leave no room for a duplicate or for
    // the piece itself.
    ASSERT_EQ(piece->neighbours.size(), 2u);
    for (const MvSubSection* other : result.pieces) {
      if (other == piece) continue;
      EXPECT_NE(std::find(piece->neighbours.begin(), piece->neighbours.end(), other), piece->neighbours.end());
    }
  }
}

TEST_F(SubSectionCreatorTest, EndsExactlyTheDistanceToleranceApartAreNoNeighbours) {
  // The first piece ends at x = 100 and the second starts at 101 or 100.999. The comparison is
  // strict: a distance equal to the tolerance does not connect, one just below it does, and the
  // link is entered on both pieces.
  for (const double gap : {1.0, 0.999}) {
    OpenCreator creator;
    for (const double x : {0.0, 100.0 + gap}) {
      auto* piece = new MvSubSection(std::unique_ptr<MvDimension>());
      piece->firstEnd.point.set(x, 0, 0);
      piece->secondEnd.point.set(x + 100.0, 0, 0);
      creator.subSections.push_back(piece);
    }
    creator.ConnectSubSections();
    EXPECT_EQ(creator.subSections[0]->neighbours.size(), gap < 1.0 ? 1u : 0u) << gap;
    EXPECT_EQ(creator.subSections[1]->neighbours.size(), gap < 1.0 ? 1u : 0u) << gap;
  }
}

TEST_F(SubSectionCreatorTest, ASecondCallGivesWhatAFreshCreatorGives) {
  // Pieces point back at their product, so the products are declared first and outlive the
  // creators and results.
  auto tee = MakeTestProduct(kTee);
  auto straight = MakeTestProduct(kStraight);
  MvSubSectionCreator fresh;
  Result expected;
  fresh.CreateSubSections(tee.get(), expected.list(), false);

  MvSubSectionCreator reused;
  reused.CreateSubSections(tee.get(), nullptr, false);
  EXPECT_EQ(reused.GetSubSections().size(), 3u);
  // The three pieces kept from the call before must be dropped here: one piece is expected, not
  // four.
  reused.CreateSubSections(straight.get(), nullptr, true);
  EXPECT_EQ(Describe(reused.GetSubSections()), Texts{"(-500,0,0;0)->(500,0,0;1)"});
  Result again;
  reused.CreateSubSections(tee.get(), again.list(), false);
  EXPECT_EQ(Describe(again.pieces), Describe(expected.pieces));
  ASSERT_EQ(again.pieces.size(), expected.pieces.size());
  for (size_t i = 0; i < again.pieces.size(); ++i)
    EXPECT_EQ(again.pieces[i]->neighbours.size(), expected.pieces[i]->neighbours.size());
  EXPECT_TRUE(reused.GetSubSections().empty());
}

struct LegsCase {
  const char* name;
  std::vector<PlacedJoint> joints;
  Texts expected;
};

// Found by gtest through argument-dependent lookup, so a failing case is reported by its name.
void PrintTo(const LegsCase& c, std::ostream* out) { *out << c.name; }

class CreateMainSubSectionIITest : public SubSectionCreatorTest, public ::testing::WithParamInterface<LegsCase> {};

TEST_P(CreateMainSubSectionIITest, MakesTwoLegsAndBridgesTheGap) {
  auto product = MakeTestProduct(GetParam().joints);
  OpenCreator creator;
  // The step pairs up joints that are already loaded, so LoadJoints has to run first.
  creator.LoadJoints(product.get());
  EXPECT_TRUE(creator.CreateMainSubSectionII(false));
  EXPECT_EQ(Describe(creator.subSections), GetParam().expected);
}

// In AxesMiss joint 0 looks along the x axis and joint 1 along y at a height of 5. The axes come
// closest at (0, 0, 0) and (0, 0, 5), so each leg ends at its own point and a third piece bridges
// the gap of 5. Where the axes cross, the legs share a point and no bridge is made.
INSTANTIATE_TEST_SUITE_P(
    Pairs, CreateMainSubSectionIITest,
    ::testing::Values(
        LegsCase{"AxesCross",
                 {{0, {-100, 0, 0}, -kX}, {1, {0, 100, 0}, kY}},
                 {"(-100,0,0;0)->(0,0,0;-1)", "(0,100,0;1)->(0,0,0;-1)"}},
        LegsCase{"AxesMiss",
                 {{0, {-100, 0, 0}, -kX}, {1, {0, 100, 5}, kY}},
                 {"(-100,0,0;0)->(0,0,0;-1)", "(0,100,5;1)->(0,0,5;-1)", "(0,0,0;-1)->(0,0,5;-1)"}},
        // Pairs 0-1 and 1-2 both meet without a gap: the pair found first stays.
        LegsCase{"EqualGapsFirstPairStays",
                 {{0, {-100, 0, 0}, -kX}, {1, {0, 100, 0}, kY}, {2, {100, 0, 0}, kX}},
                 {"(-100,0,0;0)->(0,0,0;-1)", "(0,100,0;1)->(0,0,0;-1)"}}),
    [](const ::testing::TestParamInfo<LegsCase>& info) { return std::string(info.param.name); });

TEST_F(SubSectionCreatorTest, BothHardLegsSkipSoftJointsAndUsedUpJointsAreGone) {
  auto product = MakeTestProduct({{0, {-100, 0, 0}, -kX}, {1, {0, 100, 0}, kY, false}});
  OpenCreator creator;
  creator.LoadJoints(product.get());
  // With true both joints must be hard, and joint 1 is soft. The refusal must not use up the
  // joints, because the next call still needs them; after that call succeeds, no pair is left for
  // the third.
  EXPECT_FALSE(creator.CreateMainSubSectionII(true));
  EXPECT_TRUE(creator.CreateMainSubSectionII(false));
  EXPECT_FALSE(creator.CreateMainSubSectionII(false));
  EXPECT_EQ(creator.subSections.size(), 2u);
}

struct CalcCase {
  const char* name;
  const char* className;  // null: a product of the test's own class
  std::vector<PlacedJoint> joints;
  int entryJoint;
  Texts expected;
  // Takes effect only for the test's own class; MakeCaseProduct ignores it when a class name is
  // given.
  bool stretchable = false;
};

void PrintTo(const CalcCase& c, std::ostream* out) { *out << c.name; }

std::unique_ptr<MvProduct> MakeCaseProduct(const CalcCase& c) {
  if (c.className) return MakeProduct(c.className, c.joints);
  auto product = MakeTestProduct(c.joints);
  product->stretchable = c.stretchable;
  return product;
}

const std::vector<PlacedJoint> kGrille{{0, {0, 0, 200}, kZ}, {1, {0, 150, 0}, kY, false}};

class CreateSubSectionsForCalcTest : public SubSectionCreatorTest, public ::testing::WithParamInterface<CalcCase> {};

TEST_P(CreateSubSectionsForCalcTest, SplitsAsSeenFromTheEntry) {
  const CalcCase& c = GetParam();
  auto product = MakeCaseProduct(c);
  ASSERT_TRUE(product);
  // Expected points are therefore the joint positions moved by 1000 along x, so joint 0 of the tee
  // is listed at (500, 0, 0).
  product->situation.origin.set(1000, 0, 0);
  MvSubSectionCreator creator;
  Result result;
  creator.CreateSubSectionsForCalc(product.get(), result.list(), c.entryJoint, false);
  EXPECT_EQ(Describe(result.pieces), c.expected);
}

// One leg from each joint to the product's origin, in joint order. The entry joint changes nothing
// here, provided the product has it.
const Texts kStarOfTheTee{"(500,0,0;0)->(1000,0,0;-1)", "(1500,0,0;1)->(1000,0,0;-1)",
                          "(1000,300,0;2)->(1000,0,0;-1)"};

// The class decides the shape. A grille entered at joint 0 gives a piece to the centre, marked T,
// and one to the soft joint; entered at the soft joint it gives a single piece to joint 0. The
// test's own class gives a direct piece from the entry to each other joint, but once stretchable
// it is cut at the foot of the branch, here (1100, 0, 0), with the tail listed first. An entry
// joint the product lacks gives no pieces.
INSTANTIATE_TEST_SUITE_P(
    Products, CreateSubSectionsForCalcTest,
    ::testing::Values(
        CalcCase{"AirHandlerFromJoint0", "VAirHandler", kTee, 0, kStarOfTheTee},
        CalcCase{"AirHandlerFromJoint2", "VAirHandler", kTee, 2, kStarOfTheTee},
        CalcCase{"DynamicGeometryProduct", "VDynamicGeometryProduct", kTee, 1, kStarOfTheTee},
        CalcCase{"AirHandlerWithoutTheEntryJoint", "VAirHandler", kTee, 5, {}},
        CalcCase{"Grille",
                 "VGrillRect",
                 kGrille,
                 0,
                 {"(1000,0,200;0)->(1000,0,0;-1) T", "(1000,0,200;0)->(1000,150,0;1)"}},
        CalcCase{"RegisterSection",
                 "VRegisterSection",
                 kGrille,
                 0,
                 {"(1000,0,200;0)->(1000,0,0;-1) T", "(1000,0,200;0)->(1000,150,0;1)"}},
        CalcCase{"GrilleFromItsSoftJoint", "VGrillRect", kGrille, 1, {"(1000,150,0;1)->(1000,0,200;0)"}},
        CalcCase{"GrilleWithOneJointIsAStar", "VGrillRect", {kGrille[0]}, 0, {"(1000,0,200;0)->(1000,0,0;-1)"}},
        CalcCase{"GrilleWithoutTheEntryJoint", "VGrillRect", kGrille, 2, {}},
        CalcCase{"Tee", nullptr, kTee, 0, {"(500,0,0;0)->(1500,0,0;1)", "(500,0,0;0)->(1000,300,0;2)"}},
        CalcCase{"StraightWithASoftBranch",
                 nullptr,
                 With(kStraight, {2, {100, 300, 0}, kY, false}),
                 0,
                 {"(500,0,0;0)->(1500,0,0;1)", "(500,0,0;0)->(1100,300,0;2)"}},
        CalcCase{"StretchableStraightWithASoftBranch",
                 nullptr,
                 With(kStraight, {2, {100, 300, 0}, kY, false}),
                 0,
                 {"(1100,0,0;-1)->(1500,0,0;1)", "(1100,300,0;2)->(1100,0,0;-1)", "(500,0,0;0)->(1100,0,0;-1)"},
                 true}),
    [](const ::testing::TestParamInfo<CalcCase>& info) { return std::string(info.param.name); });

class CreateSubSectionsForCalcDimTest : public SubSectionCreatorTest,
                                        public ::testing::WithParamInterface<CalcCase> {};

TEST_P(CreateSubSectionsForCalcDimTest, SplitsWithTheCrossSections) {
  const CalcCase& c = GetParam();
  auto product = MakeCaseProduct(c);
  ASSERT_TRUE(product);
  MvSubSectionCreator creator;
  creator.CreateSubSectionsForCalcDim(product.get(), nullptr, c.entryJoint, false);
  EXPECT_EQ(Describe(creator.GetSubSections()), c.expected);
}

const std::vector<PlacedJoint> kPlenum{{0, {-500, 0, 0}, -kX}, {1, {500, 0, 0}, kX}, {2, {0, 0, 400}, kZ},
                                       {3, {0, 300, 0}, kY},   {4, {0, -300, 0}, -kY}};

// Removes by joint index, not by position in the list, so the remaining joints keep their numbers.
std::vector<PlacedJoint> Without(std::vector<PlacedJoint> joints, int index) {
  std::erase_if(joints, [index](const PlacedJoint& joint) { return joint.index == index; });
  return joints;
}

// The plenum's pieces start at joint 2 even though the entry is joint 0, and joints 0 and 1 get
// none. Without joint 2 they start at the origin but still carry index 2. For Tee the leg from the
// entry comes first, and the run continues from the centre to joint 1 last. Soft joints alone give
// nothing on the test's own class, whereas VCircEndCap counts its soft joint.
INSTANTIATE_TEST_SUITE_P(
    Products, CreateSubSectionsForCalcDimTest,
    ::testing::Values(
        CalcCase{"PlenumChamber",
                 "VPlenumChamber",
                 kPlenum,
                 0,
                 {"(0,0,400;2)->(0,300,0;3)", "(0,0,400;2)->(0,-300,0;4)"}},
        CalcCase{"PlenumChamberWithoutJoint2",
                 "VPlenumChamber",
                 Without(kPlenum, 2),
                 0,
                 {"(0,0,0;2)->(0,300,0;3)", "(0,0,0;2)->(0,-300,0;4)"}},
        CalcCase{"Tee",
                 nullptr,
                 kTee,
                 0,
                 {"(-500,0,0;0)->(0,0,0;-1)", "(0,300,0;2)->(0,0,0;-1)", "(0,0,0;-1)->(500,0,0;1)"}},
        CalcCase{"OneHardJointToCentre", nullptr, {kTee[2]}, 2, {"(0,300,0;2)->(0,0,0;-1)"}},
        CalcCase{"EndCapCountsItsSoftJoint", "VCircEndCap", {{0, {-100, 0, 0}, -kX, false}}, 0,
                 {"(-100,0,0;0)->(0,0,0;-1)"}},
        CalcCase{"NoHardJointGivesNothing", nullptr, {{0, {-100, 0, 0}, -kX, false}, {1, {100, 0, 0}, kX, false}}, 0, {}},
        CalcCase{"WithoutTheEntryJoint", "VPlenumChamber", kPlenum, 7, {}}),
    [](const ::testing::TestParamInfo<CalcCase>& info) { return std::string(info.param.name); });

TEST_F(SubSectionCreatorTest, ForCalcDimSetsTheProductAndTheCrossSectionOfJointZeroOnSplitPieces) {
  // The cast gives both list elements the type const char*; a bare nullptr would stop the compiler
  // from deducing the loop's list type.
  for (const char* className : {"VPlenumChamber", static_cast<const char*>(nullptr)}) {
    auto product = className ? MakeProduct(className, kPlenum) : MakeTestProduct(kTee);
    MvSubSectionCreator creator;
    creator.CreateSubSectionsForCalcDim(product.get(), nullptr, 0, false);
    // Without this check an empty result would pass the loop below unnoticed.
    ASSERT_FALSE(creator.GetSubSections().empty());
    for (const MvSubSection* piece : creator.GetSubSections()) {
      EXPECT_EQ(piece->product, product.get());
      const MvCircDim* dimension = MvCircDim::Cast(piece->GetDimension());
      ASSERT_TRUE(dimension);
      EXPECT_EQ(dimension->EqDim(), 100.0);
    }
  }
}

TEST_F(SubSectionCreatorTest, BreakUpRefusesTheEndsAndTakesTheCrossSectionOfJointZero) {
  auto withJointZero = MakeTestProduct(kStraight);
  auto withoutJointZero = MakeTestProduct(Without(kTee, 0));
  for (MvProduct* product : {withJointZero.get(), withoutJointZero.get()}) {
    OpenCreator creator;
    MvCircJoint source;
    source.dimension.Set(250.0);
    source.hard = false;
    // The piece starts out soft with a size of 250, unlike joint 0 of the product, so the checks
    // at the end can tell which of the two the new piece was modelled on.
    MvSubSection piece(source);
    piece.product = product;
    piece.firstEnd = {{-500, 0, 0}, 0};
    piece.secondEnd = {{500, 0, 0}, 1};
    // The split point is only 0.5 from an end, less than the tolerance of 1, so BreakUp returns
    // null and leaves the piece as it was. The next call checks the same at the other end.
    EXPECT_EQ(creator.BreakUp(&piece, {-499.5, 0, 0}, {-500, 0, 0}, {500, 0, 0}), nullptr);
    EXPECT_EQ(creator.BreakUp(&piece, {499.5, 0, 0}, {-500, 0, 0}, {500, 0, 0}), nullptr);
    EXPECT_EQ(Describe(piece), "(-500,0,0;0)->(500,0,0;1)");

    // The last two arguments become the new outer ends: the given piece now runs from -400 to 100
    // and the new one from 100 to 600. Joint index 1 moves to the new piece, and both sides of the
    // cut get -1.
    MvSubSection* made = creator.BreakUp(&piece, {100, 0, 0}, {-400, 0, 0}, {600, 0, 0});
    ASSERT_TRUE(made);
    EXPECT_EQ(Describe(piece), "(-400,0,0;0)->(100,0,0;-1)");
    EXPECT_EQ(Describe(*made), "(100,0,0;-1)->(600,0,0;1)");
    EXPECT_EQ(made->product, product);
    // Only the new piece is added to the creator's list; the split one stays with the caller, here
    // on the stack.
    EXPECT_EQ(creator.subSections, std::vector<MvSubSection*>{made});
    // Joint 0 of the product (hard, 100), else the split piece's own (soft, 250).
    const bool hasJointZero = product == withJointZero.get();
    EXPECT_EQ(MvCircDim::Cast(made->GetDimension())->EqDim(), hasJointZero ? 100.0 : 250.0);
    EXPECT_EQ(made->IsHard(), hasJointZero);
  }
}

}  // namespace
