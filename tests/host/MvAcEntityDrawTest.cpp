// The drawing of product entities: the resolution and its proxy range, the line model,
// the start symbol, wireframe and viewport drawing with the plan preview and piece
// labels, blocks named by the property map, the plenum chamber's markers, and the bodies
// an entity keeps while its product stays the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "DrawTestSupport.h"
#include "EntityTestSupport.h"
#include "arx/AcDbCircle.h"
#include "filing/MvCopyFiler.h"
#include "host/MvAcBodyCache.h"
#include "joint/MvCircJoint.h"
#include "outline/MvPreview2D.h"
#include "products/equipment/VAirHandler.h"
#include "products/equipment/VStartSymbol.h"
#include "products/rectangular/VPlenumChamber.h"
#include "products/rectangular/VRectStraight.h"
#include "support/ProductJoints.h"

namespace {

using Kind = AcGiRecordedItem::Kind;
using drawtest::Draw;

// Items are matched by position, so the order of drawing counts as well. The sizes are asserted
// before the indexing; a failed ASSERT leaves just this helper, and the calling test goes on.
void ExpectSameGeometry(const drawtest::Drawing& drawn, const drawtest::Drawing& expected) {
  ASSERT_EQ(drawn.recorder.size(), expected.recorder.size());
  for (size_t i = 0; i < drawn.recorder.size(); ++i) {
    const AcGiRecordedItem& a = drawn.recorder.items()[i];
    const AcGiRecordedItem& b = expected.recorder.items()[i];
    EXPECT_EQ(a.kind, b.kind) << i;
    EXPECT_EQ(a.fromViewportDraw, b.fromViewportDraw) << i;
    EXPECT_EQ(a.faceList, b.faceList) << i;
    EXPECT_EQ(a.edgeVisibility, b.edgeVisibility) << i;
    ASSERT_EQ(a.points.size(), b.points.size()) << i;
    for (size_t j = 0; j < a.points.size(); ++j) EXPECT_EQ(a.points[j], b.points[j]) << i << " " << j;
  }
}

class EntityDrawing : public drawtest::DrawingTest {
 protected:
  // The entity in the database holds the product, and the caller gets a plain pointer to it. With
  // it a test can change the box or read builtAt, the list of resolutions at which its body was
  // asked for, as long as the database lives.
  AcDbObjectId AddBox(DrawTestBox*& box) {
    box = new DrawTestBox(200, 400, 1000);
    return hosttest::AppendProduct(db, box);
  }
};

TEST_F(EntityDrawing, BelowResolutionFourProductsAreLinesFromTheCentreToEachHardJoint) {
  MvAcMain::ProjSettings().entityResolution = 3;
  auto* duct = new TestDuct;
  duct->situation.origin = AcGePoint3d(0, 0, 0);
  duct->joints[0]->situation.origin = AcGePoint3d(-500, 0, 0);
  duct->joints[1]->situation.origin = AcGePoint3d(500, 0, 0);
  // The third joint is soft and gets no line, which leaves two polylines for three joints. The
  // shaded regeneration type makes no difference: at this resolution no shell is drawn.
  auto* soft = new MvCircJoint;
  soft->hard = false;
  duct->joints.Insert(soft, 2);
  const AcDbObjectId ductId = hosttest::AppendProduct(db, duct);
  const drawtest::Drawing lines = Draw(ductId, kAcGiHideOrShadeCommand);
  EXPECT_TRUE(lines.complete);
  const auto polylines = lines.Of(Kind::kPolyline);
  ASSERT_EQ(polylines.size(), 2u);
  EXPECT_TRUE(polylines[0].points[0].isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(polylines[0].points[1].isEqualTo(AcGePoint3d(-500, 0, 0)));
  EXPECT_TRUE(polylines[1].points[1].isEqualTo(AcGePoint3d(500, 0, 0)));
  EXPECT_EQ(lines.recorder.size(), 2u);

  // Resolution 3 still holds here. The air handler gives no item at all, yet its drawing counts as
  // complete, so no viewport drawing is asked for.
  const AcDbObjectId handler = hosttest::AppendProduct(db, new VAirHandler);
  const drawtest::Drawing nothing = Draw(handler, kAcGiStandardDisplay);
  EXPECT_TRUE(nothing.complete);
  EXPECT_EQ(nothing.recorder.size(), 0u);
}

TEST_F(EntityDrawing, ProxyGraphicsAreBuiltAtEightAndTheResolutionComesBackAfterwards) {
  DrawTestBox* box = nullptr;
  const AcDbObjectId id = AddBox(box);
  struct Case {
    int resolution;
    std::vector<int> builtAt;  // the builds the proxy drawing made
  };
  // The body built at 8 for the first case is kept and serves the second.
  for (const Case& c : {Case{16, {8}}, Case{2, {}}, Case{6, {6}}}) {
    MvAcMain::ProjSettings().entityResolution = c.resolution;
    // Cleared so that builtAt shows the builds of this case alone. A setting of 16 is brought down
    // to 8 and one of 2 is raised to it, while 6 is used as it is.
    box->builtAt.clear();
    const drawtest::Drawing proxy = Draw(id, kAcGiSaveWorldDrawForProxy);
    EXPECT_EQ(box->builtAt, c.builtAt) << c.resolution;
    // The proxy drawing may set another resolution in the modeler, which is a global object, so it
    // has to put the project's back before it returns.
    EXPECT_EQ(MvAcisModeler::Global().GetResolution(), c.resolution);
    // A solid: one shell, no lines.
    EXPECT_EQ(proxy.Of(Kind::kShell).size(), 1u);
    EXPECT_EQ(proxy.Of(Kind::kPolyline).size(), 0u);
  }
}

TEST_F(EntityDrawing, AnUnchangedProductIsDrawnFromTheBodyItsEntityKept) {
  DrawTestBox* box = nullptr;
  const AcDbObjectId id = AddBox(box);
  const drawtest::Drawing first = Draw(id, kAcGiStandardDisplay, true, AcGeVector3d(1, 1, 1));
  const drawtest::Drawing firstProxy = Draw(id, kAcGiSaveWorldDrawForProxy);
  // The entity keeps bodies of two resolutions side by side, 16 for the display and 8 for the
  // proxy graphics. Each of the two drawings below takes one of them, hence the 2 added to the
  // count.
  ASSERT_EQ(box->builtAt, (std::vector<int>{16, 8}));
  // The display and the proxy graphics again: both bodies are kept, the drawings the same.
  const std::int64_t reused = MvAcBodyCache::Reused();
  const drawtest::Drawing again = Draw(id, kAcGiStandardDisplay, true, AcGeVector3d(1, 1, 1));
  const drawtest::Drawing proxyAgain = Draw(id, kAcGiSaveWorldDrawForProxy);
  EXPECT_EQ(box->builtAt.size(), 2u);
  EXPECT_EQ(MvAcBodyCache::Reused(), reused + 2);
  ExpectSameGeometry(again, first);
  ExpectSameGeometry(proxyAgain, firstProxy);

  // The product moved through its entity opened for write: the body is built again, in
  // the new place.
  MvAcEntity* writer = OpenMvAcEntity(id, AcDb::kForWrite);
  ASSERT_NE(writer, nullptr);
  box->situation.origin = AcGePoint3d(5000, 0, 0);
  writer->close();
  const auto moved = Draw(id, kAcGiRenderCommand).Of(Kind::kShell);
  EXPECT_EQ(box->builtAt.size(), 3u);
  ASSERT_EQ(moved.size(), 1u);
  // No side of the box is longer than 1000, so around x = 5000 no point can lie below 4000, while
  // a body left from the old place near 0 would fail this.
  for (const AcGePoint3d& p : moved[0].points) EXPECT_GE(p.x, 4000);
  // Another resolution is another body.
  MvAcMain::ProjSettings().entityResolution = 12;
  Draw(id, kAcGiStandardDisplay);
  EXPECT_EQ(box->builtAt, (std::vector<int>{16, 8, 16, 12}));

  // A copy of the entity keeps no body of the original's.
  MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
  ASSERT_NE(entity, nullptr);
  auto* copy = static_cast<MvAcEntity*>(entity->clone());
  entity->close();
  ASSERT_NE(copy, nullptr);
  auto* copied = static_cast<DrawTestBox*>(copy->GetProduct());
  ASSERT_NE(copied, nullptr);
  ASSERT_NE(copied, box);
  const AcDbObjectId copyId = hosttest::Append(db, copy);
  Draw(copyId, kAcGiStandardDisplay);
  // The single 12 shows that the copy built its body itself; with a body taken over from the
  // original the list would be empty.
  EXPECT_EQ(copied->builtAt, std::vector<int>{12});
}

TEST_F(EntityDrawing, EveryWayOfChangingAProductBuildsItsBodyAgainAndAChangeOfNothingBuildsNone) {
  using Change = std::function<void(const AcDbObjectId&, DrawTestBox&)>;
  // Wraps a change in opening the entity in the given mode and closing it again, so that a case
  // states just the mode and the change. Both are captured by value because the returned function
  // outlives this call.
  const auto withEntity = [](AcDb::OpenMode mode, std::function<void(MvAcEntity&, DrawTestBox&)> change) {
    return Change([mode, change](const AcDbObjectId& id, DrawTestBox& box) {
      MvAcEntity* entity = OpenMvAcEntity(id, mode);
      ASSERT_NE(entity, nullptr);
      change(*entity, box);
      entity->close();
    });
  };
  const auto move = [](MvAcEntity&, DrawTestBox& box) { box.situation.origin.x += 100; };
  struct Case {
    const char* what;
    Change change;
    bool builds;
  };
  const Case cases[] = {
      {"moved by the host", withEntity(AcDb::kForWrite,
                                       [](MvAcEntity& entity, DrawTestBox&) {
                                         entity.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 50, 0)));
                                       }),
       true},
      {"opened for write and moved", withEntity(AcDb::kForWrite, move), true},
      {"opened for read, upgraded and moved",
       withEntity(AcDb::kForRead,
                  [&move](MvAcEntity& entity, DrawTestBox& box) {
                    // The entity starts with read access and gets write access halfway, so a
                    // change has to be noticed after an upgrade as well as after an open for
                    // write.
                    ASSERT_EQ(entity.upgradeOpen(), Acad::eOk);
                    move(entity, box);
                  }),
       true},
      {"moved by the entity's editing function",
       withEntity(AcDb::kForRead,
                  [](MvAcEntity& entity, DrawTestBox& box) {
                    // The entity is opened for read only here; the move made by its own editing
                    // function still has to lead to a new body.
                    entity.SetCenter(box.GetCenter() + AcGeVector3d(0, 0, 30));
                  }),
       true},
      {"the record of a moved copy read into it",
       [](const AcDbObjectId&, DrawTestBox& box) {
         // No entity is opened in this case. The copy, moved by -70 in y, writes its fields to the
         // filer and the box reads them back, so the box takes over the new place. The next
         // drawing has to notice this from the product alone.
         std::unique_ptr<MvProduct> copy(static_cast<MvProduct*>(box.Clone()));
         copy->situation.origin.y -= 70;
         MvCopyFiler filer;
         copy->OutFields(&filer);
         box.InFields(&filer);
       },
       true},
      {"opened for write, nothing changed", withEntity(AcDb::kForWrite, [](MvAcEntity&, DrawTestBox&) {}), false},
      {"its own record read into it",
       [](const AcDbObjectId&, DrawTestBox& box) {
         // The fields read are equal to those in place. Reading a record is no reason by itself to
         // build again; what counts is whether the product differs afterwards.
         MvCopyFiler filer;
         box.OutFields(&filer);
         box.InFields(&filer);
       },
       false},
      {"its parameters set as they are",
       [](const AcDbObjectId&, DrawTestBox& box) {
         MvObject::DataMap data;
         box.GetData(data);
         box.SetData(data);
       },
       false},
  };
  DrawTestBox* box = nullptr;
  const AcDbObjectId id = AddBox(box);
  for (const Case& c : cases) {
    // A case leaves the box where it moved it, and the next one starts from there. This drawing
    // makes sure that a body for the present state is kept, and the counts below are relative to
    // it.
    Draw(id, kAcGiStandardDisplay);
    const std::size_t builds = box->builtAt.size();
    // Drawn again unchanged: from the body kept, the product's record not written.
    const std::int64_t written = MvAcBodyCache::RecordsWritten();
    Draw(id, kAcGiStandardDisplay);
    ASSERT_EQ(box->builtAt.size(), builds) << c.what;
    EXPECT_EQ(MvAcBodyCache::RecordsWritten(), written) << c.what;
    c.change(id, *box);
    // Taken after the change, so that it measures the last drawing alone. That drawing either
    // builds, one more in builtAt, or reuses, one more here, but not both.
    const std::int64_t reused = MvAcBodyCache::Reused();
    Draw(id, kAcGiStandardDisplay);
    EXPECT_EQ(box->builtAt.size(), builds + (c.builds ? 1 : 0)) << c.what;
    EXPECT_EQ(MvAcBodyCache::Reused(), reused + (c.builds ? 0 : 1)) << c.what;
  }
}

TEST_F(EntityDrawing, AnEntityOfASideDatabaseIsDrawnAtTheContextsResolution) {
  AcDbDatabase side;
  auto* box = new DrawTestBox(200, 400, 1000);
  const AcDbObjectId id = hosttest::AppendProduct(side, box);
  MvAcMain::ProjSettings().entityResolution = 32;
  // The box lives in a database other than the fixture's own, so the project setting of 32 must
  // not apply to it. The 12 set directly in the modeler is what its body is built at.
  MvAcisModeler::Global().SetResolution(12);
  Draw(id, kAcGiStandardDisplay);
  ASSERT_EQ(box->builtAt.size(), 1u);
  EXPECT_EQ(box->builtAt[0], 12);
}

TEST_F(EntityDrawing, AStartSymbolAboveItsJointIsDrawnBesideIt) {
  auto* symbol = new VStartSymbol;
  // The symbol's own joker joint, moved.
  std::as_const(symbol->joints)[0u]->situation.origin = AcGePoint3d(0, 0, -100);
  symbol->situation.origin = AcGePoint3d(0, 0, 100);
  const AcDbObjectId id = hosttest::AppendProduct(db, symbol);
  // The joint lies at the world origin, 100 below the symbol's origin.
  const drawtest::Drawing drawing = Draw(id, kAcGiStandardDisplay);
  EXPECT_TRUE(drawing.complete);
  const auto circles = drawing.Of(Kind::kCircle);
  ASSERT_EQ(circles.size(), 1u);
  // The centre lies 100 beside the joint and the radius is 100, so the circle touches the joint at
  // (0,0,0). The triangle starts and ends there, and its other corners, 100 to either side of the
  // centre, lie on the circle.
  EXPECT_TRUE(circles[0].points[0].isEqualTo(AcGePoint3d(100, 0, 0)));
  EXPECT_DOUBLE_EQ(circles[0].radius, 100);
  EXPECT_TRUE(circles[0].normal.isEqualTo(AcGeVector3d::kZAxis));
  const auto polylines = drawing.Of(Kind::kPolyline);
  ASSERT_EQ(polylines.size(), 1u);
  const AcGePoint3d expected[] = {{0, 0, 0}, {100, -100, 0}, {100, 100, 0}, {0, 0, 0}};
  ASSERT_EQ(polylines[0].points.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(polylines[0].points[i].isEqualTo(expected[i], AcGeTol())) << i;
}

TEST_F(EntityDrawing, WireframeWithThePlanPreviewLeavesTheEdgesToTheViewport) {
  DrawTestBox* box = nullptr;
  const AcDbObjectId id = AddBox(box);
  SetupPreview2D(true);
  ASSERT_TRUE(IsPreview2DEnabled());
  const drawtest::Drawing world = Draw(id, kAcGiStandardDisplay);
  // An incomplete world drawing makes the host call the viewport drawing. With nothing recorded
  // yet, the edges appear once, drawn by the viewport, and not a second time from here.
  EXPECT_FALSE(world.complete);
  EXPECT_EQ(world.recorder.size(), 0u);
  // A viewport that is no plan: the body's 6 faces as 6 closed loops of edges.
  const drawtest::Drawing both = Draw(id, kAcGiStandardDisplay, true, AcGeVector3d(1, 1, 1));
  EXPECT_EQ(both.Of(Kind::kPolyline, false).size(), 0u);
  EXPECT_EQ(both.Of(Kind::kPolyline, true).size(), 6u);
  // The preview switch is global, so left on it would change the drawings of later tests.
  SetupPreview2D(false);
}

TEST_F(EntityDrawing, WireframeWithPieceLabelsDrawsTheEdgesInBothDrawingsThenTheLabels) {
  DrawTestBox* box = nullptr;
  const AcDbObjectId id = AddBox(box);
  MvAcMain::ProjSettings().showLabels = true;
  const drawtest::Drawing world = Draw(id, kAcGiStandardDisplay);
  // The world drawing has the edges but still answers that it is incomplete, because the labels
  // are added by the viewport drawing.
  EXPECT_FALSE(world.complete);
  EXPECT_EQ(world.Of(Kind::kPolyline).size(), 6u);
  const drawtest::Drawing both = Draw(id, kAcGiStandardDisplay, true);
  EXPECT_EQ(both.Of(Kind::kPolyline, false).size(), 6u);
  EXPECT_EQ(both.Of(Kind::kPolyline, true).size(), 6u);
  EXPECT_EQ(both.Of(Kind::kText, true).size(), 1u);
  // The labels come after the edges.
  EXPECT_EQ(both.recorder.items().back().kind, Kind::kShell);

  MvAcMain::ProjSettings().showLabels = false;
  EXPECT_TRUE(Draw(id, kAcGiStandardDisplay).complete);
}

TEST_F(EntityDrawing, ShadedBodiesAreOneShellWithTheTriangulationsDiagonalsHidden) {
  DrawTestBox* box = nullptr;
  const AcDbObjectId id = AddBox(box);
  const drawtest::Drawing shaded = Draw(id, kAcGiRenderCommand);
  const auto shells = shaded.Of(Kind::kShell);
  ASSERT_EQ(shells.size(), 1u);
  EXPECT_EQ(shells[0].points.size(), 8u);
  // Six quads, every edge visible.
  EXPECT_EQ(shells[0].faceList.size(), 30u);
  // A quad takes five entries in the face list, its corner count and four indices, so 6 x 5 = 30.
  // It has four edges, so 6 x 4 = 24 flags. The faces stay quads, which leaves no diagonal to hide
  // in this body.
  ASSERT_EQ(shells[0].edgeVisibility.size(), 24u);
  for (Adesk::UInt8 visible : shells[0].edgeVisibility) EXPECT_EQ(visible, kAcGiVisible);
}

TEST_F(EntityDrawing, BlocksNamedTwiceInThePropertyMapAreDrawnOnceInThePlacement) {
  const AcDbObjectId block = hosttest::AddBlock(db, L"MARK");
  AcDbBlockTableRecord* record = nullptr;
  acdbOpenObject(record, block, AcDb::kForWrite);
  // The centre is given in block coordinates. With the box at x = 1000 it has to appear at 1010,
  // which shows that the block follows the product's placement.
  auto* circle = new AcDbCircle(AcGePoint3d(10, 0, 0), AcGeVector3d::kZAxis, 5);
  record->appendAcDbEntity(circle);
  circle->close();
  record->close();
  auto* box = new DrawTestBox(200, 400, 1000);
  box->situation.origin = AcGePoint3d(1000, 0, 0);
  box->properties = std::make_unique<std::map<std::string, std::string>>();
  (*box->properties)["Default"] = "MARK";
  (*box->properties)["Other"] = "MARK";
  (*box->properties)["Missing"] = "NO SUCH BLOCK";
  const AcDbObjectId id = hosttest::AppendProduct(db, box);
  const auto circles = Draw(id, kAcGiStandardDisplay).Of(Kind::kCircle);
  // Three entries give one circle: MARK stands under two keys and is drawn once, and the name that
  // has no block is passed over.
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_TRUE(circles[0].points[0].isEqualTo(AcGePoint3d(1010, 0, 0)));
}

TEST_F(EntityDrawing, OnlyTheExactPlenumChamberGoesWithoutJointMarkers) {
  MvAcMain::ProjSettings().showOpenEnds = true;
  // A class that makes its own joint 0 keeps it.
  auto withJoint = [](MvProduct* product) {
    auto joint = std::make_unique<MvCircJoint>();
    joint->dimension.Set(400);
    aerodux::test::PutJointIfFree(product, 0, std::move(joint));
    return product;
  };
  const AcDbObjectId plenum = hosttest::AppendProduct(db, withJoint(new VPlenumChamber));
  // A chamber without a size has no body: its line model, one line to each joint, and no
  // arrows.
  const auto lines = Draw(plenum, kAcGiStandardDisplay).Of(Kind::kPolyline);
  ASSERT_FALSE(lines.empty());
  for (const AcGiRecordedItem& line : lines) EXPECT_EQ(line.points.size(), 2u);
  const AcDbObjectId box = hosttest::AppendProduct(db, withJoint(new DrawTestBox));
  const drawtest::Drawing drawing = Draw(box, kAcGiHideOrShadeCommand);
  // A shaded body is recorded as a shell, so the polylines counted here can only come from the
  // marker at the open joint.
  EXPECT_EQ(drawing.Of(Kind::kPolyline).size(), 2u);
  // No markers in proxy graphics nor for explode.
  EXPECT_EQ(Draw(box, kAcGiSaveWorldDrawForProxy).Of(Kind::kPolyline).size(), 0u);
  // These six are the face loops of the box, as in wireframe, which leaves none for a marker.
  EXPECT_EQ(Draw(box, kAcGiForExplode).Of(Kind::kPolyline).size(), 6u);
}

// With insulation display off a product is drawn grown by its external insulation, but
// the plenum chamber as it is.
TEST_F(EntityDrawing, ThePlenumChamberIsDrawnWithoutItsInsulation) {
  const auto insulated = [](MvProduct* product) {
    product->insulation = std::make_unique<MvInsulation>();
    product->insulation->AddSingleLayerSegment(50, true, true);
    return product;
  };
  const auto widthOf = [&](MvProduct* product) {
    const auto shells = Draw(hosttest::AppendProduct(db, insulated(product)), kAcGiHideOrShadeCommand).Of(Kind::kShell);
    // The limits start the wrong way round so that the first point sets both. Without a shell the
    // result would be about -2e300, and the comparison of the width would fail.
    double low = 1e300, high = -1e300;
    for (const AcGiRecordedItem& shell : shells) {
      for (const AcGePoint3d& p : shell.points) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
      }
    }
    return high - low;
  };
  // The insulation layer is 50 thick and lies on both sides, so the straight piece measures 400 +
  // 2 x 50 = 500, while the chamber keeps its 400.
  EXPECT_NEAR(widthOf(new VPlenumChamber(200, 400, 1000)), 400, 1e-6);
  EXPECT_NEAR(widthOf(new VRectStraight(200, 400, 1000)), 500, 1e-6);
}

TEST_F(EntityDrawing, ABodyTheModelerRefusesGivesTheLineModel) {
  auto* box = new DrawTestBox;
  box->refused = true;
  auto joint = std::make_unique<MvCircJoint>();
  joint->situation.origin = AcGePoint3d(500, 0, 0);
  aerodux::test::PutJointIfFree(box, 0, std::move(joint));
  const AcDbObjectId id = hosttest::AppendProduct(db, box);
  for (AcGiRegenType type : {kAcGiStandardDisplay, kAcGiHideOrShadeCommand}) {
    const auto lines = Draw(id, type).Of(Kind::kPolyline);
    // One joint gives one line, from the centre to (500,0,0), in wireframe as well as in the
    // shaded type, where a body would have been a shell.
    ASSERT_EQ(lines.size(), 1u) << type;
    EXPECT_TRUE(lines[0].points[1].isEqualTo(AcGePoint3d(500, 0, 0))) << type;
  }
  // The refusal is kept: the second drawing asks for no body.
  EXPECT_EQ(box->builtAt, std::vector<int>{MvAcMain::ProjSettings().entityResolution});
}

TEST_F(EntityDrawing, AnAbortedRegenerationDrawsNothingAndAsksForNoMore) {
  DrawTestBox* box = nullptr;
  const AcDbObjectId id = AddBox(box);
  AcGiGeometryRecorder recorder;
  AcGiRecordingSession session(recorder, &db);
  // The session is made by hand instead of through Draw because the abort flag has to be set
  // before worldDraw is called. The flag must be looked at before the modeler is: the empty
  // builtAt shows that no body was asked for.
  session.setRegenAbort(true);
  MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
  EXPECT_FALSE(entity->worldDraw(&session.worldDraw()));
  entity->close();
  EXPECT_EQ(recorder.size(), 0u);
  EXPECT_TRUE(box->builtAt.empty());
}

}  // namespace
