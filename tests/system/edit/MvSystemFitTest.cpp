// The fit check over real straights: the sections of rectangular, flat-oval and circular
// joints (DimensionOK and the walk's kind 1), joints apart (kind 2) and not facing
// (kind 3), the products the walk leaves out, and the fit controller's acceptance.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "joint/MvCircJoint.h"
#include "joint/MvJoint.h"
#include "joint/MvRectJoint.h"
#include "joint/VRectOpening.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/rectangular/VRectStraight.h"
#include "support/SystemWorkspace.h"
#include "system/edit/MvErrorLog.h"
#include "system/edit/MvSystemFitController.h"
#include "system/edit/MvSystemResolver.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

namespace {

using aerodux::test::DescribeTable;

// The start-up's tolerances for each test, the old ones put back after it.
class FitCheck : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
  void SetUp() override {
    MvGe::distanceTolerance = 1.0;
    MvGe::angleTolerance = 3.0;
  }
  void TearDown() override {
    MvGe::distanceTolerance = savedDistance;
    MvGe::angleTolerance = savedAngle;
  }

  template <class P>
  P* Add(P* product) {
    table.AddProduct(product);
    return product;
  }
  // Places b with its joint 0 on a's joint 1, facing it, its cross-section turned by twist
  // degrees about the joint's axis, moved by shift, and connects the two joints.
  static void Meet(MvProduct* a, MvProduct* b, double twist = 0, AcGeVector3d shift = {}) {
    MvSituation end = a->GetGlobalJointSituation(1);
    end.yAxis.rotateBy(DegToRad(twist), end.xAxis);
    end.origin += shift;
    ASSERT_TRUE(b->RotateToSituation(0, end, true));
    ASSERT_TRUE(a->ConnectWith(b, 1, 0));
  }
  // Joint 1 of a and joint 0 of b in world form, with DimensionOK's answer for them.
  static bool DimensionOKAtMeeting(MvProduct* a, MvProduct* b) {
    const std::unique_ptr<MvJoint> own(a->GetGlobalJoint(1));
    const std::unique_ptr<MvJoint> other(b->GetGlobalJoint(0));
    return MvSystemResolver::DimensionOK(own.get(), other.get(), a->GetGlobalJointSituation(1),
                                         b->GetGlobalJointSituation(0));
  }
  bool Check(const std::set<MvProductId>* ids = nullptr) { return MvSystemResolver::HasCorrectFit(&table, &log, ids); }
  int Count(std::int32_t kind) const {
    int count = 0;
    for (const MvErrorLogEntry& entry : log) count += entry.kind == kind;
    return count;
  }

  MvProductTable table;
  MvErrorLog log;
  double savedDistance = MvGe::distanceTolerance;
  double savedAngle = MvGe::angleTolerance;
};

enum class Family { Rectangular, FlatOval };

MvProduct* Straight(Family family, double width, double height) {
  if (family == Family::Rectangular) return new VRectStraight(height, width, 1000);
  return new VFlatOvalStraight(height, width, 1000);
}

TEST_F(FitCheck, RectangularAndFlatOvalSectionsFitAlikeOrSwappedAQuarterTurnApart) {
  const struct {
    double widthA, heightA, widthB, heightB, twist;
    bool fits;
  } cases[] = {
      {500, 300, 300, 500, 90, true},  {500, 300, 300, 500, 0, false}, {500, 300, 500, 300, 0, true},
      {500, 300, 500, 300, 90, false}, {500, 300, 500, 300, 180, true}, {400, 400, 400, 400, 90, true},
      {400, 400, 400, 400, 45, false}, {400, 400, 400, 400, 0, true},   {500, 300, 400, 300, 0, false},
      {500, 300, 300, 500, 88, true},  {500, 300, 300, 500, 86, false},
  };
  for (Family family : {Family::Rectangular, Family::FlatOval}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(family == Family::Rectangular ? "rectangular " : "flat-oval ") +
                   std::to_string(c.widthA) + "x" + std::to_string(c.heightA) + " against " +
                   std::to_string(c.widthB) + "x" + std::to_string(c.heightB) + " turned " + std::to_string(c.twist));
      table.Clear(true);
      log = MvErrorLog();
      MvProduct* a = Add(Straight(family, c.widthA, c.heightA));
      MvProduct* b = Add(Straight(family, c.widthB, c.heightB));
      Meet(a, b, c.twist);
      EXPECT_EQ(DimensionOKAtMeeting(a, b), c.fits);
      EXPECT_EQ(Check(), c.fits) << DescribeTable(table);
      EXPECT_EQ(Count(MvErrorLogEntry::kSectionMisfit), c.fits ? 0 : 1);
      EXPECT_EQ(log.size(), c.fits ? 0u : 1u) << "the pair is met from both sides";
    }
  }
}

// Circular joints are compared by diameter in DimensionOK only; the walk checks their
// place and direction.
TEST_F(FitCheck, CircularDiametersCountForDimensionOKOnly) {
  auto* a = Add(new VCircStraight(160, 1000));
  auto* b = Add(new VCircStraight(200, 1000));
  Meet(a, b, 30);
  EXPECT_FALSE(DimensionOKAtMeeting(a, b));
  EXPECT_TRUE(Check());
  EXPECT_TRUE(log.empty());

  VCircStraight c(160, 500);
  MvCircJoint other;
  other.dimension.Set(160);
  EXPECT_TRUE(MvSystemResolver::DimensionOK(c.joints[0u], &other, MvSituation(), MvSituation()));
}

TEST_F(FitCheck, MixedShapesFitOnlyAJointWithoutDimension) {
  VCircStraight circ(200, 1000);
  VRectStraight rect(200, 200, 1000);
  MvJoint bare;
  const MvSituation here;
  EXPECT_FALSE(MvSystemResolver::DimensionOK(circ.joints[0u], rect.joints[0u], here, here));
  EXPECT_FALSE(MvSystemResolver::DimensionOK(rect.joints[0u], circ.joints[0u], here, here));
  EXPECT_TRUE(MvSystemResolver::DimensionOK(circ.joints[0u], &bare, here, here));
  EXPECT_TRUE(MvSystemResolver::DimensionOK(&bare, rect.joints[0u], here, here));
  EXPECT_FALSE(MvSystemResolver::DimensionOK(&bare, nullptr, here, here));
  EXPECT_FALSE(MvSystemResolver::DimensionOK(nullptr, nullptr, here, here));
}

// A duct's side opening takes a branch of another size: the walk does not compare them,
// DimensionOK does.
TEST_F(FitCheck, ARectangularJointOnASideOpeningIsNotSizeChecked) {
  auto* duct = Add(new VRectStraight(300, 500, 2000));
  auto* opening = new VRectOpening();
  opening->hard = false;
  opening->dimension.Set(200, 300);
  opening->situation = MvSituation(AcGePoint3d(0, 250, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0));
  ASSERT_TRUE(duct->joints.Insert(opening, 5));
  auto* branch = Add(new VRectStraight(300, 500, 1000));
  ASSERT_TRUE(branch->RotateToSituation(0, duct->GetGlobalJointSituation(5), true));
  ASSERT_TRUE(duct->ConnectWith(branch, 5, 0));

  EXPECT_TRUE(Check()) << DescribeTable(table);
  EXPECT_TRUE(log.empty());
  const std::unique_ptr<MvJoint> own(duct->GetGlobalJoint(5));
  const std::unique_ptr<MvJoint> other(branch->GetGlobalJoint(0));
  EXPECT_FALSE(MvSystemResolver::DimensionOK(own.get(), other.get(), duct->GetGlobalJointSituation(5),
                                             branch->GetGlobalJointSituation(0)));
}

TEST_F(FitCheck, JointsApartByMoreThanTheToleranceAreOneFindingAPair) {
  const struct {
    double gap;
    const char* text;  // none: no finding
  } cases[] = {{0.0, nullptr}, {1.0, nullptr}, {1.25, "Distance 1.3"}, {12.0, "Distance 12"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gap);
    table.Clear(true);
    log = MvErrorLog();
    // Both along +x from their middles, so the gap is exact: a's joint 1 at 500, b's
    // joint 0 at 500 + gap.
    auto* a = Add(new VCircStraight(200, 1000));
    auto* b = Add(new VCircStraight(200, 1000));
    b->situation.origin = AcGePoint3d(1000 + c.gap, 0, 0);
    ASSERT_TRUE(a->ConnectWith(b, 1, 0));
    ASSERT_EQ(b->GetGlobalJointPosition(0).x - a->GetGlobalJointPosition(1).x, c.gap);
    EXPECT_EQ(Check(), c.text == nullptr);
    if (c.text == nullptr) {
      EXPECT_TRUE(log.empty());
      continue;
    }
    ASSERT_EQ(log.size(), 1u) << "the pair is met from both sides";
    EXPECT_EQ(log[0].kind, MvErrorLogEntry::kApart);
    EXPECT_EQ(log[0].productId, a->GetId());
    EXPECT_EQ(log[0].otherProductId, b->GetId());
    EXPECT_EQ(log[0].jointIndex, 1);
    EXPECT_EQ(log[0].otherJointIndex, 0);
    EXPECT_EQ(log[0].text, c.text);
  }
}

TEST_F(FitCheck, JointsThatDoNotFaceEachOtherAreFoundByTheirAngle) {
  auto* a = Add(new VCircStraight(200, 1000));
  auto* b = Add(new VCircStraight(200, 1000));
  Meet(a, b);
  AcGeMatrix3d turn = AcGeMatrix3d::rotation(DegToRad(5), AcGeVector3d::kZAxis, b->GetGlobalJointPosition(0));
  b->TransformBy(turn);
  EXPECT_FALSE(Check());
  ASSERT_EQ(log.size(), 1u) << DescribeTable(table);
  EXPECT_EQ(log[0].kind, MvErrorLogEntry::kNotFacing);
  EXPECT_EQ(log[0].text, "Angle 5");

  // Within the tolerance, and checked against the tolerance of the moment.
  b->TransformBy(AcGeMatrix3d::rotation(DegToRad(-3), AcGeVector3d::kZAxis, b->GetGlobalJointPosition(0)));
  log = MvErrorLog();
  EXPECT_TRUE(Check());
  MvGe::angleTolerance = 0.1;
  EXPECT_FALSE(Check());
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(FitCheck, DeletedProductsAndProductsOutsideTheIdSetAreLeftOut) {
  EXPECT_TRUE(Check()) << "an empty table";
  auto* a = Add(new VCircStraight(200, 1000));
  auto* b = Add(new VCircStraight(200, 1000));
  auto* c = Add(new VCircStraight(200, 1000));
  EXPECT_TRUE(Check()) << "no connections";
  Meet(a, b, 0, AcGeVector3d(12, 0, 0));
  Meet(b, c);
  EXPECT_FALSE(Check());

  for (MvProduct* deleted : {static_cast<MvProduct*>(a), static_cast<MvProduct*>(b)}) {
    deleted->deleted = true;
    log = MvErrorLog();
    EXPECT_TRUE(Check()) << deleted->GetId().Data();
    EXPECT_TRUE(log.empty());
    deleted->deleted = false;
  }
  const std::set<MvProductId> last{b->GetId(), c->GetId()};
  const std::set<MvProductId> first{a->GetId(), b->GetId()};
  log = MvErrorLog();
  EXPECT_TRUE(Check(&last));
  EXPECT_FALSE(Check(&first));
  EXPECT_EQ(log.size(), 1u);
}

// --- The fit controller.

TEST_F(FitCheck, ControllerRejectsJointsApartAlsoWhenTheyWereApartBefore) {
  auto* a = Add(new VCircStraight(200, 1000));
  auto* b = Add(new VCircStraight(200, 1000));
  Meet(a, b, 0, AcGeVector3d(5, 0, 0));
  const MvSystemFitController controller(&table);
  EXPECT_TRUE(controller.GetMisfitEnds().empty()) << "gaps are not recorded";
  EXPECT_FALSE(controller.HasCorrectFit(&table));
}

// A new product meets a misfitting end that misfitted before: accepted, for one of the
// two ends is old; a misfit of two new ends is not.
TEST_F(FitCheck, ControllerAcceptsAMisfitWithOneEndRecordedBefore) {
  MvProduct* a = Add(Straight(Family::Rectangular, 500, 300));
  MvProduct* b = Add(Straight(Family::Rectangular, 400, 300));
  Meet(a, b);
  const MvSystemFitController controller(&table);
  EXPECT_EQ(controller.GetMisfitEnds(),
            (std::set<MvSystemFitController::End>{{a->GetId(), 1}, {b->GetId(), 0}}));
  EXPECT_TRUE(controller.HasCorrectFit(&table));

  // The solution puts a new straight at a's end in b's place.
  b->Disconnect(0, &table);
  b->deleted = true;
  MvProduct* c = Add(Straight(Family::Rectangular, 400, 300));
  Meet(a, c);
  EXPECT_TRUE(controller.HasCorrectFit(&table)) << DescribeTable(table);

  MvProduct* d = Add(Straight(Family::Rectangular, 300, 300));
  Meet(c, d);
  EXPECT_FALSE(controller.HasCorrectFit(&table)) << "c and d are both new";
}

// Two connections of one pair, as records read from a drawing may hold them (joining
// refuses a second one): b lies on a the other way round, so both pairs of joints meet,
// and neither fits. The log keeps the pair's first finding only, so a new misfit on
// the second connection hides behind the recorded one on the first.
TEST_F(FitCheck, ControllerDoesNotSeeANewMisfitOfAPairWithARecordedOne) {
  MvProduct* a = Add(Straight(Family::Rectangular, 500, 300));
  MvProduct* b = Add(Straight(Family::Rectangular, 400, 300));
  ASSERT_TRUE(b->RotateToSituation(1, a->GetGlobalJointSituation(0), true));
  const auto record = [](MvProduct* owner, int joint, MvProduct* other, int otherJoint) {
    auto* connection = new MvProductConnection();
    connection->jointIndex = joint;
    connection->otherJointIndex = otherJoint;
    connection->otherProductId = other->GetId();
    owner->connections.Append(connection);
  };
  record(a, 0, b, 1);
  record(b, 1, a, 0);
  const MvSystemFitController controller(&table);
  EXPECT_EQ(controller.GetMisfitEnds(),
            (std::set<MvSystemFitController::End>{{a->GetId(), 0}, {b->GetId(), 1}}));

  record(a, 1, b, 0);
  record(b, 0, a, 1);
  EXPECT_TRUE(controller.HasCorrectFit(&table)) << DescribeTable(table);
  EXPECT_FALSE(MvSystemResolver::HasCorrectFit(&table, nullptr, nullptr));

  // With the new connection first in the lists its finding comes first: rejected.
  a->connections.Remove(0);
  b->connections.Remove(0);
  record(a, 0, b, 1);
  record(b, 1, a, 0);
  EXPECT_FALSE(controller.HasCorrectFit(&table));
}

}  // namespace
