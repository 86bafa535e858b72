// The joint rule every diffuser and box grille with a circular joint follows: the joint
// type makes a male or a female joint, but only when the class's Initialize runs; a
// record from version 12 on keeps the joint object it finds and only places it, and
// leaves a joint of another family as it is. (The kit's rows show a record older than version 12 making its joint
// anew, class by class.)
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "TerminalTestSupport.h"
#include "joint/MvCircJoint.h"
#include "product/VRectFlanged.h"
#include "object/MvBuildAllClasses.h"
#include "products/terminal/VCircDiffusorCirc.h"
#include "products/terminal/VCircDiffusorCircBox.h"
#include "products/terminal/VCircDiffusorCircCyl.h"
#include "products/terminal/VCircNetGrille.h"
#include "products/terminal/VGrillCircBoxBack.h"
#include "products/terminal/VGrillCircBoxSide.h"
#include "products/terminal/VGrillCircBoxTop.h"
#include "products/terminal/VRectDiffusorCirc.h"
#include "products/terminal/VRectDiffusorCircBox.h"
#include "products/terminal/VRectDiffusorCircSide.h"

namespace {

// The class with its Initialize in reach.
template <class Diffuser>
class Opened : public Diffuser {
 public:
  using Diffuser::Initialize;
};

template <class Diffuser>
class VDiffusorJointTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }

  // Every published size 100, so that joint 0 lies away from the origin.
  static void Size(MvProduct& product) {
    MvObject::DataMap data;
    product.GetData(data);
    for (auto& [name, value] : data) value = 100;
    product.SetData(data);
  }

  static const MvJoint* JointZero(const MvProduct& product) { return std::as_const(product.joints)[0u]; }
};

using Diffusers = ::testing::Types<VCircDiffusorCirc, VRectDiffusorCirc, VCircNetGrille, VCircDiffusorCircBox,
                                   VRectDiffusorCircBox, VRectDiffusorCircSide, VCircDiffusorCircCyl,
                                   VGrillCircBoxSide, VGrillCircBoxBack, VGrillCircBoxTop>;
TYPED_TEST_SUITE(VDiffusorJointTest, Diffusers);

TYPED_TEST(VDiffusorJointTest, TheJointTypeCountsOnlyWhenInitializeRuns) {
  Opened<TypeParam> diffuser;
  EXPECT_EQ(this->JointZero(diffuser)->GetClassName(), "VCircMale");
  diffuser.circJointType = VTerminal::FemaleJoint;
  diffuser.UpdateJointStructure();
  EXPECT_EQ(this->JointZero(diffuser)->GetClassName(), "VCircMale") << "not yet";
  const struct {
    std::int32_t type;
    const char* kind;
  } cases[] = {{1, "VCircFemale"}, {0, "VCircMale"}, {7, "VCircFemale"}};
  for (const auto& c : cases) {
    diffuser.circJointType = c.type;
    diffuser.Initialize();
    ASSERT_EQ(diffuser.joints.NumberOfHardJoints(), 1);
    EXPECT_EQ(this->JointZero(diffuser)->GetClassName(), c.kind) << c.type;
  }
}

TYPED_TEST(VDiffusorJointTest, ARecordOfVersion12OnKeepsTheJointObjectAndPlacesIt) {
  TypeParam written;
  this->Size(written);
  const MvSituation placed = this->JointZero(written)->situation;
  ASSERT_GT(placed.origin.distanceTo(AcGePoint3d(0, 0, 0)), 0);

  TypeParam read;
  const MvJoint* before = this->JointZero(read);
  read.joints[0u]->situation = MvSituation(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));
  read.joints[0u]->systemType = "kept";
  terminal_test::ReadDwgRecordInto(read, terminal_test::DwgRecord(written));
  EXPECT_EQ(this->JointZero(read), before) << "the same joint object";
  EXPECT_EQ(this->JointZero(read)->systemType, "kept");
  EXPECT_TRUE(this->JointZero(read)->situation.origin.isEqualTo(placed.origin));
  EXPECT_TRUE(this->JointZero(read)->situation.xAxis.isEqualTo(placed.xAxis));
  EXPECT_TRUE(this->JointZero(read)->situation.yAxis.isEqualTo(placed.yAxis));
}

TYPED_TEST(VDiffusorJointTest, AJointOfAnotherFamilyStaysAsTheRecordLeavesIt) {
  TypeParam written;
  this->Size(written);
  ASSERT_TRUE(written.joints.Replace(0, new VRectFlanged));
  // Set, so that the reader makes up neither and the record compares.
  written.guid = "{00000000-0000-0000-0000-000000000051}";
  written.SetPieceLabel("1");
  const std::string record = terminal_test::DwgRecord(written);

  TypeParam read;
  terminal_test::ReadDwgRecordInto(read, record);
  const MvJoint* joint = this->JointZero(read);
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->GetClassName(), "VRectFlanged");
  EXPECT_TRUE(joint->situation.origin.isEqualTo(AcGePoint3d(0, 0, 0))) << "not placed";
  EXPECT_EQ(terminal_test::DwgRecord(read), record);
}

}  // namespace
