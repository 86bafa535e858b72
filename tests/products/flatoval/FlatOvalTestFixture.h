// The fixture of the flat-oval product tests: the class registry built, the distance
// tolerance of a millimetre installation and a proportion table of the default values,
// the program's own table and tolerance restored afterwards; the branches whose ends
// the tests put against a duct; and what the tests of the tees and crosses share: a
// product made and sized by name, a joint's place, and the angle tolerance set for one
// test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "catalogue/MvProportions.h"
#include "joint/MvCircJoint.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProduct.h"
#include "products/circular/VCircStraight.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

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

// A new product of the class sized by name, with the code "P".
inline std::unique_ptr<MvProduct> Sized(const char* className, const MvObject::DataMap& data) {
  std::unique_ptr<MvProduct> product(MvProduct::Create(className));
  EXPECT_NE(product, nullptr) << className;
  if (!product) return product;
  product->model = "P";
  product->SetData(data);
  return product;
}

inline const MvJoint& JointOf(const MvProduct& product, unsigned int index) {
  return *std::as_const(product.joints)[index];
}

// The joint's origin within half a thousandth of (x, y, z).
inline void ExpectAt(const MvProduct& product, unsigned int index, double x, double y, double z) {
  constexpr double kNear = 0.0005;
  const AcGePoint3d& origin = JointOf(product, index).situation.origin;
  EXPECT_NEAR(origin.x, x, kNear) << "joint " << index;
  EXPECT_NEAR(origin.y, y, kNear) << "joint " << index;
  EXPECT_NEAR(origin.z, z, kNear) << "joint " << index;
}

// MvGe's angle tolerance (degrees) for one test.
class AngleTolerance {
 public:
  explicit AngleTolerance(double degrees) { MvGe::angleTolerance = degrees; }
  AngleTolerance(const AngleTolerance&) = delete;
  AngleTolerance& operator=(const AngleTolerance&) = delete;
  ~AngleTolerance() { MvGe::angleTolerance = saved; }

 private:
  double saved = MvGe::angleTolerance;
};

}  // namespace flatoval_test
