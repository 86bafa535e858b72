// Where the room exchange places a terminal: a terminal's lower side, the two
// low-impulse units moved by their own sizes, the product itself unchanged.
#include <gtest/gtest.h>

#include <memory>

#include "RoomTextTestSupport.h"
#include "api/ExchangeTestSupport.h"
#include "products/terminal/VTerminal.h"
#include "room_text/MvSpaceExchangeProducts.h"
#include "support/GeTolerance.h"

namespace {

class ProductPosition : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { exchangetest::RegisterProductClasses(); }

  // A product of the class placed at the origin with the axes and sizes.
  static std::unique_ptr<MvProduct> Placed(const char* className, const AcGePoint3d& origin, const AcGeVector3d& x,
                                           const AcGeVector3d& y,
                                           std::initializer_list<std::pair<const char*, double>> sizes) {
    std::unique_ptr<MvProduct> product = room_text_test::Make(className);
    for (const auto& [name, value] : sizes) product->SetData(name, value);
    product->situation = MvSituation(origin, x, y);
    return product;
  }
};

TEST_F(ProductPosition, ATerminalStandsAtItsLowerSide) {
  // A ceiling diffuser turned to the floor: its centre is the face plate, 20 below the
  // origin, its lower side the neck's end, 170 below.
  auto diffuser = Placed("VCircDiffusorCirc", {100, 200, 3000}, {1, 0, 0}, {0, -1, 0},
                         {{"height1", 100}, {"height2", 50}, {"height3", 20}});
  const double bottom = VTerminal::Cast(diffuser.get())->GetHeight(VTerminal::HeightBottom);
  ASSERT_NE(bottom, diffuser->GetCenter().z);
  const AcGePoint3d position = GetProductPosition(diffuser.get());
  EXPECT_EQ(position.x, diffuser->GetCenter().x);
  EXPECT_EQ(position.y, diffuser->GetCenter().y);
  EXPECT_EQ(position.z, bottom);
}

TEST_F(ProductPosition, LowImpulseUnitsMoveByTheirDistanceAndHeight) {
  struct Case {
    const char* className;
    AcGeVector3d offset;  // from the centre at the lower side, for the x axis along world Y
  } cases[] = {
      {"VLowImpulsBoxCirc", {-100, 0, 0}},   // + y · distance, y = (-1, 0, 0)
      {"VLowImpulsCirc", {100, 0, 200}},     // + z · height1 − y · distance
      {"VLowImpulsBoxRect", {0, 0, 0}},      // neither
  };
  for (const Case& c : cases) {
    auto unit = Placed(c.className, {1000, 2000, 0}, {0, 1, 0}, {-1, 0, 0}, {{"distance", 100}, {"height1", 200}});
    const MvSituation before = unit->situation;
    AcGePoint3d expected = unit->GetCenter();
    expected.z = VTerminal::Cast(unit.get())->GetHeight(VTerminal::HeightBottom);
    EXPECT_TRUE(GetProductPosition(unit.get()).isEqualTo(expected + c.offset, aerodux::test::Loose())) << c.className;
    EXPECT_EQ(unit->situation.origin, before.origin) << c.className;
    EXPECT_EQ(unit->situation.xAxis, before.xAxis) << c.className;
    EXPECT_EQ(unit->GetData("distance"), 100.0) << c.className;
  }
}

}  // namespace

namespace {

TEST_F(ProductPosition, RotationIsTurnedBackByTransRot) {
  struct Case {
    const char* transRot;
    double rotation;
  } cases[] = {
      {"", 90}, {"120", 330}, {" 45 ", 45}, {"-300", 390} /* not reduced below 360 */, {"abc", 90}, {"90", 0},
  };
  for (const Case& c : cases) {
    auto terminal = Placed("VTerminal", {0, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {});
    if (*c.transRot != '\0') terminal->SetExtendedData("KLIMORA", "TransRot", c.transRot);
    EXPECT_NEAR(GetProductRotation(terminal.get()), c.rotation, 1e-9) << c.transRot;
  }
  auto behind = Placed("VTerminal", {0, 0, 0}, {0, -1, 0}, {1, 0, 0}, {});
  EXPECT_NEAR(GetProductRotation(behind.get()), 270, 1e-9);
}

}  // namespace
