// The meshes of circular straights and bends in shaded views, the spiral seam and the
// joint markers.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "DrawTestSupport.h"
#include "EntityTestSupport.h"
#include "arx/AcGiRecordingSession.h"
#include "host/MvAcDuctMeshes.h"
#include "joint/MvCircJoint.h"
#include "joint/MvInsulation.h"
#include "product/VRectFlanged.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircStraight.h"
#include "settings/MvDisciplinePipe.h"
#include "util/MvGe.h"

namespace {

using Kind = AcGiRecordedItem::Kind;
using drawtest::Draw;

// Records what ducts and joints draw and checks the meshes and polylines by their points. Some
// tests append a product to the drawing and draw the entity in a given display mode; the others
// call the mesh functions directly, with the session below as their target. The direct calls take
// the number of ring segments from the global meshResolution, which must be set before them, while
// a drawn entity takes it from the project settings.
class DuctMeshes : public drawtest::DrawingTest {
 protected:
  // Returns a product that the caller has to hand on, here to AppendProduct. An insulation of 0
  // leaves the duct without any insulation object.
  static VCircStraight* Straight(double diameter, double length, double insulation = 0) {
    auto* straight = new VCircStraight(diameter, length);
    if (insulation > 0) {
      straight->insulation = std::make_unique<MvInsulation>();
      straight->insulation->AddSingleLayerSegment(insulation, true, true);
    }
    return straight;
  }

  // The diameter of a mesh ring: twice the distance of its first point from the ring's
  // centre (the mean of its other points).
  static double RingDiameter(const AcGiRecordedItem& mesh, Adesk::UInt32 row) {
    AcGeVector3d sum;
    // The last column repeats the first point and would pull the mean off the centre, so it is
    // left out.
    for (Adesk::UInt32 j = 0; j + 1 < mesh.columns; ++j) sum += mesh.points[row * mesh.columns + j].asVector();
    const AcGePoint3d centre = AcGePoint3d::kOrigin + sum / (mesh.columns - 1);
    return 2 * centre.distanceTo(mesh.points[row * mesh.columns]);
  }

  // Declared before the session, which refers to it and so has to be built after it and destroyed
  // before it.
  AcGiGeometryRecorder recorder;
  AcGiRecordingSession session{recorder, nullptr};
};

TEST_F(DuctMeshes, AnInsulatedStraightShowsItsInsulationAndWithDisplayOnItsWall) {
  const AcDbObjectId id = hosttest::AppendProduct(db, Straight(200, 1000, 50));
  struct Case {
    bool showInsulation;
    std::vector<double> diameters;
  };
  // A wall of 200 with 50 of insulation all round measures 300 outside. With the setting on, both
  // surfaces are drawn, the outer one first; with it off, just the outer one.
  for (const Case& c : {Case{true, {300, 200}}, Case{false, {300}}}) {
    MvAcMain::ProjSettings().showInsulation = c.showInsulation;
    const drawtest::Drawing drawing = Draw(id, kAcGiHideOrShadeCommand);
    EXPECT_TRUE(drawing.complete);
    const auto meshes = drawing.Of(Kind::kMesh);
    ASSERT_EQ(meshes.size(), c.diameters.size());
    for (size_t i = 0; i < meshes.size(); ++i) {
      EXPECT_NEAR(RingDiameter(meshes[i], 0), c.diameters[i], 1e-9);
      // A straight needs no rings between its two ends.
      EXPECT_EQ(meshes[i].rows, 2u);
    }
    // The meshes stand in for the solid: nothing else is drawn.
    EXPECT_EQ(drawing.recorder.size(), meshes.size());
  }
  // The wireframe display draws no meshes.
  EXPECT_EQ(Draw(id, kAcGiStandardDisplay).Of(Kind::kMesh).size(), 0u);
}

TEST_F(DuctMeshes, RingsHaveOnePointMoreThanTheResolutionAndBendsSixteenStepsPerTurn) {
  MvAcMain::ProjSettings().entityResolution = 6;
  const AcDbObjectId id = hosttest::AppendProduct(db, Straight(200, 1000));
  const auto meshes = Draw(id, kAcGiRenderCommand).Of(Kind::kMesh);
  ASSERT_EQ(meshes.size(), 1u);
  EXPECT_EQ(meshes[0].columns, 7u);
  // The ring is closed by repeating its first point, which is why 6 segments need 7 columns.
  EXPECT_TRUE(meshes[0].points[0].isEqualTo(meshes[0].points[6]));
  // Along local x, centred on the origin.
  EXPECT_DOUBLE_EQ(meshes[0].points[0].x, -500);
  // Point 7 is the first of the second ring, as the points are stored ring after ring.
  EXPECT_DOUBLE_EQ(meshes[0].points[7].x, 500);

  meshResolution = 6;
  ASSERT_TRUE(MeshBendTorus(session.worldGeometry(), AcGeMatrix3d::kIdentity, 200, 500, std::numbers::pi / 2));
  // A quarter turn takes 4 of the 16 steps of a full turn, and 4 steps need 5 rings.
  EXPECT_EQ(recorder.items().back().rows, 5u);
  EXPECT_EQ(recorder.items().back().columns, 7u);
}

// Only a symmetric bend (its legs equal within 0.001) is the torus; any other the
// modeler builds.
TEST_F(DuctMeshes, ABendWithEqualLegsIsATorus) {
  // The other leg is 100, so the first value differs by 0.0005 and counts as equal, while the
  // second differs by 1.
  for (const double length1 : {100.0005, 101.0}) {
    VCircBend bend(200, 100, std::numbers::pi / 2);
    bend.SetData({{"length1", length1}});
    MvObject::DataMap data;
    bend.GetData(data);
    // Makes sure that the length was taken over unrounded, or the first case would not test the
    // tolerance.
    ASSERT_DOUBLE_EQ(data.at("length1"), length1);
    recorder.clear();
    // A refusal must leave nothing in the recorder, so that the caller can draw the bend in
    // another way without drawing it twice.
    EXPECT_EQ(DrawCircularDuctSurfaces(session.worldGeometry(), &bend), length1 < 101) << length1;
    EXPECT_EQ(recorder.size(), length1 < 101 ? 1u : 0u) << length1;
  }
}

TEST_F(DuctMeshes, ATubeThatReachesTheBendsCentreMeetsItHalfWay) {
  meshResolution = 8;
  // The tube's radius of 150 is larger than the bend's radius of 100, so the inner side would pass
  // through the centre. The outer side at 100 + 150 = 250 is kept and halved: the ring gets a
  // radius of 125 about x = 125.0001. This leaves the inner side 0.0001 short of the centre.
  ASSERT_TRUE(MeshBendTorus(session.worldGeometry(), AcGeMatrix3d::kIdentity, 300, 100, std::numbers::pi / 2));
  const AcGiRecordedItem& torus = recorder.items().back();
  // Ring 0 about (R, 0, 0) in the plane x-z; its first point lies on the z axis side.
  const AcGePoint3d first = torus.points[0];
  EXPECT_NEAR(first.x, 125.0001, 1e-9);
  EXPECT_NEAR(first.z, 125, 1e-9);
  EXPECT_NEAR(RingDiameter(torus, 0), 250, 1e-9);
}

TEST_F(DuctMeshes, TheMeshesRefuseWhatTheyCannotDraw) {
  meshResolution = 8;
  AcGiWorldGeometry& g = session.worldGeometry();
  const AcGeMatrix3d& m = AcGeMatrix3d::kIdentity;
  EXPECT_FALSE(MeshBendTorus(g, m, 200, 100, 4.0));  // beyond a half turn
  EXPECT_FALSE(MeshBendTorus(g, m, 200, 100, 1e12));
  EXPECT_FALSE(MeshBendTorus(g, m, 200, 100, 0));
  EXPECT_FALSE(MeshBendTorus(g, m, 2e12, 100, 1));
  // Exactly half a turn is still accepted, so the limit itself belongs to the valid range.
  EXPECT_TRUE(MeshBendTorus(g, m, 200, 100, std::numbers::pi));
  EXPECT_FALSE(MeshCylinder(g, m, 1e-9, 100));
  EXPECT_FALSE(MeshCylinder(g, m, 100, 2e12));
  // One item for the one accepted call: the refusals are decided before anything is drawn.
  EXPECT_EQ(recorder.size(), 1u);
}

TEST_F(DuctMeshes, TheSeamRunsOnVentilationStraightsLongEnoughForIt) {
  MvAcMain::ProjSettings().showSpiralSeams = true;
  struct Case {
    double length;
    bool piping;
    bool seam;
  };
  // The three cases are a ventilation duct, the same length as piping, and a ventilation duct of
  // 99 tolerances, which is too short for a seam.
  for (const Case& c : {Case{1000, false, true}, Case{1000, true, false}, Case{MvGe::DistTol() * 99, false, false}}) {
    VCircStraight* straight = Straight(200, c.length);
    if (c.piping) straight->SetDiscipline(new MvDisciplinePipeHeating);
    const AcDbObjectId id = hosttest::AppendProduct(db, straight);
    const drawtest::Drawing drawing = Draw(id, kAcGiHideOrShadeCommand);
    const auto seams = drawing.Of(Kind::kPolyline);
    ASSERT_EQ(seams.size(), c.seam ? 1u : 0u) << c.length << c.piping;
    if (!c.seam) continue;
    // From the start end on the polygon's vertices, rising along the duct.
    const AcGiRecordedItem& seam = seams[0];
    EXPECT_NEAR(seam.points[0].x, -500, 1e-9);
    for (size_t i = 1; i < seam.points.size(); ++i) {
      EXPECT_GT(seam.points[i].x, seam.points[i - 1].x);
      EXPECT_LE(seam.points[i].x, 500);
      // The seam lies half a tolerance outside the wall's radius of 100, so it does not coincide
      // with the mesh.
      EXPECT_NEAR(std::hypot(seam.points[i].y, seam.points[i].z), (200 + MvGe::DistTol()) / 2, 1e-6);
    }
  }
}

TEST_F(DuctMeshes, MarkersPointOutOfOpenJointsInTwoPlanes) {
  MvAcMain::ProjSettings().showOpenEnds = true;
  auto* box = new DrawTestBox;
  // Each joint faces along x and has a y of its own, so the position of an arrow tells which joint
  // it belongs to.
  auto add = [&](int index, MvJoint* joint, double y) {
    joint->situation = MvSituation(AcGePoint3d(0, y, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
    box->joints.Insert(joint, index);
  };
  auto* sized = new MvCircJoint;
  sized->dimension.Set(0);
  add(0, sized, 0);  // size 0: no marker
  // Large enough for a marker, but the connection record added below refers to its index 1, so it
  // is not open.
  auto* connected = new MvCircJoint;
  connected->dimension.Set(400);
  add(1, connected, 1000);
  auto* soft = new MvCircJoint;
  // A soft joint gets no marker, even though nothing is connected to it.
  soft->hard = false;
  add(2, soft, 2000);
  // Type 53 is EB, as asserted below; a flange of this type gets no marker in spite of its size.
  auto* eb = new VRectFlanged(53);
  eb->dimension.Set(400, 400);
  add(3, eb, 3000);
  add(4, new MvJoint, 4000);  // no dimension: size 50
  auto* record = new MvProductConnection;
  record->jointIndex = 1;
  box->connections.Append(record);
  ASSERT_EQ(VRectFlanged::GetFlangeTypeAsString(53), "EB");
  const AcDbObjectId id = hosttest::AppendProduct(db, box);
  const auto arrows = Draw(id, kAcGiStandardDisplay).Of(Kind::kPolyline);
  // The box's 6 edge loops, then the two arrows of joint 4 first (markers come first).
  ASSERT_EQ(arrows.size(), 8u);
  const AcGiRecordedItem& a = arrows[0];
  const AcGiRecordedItem& b = arrows[1];
  ASSERT_EQ(a.points.size(), 7u);
  // The tip is point 3 of the 7, 150 out from the joint at size 50. The first arrow starts 50
  // aside in y and the second 50 aside in z, so the two share their tip and stand at right angles.
  EXPECT_TRUE(a.points[3].isEqualTo(AcGePoint3d(150, 4000, 0)));
  EXPECT_TRUE(a.points[0].isEqualTo(AcGePoint3d(0, 3950, 0)));
  EXPECT_TRUE(b.points[3].isEqualTo(AcGePoint3d(150, 4000, 0)));
  EXPECT_TRUE(b.points[0].isEqualTo(AcGePoint3d(0, 4000, -50), AcGeTol()));
}

}  // namespace
