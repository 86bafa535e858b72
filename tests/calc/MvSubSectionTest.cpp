/*
 * Exercises MvSubSection by itself: construction from each kind of joint, from another piece and
 * from a bare dimension, the start values of its calculation record, and the links between pieces
 * that its queries read. Most pieces are laid out by hand from two end points, and a TestProduct
 * on the stack stands in where a product's answer matters. Neighbours and predecessors are linked
 * as raw pointers, so each test holds the linked pieces in its own unique_ptrs until its body
 * ends.
 */
#include "outline/MvSubSection.h"

#include <gtest/gtest.h>

#include <memory>

#include "filing/MvCircDim.h"
#include "joint/MvCircJoint.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvRectJoint.h"
#include "SubSectionTestSupport.h"

namespace {

using subsection_test::Describe;
using subsection_test::TestProduct;

class SubSectionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { subsection_test::BuildClasses(); }

  static std::unique_ptr<MvSubSection> Piece(AcGePoint3d first, AcGePoint3d second) {
    // The empty unique_ptr is typed so that the constructor taking a dimension is chosen; a bare
    // nullptr would convert more directly to the pointer of the constructor that copies a piece.
    auto piece = std::make_unique<MvSubSection>(std::unique_ptr<MvDimension>());
    piece->firstEnd.point = first;
    piece->secondEnd.point = second;
    return piece;
  }
};

TEST_F(SubSectionTest, TakesTheCrossSectionOfTheJointKind) {
  MvCircJoint circular;
  circular.dimension.Set(160.0);
  MvRectJoint rectangular;
  rectangular.dimension.Set(200.0, 300.0);
  // The circular joint keeps its default, which the check below shows to be hard; this one is made
  // soft so that both outcomes are covered.
  rectangular.hard = false;
  MvFlatOvalJoint flatOval;
  flatOval.dimension.Set(150.0, 400.0);
  MvJoint plain;

  const MvSubSection fromCircular(circular);
  const MvSubSection fromRectangular(rectangular);
  const MvSubSection fromFlatOval(flatOval);
  const MvSubSection fromPlain(plain);
  // ASSERT stops the test on a missing or wrong dimension before the next line dereferences it.
  ASSERT_TRUE(MvCircDim::Cast(fromCircular.GetDimension()));
  EXPECT_EQ(fromCircular.GetDimension()->EqDim(), 160.0);
  ASSERT_TRUE(MvRectDim::Cast(fromRectangular.GetDimension()));
  EXPECT_TRUE(fromRectangular.GetDimension()->Equals(&rectangular.dimension));
  ASSERT_TRUE(MvFlatOvalDim::Cast(fromFlatOval.GetDimension()));
  EXPECT_TRUE(fromFlatOval.GetDimension()->Equals(&flatOval.dimension));
  EXPECT_EQ(fromPlain.GetDimension(), nullptr);
  EXPECT_TRUE(fromCircular.IsHard());
  EXPECT_FALSE(fromRectangular.IsHard());

  // A piece made from another has its own copy of the cross-section and its hard flag,
  // but fresh ends.
  MvSubSection source(rectangular);
  // Point (1,2,3) and joint 4 differ from a fresh end, so an end carried over would show in the
  // described text.
  source.firstEnd = {{1, 2, 3}, 4};
  const MvSubSection copy(&source);
  EXPECT_NE(copy.GetDimension(), source.GetDimension());
  EXPECT_TRUE(copy.GetDimension()->Equals(source.GetDimension()));
  EXPECT_FALSE(copy.IsHard());
  EXPECT_EQ(Describe(copy), "(0,0,0;-1)->(0,0,0;-1)");

  const MvSubSection bare(std::make_unique<MvCircDim>(80.0));
  EXPECT_EQ(bare.GetDimension()->EqDim(), 80.0);
  EXPECT_FALSE(bare.IsHard());
}

TEST_F(SubSectionTest, StartsWithTheCalculationsStartValues) {
  const MvSubSection piece(std::unique_ptr<MvDimension>{});
  const MvSubSection::Calculation& values = piece.calculation;
  EXPECT_EQ(values.lowestPressure, 99999999999.0);
  EXPECT_EQ(values.lowestSoundMargin, 99999999999.0);
  EXPECT_EQ(values.flowShare, 1.0);
  EXPECT_EQ(values.flow + values.velocity + values.pressureDrop + values.totalPressure + values.length, 0.0);
  EXPECT_EQ(values.spectra.size(), 11u);
  for (const MvSoundArray& spectrum : values.spectra) EXPECT_EQ(spectrum.dB(), MvSoundArray().dB());
  EXPECT_EQ(piece.product, nullptr);
  EXPECT_FALSE(piece.IsTerminalPath());
  EXPECT_FALSE(piece.firstEnd.IsAtJoint());
}

TEST_F(SubSectionTest, AddsANeighbourOnce) {
  auto piece = Piece({0, 0, 0}, {1, 0, 0});
  auto other = Piece({1, 0, 0}, {2, 0, 0});
  EXPECT_TRUE(piece->AddNeighbour(other.get()));
  EXPECT_FALSE(piece->AddNeighbour(other.get()));
  EXPECT_EQ(piece->neighbours.size(), 1u);
}

TEST_F(SubSectionTest, TakesASecondPredecessorOnlyOnAMultiSystemTerminal) {
  for (const bool multiSystem : {false, true}) {
    // Declared before the piece that points to it, so it is destroyed after that piece.
    TestProduct product;
    product.multiSystemTerminal = multiSystem;
    auto piece = Piece({0, 0, 0}, {1, 0, 0});
    piece->product = &product;
    auto first = Piece({1, 0, 0}, {2, 0, 0});
    auto second = Piece({1, 0, 0}, {3, 0, 0});
    EXPECT_TRUE(piece->AddPredecessor(first.get()));
    // The same predecessor is refused a second time in both runs, whatever the product answers.
    EXPECT_FALSE(piece->AddPredecessor(first.get()));
    EXPECT_EQ(piece->AddPredecessor(second.get()), multiSystem);
    EXPECT_TRUE(piece->HasPredecessor(first.get()));
    EXPECT_EQ(piece->HasPredecessor(second.get()), multiSystem);
    EXPECT_EQ(piece->GetFirstPredecessor(), first.get());
  }
}

TEST_F(SubSectionTest, MeasuresFromTheEndThatTouchesTheFirstPredecessor) {
  auto piece = Piece({0, 0, 0}, {2000, 0, 0});
  // Distance 0.5 lands 500 along the piece, so one unit of distance is 1000 coordinate units.
  EXPECT_TRUE(piece->GetPointAtDistance(0.5).isEqualTo({500, 0, 0}));
  auto before = Piece({2000, 500, 0}, {2000, 0, 0});
  piece->AddPredecessor(before.get());
  // The predecessor touches the end at x = 2000, so the distance is now counted back from there:
  // 2000 - 500 = 1500.
  EXPECT_TRUE(piece->GetPointAtDistance(0.5).isEqualTo({1500, 0, 0}));
  // A predecessor that touches neither end: from the first end.
  auto apart = Piece({5000, 0, 0}, {6000, 0, 0});
  auto other = Piece({0, 0, 0}, {2000, 0, 0});
  other->AddPredecessor(apart.get());
  EXPECT_TRUE(other->GetPointAtDistance(0.5).isEqualTo({500, 0, 0}));
}

TEST_F(SubSectionTest, FindsTheLowerNeighbourPassingOneOver) {
  auto piece = Piece({0, 0, 0}, {1, 0, 0});
  piece->SetOrder(5.0);
  auto equal = Piece({0, 0, 0}, {1, 0, 0});
  equal->SetOrder(5.0);
  auto lower = Piece({0, 0, 0}, {1, 0, 0});
  lower->SetOrder(4.0);
  auto higher = Piece({0, 0, 0}, {1, 0, 0});
  higher->SetOrder(6.0);
  piece->neighbours = {higher.get(), equal.get(), lower.get()};
  // The smallest order wins, not the first match in the list: 4 is chosen although 5 stands before
  // it.
  EXPECT_EQ(piece->FindLowerNeighbour(nullptr), lower.get());
  // With the piece of order 4 passed over, an equal order still qualifies, so 5 is found; 6 does
  // not.
  EXPECT_EQ(piece->FindLowerNeighbour(lower.get()), equal.get());
  piece->neighbours = {higher.get(), lower.get()};
  EXPECT_EQ(piece->FindLowerNeighbour(lower.get()), nullptr);
}

TEST_F(SubSectionTest, TellsWhichEndLiesAtAJoint) {
  auto piece = Piece({0, 0, 0}, {1, 0, 0});
  piece->firstEnd.jointIndex = 3;
  // Joint index 0 is a real joint; an end without a joint holds -1.
  piece->secondEnd.jointIndex = 0;
  int end = -1;
  EXPECT_TRUE(piece->GetEndOfJoint(3, end));
  EXPECT_EQ(end, 0);
  EXPECT_TRUE(piece->GetEndOfJoint(0, end));
  EXPECT_EQ(end, 1);
  // The 7 is neither end number, so it shows that a failed search leaves the output argument
  // untouched.
  end = 7;
  EXPECT_FALSE(piece->GetEndOfJoint(1, end));
  EXPECT_EQ(end, 7);
  EXPECT_TRUE(piece->secondEnd.IsAtJoint());
}

}  // namespace
