// The small fittings put on one joint over the test catalogue: the straight piece on a
// male end, the insulation stop, and the caps of every shape, with the mended cap whose
// connection fails.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "joint/MvJoint.h"
#include "joint/VCircMale.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "support/SystemTableTest.h"
#include "support/SystemWorkspace.h"
#include "system/edit/MvErrorLog.h"
#include "system/edit/MvSystemResolver.h"

namespace {

using aerodux::test::DescribeTable;
using aerodux::test::Meets;
using aerodux::test::PutJoint;
using aerodux::test::SystemWorkspace;

class EndFittings : public aerodux::test::SystemTableTest {
 protected:
  MvProduct* Bend(double diameter) { return Make("VCircBend", {{"diameter1", diameter}, {"angle", 90}}); }
  // The product connected at the joint; null for none.
  MvProduct* At(MvProduct* product, int joint) {
    MvProductConnection* record = nullptr;
    return product->GetConnProduct(joint, &table, record);
  }
  bool Fits() { return MvSystemResolver::HasCorrectFit(&table, nullptr, nullptr); }

};

TEST_F(EndFittings, AStraightPieceGoesOnAMaleEndOfAProductThatDoesNotStretch) {
  MvProduct* straight = Make("VCircStraight", {{"diameter", 160}});
  VCircMale male;
  male.dimension.Set(160);
  MvProduct* piece = nullptr;
  EXPECT_FALSE(MvSystemResolver::AddSocketConnector(&table, workspace.Selector(), straight, &male, 1, piece));
  EXPECT_EQ(Count(), 1);

  MvProduct* bend = Bend(160);
  PutJoint(bend, 1, AcGePoint3d(100, 200, 300), AcGeVector3d(0, 1, 0));
  const std::unique_ptr<MvJoint> end(bend->GetGlobalJoint(1));
  bend->keepUnadjusted = true;
  ASSERT_TRUE(MvSystemResolver::AddSocketConnector(&table, workspace.Selector(), bend, end.get(), 1, piece));
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->GetClassName(), "VCircStraight");
  EXPECT_EQ(piece->GetDimensionName(), "SR-160");
  EXPECT_EQ(piece->GetLength(), piece->MinLength());
  EXPECT_EQ(At(bend, 1), piece);
  EXPECT_EQ(piece->connections.GetAtJointIndex(0)->otherJointIndex, 1);
  EXPECT_TRUE(Meets(bend, 1, piece, 0));
  const AcGeVector3d along = piece->GetGlobalJointPosition(1) - bend->GetGlobalJointPosition(1);
  EXPECT_TRUE(along.normal().isEqualTo(AcGeVector3d(0, 1, 0))) << "on the bend's axis";
  EXPECT_TRUE(piece->keepUnadjusted);
  EXPECT_FALSE(bend->keepUnadjusted);
}

// The stop's joint group follows the end it is put at; its second size is smaller by the
// difference.
TEST_F(EndFittings, AnInsulationStopIsAskedForTheGenderOfItsEnd) {
  const struct {
    const char* className;
    std::map<std::string, double> measures;
    int joint;
    const char* code;
  } cases[] = {
      {"VCircStraight", {{"diameter", 250}}, 1, "AXIS 250-200"},
      {"VCircBend", {{"diameter1", 250}, {"angle", 90}}, 1, "AXISF 250-200"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className);
    MvProduct* product = Make(c.className, c.measures, "Vexa Lined");
    ASSERT_NE(product, nullptr);
    const std::unique_ptr<MvJoint> joint(product->GetGlobalJoint(c.joint));
    MvProduct* stop = nullptr;
    ASSERT_TRUE(
        MvSystemResolver::AddInsulationStop(&table, workspace.Selector(), product, joint.get(), c.joint, 50, stop));
    EXPECT_EQ(stop->GetDimensionName(), c.code);
    EXPECT_EQ(stop->GetData("diameter1"), 250);
    EXPECT_EQ(stop->GetData("diameter2"), 200);
    EXPECT_TRUE(Meets(product, c.joint, stop, 0));
  }
}

TEST_F(EndFittings, ACapGoesOnlyOnAFreeHardJoint) {
  MvProduct* bend = Bend(200);
  MvProduct* straight = Make("VCircStraight", {{"diameter", 200}});
  ASSERT_TRUE(aerodux::test::Connect(bend, 1, straight, 0));
  EXPECT_FALSE(MvSystemResolver::InsertCap(table, workspace.Selector(), bend, 1, true)) << "connected";
  auto* opening = new VCircMale();
  opening->hard = false;
  opening->dimension.Set(200);
  ASSERT_TRUE(bend->joints.Insert(opening, 5));
  EXPECT_FALSE(MvSystemResolver::InsertCap(table, workspace.Selector(), bend, 5, true)) << "soft";
  EXPECT_FALSE(MvSystemResolver::InsertCap(table, workspace.Selector(), bend, 7, true)) << "missing";
  EXPECT_EQ(Count(), 2);
}

// A male end takes a cap of the female joint group, an end cap or a cleaning cap; a cap
// lying sideways keeps its second axis level, an upright one keeps what it was given.
TEST_F(EndFittings, CircularCapsTakeTheirJointGroupAndLieLevel) {
  const struct {
    bool endCap;
    AcGeVector3d direction;
    AcGeVector3d secondAxis;
    const char* code;
    const char* className;
  } cases[] = {
      {true, AcGeVector3d(1, 0, 0.5), AcGeVector3d(-0.5, 0.6, 0.8), "AXECF 200", "VCircEndCap"},
      {false, AcGeVector3d(1, 0, 0.5), AcGeVector3d(-0.5, 0.6, 0.8), "AXCCF 200", "VCircCleanCap"},
      {false, AcGeVector3d(0, 0, 1), AcGeVector3d(0.6, 0.8, 0), "AXCCF 200", "VCircCleanCap"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    table.Clear(true);
    MvProduct* bend = Bend(200);
    const AcGeVector3d direction = c.direction.normal();
    const AcGeVector3d second = (c.secondAxis - direction * c.secondAxis.dotProduct(direction)).normal();
    ASSERT_TRUE(PutJoint(bend, 1, AcGePoint3d(10, 20, 30), direction, second));
    ASSERT_TRUE(MvSystemResolver::InsertCap(table, workspace.Selector(), bend, 1, c.endCap)) << DescribeTable(table);
    MvProduct* cap = At(bend, 1);
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->GetClassName(), c.className);
    EXPECT_EQ(cap->GetDimensionName(), c.code) << "Fe on a male end";
    EXPECT_TRUE(Meets(bend, 1, cap, 0));
    if (std::abs(direction.z) < 0.9999999) {
      EXPECT_NEAR(cap->situation.yAxis.z, 0, 1e-12) << "level";
      EXPECT_NEAR(cap->situation.yAxis.dotProduct(cap->situation.xAxis), 0, 1e-12);
    } else {
      EXPECT_TRUE(cap->GetGlobalJointSituation(0).yAxis.isEqualTo(-second)) << "as placed";
    }
  }
}

// A flat-oval section 200 high and 600 wide, and one standing on its narrow side: each
// cap ends lying as the section does; a rectangular cap takes height and width.
TEST_F(EndFittings, FlatOvalAndRectangularCapsLieAsTheirSection) {
  const struct {
    double height;
    double width;
  } sections[] = {{200, 600}, {600, 200}};
  for (const auto& s : sections) {
    SCOPED_TRACE(std::to_string(s.height) + " high");
    table.Clear(true);
    MvProduct* duct = Add(new VFlatOvalStraight(s.height, s.width, 1000));
    ASSERT_TRUE(MvSystemResolver::InsertCap(table, workspace.Selector(), duct, 1, true)) << DescribeTable(table);
    MvProduct* cap = At(duct, 1);
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->GetClassName(), "VFlatOvalEndCap");
    EXPECT_EQ(cap->GetData("height"), s.height);
    EXPECT_EQ(cap->GetData("width"), s.width);
    EXPECT_TRUE(Meets(duct, 1, cap, 0));
    MvErrorLog log;
    EXPECT_TRUE(MvSystemResolver::HasCorrectFit(&table, &log, nullptr)) << DescribeTable(table);
  }

  table.Clear(true);
  MvProduct* rect = Make("VRectStraight", {{"a", 400}, {"b", 200}});
  ASSERT_TRUE(MvSystemResolver::InsertCap(table, workspace.Selector(), rect, 0, true));
  MvProduct* cap = At(rect, 0);
  ASSERT_NE(cap, nullptr);
  EXPECT_EQ(cap->GetClassName(), "VRectEndCap");
  EXPECT_EQ(cap->GetData("a"), 400);
  EXPECT_EQ(cap->GetData("b"), 200);
  EXPECT_TRUE(Meets(rect, 0, cap, 0));
  EXPECT_TRUE(Fits());
}

// The mend: a cap that cannot be joined goes, and nothing keeps a record of it. No
// series offers a 300 end: the cap is sized 315, and no chain leads from 315 to 300.
TEST_F(EndFittings, ACapThatCannotBeJoinedLeavesNoRecordOfIt) {
  auto* duct = new VCircStraight(300, 1000);
  Add(duct);
  const MvProductId last = table.GetLastId();
  EXPECT_FALSE(MvSystemResolver::InsertCap(table, workspace.Selector(), duct, 1, true));
  EXPECT_EQ(Count(), 1) << DescribeTable(table);
  EXPECT_EQ(duct->connections.size(), 0);
  EXPECT_NE(table.GetLastId().Data(), last.Data()) << "a cap was tried";
}

}  // namespace
