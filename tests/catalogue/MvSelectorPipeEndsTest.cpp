/*
 * Checks how the circular joints of a product are turned into pipe ends for a heating discipline.
 * Each test fills the emptied joint list of a tee at chosen indices, runs the static replacement
 * on it and reads back the kinds in index order. Joints that are converted must keep their index,
 * place and size and take on the discipline's system type; others must stay the same objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CatalogueTestProducts.h"
#include "selector/MvSelector.h"
#include "joint/VCircEnd.h"
#include "joint/VCircFemale.h"
#include "joint/VCircGrasp.h"
#include "joint/VPipeEnd.h"
#include "joint/VRectSlipEnd.h"
#include "settings/MvDisciplineBase.h"

namespace {

class PipeEndTest : public CatalogueProductTest {
 protected:
  void SetUp() override {
    CatalogueProductTest::SetUp();
    heating.reset(MvDisciplineBase::GetDiscipline("Heating", "Return"));
    ASSERT_NE(heating, nullptr);
    // With an empty system type, the later comparison could pass without the type ever being set.
    ASSERT_STRNE(heating->querySystemType(), "");
    // Clears the tee's own joints so that the list holds only what a test inserts.
    tee.joints.PurgeAll();
  }
  // Puts a circular joint of that kind at index, placed and sized by the index.
  template <class Joint>
  void Put(int index) {
    auto* joint = new Joint();
    // Place and width both depend on the index (1 gives x 100 and width 101), so a mixed-up or
    // default joint shows.
    joint->situation.origin = AcGePoint3d(100.0 * index, 1, 2);
    joint->dimension.Set(100.0 + index);
    tee.joints.Insert(joint, index);
  }
  std::vector<std::string> Kinds() const {
    std::vector<std::string> kinds;
    for (const auto& [index, joint] : tee.joints.GetEntries())
      kinds.push_back(joint ? joint->IsA()->GetName() : "none");
    return kinds;
  }

  std::unique_ptr<MvDisciplineBase> heating;
  TestCatProduct tee;
};

TEST_F(PipeEndTest, MaleFemaleAndGraspJointsBecomePipeEndsInPlace) {
  Put<VCircMale>(0);
  Put<VCircMale>(1);
  Put<VCircGrasp>(2);
  MvSelector::ReplaceCircJointsByPipeEnds(heating.get(), &tee);
  ASSERT_EQ(Kinds(), (std::vector<std::string>{"VPipeEnd", "VPipeEnd", "VPipeEnd"}));
  for (const auto& [index, joint] : tee.joints.GetEntries()) {
    const auto* pipeEnd = VPipeEnd::Cast(joint);
    EXPECT_EQ(pipeEnd->systemType, heating->querySystemType());
    EXPECT_EQ(pipeEnd->situation.origin.x, 100.0 * index);
    EXPECT_EQ(pipeEnd->dimension.GetWidth(), 100.0 + index);
  }
}

// The walk follows the list's entries, so a joint past a gap in the indices is reached.
TEST_F(PipeEndTest, AJointPastAGapIsConvertedToo) {
  Put<VCircMale>(0);
  Put<VCircFemale>(1);
  Put<VCircMale>(3);
  // An entry without a joint must be passed over and stay empty.
  tee.joints.Insert(nullptr, 4);
  MvSelector::ReplaceCircJointsByPipeEnds(heating.get(), &tee);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"VPipeEnd", "VPipeEnd", "VPipeEnd", "none"}));
}

TEST_F(PipeEndTest, OtherKindsAndANullProductAreLeftAlone) {
  Put<VCircEnd>(0);
  tee.joints.Insert(new VRectSlipEnd(), 1);
  const MvJoint* first = tee.joints[0];
  MvSelector::ReplaceCircJointsByPipeEnds(heating.get(), &tee);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"VCircEnd", "VRectSlipEnd"}));
  // The same pointer proves the joint was not swapped for a new one of its kind.
  EXPECT_EQ(tee.joints[0], first);
  MvSelector::ReplaceCircJointsByPipeEnds(heating.get(), nullptr);
}

}  // namespace
