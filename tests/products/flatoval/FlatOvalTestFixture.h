// The fixture of the flat-oval product tests: the class registry built, the distance
// tolerance of a millimetre installation and a proportion table of the default values,
// the program's own table and tolerance restored afterwards; and the branches whose ends
// the tests put against a duct.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "catalogue/MvProportions.h"
#include "joint/MvCircJoint.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProduct.h"
#include "products/circular/VCircStraight.h"
#include "util/MvGe.h"

namespace flatoval_test {

class FlatOvalProducts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
  void SetUp() override {
    MvGe::distanceTolerance = 1.0;
    MvProduct::pProportions = &table;
  }
  void TearDown() override {
    MvProduct::pProportions = saved;
    MvGe::distanceTolerance = savedTolerance;
  }

  MvProportions table{"SE"};
  MvProportions* saved = MvProduct::pProportions;
  double savedTolerance = MvGe::distanceTolerance;
};

// A circular branch duct of that diameter, 500 long, whose joint 0 is a new joint of
// Kind sitting at the point (world), facing along inward.
template <class Kind>
std::unique_ptr<VCircStraight> CircBranch(double diameter, const AcGePoint3d& at, const AcGeVector3d& inward) {
  auto branch = std::make_unique<VCircStraight>(diameter, 500);
  branch->joints.Replace(0, new Kind);
  branch->UpdateJointStructure();
  const AcGeVector3d out = -inward.normal();
  branch->situation = MvSituation(at + out * 250, out, out.perpVector().normal());
  return branch;
}

}  // namespace flatoval_test
