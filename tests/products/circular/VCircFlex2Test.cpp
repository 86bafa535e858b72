// Multi-segment flexible ducts and flexible reducers: directions, joints, extended and
// curve points, the record with its direction markers, fallback sizes, added points and
// the reducer's trimming.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcRxClass.h"
#include "filing/MvCopyFiler.h"
#include "filing/MvDef.h"
#include "filing/MvAcDwgFiler.h"
#include "host/MvAcTableWriteBack.h"
#include "joint/MvCircJoint.h"
#include "joint/MvJoint.h"
#include "object/MvBuildAllClasses.h"
#include "util/MvSituation.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircFlex2.h"
#include "products/circular/VCircFlexReducer.h"
#include "products/kit/ProductKit.h"
#include "support/ProductEntities.h"

namespace {

// Checks ducts that run through a list of points, and the reducer built on them. Most tests start
// from the points and look at what is derived: end directions, joints, extended points and the
// filleted curve. Record and Read take a duct through the DWG filer, and one test builds the bytes
// by hand to control the point count. Joint 0 is the start and joint 1 the end throughout. Points
// are kept in the duct's own coordinates, and its situation places them in the drawing.
class CircFlex2 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

// The distance between the points is compared, so the tolerance holds for the whole offset and not
// for each coordinate.
void ExpectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected, double tol = 1e-9) {
  EXPECT_NEAR(actual.distanceTo(expected), 0, tol) << actual.x << ", " << actual.y << ", " << actual.z;
}

void ExpectVector(const AcGeVector3d& actual, const AcGeVector3d& expected, double tol = 1e-9) {
  EXPECT_NEAR((actual - expected).length(), 0, tol) << actual.x << ", " << actual.y << ", " << actual.z;
}

void ExpectPoints(const std::vector<AcGePoint3d>& actual, const std::vector<AcGePoint3d>& expected) {
  // On a size mismatch the assertion leaves this helper before the loop can index past the end;
  // the calling test itself goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) ExpectPoint(actual[i], expected[i]);
}

const MvJoint& Joint(const MvProduct& product, unsigned index) { return *std::as_const(product.joints)[index]; }

// The corner duct: (0, 0, 0), (1000, 0, 0), (1000, 1000, 0), outer diameter 200.
const std::vector<AcGePoint3d> kCorner{AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), AcGePoint3d(1000, 1000, 0)};

std::unique_ptr<VCircFlex2> Corner() {
  auto flex = std::make_unique<VCircFlex2>(160);
  flex->outerDiameter.Set(200);
  flex->AddPoints(kCorner);
  // The joints are brought up to date with the new points here, because the tests read them
  // directly.
  flex->UpdateJointStructure();
  return flex;
}

TEST_F(CircFlex2, ACornerDuctFacesOutAlongItsEndLegs) {
  const std::unique_ptr<VCircFlex2> flex = Corner();
  // Directions point out of the duct: the first leg runs along +x, so the start faces -x, while
  // the end faces on along its leg, +y.
  ExpectVector(flex->startDirection, AcGeVector3d(-1, 0, 0));
  ExpectVector(flex->endDirection, AcGeVector3d(0, 1, 0));
  ExpectPoint(Joint(*flex, 0).situation.origin, AcGePoint3d(0, 0, 0));
  ExpectVector(Joint(*flex, 0).situation.xAxis, AcGeVector3d(-1, 0, 0));
  ExpectPoint(Joint(*flex, 1).situation.origin, AcGePoint3d(1000, 1000, 0));
  ExpectVector(Joint(*flex, 1).situation.xAxis, AcGeVector3d(0, 1, 0));
  ExpectVector(flex->StartConnectionVector(), AcGeVector3d(-5, 0, 0));
  ExpectPoint(flex->StartPoint(), AcGePoint3d(0, 0, 0));
  ExpectPoint(flex->EndPoint(), AcGePoint3d(1000, 1000, 0));
  // The centre is the mean of the three points: x = (0 + 1000 + 1000) / 3 and y = (0 + 0 + 1000) /
  // 3. The length is the sum of the legs, 1000 + 1000.
  ExpectPoint(flex->GetCenter(), AcGePoint3d(2000.0 / 3, 1000.0 / 3, 0));
  EXPECT_DOUBLE_EQ(flex->GetLength(), 2000);
}

TEST_F(CircFlex2, TheCurveFilletsTheCornerAndPassesOverTheEndsInLine) {
  const std::unique_ptr<VCircFlex2> flex = Corner();
  std::vector<AcGePoint3d> extended;
  flex->GetExtendedPoints(extended);
  // One point is put on each end leg, 102 in from the end: x = 102 on the first, y = 1000 - 102 =
  // 898 on the last. They lie in line with their neighbours, so they add no corner.
  ExpectPoints(extended, {AcGePoint3d(0, 0, 0), AcGePoint3d(102, 0, 0), AcGePoint3d(1000, 0, 0),
                          AcGePoint3d(1000, 898, 0), AcGePoint3d(1000, 1000, 0)});
  // The count allows for the two ends and three curve points at each of the three inner extended
  // points: 2 + 3 * 3 = 11. Just one of these is a real corner, so five places are used and six
  // are left over.
  ASSERT_EQ(flex->GetCurvePointCount(), 11u);
  const std::vector<AcGePoint3d> curve = flex->GetCurvePoints(11);
  ASSERT_EQ(curve.size(), 11u);
  // Fillet radius 101: it touches the legs at T1 and T2, its middle M lies
  // 101 (sqrt 2 - 1) from the corner on the bisector.
  ExpectPoint(curve[0], AcGePoint3d(0, 0, 0));
  // At a right angle the fillet touches each leg as far from the corner as its radius, hence 1000
  // - 101 = 899.
  ExpectPoint(curve[1], AcGePoint3d(899, 0, 0));
  // The middle is 101 (sqrt 2 - 1), about 41.8, from the corner; dividing by sqrt 2 gives its
  // share along x and along y, about 29.6.
  const double fromCorner = 101 * (std::sqrt(2.0) - 1) / std::sqrt(2.0);
  ExpectPoint(curve[2], AcGePoint3d(1000 - fromCorner, fromCorner, 0));
  EXPECT_NEAR(curve[2].distanceTo(AcGePoint3d(1000, 0, 0)), 41.8, 0.05);
  ExpectPoint(curve[3], AcGePoint3d(1000, 101, 0));
  // The corners passed over leave their places to the last point.
  for (std::size_t i = 4; i < curve.size(); ++i) ExpectPoint(curve[i], AcGePoint3d(1000, 1000, 0));
  EXPECT_EQ(flex->GetCurvePoints(2).size(), 2u) << "a shorter request is cut";
}

TEST_F(CircFlex2, FewerThanThreePointsAreTheirOwnCurve) {
  VCircFlex2 flex;
  flex.AddPoints({AcGePoint3d(0, 0, 0), AcGePoint3d(500, 0, 0)});
  EXPECT_EQ(flex.GetCurvePointCount(), 2u);
  // A request for more points than the duct has is filled up with the last one, and with the
  // origin when there are no points at all.
  ExpectPoints(flex.GetCurvePoints(4),
               {AcGePoint3d(0, 0, 0), AcGePoint3d(500, 0, 0), AcGePoint3d(500, 0, 0), AcGePoint3d(500, 0, 0)});
  VCircFlex2 empty;
  EXPECT_EQ(empty.GetCurvePointCount(), 0u);
  ExpectPoints(empty.GetCurvePoints(2), {AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0)});
  std::vector<AcGePoint3d> extended;
  flex.GetExtendedPoints(extended);
  EXPECT_EQ(extended.size(), 4u);
  // The vector still holds the four points of the call before. It stays as it is, so a caller who
  // reuses a vector has to clear it first.
  empty.GetExtendedPoints(extended);
  EXPECT_EQ(extended.size(), 4u) << "nothing appended without two points";
}

TEST_F(CircFlex2, WithoutPointsItLiesAlongXOverItsLength) {
  VCircFlex2 flex(125);
  // The length moves joint 1 to x = 500 without a call of UpdateJointStructure. EndPoint does not
  // follow it and gives x = 100, and GetLength, which measures the points, stays 0.
  flex.SetData("length", 500);
  ExpectPoint(flex.StartPoint(), AcGePoint3d(0, 0, 0));
  ExpectPoint(flex.EndPoint(), AcGePoint3d(100, 0, 0));
  ExpectPoint(flex.GetCenter(), AcGePoint3d(0, 0, 0));
  ExpectPoint(Joint(flex, 0).situation.origin, AcGePoint3d(0, 0, 0));
  ExpectVector(Joint(flex, 0).situation.xAxis, AcGeVector3d(-1, 0, 0));
  ExpectPoint(Joint(flex, 1).situation.origin, AcGePoint3d(500, 0, 0));
  ExpectVector(Joint(flex, 1).situation.xAxis, AcGeVector3d(1, 0, 0));
  EXPECT_EQ(flex.GetLength(), 0);
}

TEST_F(CircFlex2, SizesOfZeroFallBackWhereTheGettersSaySo) {
  VCircFlex2 flex;
  EXPECT_EQ(flex.GetOuterDiameter(), 120);
  EXPECT_EQ(flex.GetDiameter(), 100);
  EXPECT_EQ(flex.GetDiameter2(), 100);
  std::vector<double> params;
  flex.GetParams(params);
  // Just the first parameter shows the fallback of 100; the other sizes are given as the zeros
  // they are, though GetOuterDiameter answers 120.
  EXPECT_EQ(params, (std::vector<double>{100, 0, 0, 0, 0}));
  flex.UpdateJointStructure();
  EXPECT_EQ(static_cast<const MvCircJoint&>(Joint(flex, 1)).dimension.GetWidth(), 100);
}

TEST_F(CircFlex2, PointsAreAddedAtEitherEndAndInDrawingCoordinates) {
  VCircFlex2 flex;
  // Index 1 adds at the end and index 0 at the front, so the point added last comes first in the
  // list.
  flex.AddSegment(1, AcGePoint3d(100, 0, 0));
  flex.AddSegment(1, AcGePoint3d(200, 0, 0));
  flex.AddSegment(0, AcGePoint3d(0, 0, 0));
  ExpectPoints(flex.GetPoints(), {AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(200, 0, 0)});
  // Placed at (1000, 0, 0) turned a quarter about z: drawing +y is the duct's +x.
  flex.situation = MvSituation(AcGePoint3d(1000, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  // The drawing point lies (0, 300, 0) from the origin of the duct; measured along its x axis (0,
  // 1, 0) that is 300, so (300, 0, 0) is stored.
  flex.AddWorldSegment(1, AcGePoint3d(1000, 300, 0));
  ExpectPoint(flex.GetPoints().back(), AcGePoint3d(300, 0, 0));
  std::vector<AcGePoint3d> world;
  flex.GetWorldPoints(world);
  ExpectPoint(world[1], AcGePoint3d(1000, 100, 0));
  EXPECT_EQ(flex.SizePoints(), 4);
  flex.AddPoints({AcGePoint3d(5, 5, 5)});
  EXPECT_EQ(flex.SizePoints(), 1) << "replaced, not extended";
}

TEST_F(CircFlex2, AMovedJointMovesItsEndPointAndKeepsTheDirections) {
  VCircFlex2 flex;
  // On an empty duct, moving joint 1 does nothing, whereas moving joint 0 supplies the first
  // point.
  flex.SetJointPosition(AcGePoint3d(50, 0, 0), 1);
  EXPECT_TRUE(flex.GetPoints().empty()) << "no end to replace";
  flex.SetJointPosition(AcGePoint3d(0, 0, 0), 0);
  ASSERT_EQ(flex.SizePoints(), 1);
  flex.AddSegment(1, AcGePoint3d(1000, 0, 0));
  flex.UpdateJointStructure();
  // The last leg now slants from (0, 0, 0) to (1000, 500, 0), yet the end direction stays (1, 0,
  // 0): a moved joint keeps its facing.
  flex.SetJointPosition(AcGePoint3d(1000, 500, 0), 1);
  ExpectPoint(flex.EndPoint(), AcGePoint3d(1000, 500, 0));
  ExpectVector(flex.endDirection, AcGeVector3d(1, 0, 0));
  ExpectPoint(Joint(flex, 1).situation.origin, AcGePoint3d(1000, 500, 0));
}

// The record written by the duct.
std::string Record(VCircFlex2& flex) {
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler adapter(&out);
  flex.OutFields(&adapter);
  return out.bytes();
}

// The duct is filled in place, and an error status thrown by InFields passes on to the caller.
void Read(VCircFlex2& flex, const std::string& bytes) {
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, bytes);
  MvAcDwgFiler adapter(&in);
  flex.InFields(&adapter);
}

TEST_F(CircFlex2, ARecordBringsBackThePointsAndDirections) {
  const std::unique_ptr<VCircFlex2> flex = Corner();
  VCircFlex2 read;
  Read(read, Record(*flex));
  ExpectPoints(read.GetPoints(), kCorner);
  ExpectVector(read.startDirection, AcGeVector3d(-1, 0, 0));
  ExpectVector(read.endDirection, AcGeVector3d(0, 1, 0));
  EXPECT_EQ(read.GetOuterDiameter(), 200);
  // A direction of no length writes its end point as the marker and reads back as none.
  flex->startDirection = AcGeVector3d(0, 0, 0);
  VCircFlex2 unset;
  unset.startDirection = AcGeVector3d(0, 0, 1);
  Read(unset, Record(*flex));
  ExpectPoints(unset.GetPoints(), kCorner);
}

TEST_F(CircFlex2, ARecordWhosePointCountExceedsItsDataIsRefused) {
  VCircFlex2 flex;
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler adapter(&out);
  // The qualified call writes the base class part alone, so the sizes, count and points can be
  // added by hand below.
  flex.VProduct::OutFields(&adapter);
  const std::string sizes = kit::DwgDoubles({160, 0, 200, 0, 0});
  // A start marker 1 from the first point, then two points.
  const std::string filed = kit::DwgDoubles({1, 0, 0, 0, 0, 0, 1000, 0, 0});
  VCircFlex2 read;
  Read(read, out.bytes() + sizes + kit::DwgInt(3) + filed);
  ExpectPoints(read.GetPoints(), {AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)});
  ExpectVector(read.startDirection, AcGeVector3d(1, 0, 0));
  // A count of 4 needs twelve numbers where nine are filed, and -1 is no count. After either, the
  // duct still has the two points of the good read above, so the list is replaced only once
  // reading succeeds.
  for (const int count : {4, -1}) {
    // The exception is caught by hand because its value matters too: it must be eRecordRefused and
    // not another status.
    try {
      Read(read, out.bytes() + sizes + kit::DwgInt(count) + filed);
      ADD_FAILURE() << "read whole with count " << count;
    } catch (const MvDef::ErrorStatus& status) {
      EXPECT_EQ(status, MvDef::eRecordRefused) << count;
    }
    EXPECT_EQ(read.SizePoints(), 2) << "nothing half-read is kept";
  }
}

TEST_F(CircFlex2, AConnectedJointGivesAUnitDirectionOutOfTheDuctInItsOwnCoordinates) {
  MvAcEntity::rxInit();
  acrxBuildClassHierarchy();
  AcDbDatabase db;
  // The duct in the drawing is found through the working database. It is a local of this test, so
  // the pointer is cleared again at the end.
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  // A flexible duct along +y ending at (5000, 0, 0): its joint 1 faces +y with the
  // length of P3 - P2, 300.
  auto* hose = new VCircFlex(160);
  AcGePoint3dArray control;
  for (double y : {-900.0, -600.0, -300.0, 0.0}) control.append(AcGePoint3d(5000, y, 0));
  hose->SetControlPoints(control, true);
  const AcDbObjectId id = aerodux::test::AppendProduct(db, hose);
  const std::unique_ptr<MvProduct> drawn(CopyEntityProduct(id));
  // The corner duct starts there, turned a quarter about z: it leaves along drawing +y.
  const std::unique_ptr<VCircFlex2> flex = Corner();
  flex->situation = MvSituation(AcGePoint3d(5000, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  ASSERT_TRUE(flex->AddConnection(drawn.get(), 0, 1));
  // With the stored direction gone, StartDirection has to work from the connected joint. That
  // joint faces drawing +y with length 300; out of this duct is the opposite, -y, which in the
  // duct's turned frame is the unit vector (-1, 0, 0).
  flex->startDirection = AcGeVector3d(0, 0, 0);
  ExpectVector(flex->StartDirection(), AcGeVector3d(-1, 0, 0));
  VCircFlex2 read;
  // The marker written for a direction taken from the connection must not come back as a fourth
  // point.
  Read(read, Record(*flex));
  ExpectPoints(read.GetPoints(), kCorner);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

TEST_F(CircFlex2, AReducerIsTrimmedToItsLengthAndNeverLengthened) {
  const struct {
    double length;
    std::vector<AcGePoint3d> trimmed;
  } rows[] = {
      {1000, {AcGePoint3d(0, 0, 0), AcGePoint3d(600, 0, 0), AcGePoint3d(600, 400, 0)}},
      {2000, {AcGePoint3d(0, 0, 0), AcGePoint3d(600, 0, 0), AcGePoint3d(600, 800, 0)}},
      {1400, {AcGePoint3d(0, 0, 0), AcGePoint3d(600, 0, 0), AcGePoint3d(600, 800, 0)}},
      // Cut on a point: the duct ends there, without a last segment of no length.
      {600, {AcGePoint3d(0, 0, 0), AcGePoint3d(600, 0, 0)}},
  };
  for (const auto& row : rows) {
    VCircFlexReducer reducer;
    // The length comes before the points, since AddPoints is what trims them to it.
    reducer.SetData("length", row.length);
    reducer.AddPoints({AcGePoint3d(0, 0, 0), AcGePoint3d(600, 0, 0), AcGePoint3d(600, 800, 0)});
    ExpectPoints(reducer.GetPoints(), row.trimmed);
  }
}

TEST_F(CircFlex2, BothClassesAreMultiSegmentProductsAndTheReducerIsAMultiSegmentDuct) {
  VCircFlex2 flex;
  VCircFlexReducer reducer(160);
  // A reducer passes wherever a VCircFlex2 is cast for, but not the other way round; code that
  // treats the two differently must ask for the reducer first.
  EXPECT_EQ(VCircFlex2::Cast(&reducer), &reducer);
  EXPECT_EQ(VCircFlexReducer::Cast(&flex), nullptr);
  EXPECT_TRUE(flex.IsMultiSegmentProduct());
  EXPECT_TRUE(reducer.IsMultiSegmentProduct());
  EXPECT_FALSE(VCircFlex().IsMultiSegmentProduct());
  MvJointSizeMap map;
  EXPECT_FALSE(flex.GetJointSizeMap(map));
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(flex.material, 3);
}

}  // namespace
