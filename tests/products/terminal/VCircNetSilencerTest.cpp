// The net silencer: its name with a two-word product code, its joint made anew by every
// reading, and its body along +x from the joint.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "TerminalTestSupport.h"
#include "joint/MvCircJoint.h"
#include "object/MvBuildAllClasses.h"
#include "products/terminal/VCircNetSilencer.h"

namespace {

class VCircNetSilencerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

// Without a product-code pattern the pattern's name is the stored one.
TEST_F(VCircNetSilencerTest, ATwoWordCodeMovesItsSecondWordBehindTheSizes) {
  const struct {
    const char* code;
    const char* patternName;
    const char* expected;
  } cases[] = {
      {"A 125", "A 125-400", "A-400 125"}, {"A B 125", "A B 125-400", "A-400 B 125"},  // from the first blank
      {"A 125", "A 125", "A 125"},         {"A125", "A125-400", "A125-400"},           // no blank
      {"B 125", "A 125-400", "A 125-400"},  // the name does not begin with the code
      {"A 125-400-X", "A 125", "A 125"},    // the name is shorter than the code
      {"", "A 125-400", "A 125-400"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    VCircNetSilencer silencer(125, 250, 400);
    silencer.model = c.code;
    silencer.productSizeName = c.patternName;
    EXPECT_EQ(silencer.GetDimensionName(), c.expected);
  }
}

TEST_F(VCircNetSilencerTest, EveryReadingMakesItsMaleJointAnew) {
  VCircNetSilencer written(125, 250, 400);
  written.guid = "{00000000-0000-0000-0000-000000000051}";
  written.SetPieceLabel("1");
  const std::string record = terminal_test::DwgRecord(written);

  VCircNetSilencer read;
  read.joints[0u]->systemType = "old";
  terminal_test::ReadDwgRecordInto(read, record);
  ASSERT_EQ(read.joints.NumberOfHardJoints(), 1);
  const auto* joint = dynamic_cast<const MvCircJoint*>(std::as_const(read.joints)[0u]);
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->systemType, "") << "a new joint, though the record files the same kind";
  EXPECT_EQ(joint->GetClassName(), "VCircMale");
  EXPECT_EQ(joint->dimension.GetWidth(), 125);
  EXPECT_TRUE(joint->situation.origin.isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(joint->situation.xAxis.isEqualTo(AcGeVector3d(-1, 0, 0)));
  EXPECT_TRUE(joint->situation.yAxis.isEqualTo(AcGeVector3d(0, -1, 0)));
  EXPECT_EQ(terminal_test::DwgRecord(read), record);

  AcGePoint3d low, high;
  ASSERT_TRUE(terminal_test::BodyBox(read, low, high));
  EXPECT_NEAR(low.x, 0, 1e-9);
  EXPECT_NEAR(high.x, 400, 1e-9);
  EXPECT_NEAR(high.z, 125, 1e-9) << "the body's diameter, 250";
  EXPECT_EQ(read.GetLocalHeight(VTerminal::HeightTop), 0);
  EXPECT_TRUE(read.GetCenter().isEqualTo(read.situation.origin));
}

}  // namespace
