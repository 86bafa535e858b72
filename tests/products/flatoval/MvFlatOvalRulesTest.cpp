// The rules the flat-oval classes share: the size-text builder, the section predicates,
// the lining allowance and the joint placement.
#include <gtest/gtest.h>

#include <numbers>

#include "joint/MvInsulation.h"
#include "joint/VCircMale.h"
#include "joint/VFlatOvalMale.h"
#include "products/flatoval/FlatOvalTestFixture.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/rectangular/MvRectJoints.h"

namespace {

using FlatOvalRules = flatoval_test::FlatOvalProducts;

// Text comes out in the order of the calls, width before height, although the straight's
// constructor takes the height first. The 50 given with the code comes off 600, 300 and 212.5,
// leaving 550, 250 and 162.5, but not off the length.
TEST_F(FlatOvalRules, ANameJoinsItsGroupsAndLosesTheLiningFromSizesOnly) {
  VFlatOvalStraight straight(300, 600, 3000);
  // Halves go away from zero: 162.5 prints 163.
  EXPECT_EQ(MvFlatOvalName("P", 50).Size(600, 300).Flanges(straight, {0}).Diameter(212.5).Length(3000).Text(),
            "P 550x250 N-163-3000");
  EXPECT_EQ(MvFlatOvalName("P", 0).Size(600.5, 299.5).Text(), "P 601x300");
  // A circular joint and a missing one add no flange text.
  straight.joints.Replace(1, new VCircMale);
  EXPECT_EQ(MvFlatOvalName("P", 0).Diameter(200).Flanges(straight, {1, 7}).Text(), "P 200");
}

TEST_F(FlatOvalRules, AnAngledNameBeginsWithTheCodeTheDegreesAndTheDegreeByte) {
  // The blank belongs to what WithAngle itself begins the text with, so it stands there even when
  // no group follows, as the 22.5 degrees rounded up to 23 show.
  EXPECT_EQ(MvFlatOvalName::WithAngle("OB", std::numbers::pi / 2, 0).Size(600, 300).Text(), "OB90\xB0 600x300");
  EXPECT_EQ(MvFlatOvalName::WithAngle("OB", 22.5 * std::numbers::pi / 180, 0).Text(), "OB23\xB0 ");
}

TEST_F(FlatOvalRules, ASectionIsFlatOvalOnlyWhenItsSizesDiffer) {
  EXPECT_FALSE(IsFlatOvalSection(300, 300));
  // Equality is judged within a small tolerance, not bit for bit: sizes 1e-11 apart still count as
  // round, sizes 1e-9 apart do not.
  EXPECT_FALSE(IsFlatOvalSection(300, 300 + 1e-11));
  EXPECT_TRUE(IsFlatOvalSection(300, 300 + 1e-9));
  EXPECT_TRUE(SizesAboveLining(50, {50.001, 600}));
  // One size equal to the allowance is enough to fail, however large the other is.
  EXPECT_FALSE(SizesAboveLining(50, {600, 50}));
}

TEST_F(FlatOvalRules, TheLiningAllowanceIsTwiceTheInternalThickness) {
  VFlatOvalStraight straight(300, 600, 3000);
  EXPECT_EQ(FlatOvalLiningAllowance(straight), 0);
  straight.insulation = std::make_unique<MvInsulation>();
  straight.insulation->AddSingleLayerSegment(30, false, true);
  EXPECT_EQ(FlatOvalLiningAllowance(straight), 0) << "an external layer is no lining";
  straight.insulation->AddSingleLayerSegment(12.5, false, false);
  // Twice 12.5; the external 30 added earlier still counts for nothing.
  EXPECT_EQ(FlatOvalLiningAllowance(straight), 25);
}

TEST_F(FlatOvalRules, AJointIsPlacedOnlyWhenItIsOfTheFamily) {
  MvJointPList joints;
  ResetJoints<VFlatOvalMale, VCircMale>(joints);
  const MvSituation place(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0));
  // The same call meets a joint of another family, then one of its own, then an index past the end
  // of the list; the last must pass without harm.
  PlaceJointOf<MvCircJoint>(joints, 0, MvCircDim(200), place);
  PlaceJointOf<MvCircJoint>(joints, 1, MvCircDim(200), place);
  PlaceJointOf<MvCircJoint>(joints, 5, MvCircDim(200), place);
  EXPECT_EQ(std::as_const(joints)[0u]->situation.origin, AcGePoint3d(0, 0, 0)) << "a flat-oval joint stays";
  EXPECT_EQ(std::as_const(joints)[1u]->situation.origin, place.origin);
  EXPECT_EQ(static_cast<const MvCircJoint*>(std::as_const(joints)[1u])->dimension.GetWidth(), 200);
  joints.PurgeAll();
}

}  // namespace
