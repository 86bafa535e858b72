// The two small terminals that are no VTerminals: the generic terminal, whose one joint
// is made anew from its record, and the simple circular terminal with its fixed joint.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TerminalTestSupport.h"
#include "joint/MvCircJoint.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvRectJoint.h"
#include "object/MvBuildAllClasses.h"
#include "products/kit/ProductKit.h"
#include "products/terminal/VCircSimpleTerminal.h"
#include "products/terminal/VGenericTerminal.h"

namespace {

// Sets up each terminal from a few values, has its joint made, and checks the joint's class, size
// and situation, then does the same after a trip through a record. The generic terminal takes
// everything about its joint from jointRecord, but only when UpdateJointStructure runs. The simple
// terminal takes the joint's kind from its joint type, and the version of a record decides whether
// reading makes that joint anew or keeps the one filed.
class VGenericTerminalTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

// Away from the origin and turned out of the default axes, so a joint that is left unplaced or
// shifted along its axis fails the comparisons.
const MvSituation kAside(AcGePoint3d(10, 20, 30), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0));

// The pointer stays owned by the product. The tests hold on to it to see whether a later step kept
// the same joint object.
const MvJoint* JointZero(const MvProduct& product) { return std::as_const(product.joints)[0u]; }

TEST_F(VGenericTerminalTest, TheShapeGivesTheJointsKindAtTheRecordsSituation) {
  // Shape 0 is circular and 2 flat oval. The other values tried, 1, 3 and -1, all give the
  // rectangular joint, so an unknown shape falls back to it.
  const struct {
    int shape;
    const char* kind;
    double height;
    double width;  // 0: a circular joint, which has none
  } cases[] = {{0, "VCircEnd", 315, 0},        {2, "VFlatOvalEnd", 315, 500}, {1, "VRectFlanged", 315, 500},
               {3, "VRectFlanged", 315, 500}, {-1, "VRectFlanged", 315, 500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    VGenericTerminal terminal;
    // The first size is the height, or the diameter of a circular joint, and the second is the
    // width.
    terminal.jointRecord = {315, 500, c.shape, kAside};
    // Filling the record changes no joint by itself. This call makes the joint from it.
    terminal.UpdateJointStructure();
    const MvJoint* first = JointZero(terminal);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetClassName(), c.kind);
    EXPECT_TRUE(first->situation.origin.isEqualTo(kAside.origin)) << "no flange move";
    EXPECT_TRUE(first->situation.xAxis.isEqualTo(kAside.xAxis));
    EXPECT_TRUE(first->situation.yAxis.isEqualTo(kAside.yAxis));
    if (const auto* circular = dynamic_cast<const MvCircJoint*>(first)) {
      EXPECT_EQ(circular->dimension.GetWidth(), c.height) << "size2 not read";
    } else if (const auto* flatOval = dynamic_cast<const MvFlatOvalJoint*>(first)) {
      EXPECT_EQ(flatOval->dimension.GetHeight(), c.height);
      EXPECT_EQ(flatOval->dimension.GetWidth(), c.width);
    } else {
      const auto* rectangular = dynamic_cast<const MvRectJoint*>(first);
      ASSERT_NE(rectangular, nullptr);
      EXPECT_EQ(rectangular->dimension.GetHeight(), c.height);
      EXPECT_EQ(rectangular->dimension.GetWidth(), c.width);
    }
    terminal.UpdateJointStructure();
    // Because the joint is replaced even when the record is unchanged, a pointer to it must not be
    // kept across this call.
    EXPECT_NE(JointZero(terminal), first) << "a new joint each time";
  }
}

TEST_F(VGenericTerminalTest, ItsHeightsAndCentreComeFromItsJoint) {
  VGenericTerminal terminal;
  terminal.jointRecord = {315, 0, 0, kAside};
  terminal.UpdateJointStructure();
  // Half the diameter, 315 / 2 = 157.5. The joint's own z of 30 is not added.
  EXPECT_EQ(terminal.GetLocalHeight(MvProduct::eTop), 157.5);
  EXPECT_EQ(terminal.GetLocalHeight(MvProduct::eBottom), -157.5);
  EXPECT_EQ(terminal.GetLocalHeight(MvProduct::eCenterLine), 0);
  terminal.situation = MvSituation(AcGePoint3d(1000, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  // The local x of 10 runs along the world's +y, and the local y of 20 along -x, so (10, 20, 30)
  // lands at (1000 - 20, 10, 30).
  EXPECT_TRUE(terminal.GetCenter().isEqualTo(AcGePoint3d(1000 - 20, 10, 30))) << "joint 0 in the world";

  EXPECT_EQ(terminal.CalcType(), 1);
  EXPECT_TRUE(terminal.IsAirDevice());
  EXPECT_FALSE(terminal.IsInsertable());
  EXPECT_EQ(terminal.List(), "");
}

TEST_F(VGenericTerminalTest, ItsRecordKeepsTheJointButNotTheKFactor) {
  VGenericTerminal written;
  written.jointRecord = {400, 200, 1, kAside};
  // Any value but 0 would do: reading 0 back shows that the factor is not filed.
  written.kFactor = 2.5;
  written.UpdateJointStructure();
  // Set, so that the reader makes up neither and the record compares.
  written.guid = "{00000000-0000-0000-0000-000000000051}";
  written.SetPieceLabel("1");
  const std::unique_ptr<MvProduct> read =
      terminal_test::ReadDwgRecord("VGenericTerminal", terminal_test::DwgRecord(written));
  auto* terminal = dynamic_cast<VGenericTerminal*>(read.get());
  ASSERT_NE(terminal, nullptr);
  EXPECT_EQ(terminal->kFactor, 0);
  EXPECT_EQ(terminal->jointRecord.size1, 400);
  EXPECT_EQ(terminal->jointRecord.size2, 200);
  EXPECT_EQ(terminal->jointRecord.shape, 1);
  const auto* joint = dynamic_cast<const MvRectJoint*>(JointZero(*terminal));
  ASSERT_NE(joint, nullptr);
  EXPECT_TRUE(joint->situation.origin.isEqualTo(kAside.origin));
  // The records are equal although the factors differ, so the factor leaves no trace in either.
  EXPECT_EQ(terminal_test::DwgRecord(*terminal), terminal_test::DwgRecord(written));
}

TEST_F(VGenericTerminalTest, ASimpleTerminalHasItsJointAtAFixedPlace) {
  // Joint type 1 makes a female joint and 0 a male one. The place and axes checked below are the
  // same for both.
  for (const auto& [type, kind] : {std::pair{1, "VCircFemale"}, std::pair{0, "VCircMale"}}) {
    SCOPED_TRACE(type);
    VCircSimpleTerminal terminal(200, type);
    const auto* joint = dynamic_cast<const MvCircJoint*>(JointZero(terminal));
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->GetClassName(), kind);
    EXPECT_EQ(joint->dimension.GetWidth(), 200);
    EXPECT_TRUE(joint->situation.origin.isEqualTo(AcGePoint3d(-250, 0, 0)));
    EXPECT_TRUE(joint->situation.xAxis.isEqualTo(AcGeVector3d(-1, 0, 0)));
    EXPECT_TRUE(joint->situation.yAxis.isEqualTo(AcGeVector3d(0, -1, 0)));
    std::vector<double> params;
    terminal.GetParams(params);
    EXPECT_EQ(params, std::vector<double>{200});
    EXPECT_TRUE(terminal.GetCenter().isEqualTo(AcGePoint3d(0, 0, -100)));
    EXPECT_FALSE(terminal.IsConcrete());
    EXPECT_EQ(terminal.CalcType(), 1);
  }
}

// A record of the version whose joint type is 1 (female), filing a male joint from
// version 12 on.
std::string SimpleRecord(int version) {
  // The filed male joint contradicts joint type 1 on purpose. The kind found after reading then
  // tells whether the joint came from the type or from the record.
  return terminal_test::RecordOf(version, {"VCircMale"}, kit::DwgDoubles({200}) + kit::DwgInt(1));
}

TEST_F(VGenericTerminalTest, AnOldSimpleRecordRenewsItsJointANewerOneKeepsIt) {
  // It starts with a male joint, so the female one can only come from the type that was read.
  VCircSimpleTerminal old(160, 0);
  terminal_test::ReadDwgRecordInto(old, SimpleRecord(11));
  EXPECT_EQ(JointZero(old)->GetClassName(), "VCircFemale") << "made again from the joint type";

  VCircSimpleTerminal current(160, 0);
  const MvJoint* kept = JointZero(current);
  terminal_test::ReadDwgRecordInto(current, SimpleRecord(12));
  EXPECT_EQ(JointZero(current), kept) << "the same joint object";
  EXPECT_EQ(kept->GetClassName(), "VCircMale");
  // The type is read as 1 while the joint stays male, so from version 12 on the type does not tell
  // the kind of the joint held.
  EXPECT_EQ(current.jointType, 1);
  const auto* joint = dynamic_cast<const MvCircJoint*>(kept);
  ASSERT_NE(joint, nullptr);
  // The kept joint had the width 160 before reading. Its size and place are set again from the
  // diameter in the record.
  EXPECT_EQ(joint->dimension.GetWidth(), 200) << "placed again";
  EXPECT_TRUE(joint->situation.origin.isEqualTo(AcGePoint3d(-250, 0, 0)));
}

}  // namespace
