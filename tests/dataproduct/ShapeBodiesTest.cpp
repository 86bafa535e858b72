// Solids and joints from the shape tree, built on the real modeler.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <stdexcept>
#include <string>

#include "ShapeTreeTestSupport.h"
#include "dataproduct/MvGeomDataBend.h"
#include "dataproduct/MvGeomDataBool.h"
#include "dataproduct/MvGeomDataBox.h"
#include "dataproduct/MvGeomDataCircJoint.h"
#include "dataproduct/MvGeomDataCone.h"
#include "dataproduct/MvGeomDataCylinder.h"
#include "dataproduct/MvGeomDataExtrude.h"
#include "dataproduct/MvGeomDataHull.h"
#include "dataproduct/MvGeomDataInsertPoint.h"
#include "dataproduct/MvGeomDataMultiInsert.h"
#include "dataproduct/MvGeomDataPlaneCut.h"
#include "dataproduct/MvGeomDataRectJoint.h"
#include "dataproduct/MvGeomDataRevolve.h"
#include "dataproduct/MvGeomDataShape.h"
#include "dataproduct/MvGeomDataSketch.h"
#include "dataproduct/MvGeomDataSphere.h"
#include "dataproduct/MvGeomDataTorus.h"
#include "dataproduct/MvGeomDataWedge.h"
#include "joint/MvJointPList.h"
#include "joint/VCircFemale.h"
#include "joint/VCircMale.h"
#include "modeler/Body.h"
#include "product/VRectFlanged.h"

namespace {

using shape_test::ShapeTree;

// A node that counts its builds and fails the way it is told.
struct ProbeNode : MvGeomDataObject {
  // The two faults throw unrelated types, a modeler error code and a standard exception, so a
  // caller has to handle both kinds.
  enum Fault { kNone, kModelerError, kOtherError };
  explicit ProbeNode(Fault fault = kNone) : fault(fault) {}
  bool CreateLocalBody(AModeler::Body& body, unsigned int) override {
    // Counted before any throw, so failed builds show up too.
    ++builds;
    if (fault == kModelerError) throw AModeler::eInvalidInput;
    if (fault == kOtherError) throw std::runtime_error("probe");
    // A successful build is a cube of 10, volume 1000, which the volume checks below rely on.
    body = AModeler::Body::box(AModeler::Point3d(0, 0, 0), AModeler::Vector3d(10, 10, 10));
    return true;
  }
  Fault fault;
  int builds = 0;
};

// Position is the corner with the smallest coordinates when the sizes are positive, and the box
// grows from there along the axes.
std::shared_ptr<MvGeomDataBox> Box(const AcGePoint3d& at, const AcGeVector3d& size) {
  auto box = std::make_shared<MvGeomDataBox>();
  box->Position = at;
  box->Size = size;
  return box;
}

// Either operand may be null; the node is still made, and the failure shows only when its body is
// built.
std::shared_ptr<MvGeomDataBool> Bool(MvGeomDataObjectPtr first, MvGeomDataObjectPtr second, int type) {
  auto operation = std::make_shared<MvGeomDataBool>();
  operation->first = std::move(first);
  operation->second = std::move(second);
  operation->Type = type;
  return operation;
}

double MinX(const AModeler::Body& body) {
  // A body without vertices gives infinity, so an empty result cannot pass for one that starts at
  // 0.
  double x = INFINITY;
  for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next()) x = std::min(x, v->point().x);
  return x;
}

// A 100 x 50 rectangle in the XZ plane, 100 to 200 from the Z axis.
template <class Sketch>
std::shared_ptr<Sketch> Rectangle() {
  // Works for the plain sketch, the extrusion and the revolution alike, as all three have the same
  // outline fields. The points run counter-clockwise when seen against the Normal, which is -Y.
  auto sketch = std::make_shared<Sketch>();
  sketch->points = {{100, 0, 0}, {200, 0, 0}, {200, 0, 50}, {100, 0, 50}};
  // One bulge per point; 0 makes the edge that starts there straight.
  sketch->bulges = {0, 0, 0, 0};
  sketch->Normal.set(0, -1, 0);
  return sketch;
}

TEST_F(ShapeTree, BooleansCombineTheirOperandsByType) {
  // Each cube measures 1e6 and they share the half from x 50 to 100. Type 0 gives the union, 1e6 +
  // 1e6 - 0.5e6. Types 1 and 2 both give 0.5e6, which is what either a difference or an overlap of
  // these cubes measures. An unknown type makes no body.
  const struct {
    int type;
    bool made;
    double volume;
  } cases[] = {{0, true, 1.5e6}, {1, true, 0.5e6}, {2, true, 0.5e6}, {3, false, 0}};
  for (const auto& c : cases) {
    auto operation = Bool(Box({0, 0, 0}, {100, 100, 100}), Box({50, 0, 0}, {100, 100, 100}), c.type);
    AModeler::Body body;
    EXPECT_EQ(operation->CreateBody(body, 16), c.made) << c.type;
    if (c.made) {
      EXPECT_NEAR(body.volume(), c.volume, 1e-6) << c.type;
    }
  }
  // A missing operand fails the build instead of yielding the other operand alone.
  auto missing = Bool(Box({0, 0, 0}, {1, 1, 1}), nullptr, 0);
  AModeler::Body body;
  EXPECT_FALSE(missing->CreateBody(body, 16));
}

TEST_F(ShapeTree, ABooleanStopsAtAFirstOperandThatMakesNoSolid) {
  auto cone = std::make_shared<MvGeomDataCone>();
  // Equal end points leave the cone without height or axis, so it cannot become a solid.
  cone->StartPoint.set(5, 5, 5);
  cone->EndPoint.set(5, 5, 5);
  cone->StartRadius = cone->EndRadius = 10;
  auto probe = std::make_shared<ProbeNode>();
  AModeler::Body body;
  EXPECT_FALSE(Bool(cone, probe, 0)->CreateBody(body, 16));
  // The second operand is not even built once the first has failed. With the order swapped below,
  // the probe is built once before the cone fails.
  EXPECT_EQ(probe->builds, 0);
  EXPECT_FALSE(Bool(probe, cone, 0)->CreateBody(body, 16));
  EXPECT_EQ(probe->builds, 1);
}

TEST_F(ShapeTree, PrimitivesMakeTheirSolids) {
  MvGeomDataWedge wedge;
  wedge.Position.set(10, 20, 30);
  wedge.Size.set(100, 200, 300);
  // One body serves all the builds in this test. Each volume is that of the latest shape alone, so
  // CreateBody replaces earlier content instead of adding to it.
  AModeler::Body body;
  ASSERT_TRUE(wedge.CreateBody(body, 16));
  EXPECT_NEAR(body.volume(), 100.0 * 200 * 300 / 2, 1e-6);

  MvGeomDataCylinder cylinder;
  cylinder.EndPoint.set(0, 0, 100);
  cylinder.Radius = 10;
  ASSERT_TRUE(cylinder.CreateBody(body, 4));
  // With resolution 4 the circle becomes an inscribed square of area 20 * 20 / 2 = 200, times the
  // height 100.
  EXPECT_NEAR(body.volume(), 200.0 * 100, 1e-6) << "a square of diagonal 20";
  cylinder.EndPoint = cylinder.StartPoint;
  // A cylinder of zero height is refused.
  EXPECT_FALSE(cylinder.CreateBody(body, 4));

  MvGeomDataSphere sphere;
  sphere.Radius = 100;
  ASSERT_TRUE(sphere.CreateBody(body, 16));
  // Flat facets keep the volume below that of the true sphere, about 4.19e6, so only a lower bound
  // of 90 percent is checked.
  EXPECT_GT(body.volume(), 0.9 * 4.0 / 3 * std::numbers::pi * 1e6);

  MvGeomDataHull hull;
  hull.points = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}};
  ASSERT_TRUE(hull.CreateBody(body, 16));
  // The corner tetrahedron of a cube of 10 is a sixth of it.
  EXPECT_NEAR(body.volume(), 1000.0 / 6, 1e-9);
  hull.points.pop_back();  // the modeler refuses a flat hull
  EXPECT_FALSE(hull.CreateBody(body, 16));
  // The failed build must not leave the earlier tetrahedron in the body.
  EXPECT_TRUE(body.isNull());
}

TEST_F(ShapeTree, ATorusTakesTwiceTheResolutionAroundItsRing) {
  MvGeomDataTorus torus;
  torus.Normal.set(0, 0, 1);
  torus.Major = 200;
  torus.Minor = 50;
  AModeler::Body body;
  ASSERT_TRUE(torus.CreateBody(body, 8));
  // Resolution 8 gives 16 steps around the ring and 8 around the tube, 128 vertices in all.
  EXPECT_EQ(body.vertexCount(), 16 * 8);
  // Angles are rounded to a millionth of a radian, so the vertices of one tube section fall on the
  // same entry despite rounding noise and the set counts the sections.
  std::set<long> around;
  for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next())
    around.insert(std::lround(std::atan2(v->point().y, v->point().x) * 1e6));
  EXPECT_EQ(around.size(), 16u);
}

TEST_F(ShapeTree, BendsBeyondThreePointOneFourAreTwoElbows) {
  const AModeler::Point3d centre(0, 0, 0), start(300, 0, 0);
  // Reference volume of one elbow with ring radius 300 and tube radius 50, made directly with the
  // modeler to compare the node's result against.
  auto elbow = [&](double angle) {
    const AModeler::Point3d end(300 * std::cos(angle), 300 * std::sin(angle), 0);
    return AModeler::Body::reducingElbow(centre, start, end, 50, 50, 16, 16).volume();
  };
  // The switch lies above 3.14: that angle is still one elbow, while 3.2 becomes two of 1.6 each.
  // The sign of the angle changes the direction of the turn but not the volume.
  const struct {
    double angle;
    double volume;
  } cases[] = {{1.0, elbow(1.0)}, {3.14, elbow(3.14)}, {3.2, 2 * elbow(1.6)}, {-3.2, 2 * elbow(1.6)}};
  for (const auto& c : cases) {
    MvGeomDataBend bend;
    // The tube starts 300 from the local origin, which is the centre of the turn. The axis is
    // perpendicular to both this radius and the Normal: X and Y give Z.
    bend.CenterCircle.set(300, 0, 0);
    bend.Normal.set(0, 1, 0);  // the turn is about Z
    bend.Radius = 50;
    bend.Angle = c.angle;
    AModeler::Body body;
    ASSERT_TRUE(bend.CreateBody(body, 16)) << c.angle;
    // The tolerance is relative, because the volumes run into the millions.
    EXPECT_NEAR(body.volume(), c.volume, 1e-6 * c.volume) << c.angle;
  }
  MvGeomDataBend noAxis;  // Normal along the radius: no axis to turn about
  noAxis.CenterCircle.set(300, 0, 0);
  noAxis.Normal.set(1, 0, 0);
  noAxis.Radius = 50;
  noAxis.Angle = 1;
  AModeler::Body body;
  EXPECT_FALSE(noAxis.CreateBody(body, 16));
}

TEST_F(ShapeTree, SketchesExtrusionsAndRevolutions) {
  auto extrude = Rectangle<MvGeomDataExtrude>();
  extrude->ExtDirection.set(0, 30, 0);
  extrude->bulges.resize(1);  // a missing bulge counts 0
  AModeler::Body body;
  ASSERT_TRUE(extrude->CreateBody(body, 16));
  EXPECT_NEAR(body.volume(), 100.0 * 50 * 30, 1e-6);

  auto full = Rectangle<MvGeomDataRevolve>();
  full->AxisEnd.set(0, 0, 1);
  // A full turn gives the reference volume for the angles beyond it.
  full->Angle = 2 * std::numbers::pi;
  ASSERT_TRUE(full->CreateBody(body, 16));
  const double turn = body.volume();
  auto beyond = Rectangle<MvGeomDataRevolve>();
  beyond->AxisEnd.set(0, 0, 1);
  // 7 exceeds a full turn of about 6.283, so the build limits it and writes the limited value back
  // into the node. Building therefore changes the Angle field, and a negative angle keeps its
  // sign.
  beyond->Angle = 7;
  ASSERT_TRUE(beyond->CreateBody(body, 16));
  EXPECT_NEAR(body.volume(), turn, 1e-6 * turn);
  EXPECT_EQ(beyond->Angle, 6.283185307179586);
  beyond->Angle = -7;
  ASSERT_TRUE(beyond->CreateBody(body, 16));
  EXPECT_EQ(beyond->Angle, -6.283185307179586);

  auto sketch = Rectangle<MvGeomDataSketch>();
  AModeler::Body face;
  // CreateLocalBody adds to the body it is given, so the second call ends with two faces.
  ASSERT_TRUE(sketch->CreateLocalBody(face, 16));
  EXPECT_EQ(face.faceCount(), 1);
  ASSERT_TRUE(sketch->CreateLocalBody(face, 16)) << "a sketch adds its face";
  EXPECT_EQ(face.faceCount(), 2);
  EXPECT_FALSE(sketch->CreateBody(face, 16)) << "a face alone is no solid";

  for (MvGeomDataSketch* empty : {static_cast<MvGeomDataSketch*>(new MvGeomDataSketch), static_cast<MvGeomDataSketch*>(new MvGeomDataExtrude),
                                  static_cast<MvGeomDataSketch*>(new MvGeomDataRevolve)}) {
    AModeler::Body none;
    // EXPECT instead of ASSERT, so that the delete below is reached even after a failure.
    EXPECT_FALSE(empty->CreateLocalBody(none, 16)) << empty->GetClassName();
    // Deleted through the base pointer, so the sketch's destructor has to be virtual.
    delete empty;
  }
}

TEST_F(ShapeTree, MultiInsertsAndPlaneCutsBuildTheirOperandOnce) {
  MvGeomDataMultiInsert insert;
  auto probe = std::make_shared<ProbeNode>();
  insert.object = probe;
  AModeler::Body body;
  EXPECT_TRUE(insert.CreateLocalBody(body, 16));
  EXPECT_TRUE(body.isNull()) << "no placements, nothing added";
  // The second placement is turned by 90 degrees and covers x 90 to 100, clear of the first cube
  // at 0 to 10. The volumes therefore simply add up to 2 * 1000.
  insert.placements = {MvSituation({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), MvSituation({100, 0, 0}, {0, 1, 0}, {-1, 0, 0})};
  EXPECT_TRUE(insert.CreateLocalBody(body, 16));
  EXPECT_NEAR(body.volume(), 2000, 1e-9);
  // The build without placements counts as well, so the operand is built before the placements
  // matter. Two placements still cost only one build.
  EXPECT_EQ(probe->builds, 2) << "once per build";
  insert.object.reset();
  EXPECT_FALSE(insert.CreateLocalBody(body, 16));

  MvGeomDataPlaneCut cut;
  cut.object = Box({0, 0, 0}, {100, 100, 100});
  cut.Point.set(25, 0, 0);
  cut.Normal.set(1, 0, 0);
  ASSERT_TRUE(cut.CreateBody(body, 16));
  // The part behind the normal stays: x from 0 to 25 gives 25 * 100 * 100.
  EXPECT_NEAR(body.volume(), 250000, 1e-6);
  cut.object.reset();
  EXPECT_FALSE(cut.CreateBody(body, 16));
}

TEST_F(ShapeTree, ATopLevelChildKeepsItsOwnCoordinatesAndAnOperandIsPlaced) {
  auto box = Box({0, 0, 0}, {10, 10, 10});
  // The same box node is used twice: as a direct child, where this origin has no effect and the
  // body starts at 0, and as an operand, where it moves the box to 100.
  box->placement.origin.set(100, 0, 0);
  MvGeomDataShape top;
  top.children = {box};
  AModeler::Body body;
  EXPECT_TRUE(top.CreateBody(body, 16));
  EXPECT_EQ(MinX(body), 0);

  auto sphere = std::make_shared<MvGeomDataSphere>();
  sphere->Center.set(200, 0, 0);
  sphere->Radius = 5;
  MvGeomDataShape nested;
  nested.children = {Bool(box, sphere, 0)};
  AModeler::Body united;
  EXPECT_TRUE(nested.CreateBody(united, 16));
  // The sphere reaches down only to x = 195, so the smallest x comes from the box.
  EXPECT_EQ(MinX(united), 100);
}

TEST_F(ShapeTree, AFailingTopLevelChildAddsNothing) {
  MvGeomDataShape shape;
  auto flat = std::make_shared<MvGeomDataHull>();
  flat->points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  // The failing children stand both before and after the box, so a failure must neither stop the
  // later children nor damage what was already united.
  shape.children = {std::make_shared<ProbeNode>(ProbeNode::kModelerError), Box({0, 0, 0}, {10, 10, 10}), flat,
                    std::make_shared<ProbeNode>(ProbeNode::kOtherError), std::make_shared<MvGeomDataInsertPoint>(),
                    Rectangle<MvGeomDataSketch>()};  // a face cannot be united with a solid
  AModeler::Body body;
  EXPECT_TRUE(shape.CreateBody(body, 16));
  // Only the cube of 10 counts.
  EXPECT_NEAR(body.volume(), 1000, 1e-9);
  EXPECT_TRUE(body.isValid());
}

TEST_F(ShapeTree, JointNodesMakeTheProductsJointsInChildOrder) {
  auto female = std::make_shared<MvGeomDataCircJoint>();
  female->Connection = "Female";
  female->Position.set(1, 2, 3);
  female->Direction.set(1, 0, 0);
  female->Dimension = 125;
  female->SystemClass = "Extract";
  auto male = std::make_shared<MvGeomDataCircJoint>();
  male->Connection = "female";
  male->Direction.set(0, 0, 1);
  // An explicit Rotation becomes the joint's Y axis, in contrast to the first joint, which sets
  // none and has it derived.
  male->Rotation.set(1, 0, 0);
  auto rect = std::make_shared<MvGeomDataRectJoint>();
  rect->Direction.set(-1, 0, 0);
  rect->Rotation.set(0, 0, 1);
  rect->Height = 200;
  rect->Width = 300;
  rect->SystemClass = "Supply";
  auto hidden = std::make_shared<MvGeomDataCircJoint>();  // inside an operation: no joint
  MvGeomDataShape shape;
  // Five children make three joints: the box yields none and the one inside the operation is
  // passed over. The remaining three keep the order in which they stand here.
  shape.children = {female, Box({0, 0, 0}, {1, 1, 1}), Bool(hidden, Box({0, 0, 0}, {1, 1, 1}), 0), male, rect};

  MvJointPList joints;
  EXPECT_TRUE(shape.CreateJoints(&joints));
  ASSERT_EQ(joints.size(), 3);
  const auto* j0 = dynamic_cast<VCircFemale*>(joints[0]);
  ASSERT_NE(j0, nullptr);
  EXPECT_EQ(j0->situation.origin, AcGePoint3d(1, 2, 3));
  EXPECT_EQ(j0->situation.xAxis, AcGeVector3d(1, 0, 0));
  EXPECT_EQ(j0->situation.yAxis, AcGeVector3d(0, 1, 0)) << "a perpendicular of the direction";
  // Making the joints changes the node: the derived perpendicular is stored in its Rotation.
  EXPECT_EQ(female->Rotation, AcGeVector3d(0, 1, 0)) << "kept by the node";
  EXPECT_EQ(j0->dimension.GetWidth(), 125);
  // A round joint translates its SystemClass, here Extract to Outlet; left unset it gives Unknown.
  // The rectangular joint below ends with an empty type although its class is Supply.
  EXPECT_EQ(j0->systemType, "Outlet");
  const auto* j1 = dynamic_cast<VCircMale*>(joints[1]);
  ASSERT_NE(j1, nullptr) << "the connection's case counts";
  EXPECT_EQ(j1->situation.yAxis, AcGeVector3d(1, 0, 0));
  EXPECT_EQ(j1->systemType, "Unknown");
  auto* j2 = dynamic_cast<VRectFlanged*>(joints[2]);
  ASSERT_NE(j2, nullptr);
  EXPECT_EQ(j2->GetHeight(), 200);
  EXPECT_EQ(j2->GetWidth(), 300);
  EXPECT_EQ(j2->systemType, "");
  // The pointers j0 to j2 were borrowed from the list and must not be used after this.
  for (int i = 0; i < 3; ++i) joints.Delete(i);
}

}  // namespace
