// Flat-oval connectors, fitting connectors and end caps: their defaults by country,
// the end cap's one joint, their names and validity.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "joint/VFlatOvalFemale.h"
#include "product/VFlatOvalFlanged.h"
#include "joint/VFlatOvalMale.h"
#include "products/flatoval/FlatOvalTestFixture.h"
#include "products/flatoval/VFlatOvalConnector.h"
#include "products/flatoval/VFlatOvalEndCap.h"
#include "products/flatoval/VFlatOvalFittingConnector.h"
#include "settings/MvRegUnits.h"
#include "support/TestSupport.h"

namespace {

using FlatOvalEndPieces = flatoval_test::FlatOvalProducts;

const MvObject::DataMap kSized = {{"height", 300}, {"width", 500}, {"length", 100}, {"thickness", 3}};

// Sizing by name overrides the given length 100 and thickness 3 with 10 and 10 from the
// proportions. Joint 1 lies at half the length, x = 5. With the Italian proportions the length
// becomes 15 and the thickness stays 10.
TEST_F(FlatOvalEndPieces, AConnectorByNameTakesTheTablesLengthAndThickness) {
  VFlatOvalConnector connector;
  connector.SetData(kSized);
  EXPECT_EQ(connector.GetLength(), 10);
  EXPECT_EQ(connector.thickness, 10);
  EXPECT_EQ(std::as_const(connector.joints)[1u]->situation.origin, AcGePoint3d(5, 0, 0));

  MvProportions italian("IT");
  MvProduct::pProportions = &italian;
  connector.SetData(kSized);
  EXPECT_EQ(connector.GetLength(), 15);
  EXPECT_EQ(connector.thickness, 10);

  // The value constructor keeps what it is given.
  VFlatOvalConnector given(300, 500, 100, 3);
  EXPECT_EQ(given.GetLength(), 100);
  EXPECT_EQ(given.thickness, 3);
}

TEST_F(FlatOvalEndPieces, AFittingConnectorDefaultsTo115AndAnEighthMillimetres) {
  VFlatOvalFittingConnector fitting;
  fitting.SetData(kSized);
  EXPECT_EQ(fitting.GetLength(), 115.125);
  EXPECT_EQ(fitting.thickness, 10);
  EXPECT_EQ(std::as_const(fitting.joints)[0u]->GetClassName(), "VFlatOvalFemale");
  // In the user's measure unit.
  const std::string unit = MvRegUnits::Unit("measure");
  // The unit is a shared setting, so it is read first and put back right after SetData, before
  // anything else depends on it. In inches the same length is 115.125 / 25.4.
  MvRegUnits::SetMeasureUnit("inch");
  fitting.SetData(kSized);
  MvRegUnits::SetMeasureUnit(unit.c_str());
  EXPECT_DOUBLE_EQ(fitting.GetLength(), 115.125 / 25.4);
  std::string output;
  // The run for Italy reaches the test below, where the default is 140 instead of 115.125.
  EXPECT_TRUE(aerodux::test::RunInCountry("FlatOvalEndPiecesIn", "IT", &output)) << output;
}

TEST(FlatOvalEndPiecesIn, DISABLED_IT) {
  MvBuildAllClasses();
  VFlatOvalFittingConnector fitting;
  fitting.SetData(kSized);
  EXPECT_EQ(fitting.GetLength(), 140);
}

// The origin is the closed face, and the one joint lies a full length behind it at x = -10, facing
// -x; a connector has its joint 1 at half its length. The 40 written as the length is replaced by
// the rule's 10.
TEST_F(FlatOvalEndPieces, AFemaleEndCapHasOneFemaleEndAFullLengthBehindItsFace) {
  VFlatOvalEndCap cap(300, 500, true);
  EXPECT_EQ(cap.GetLength(), 0) << "no length until defaults, a value or a record";
  EXPECT_EQ(cap.joints.size(), 1);
  EXPECT_EQ(cap.joints.NumberOfHardJoints(), 1);
  // This pointer is read again after SetData has resized the cap, so the joint has to be moved in
  // place and not replaced.
  const MvJoint* end = std::as_const(cap.joints)[0u];
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->GetClassName(), "VFlatOvalFemale");
  cap.SetData("length", 40);
  EXPECT_EQ(cap.GetLength(), 10) << "the connector length";
  EXPECT_EQ(end->situation.origin, AcGePoint3d(-10, 0, 0));
  EXPECT_EQ(end->situation.xAxis, AcGeVector3d(-1, 0, 0));
  EXPECT_EQ(cap.GetCenter(), AcGePoint3d(0, 0, 0)) << "the closed face";

  VFlatOvalEndCap male(300, 500, false);
  EXPECT_EQ(std::as_const(male.joints)[0u]->GetClassName(), "VFlatOvalMale");
  MvJointSizeMap sizes;
  EXPECT_FALSE(male.GetJointSizeMap(sizes));
  EXPECT_TRUE(sizes.empty());
}

// The width prints first although the constructors take the height first. A piece needs a length
// above 0 and a section that is not round: the cap fails at length 0, passes at 10 and fails again
// at 400 x 400.
TEST_F(FlatOvalEndPieces, NamesHoldTheSectionAloneAndARoundOrEmptyPieceCannotBeBuilt) {
  VFlatOvalConnector connector(300, 500, 10, 10);
  connector.model = "P";
  connector.joints.Replace(0, new VFlatOvalFlanged);
  EXPECT_EQ(connector.GetDimensionName(), "P 500x300") << "no flange text, no length";
  VFlatOvalEndCap cap(300, 500, false);
  cap.model = "P";
  EXPECT_EQ(cap.GetDimensionName(), "P 500x300");

  EXPECT_TRUE(connector.GeometryOK());
  connector.length = 0;
  EXPECT_FALSE(connector.GeometryOK());
  EXPECT_FALSE(cap.GeometryOK()) << "length 0";
  cap.length = 10;
  EXPECT_TRUE(cap.GeometryOK());
  cap.dimension.Set(400, 400);
  EXPECT_FALSE(cap.GeometryOK());
  VFlatOvalFittingConnector round(400, 400, 100, 10);
  EXPECT_FALSE(round.GeometryOK());
}

}  // namespace
