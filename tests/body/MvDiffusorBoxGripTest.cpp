// The rotation grip of the rectangular diffuser box with circular connection.
#include <gtest/gtest.h>

#include <numbers>

#include "BodyTestSupport.h"
#include "body/MvDiffusorBoxGrip.h"
#include "util/MvSituation.h"
#include "products/terminal/VCircDiffusorCircBox.h"
#include "products/terminal/VRectDiffusorCircBox.h"

namespace {

constexpr double kPi = std::numbers::pi;

// A box that publishes the "width3" of the test.
class Box : public VRectDiffusorCircBox {
 public:
  // The key is set after the base call, so the test's width replaces one the base may have
  // written.
  void GetData(DataMap& data) override {
    VRectDiffusorCircBox::GetData(data);
    data["width3"] = width3;
  }
  double width3 = 400;
};

class MvDiffusorBoxGripTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { body_test::RegisterClasses(); }

  void ExpectPoint(const AcGePoint3d& p, const AcGePoint3d& expected) {
    EXPECT_NEAR(p.x, expected.x, 1e-9);
    EXPECT_NEAR(p.y, expected.y, 1e-9);
    EXPECT_NEAR(p.z, expected.z, 1e-9);
  }

  // GoogleTest builds a new fixture for each test, so a rotation or situation set in one does not
  // reach the next.
  Box box;
};

TEST_F(MvDiffusorBoxGripTest, TheGripIsHalfTheWidthAlongYTurnedByTheRotation) {
  const struct {
    double width3, rotation;
    // Width 400 puts the grip at y = 200. Widths 0 and -50 both give 10, the grip of a width of
    // 20. A quarter turn carries (0, 200, 0) to (-200, 0, 0).
    AcGePoint3d grip;
  } cases[] = {{400, 0, {0, 200, 0}}, {0, 0, {0, 10, 0}}, {-50, 0, {0, 10, 0}}, {400, kPi / 2, {-200, 0, 0}}};
  for (const auto& c : cases) {
    box.width3 = c.width3;
    box.boxRotation = c.rotation;
    AcGePoint3d grip;
    ASSERT_TRUE(GetDiffusorBoxRotationGrip(&box, grip));
    ExpectPoint(grip, c.grip);
  }
}

TEST_F(MvDiffusorBoxGripTest, DraggingSetsTheRotationFromLocalYAboutZ) {
  // Placed at (1000, 500, 30) turned a quarter about Z: local (x, y, z) is drawing
  // (1000 - y, 500 + x, 30 + z).
  box.situation = MvSituation(AcGePoint3d(1000, 500, 30), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  // Angles run counterclockwise from local +Y within one turn, so +X gives 3 * pi / 2, not -pi /
  // 2. Height and distance from the axis do not count: (0, 3, -2) gives 0.
  const struct {
    AcGePoint3d local;
    double rotation;
  } cases[] = {{{-1, 0, 5}, kPi / 2}, {{0, -1, 0}, kPi}, {{1, 0, 0}, 3 * kPi / 2}, {{0, 3, -2}, 0}};
  // The box keeps its rotation between cases, so each drag must set the angle outright, not add to
  // the last one.
  for (const auto& c : cases) {
    // Local (-1, 0, 5) becomes drawing (1000, 499, 35).
    AcGePoint3d point(1000 - c.local.y, 500 + c.local.x, 30 + c.local.z);
    MoveDiffusorBoxRotationGrip(&box, point);
    EXPECT_NEAR(box.boxRotation, c.rotation, 1e-12);
    ExpectPoint(point, AcGePoint3d(c.local.x, c.local.y, 0));  // the local projection
  }
}

TEST_F(MvDiffusorBoxGripTest, OtherProductsHaveNoGrip) {
  BodyTestProduct other;
  VCircDiffusorCircBox circularBox;  // a box terminal too, of another class
  for (MvProduct* product : {static_cast<MvProduct*>(&other), static_cast<MvProduct*>(&circularBox)}) {
    AcGePoint3d point(1, 2, 3);
    EXPECT_FALSE(GetDiffusorBoxRotationGrip(product, point));
    MoveDiffusorBoxRotationGrip(product, point);
    ExpectPoint(point, AcGePoint3d(1, 2, 3));
  }
  // This class has a boxRotation as well, so the drag above must leave it untouched.
  EXPECT_EQ(circularBox.boxRotation, 0);
  AcGePoint3d point(1, 2, 3);
  EXPECT_FALSE(GetDiffusorBoxRotationGrip(nullptr, point));
}

}  // namespace
