// The hidden-line passes of the plane projection creator over bodies of the modeler,
// the callback's attribution of polylines, and the styling routines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "arx/AcDbLine.h"
#include "dataproduct/MvFlatRepDefinition.h"
#include "settings/MvAcMain.h"
#include "filing/MvCircDim.h"
#include "filing/MvFlatOvalDim.h"
#include "joint/MvInsulation.h"
#include "filing/MvRectDim.h"
#include "object/MvObjectClass.h"
#include "modeler/Body.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "outline/MvAModelerCallBack.h"
#include "outline/OutlineSegmentStore.h"
#include "outline/OutlineTarget.h"
#include "OutlineTestProducts.h"
#include "OutlineTestSupport.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircDamper.h"
#include "products/circular/VCircSilencer.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircSurplus.h"
#include "products/equipment/VRadiator.h"
#include "room_text/MvLayerTemplate.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvFloorModel.h"
#include "settings/MvProjectSettings.h"
#include "support/BlockRecords.h"
#include "support/ProductEntities.h"

namespace {

using outline_test::ModelSpacePolylines;
using outline_test::Polyline;

// Fixture that runs a whole projection in memory. A test fills the table, sets any floor or cut
// height on the creator, calls Open, runs one or more Project passes and then CloseOutput. What it
// checks are the polylines read back from model space.
class PlaneProjection : public ::testing::Test {
 protected:
  // GoogleTest runs this once per suite, and the Callback suite inherits it, so RegisterClasses
  // runs a second time in the same process and must bear that.
  static void SetUpTestSuite() { outline_test::RegisterClasses(); }

  // The program linetypes are loaded first, so that outlines can be given them by name. Each
  // pattern joins a fixed "K-" to the display kind, which turns PLANE into the layer "K-PLANE". A
  // class without a pattern falls back to its class name as layer.
  PlaneProjection() {
    db.loadLineTypeFile(L"AERODUX_*", outline_test::kLinetypeFile.c_str());
    creator = std::make_unique<MvAcPlaneProjectionCreator>(&db, "*Model_Space", &MvAcMain::workspace, true);
    // Layers by display kind, so that the tests see the kind of every line.
    for (const char* name : {"OutlineTestBox", "OutlineTestCylinder", "VRadiator"}) {
      MvLayerPattern* pattern = layers.AddPattern(name);
      pattern->AddString("K-");
      pattern->AddVariable("DISPLAY");
    }
    // With the floor at level 0, a box at z 2000 lies above the cut height of 1000 used in the
    // tests and one at z 500 lies below it.
    floors.GetFloor("F1")->level = 0;
    floors.GetFloor("F1")->height = 3000;
  }

  // Adds the product to the table, which owns it.
  template <class T>
  T* Add(T* product) {
    table.AddProduct(product);
    return product;
  }
  // The box is centred on the origin in plan, 300 by 200, so outlines can be checked by half
  // sizes. Its floor name only matters to a test that also sets the creator's floorModel.
  OutlineTestBox* AddBox(double z = 0) {
    auto* box = Add(new OutlineTestBox);
    box->situation.origin = AcGePoint3d(0, 0, z);
    box->floor = "F1";
    return box;
  }
  // The template goes to the callback, not to the creator, whose own layerTemplate stays unset
  // until the styling test sets it. Tests set floorModel and cutHeight before calling this.
  void Open() {
    creator->OpenOutput();
    creator->callback->layerTemplate = &layers;
  }
  // Reads model space, so call it after CloseOutput. The layer name must match exactly; an unknown
  // layer gives an empty list.
  std::vector<Polyline> OnLayer(const std::wstring& layer) {
    std::vector<Polyline> found;
    for (const Polyline& p : ModelSpacePolylines(db)) {
      if (p.layer == layer) found.push_back(p);
    }
    return found;
  }

  // Members are destroyed in reverse order, so the creator goes before the database, layers and
  // floors it points to. Keep it declared last. The first argument of the database asks for a
  // default drawing, which brings the model space the creator writes to.
  AcDbDatabase db{true, true};
  MvProductTable table;
  MvLayerTemplate layers;
  MvFloorModel floors;
  std::unique_ptr<MvAcPlaneProjectionCreator> creator;
};

// The extents of a polyline's vertices.
struct Box2 {
  // The bounds start inverted so that the first vertex sets all four. Without vertices they stay
  // inverted, with min above max.
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
};
Box2 ExtentsOf(const Polyline& p) {
  Box2 b;
  for (const AcGePoint2d& v : p.vertices) {
    b.minX = std::min(b.minX, v.x), b.minY = std::min(b.minY, v.y);
    b.maxX = std::max(b.maxX, v.x), b.maxY = std::max(b.maxY, v.y);
  }
  return b;
}

// The side from the last vertex back to the first counts only for a closed polyline: a closed 300
// by 180 rectangle gives 960, the same four points left open give less. Writing i + 1 < n keeps
// the unsigned count from wrapping round when there are no vertices.
double PolylineLength(const Polyline& p) {
  double length = 0;
  const size_t n = p.vertices.size();
  for (size_t i = 0; i + 1 < n; ++i) length += p.vertices[i].distanceTo(p.vertices[i + 1]);
  if (p.closed && n > 1) length += p.vertices[n - 1].distanceTo(p.vertices[0]);
  return length;
}

// Takes half sizes and expects the rectangle centred on the origin. The vertex count catches a
// surplus point along a side, which the extents would not show.
void ExpectRectangle(const Polyline& p, double halfX, double halfY) {
  EXPECT_TRUE(p.closed);
  EXPECT_EQ(p.vertices.size(), 4u);
  const Box2 b = ExtentsOf(p);
  EXPECT_NEAR(b.minX, -halfX, 1e-6);
  EXPECT_NEAR(b.maxX, halfX, 1e-6);
  EXPECT_NEAR(b.minY, -halfY, 1e-6);
  EXPECT_NEAR(b.maxY, halfY, 1e-6);
}

TEST_F(PlaneProjection, ABoxSeenFromAboveGivesOneClosedPolylineOfItsTopOutlineInTheFloorLinetype) {
  AddBox(2000);  // above the cut height: the floor rule gives "AERODUX_ABOVE_CUT"
  creator->floorModel = &floors;
  creator->cutHeight = 1000;
  Open();
  creator->ProjectProductOutlines(&table, 8);
  creator->CloseOutput();
  const auto polylines = ModelSpacePolylines(db);
  ASSERT_EQ(polylines.size(), 1u);
  ExpectRectangle(polylines[0], 150, 100);
  EXPECT_EQ(polylines[0].layer, L"K-PLANE");
  EXPECT_EQ(polylines[0].linetype, L"AERODUX_ABOVE_CUT");
  // The segment store is shared by the whole module, so anything left after CloseOutput would run
  // into the next projection.
  EXPECT_TRUE(OutlineSegmentStore::Module().IsEmpty());
}

TEST_F(PlaneProjection, AHorizontalCylinderOfEightFacetsShowsItsRectangularPlanOutline) {
  Add(new OutlineTestCylinder);  // diameter 100, length 400 along x
  Open();
  creator->ProjectProductOutlines(&table, 8);
  creator->CloseOutput();
  const auto polylines = ModelSpacePolylines(db);
  ASSERT_EQ(polylines.size(), 1u);
  const Polyline& p = polylines[0];
  EXPECT_TRUE(p.closed);
  EXPECT_EQ(p.layer, L"K-PLANE");
  // The ends are drawn 0.0001 in. Where the chain starts on a side, that first vertex
  // stays (only later points in line are dropped), so there may be a fifth.
  const double halfX = 200 - 0.0001;
  const Box2 b = ExtentsOf(p);
  EXPECT_NEAR(b.minX, -halfX, 1e-6);
  EXPECT_NEAR(b.maxX, halfX, 1e-6);
  EXPECT_NEAR(b.minY, -50, 1e-6);
  EXPECT_NEAR(b.maxY, 50, 1e-6);
  EXPECT_GE(p.vertices.size(), 4u);
  EXPECT_LE(p.vertices.size(), 5u);
  // Extents alone would pass with a stray vertex inside the outline, so each vertex must also lie
  // on an end (|x| = 199.9999) or on a long side (|y| = 50).
  for (const AcGePoint2d& v : p.vertices) {
    EXPECT_TRUE(std::fabs(std::fabs(v.x) - halfX) < 1e-6 || std::fabs(std::fabs(v.y) - 50) < 1e-6);
  }
}

TEST_F(PlaneProjection, ASurplusPieceIsOutlinedWithItsCollars) {
  auto* surplus = Add(new VCircSurplus(200, 160, 20, 500));
  // A piece drawn as a single line gives no outline at all, so this is ruled out before the
  // projection is judged.
  ASSERT_FALSE(MvAcPlaneProjectionCreator::IsDrawnAsSingleLine(surplus));
  Open();
  // At 8 and 16 facets the modeler cannot unite the collars with the tube (the piece is
  // then left out without a word); at 32 it can.
  creator->ProjectProductOutlines(&table, 32);
  creator->CloseOutput();
  const auto polylines = ModelSpacePolylines(db);
  ASSERT_FALSE(polylines.empty());
  // The collars (diameter 200, 20 thick) at both ends of the tube (160, 500 long).
  Box2 all;
  bool tubeSide = false;
  for (const Polyline& p : polylines) {
    EXPECT_EQ(p.layer, L"VCircSurplus");  // no layer pattern for the class: its name
    const Box2 b = ExtentsOf(p);
    all = {std::min(all.minX, b.minX), std::min(all.minY, b.minY), std::max(all.maxX, b.maxX),
           std::max(all.maxY, b.maxY)};
    // The collars reach |y| = 100 and so set the extents; the tube shows only through vertices at
    // half its diameter, 160 / 2 = 80.
    for (const AcGePoint2d& v : p.vertices) tubeSide = tubeSide || std::fabs(std::fabs(v.y) - 80) < 1e-6;
  }
  EXPECT_NEAR(all.minY, -100, 1e-6);
  EXPECT_NEAR(all.maxY, 100, 1e-6);
  // Two collars and the tube: 20 + 500 + 20 = 540. The length is taken as a difference, so it does
  // not matter where the piece has its origin. The tolerance is wider than across the piece and
  // would allow ends drawn in by 0.0001 each.
  EXPECT_NEAR(all.maxX - all.minX, 540, 1e-3);
  EXPECT_TRUE(tubeSide);
}

TEST_F(PlaneProjection, AProductDrawnAsASingleLineGivesNothing) {
  auto* duct = Add(new VCircStraight(100, 1000));
  ASSERT_TRUE(duct->SetDiscipline("Ventilation"));
  MvProjectSettings& settings = MvAcMain::ProjSettings();
  // The project settings are shared by all tests of the process. The list is copied and put back
  // below, since an entry left behind would turn ducts of later tests into single lines.
  const auto saved = settings.disciplineDefaults;
  // The last value is the greatest width still drawn as a single line for this discipline. The
  // duct's 100 is within 125.
  settings.disciplineDefaults.push_back({duct->GetDiscipline()->queryDiscipline(), "", 0, 0, 125});
  ASSERT_TRUE(MvAcPlaneProjectionCreator::IsDrawnAsSingleLine(duct));
  Open();
  creator->ProjectProductOutlines(&table, 8);
  creator->CloseOutput();
  settings.disciplineDefaults = saved;
  EXPECT_TRUE(ModelSpacePolylines(db).empty());
}

TEST_F(PlaneProjection, AnInsulatedDuctGivesItsPlaneItsInsulationAndItsLiningOutlines) {
  OutlineTestBox* box = AddBox(500);  // below the cut: "AERODUX_CONTINUOUS"
  box->insulation = std::make_unique<MvInsulation>();
  // The layers change the section only, not the length. The first lies outside, so half the depth
  // grows from 100 to 120; the second lies inside and brings it down to 90. Half the length stays
  // 150 for both.
  box->insulation->AddSingleLayerSegment(20, true, true);
  box->insulation->AddSingleLayerSegment(10, true, false);
  creator->floorModel = &floors;
  creator->cutHeight = 1000;
  Open();
  // All three passes write to one open output and each puts its lines on a layer of its own, which
  // is how they are told apart below.
  creator->ProjectProductOutlines(&table, 8);
  creator->ProjectInsulationOutlines(&table, 8);
  creator->ProjectLiningOutlines(&table, 8);
  creator->CloseOutput();

  const auto plane = OnLayer(L"K-PLANE");
  ASSERT_EQ(plane.size(), 1u);
  ExpectRectangle(plane[0], 150, 100);
  EXPECT_EQ(plane[0].linetype, L"AERODUX_CONTINUOUS");

  const auto insulation = OnLayer(L"K-INSULATION");
  ASSERT_EQ(insulation.size(), 1u);
  ExpectRectangle(insulation[0], 150, 120);
  EXPECT_EQ(insulation[0].linetype, L"AERODUX_CONTINUOUS");

  // The lining's top outline and, hidden below it, its bottom outline: both lie on the
  // same rectangle, so how they join depends on the order of the modeler's output; all
  // of both is there.
  const auto lining = OnLayer(L"K-LINING");
  ASSERT_FALSE(lining.empty());
  double length = 0;
  for (const Polyline& p : lining) {
    // The lower outline is hidden, yet it keeps the lining's linetype and layer instead of the
    // hidden ones.
    EXPECT_EQ(p.linetype, L"AERODUX_LINING");
    const Box2 b = ExtentsOf(p);
    EXPECT_TRUE(b.minX >= -150 - 1e-6 && b.maxX <= 150 + 1e-6 && b.minY >= -90 - 1e-6 && b.maxY <= 90 + 1e-6);
    length += PolylineLength(p);
  }
  // One rectangle of 300 by 180 measures 2 * (300 + 180) = 960, and the top and bottom outlines
  // together 1920. The total holds however the pieces were joined.
  EXPECT_NEAR(length, 2 * (300 + 180) * 2, 1e-6);
  EXPECT_TRUE(OutlineSegmentStore::Module().IsEmpty());
}

// Only the body is expected, in one polyline; the fastening box of 800 by 40 gives none. The
// radiator starts at x = 0 instead of being centred, so the rectangle helper does not fit here.
TEST_F(PlaneProjection, AnUprightRadiatorIsProjectedAsItsFirstBox) {
  auto* radiator = Add(new VRadiator);
  radiator->radiatorData.width = 1000;
  radiator->radiatorData.depth = 100;
  radiator->radiatorData.height = 600;
  radiator->radiatorData.fastWidth = 800;
  radiator->radiatorData.fastDepth = 40;
  radiator->radiatorData.fastHeight = 400;
  Open();
  creator->ProjectProductOutlines(&table, 8);
  creator->CloseOutput();
  const auto polylines = ModelSpacePolylines(db);
  ASSERT_EQ(polylines.size(), 1u);
  const Box2 b = ExtentsOf(polylines[0]);
  EXPECT_NEAR(b.minX, 0, 1e-6);
  EXPECT_NEAR(b.maxX, 1000, 1e-6);
  EXPECT_NEAR(b.minY, 40, 1e-6);  // the body stands off the wall by the fastening
  EXPECT_NEAR(b.maxY, 140, 1e-6);
}

// The callback on its own, fed polylines by hand along the edges of two bodies.
class Callback : public PlaneProjection {
 protected:
  // AddBody ties each body to its product, and AddBodyEdges registers the edges through which a
  // polyline is traced back to that product. The bodies lie 10 apart in x, so their outlines
  // cannot join, and they need not match the shape of the products they stand for.
  Callback() {
    a = AModeler::Body::box(AModeler::Point3d(0, 0, 0), AModeler::Vector3d(10, 10, 10));
    b = AModeler::Body::box(AModeler::Point3d(20, 0, 0), AModeler::Vector3d(10, 10, 10));
    productA = AddBox();
    productB = AddBox();
    Open();
    callback = creator->callback.get();
    callback->AddBody(&a, productA);
    callback->AddBody(&b, productB);
    callback->AddBodyEdges(&a);
    callback->AddBodyEdges(&b);
  }
  // Several tests leave segments in the module's store without flushing them; uncleared, they
  // would break the next test that expects it empty.
  ~Callback() override { OutlineSegmentStore::Module().Clear(); }

  // A two-point polyline along the first edge of the body.
  void Output(AModeler::Body& body, bool visible) {
    // The polyline runs from the edge's start point to that of the next edge in the loop. The edge
    // array has one entry per point, so the single edge is given twice.
    AModeler::Edge* edge = body.faceList()->edgeLoop();
    AModeler::Edge* edges[2] = {edge, edge};
    const AModeler::Point3d points[2] = {edge->point(), edge->next()->point()};
    callback->outputPolyline(edges, points, 2, false, visible);
  }
  // Writes the collected segments out as polylines. It also closes the target, so call it once,
  // after the last Output.
  std::vector<Polyline> Flushed() {
    FlushOutlineSegments(callback);
    creator->target->Close();  // model space is read next
    return ModelSpacePolylines(db);
  }

  AModeler::Body a, b;
  OutlineTestBox* productA = nullptr;
  OutlineTestBox* productB = nullptr;
  MvAModelerCallBack* callback = nullptr;
};

// Body b belongs to productB, so its polyline goes while a's stays. The first check also shows
// that the store was empty to begin with.
TEST_F(Callback, WhileACurrentProductIsSetPolylinesOfAnotherProductAreDropped) {
  callback->currentProduct = productA;
  Output(b, true);
  EXPECT_TRUE(OutlineSegmentStore::Module().IsEmpty());
  Output(a, true);
  EXPECT_FALSE(OutlineSegmentStore::Module().IsEmpty());
}

TEST_F(Callback, CollectModeGathersHiddenEdgesAndALaterHiddenPolylineOnThemIsDropped) {
  callback->collectMode = true;
  Output(a, false);
  Output(b, true);  // visible ones are ignored in collect mode
  // Output names the same edge twice, but it counts once.
  EXPECT_EQ(callback->skipEdges.size(), 1u);
  EXPECT_TRUE(OutlineSegmentStore::Module().IsEmpty());
  callback->collectMode = false;
  // Cleared so that the last check depends on the next Output alone: a dropped hidden polyline
  // must not set it.
  callback->hiddenSeen = false;
  Output(a, false);
  EXPECT_TRUE(OutlineSegmentStore::Module().IsEmpty());
  EXPECT_FALSE(callback->hiddenSeen);
}

TEST_F(Callback, AResolvedHiddenPolylineSetsHiddenSeenAndIsDrawnHidden) {
  callback->hiddenSeen = false;
  Output(b, false);
  EXPECT_TRUE(callback->hiddenSeen);
  const auto polylines = Flushed();
  ASSERT_EQ(polylines.size(), 1u);
  EXPECT_EQ(polylines[0].layer, L"K-HIDDEN");
  EXPECT_EQ(polylines[0].linetype, L"AERODUX_HIDDEN");
}

// Forcing differs from setting a current product: it does not filter by owner. Body b belongs to
// productB, yet its visible polyline is accepted while productA is forced.
TEST_F(Callback, AForcedProductTakesVisiblePolylinesAndDropsHiddenOnes) {
  callback->forcedProduct = productA;
  Output(b, false);
  EXPECT_TRUE(OutlineSegmentStore::Module().IsEmpty());
  Output(b, true);
  EXPECT_FALSE(OutlineSegmentStore::Module().IsEmpty());
}

TEST_F(Callback, HiddenInsulationLinesAreLeftOut) {
  callback->insulationMode = true;
  Output(a, false);
  EXPECT_TRUE(OutlineSegmentStore::Module().IsEmpty());
  Output(a, true);
  const auto polylines = Flushed();
  ASSERT_EQ(polylines.size(), 1u);
  EXPECT_EQ(polylines[0].layer, L"K-INSULATION");
}

// The eighth segment is the one from the last point back to the first; an open polyline of these
// points would have seven. One edge serves for all sides, since the edges here only have to lead
// to a product.
TEST_F(Callback, AClosedPolylineOfEightPointsAddsEightSegments) {
  AModeler::Edge* edge = a.faceList()->edgeLoop();
  AModeler::Edge* edges[8];
  AModeler::Point3d points[8];
  for (int i = 0; i < 8; ++i) {
    edges[i] = edge;
    points[i] = AModeler::Point3d(i % 2 == 0 ? i : 0, i % 2 == 0 ? 0 : i, 0);  // no three in line
  }
  callback->outputPolyline(edges, points, 8, true, true);
  const auto polylines = Flushed();
  ASSERT_EQ(polylines.size(), 1u);
  EXPECT_TRUE(polylines[0].closed);
  EXPECT_EQ(polylines[0].vertices.size(), 8u);
}

TEST_F(PlaneProjection, OutlineStyleSetsTheTemplatesLayerAndOnlyRealProgramLinetypes) {
  OutlineTestBox* box = AddBox();
  const AcDbObjectId id = aerodux::test::Append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  AcDbEntity* line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForWrite), Acad::eOk);
  // A linetype and colour other than the defaults, so that a property left alone can be told from
  // one that was reset.
  line->setLinetype(L"AERODUX_HIDDEN");
  line->setColorIndex(3);
  for (const char* kept : {"AERODUX_CONTINUOUS", "", "NO_SUCH_LINETYPE"}) {
    creator->ApplyOutlineStyle(line, box, 1, kept);
    EXPECT_EQ(line->linetype(), L"AERODUX_HIDDEN") << kept;
  }
  creator->ApplyOutlineStyle(line, box, 1, "AERODUX_LINING");
  EXPECT_EQ(line->linetype(), L"AERODUX_LINING");
  EXPECT_EQ(line->layer(), L"0");  // no layer template: the layer stays
  EXPECT_EQ(line->colorIndex(), 3);

  creator->layerTemplate = &layers;
  // With a template set, the display kind passed as 7 resolves to HIDDEN and so to the layer
  // "K-HIDDEN". Moving to a template layer also resets the colour from 3 to 256, AutoCAD's
  // ByLayer.
  creator->ApplyOutlineStyle(line, box, 7, "");
  EXPECT_EQ(line->layer(), L"K-HIDDEN");
  EXPECT_EQ(line->colorIndex(), 256);
  EXPECT_EQ(line->linetype(), L"AERODUX_LINING");
  // Ends the write access taken by acdbOpenObject. The database owns the line, so it is closed and
  // not deleted.
  line->close();
}

TEST_F(PlaneProjection, WhichProductsMayBeDrawnAsASingleLine) {
  struct Case {
    const char* className;
    bool single;
  };
  for (const Case& c : {Case{"VCircDiffusorCirc", false},
                        Case{"VCircSilencer", false}, Case{"VCircDamper", false}, Case{"VCircBalancingDamper", false},
                        Case{"VCircSurplus", false}, Case{"VRadiator", false}, Case{"VCircStraight", true},
                        Case{"VCircBend", true}}) {
    std::unique_ptr<MvObject> object(MvObject::Create(c.className));
    ASSERT_NE(object, nullptr) << c.className;
    auto* product = dynamic_cast<MvProduct*>(object.get());
    ASSERT_NE(product, nullptr) << c.className;
    // CanDrawAsSingleLine looks at the kind of product and its section; the width limit comes in
    // only with IsDrawnAsSingleLine. That is why no discipline or settings are needed here.
    EXPECT_EQ(MvAcPlaneProjectionCreator::CanDrawAsSingleLine(product), c.single) << c.className;
  }
  // A plain product by the shape of its section.
  struct SectionProduct : VProduct {
    // Hands out whichever section the test has set. The product does not own it; the sections are
    // locals of the test.
    MvDimension* GetDimension() override { return dimension; }
    MvDimension* dimension = nullptr;
  };
  MvRectDim rectangular;
  MvFlatOvalDim flatOval;
  MvCircDim circular;
  SectionProduct product;
  // The casts give both pointers one type, without which the braced list would not compile.
  for (MvDimension* section : {static_cast<MvDimension*>(&rectangular), static_cast<MvDimension*>(&flatOval)}) {
    product.dimension = section;
    EXPECT_FALSE(MvAcPlaneProjectionCreator::CanDrawAsSingleLine(&product)) << section->IsA()->GetName();
  }
  product.dimension = &circular;
  EXPECT_TRUE(MvAcPlaneProjectionCreator::CanDrawAsSingleLine(&product));
}

// The limit itself still counts as a single line: 125 passes and 125.001 does not. Once the saved
// settings are back, the limit is 0 and the same duct is no longer one.
TEST_F(PlaneProjection, ACircularDuctIsASingleLineUpToTheDefaultScaledWidth) {
  VCircStraight duct(125, 1000);
  ASSERT_TRUE(duct.SetDiscipline("Ventilation"));
  MvProjectSettings& settings = MvAcMain::ProjSettings();
  const auto saved = settings.disciplineDefaults;
  settings.disciplineDefaults.push_back({duct.GetDiscipline()->queryDiscipline(), "", 0, 0, 125});
  EXPECT_TRUE(MvAcPlaneProjectionCreator::IsDrawnAsSingleLine(&duct));
  VCircStraight wider(125.001, 1000);
  ASSERT_TRUE(wider.SetDiscipline("Ventilation"));
  EXPECT_FALSE(MvAcPlaneProjectionCreator::IsDrawnAsSingleLine(&wider));
  settings.disciplineDefaults = saved;
  EXPECT_FALSE(MvAcPlaneProjectionCreator::IsDrawnAsSingleLine(&duct));  // no width for the discipline: 0
}

// Each coordinate is multiplied by the factor, so (1, 2, 3) becomes (8, 16, 24) and 0.5 becomes 4.
// A direction carries no position and must keep its length, so it stays as it was.
TEST(FlatRepDefinition, ScalingMovesTheJointPositionsOnly) {
  MvFlatRepDefinition definition;
  definition.joints.resize(2);
  definition.joints[0].position = AcGePoint3d(1, 2, 3);
  definition.joints[0].direction = AcGeVector3d(0, 1, 0);
  definition.joints[1].position = AcGePoint3d(-4, 0, 0.5);
  ScaleFlatRepDefinition(&definition, 8.0);
  EXPECT_EQ(definition.joints[0].position, AcGePoint3d(8, 16, 24));
  EXPECT_EQ(definition.joints[0].direction, AcGeVector3d(0, 1, 0));
  EXPECT_EQ(definition.joints[1].position, AcGePoint3d(-32, 0, 4));
  ScaleFlatRepDefinition(nullptr, 8.0);  // none: nothing
}

TEST(PlanPoint, TakesXAndYAtZeroElevation) {
  EXPECT_EQ(MakePlanPoint3d(AcGePoint2d(3, -4)), AcGePoint3d(3, -4, 0));
}

}  // namespace
