// The performance queries of dynamic-geometry products: the curve properties that bracket
// a requested point, the working point by control setting, the power and sound there,
// and the joints' direction tags.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DynamicGeometryTestSupport.h"
#include "joint/MvJoint.h"
#include "joint/VCircMale.h"

namespace {

using dgtest::Drawing;

// One fan curve of a test, simple enough that the expected points can be worked out by hand.
struct Step {
  const char* direction;
  double pressure;  // a level curve: the same pressure at every flow
  double power;     // the power's slope over the flow
};

// Builds a curve property with a pressure and a power polynomial. The values are coefficients from
// the constant term up: {200} is 200 Pa at every flow, and {0, 2} gives a power of 2 · 100 = 200
// at flow 100.
DynamicGeometry::CurveProperty Property(const Step& step, double maximumFlow) {
  DynamicGeometry::CurveProperty property;
  property.Direction = step.direction;
  property.MaximumAirFlow = maximumFlow;
  property.MaximumAirWorkingFlow = maximumFlow;
  DynamicGeometry::Polynom pressure;
  pressure.Quantity = "1";
  pressure.Values = {step.pressure};
  pressure.YMax = 1000;
  DynamicGeometry::Polynom power;
  power.Quantity = "3";
  power.Values = {0, step.power};
  power.YMax = 1e6;
  property.Polynomials = {pressure, power};
  // The two airflows lie on either side of the flow of 100 that the sound tests ask for, and both
  // carry the same eight values.
  for (const char* flow : {"50", "150"}) {
    DynamicGeometry::Sound sound;
    sound.SoundType = "1";
    sound.Airflow = flow;
    sound.Values = {60, 62, 64, 63, 61, 58, 54, 50};
    property.Sounds.push_back(sound);
  }
  return property;
}

// Make replaces the product, so a test may call it more than once, but a joint pointer taken
// before such a call must not be used after it.
class Performance : public Drawing {
 protected:
  // A product of the steps (maximum flow 200 l/s) with a joint tagged ("Supply", "In")
  // and one ("Supply", "Out").
  void Make(const std::vector<Step>& steps, DynamicGeometry::ProductInstance::ControlSetting setting,
            double maximumFlow = 200) {
    // The joints are built from the definition, so UpdateJointStructure comes after
    // SetTempProductData; until then Inlet() has no joint to return.
    DynamicGeometry::ProductInstance instance = dgtest::FanInstance();
    for (const Step& step : steps) instance.CurveProperties.push_back(Property(step, maximumFlow));
    product = std::make_unique<VDynamicGeometryProduct>();
    product->SetTempProductData(instance, dgtest::FanShape(), {}, {});
    product->UpdateJointStructure();
    product->SetControlSetting(setting);
  }
  MvJoint* Inlet() const { return product->joints[0]; }

  std::unique_ptr<VDynamicGeometryProduct> product;
};

// At a requested 150 Pa the second curve is the nearest above and the third the nearest below.
const std::vector<Step> kThreeSteps = {{"Supply", 300, 3}, {"Supply", 200, 2}, {"Supply", 100, 1}};

TEST_F(Performance, TheWorkingPointIsOnTheLowestCurveAboveTheRequestedPoint) {
  Make(kThreeSteps, DynamicGeometry::ProductInstance::kUndefined);
  double flow = 0;
  double pressure = 0;
  // The system curve goes through the requested point: 150 / 100² = 0.015. It meets the 200 Pa
  // curve at about 115.5 l/s; the 300 Pa curve would give about 141.4.
  ASSERT_TRUE(product->FindWorkingPoint(Inlet(), 100, 150, flow, pressure));
  // The system curve 0.015 q² meets the 200 Pa curve at q = √(200 / 0.015).
  EXPECT_NEAR(flow, std::sqrt(200 / 0.015), 0.05);
  EXPECT_NEAR(pressure, 200, 0.05);
  // Power is taken at the requested 100 l/s, not at the working point's 115.5, which would give
  // about 231.
  double power = 0;
  ASSERT_TRUE(product->FindPower(Inlet(), 100, 150, power));
  EXPECT_DOUBLE_EQ(power, 2 * 100) << "the upper curve's power at the requested flow";

  // 350 Pa has no curve above it and 50 Pa none below it; a point needs both.
  for (double outside : {350.0, 50.0}) {
    EXPECT_FALSE(product->FindWorkingPoint(Inlet(), 100, outside, flow, pressure)) << outside;
    EXPECT_FALSE(product->FindPower(Inlet(), 100, outside, power)) << outside;
  }
  // At zero flow the factor pressure / flow² does not exist.
  EXPECT_FALSE(product->FindWorkingPoint(Inlet(), 0, 150, flow, pressure)) << "no system curve";

  // With the electronic setting the requested point is itself the working point, hence the exact
  // comparison. kNone goes back to the crossing with the upper curve, as kUndefined does.
  product->SetControlSetting(DynamicGeometry::ProductInstance::kElectronic);
  ASSERT_TRUE(product->FindWorkingPoint(Inlet(), 100, 150, flow, pressure));
  EXPECT_EQ(flow, 100);
  EXPECT_EQ(pressure, 150);
  product->SetControlSetting(DynamicGeometry::ProductInstance::kNone);
  ASSERT_TRUE(product->FindWorkingPoint(Inlet(), 100, 150, flow, pressure));
  EXPECT_NEAR(pressure, 200, 0.05);
}

TEST_F(Performance, ACurveOfAnotherDirectionIsSkippedAndOneAtThePressureIsTheLower) {
  // If direction were ignored, the 160 Pa curve would be the lowest above 150 Pa and the result
  // would be 160.
  Make({{"Supply", 300, 3}, {"Exhaust", 160, 9}, {"Supply", 100, 1}}, DynamicGeometry::ProductInstance::kUndefined);
  double flow = 0;
  double pressure = 0;
  ASSERT_TRUE(product->FindWorkingPoint(Inlet(), 100, 150, flow, pressure));
  EXPECT_NEAR(pressure, 300, 0.05) << "the exhaust curve is not the joint's";

  // Values exact in binary: the system curve q² / 128 meets the 128 Pa curve at a
  // segment end, exactly at the requested point.
  Make({{"Supply", 300, 3}, {"Supply", 128, 1}}, DynamicGeometry::ProductInstance::kUndefined, 256);
  // 128² / 128 = 128, so the point lies on the lower curve. Were that curve counted as the upper
  // one, the pressure would be 128.
  ASSERT_TRUE(product->FindWorkingPoint(Inlet(), 128, 128, flow, pressure));
  EXPECT_NEAR(pressure, 300, 0.05);
}

TEST_F(Performance, TheTransformerSettingTakesTheLowestStepReachingThePressure) {
  // The steps are not in order of pressure, so taking the first that reaches 150 Pa would give
  // 260. The exhaust step matches exactly but has another direction.
  Make({{"Supply", 120, 1}, {"Supply", 260, 1}, {"Supply", 180, 1}, {"Exhaust", 150, 1}},
       DynamicGeometry::ProductInstance::kTransformer);
  double flow = 0;
  double pressure = 0;
  ASSERT_TRUE(product->FindWorkingPoint(Inlet(), 90, 150, flow, pressure));
  EXPECT_EQ(flow, 90);
  EXPECT_EQ(pressure, 180);
  // 300 Pa is beyond the strongest supply step, 260 Pa.
  EXPECT_FALSE(product->FindWorkingPoint(Inlet(), 90, 300, flow, pressure));
}

TEST_F(Performance, SoundsAndTagsOfTheJoints) {
  Make(kThreeSteps, DynamicGeometry::ProductInstance::kUndefined);
  EXPECT_TRUE(product->HasCurveProperties());
  DynamicGeometry::MvDiagramFan* diagram = nullptr;
  EXPECT_FALSE(product->QueryDiagram(0, 0, diagram));
  // 350 Pa lies above all three curves, so the query fails; the 99 shows whether a failed query
  // writes to the array.
  MvSoundArray sound;
  sound.SetAt(0, 99);
  EXPECT_FALSE(product->FindSound(Inlet(), 100, 350, sound));
  EXPECT_EQ(sound.GetAt(0), 99) << "untouched";

  MvJoint* other = nullptr;
  ASSERT_TRUE(product->FindCorrespondingJoint(product->joints[0], other));
  EXPECT_EQ(other, product->joints[1]);
  ASSERT_TRUE(product->FindCorrespondingJoint(product->joints[1], other));
  EXPECT_EQ(other, product->joints[0]);
  EXPECT_EQ(product->GetSoundDirection(product->joints[1]), "Supply");
  VCircMale stranger;
  EXPECT_EQ(product->GetSoundDirection(&stranger), "") << "a joint not in the product";

  // Three properties share one direction, which is listed once.
  std::vector<std::string> directions;
  product->SelectCurveDirections(directions);
  EXPECT_EQ(directions, std::vector<std::string>{"Supply"});

  // Only the second property has polynomials: no curves to speak of.
  DynamicGeometry::ProductInstance instance = dgtest::FanInstance();
  // The first property has no polynomials, and that alone makes the answer false although the
  // second has both.
  instance.CurveProperties = {DynamicGeometry::CurveProperty(), Property(kThreeSteps[0], 200)};
  VDynamicGeometryProduct sparse;
  sparse.SetTempProductData(instance, dgtest::FanShape(), {}, {});
  EXPECT_FALSE(sparse.HasCurveProperties());
  // Without a definition the queries answer false, even for a null joint.
  VDynamicGeometryProduct none;
  EXPECT_FALSE(none.HasCurveProperties());
  EXPECT_FALSE(none.FindSound(nullptr, 100, 150, sound));
}

TEST_F(Performance, TheSoundComesFromTheBracketingCurves) {
  // Joints that ask for the base sound type.
  MvGeomDataShape shape = dgtest::FanShape();
  // The tag equals the SoundType that Property gives its sounds. It is set before the shape is
  // handed to the product, as the joints are built from that shape.
  MvGeomDataCircJoint::Cast(shape.children[1].get())->TagSoundType = "1";
  DynamicGeometry::ProductInstance instance = dgtest::FanInstance();
  for (const Step& step : kThreeSteps) instance.CurveProperties.push_back(Property(step, 200));
  VDynamicGeometryProduct fan;
  fan.SetTempProductData(instance, shape, {}, {});
  fan.UpdateJointStructure();
  MvSoundArray sound;
  ASSERT_TRUE(fan.FindSound(fan.joints[0], 100, 150, sound));
  EXPECT_GT(sound.GetAt(0), 0);
}

}  // namespace
