// What the placement, connection and set-group tests share: the registry of the joint,
// dimension and product classes they use, built afresh for every test, and a small
// product whose shape, length and stretch the test sets by hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "filing/MvCircDim.h"
#include "joint/MvCircJoint.h"
#include "filing/MvFlatOvalDim.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvInsulation.h"
#include "joint/MvJoint.h"
#include "filing/MvRectDim.h"
#include "joint/MvRectJoint.h"
#include "joint/VCircCurvedOpening.h"
#include "joint/VCircEnd.h"
#include "joint/VCircFemale.h"
#include "joint/VCircGrasp.h"
#include "joint/VCircMale.h"
#include "joint/VCircOpening.h"
#include "joint/VFlatOvalCurvedOpening.h"
#include "joint/VFlatOvalEnd.h"
#include "joint/VFlatOvalFemale.h"
#include "product/VFlatOvalFlanged.h"
#include "joint/VFlatOvalGrasp.h"
#include "joint/VFlatOvalMale.h"
#include "joint/VJokerJoint.h"
#include "joint/VPipeEnd.h"
#include "product/VRectFlanged.h"
#include "joint/VRectGrasp.h"
#include "joint/VRectOpening.h"
#include "joint/VRectSlipEnd.h"
#include "joint/VTransferClipEnd.h"
#include "joint/VTransferEnd.h"
#include "joint/VTransferFemale.h"
#include "joint/VTransferMale.h"
#include "joint/VUnconnectableRectJoint.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"

// Registers every class the product tests make, and frees the registry afterwards.
class ProductRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MvObjectClass::DestroyClasses();
    MvObject::ClassInit();
    MvProduct::ClassInit();
    MvInsulation::ClassInit();
    MvDimension::ClassInit();
    MvCircDim::ClassInit();
    MvRectDim::ClassInit();
    MvFlatOvalDim::ClassInit();
    MvJoint::ClassInit();
    MvCircJoint::ClassInit();
    MvRectJoint::ClassInit();
    MvFlatOvalJoint::ClassInit();
    VCircMale::ClassInit();
    VCircFemale::ClassInit();
    VCircEnd::ClassInit();
    VCircOpening::ClassInit();
    VCircGrasp::ClassInit();
    VCircCurvedOpening::ClassInit();
    VFlatOvalGrasp::ClassInit();
    VFlatOvalCurvedOpening::ClassInit();
    VFlatOvalEnd::ClassInit();
    VFlatOvalFlanged::ClassInit();
    VFlatOvalFemale::ClassInit();
    VFlatOvalMale::ClassInit();
    VRectGrasp::ClassInit();
    VRectOpening::ClassInit();
    VRectFlanged::ClassInit();
    VRectSlipEnd::ClassInit();
    VTransferEnd::ClassInit();
    VTransferFemale::ClassInit();
    VTransferClipEnd::ClassInit();
    VTransferMale::ClassInit();
    VPipeEnd::ClassInit();
    VJokerJoint::ClassInit();
    VUnconnectableRectJoint::ClassInit();
    MvObjectClass::BuildHierarchy();
  }
  void TearDown() override { MvObjectClass::DestroyClasses(); }
};

// A product whose virtual answers are plain fields, and which records its stretches
// and joint rebuilds.
class TestProduct : public MvProduct {
 public:
  // Puts joint at index with its local position and direction; the product owns it.
  MvJoint* Add(MvJoint* joint, int index, AcGePoint3d at = {0, 0, 0}, AcGeVector3d direction = {1, 0, 0}) {
    joint->situation = MvSituation(at, direction, direction.perpVector().normal());
    joints.Insert(joint, index);
    return joint;
  }
  MvJoint* AddSoft(int index, AcGePoint3d at = {0, 0, 0}) {
    MvJoint* joint = Add(new MvCircJoint, index, at);
    joint->hard = false;
    return joint;
  }

  bool IsStretchable() override { return stretchable; }
  bool IsBreakable() override { return breakable; }
  double GetLength() override { return length; }
  double MinLength() override { return minLength; }
  MvDimension* GetDimension() override { return dimension.get(); }
  AcGePoint3d StartPoint() override { return start; }
  AcGePoint3d EndPoint() override { return end; }
  bool Stretch(AcGePoint3d from, AcGePoint3d to) override {
    stretches.push_back({from, to});
    return true;
  }
  void UpdateJoints() override {
    // The class places its joints afresh from its parameters: at their home positions.
    for (const auto& [index, joint] : joints.GetEntries())
      if (joint) joint->situation.origin = home;
    ++rebuilds;
  }
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override {
    grips.insert(grips.end(), localGrips.begin(), localGrips.end());
  }

  bool stretchable = false;
  bool breakable = false;
  double length = 0.0;
  double minLength = 1.0;
  std::unique_ptr<MvDimension> dimension;
  AcGePoint3d start{0, 0, 0};
  AcGePoint3d end{0, 0, 0};
  AcGePoint3d home{0, 0, 0};
  std::vector<MvGrip> localGrips;
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> stretches;
  int rebuilds = 0;
};

inline void ExpectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
  EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

inline void ExpectVector(const AcGeVector3d& actual, const AcGeVector3d& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
  EXPECT_NEAR(actual.z, expected.z, 1e-9);
}
