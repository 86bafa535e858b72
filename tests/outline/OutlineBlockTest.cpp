// The outline-block operation: generic symbols sized to the runs beside them, the run
// lengths, the plan made around the origin and moved back, the product blocks, and the
// copies of the drawing's objects into the target block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "arx/AcDbBlockReference.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbHatch.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbText.h"
#include "arx/AcEdSelection.h"
#include "arx/AcEditor.h"
#include "dataproduct/VGenericProduct.h"
#include "host/MvAcBlockActivator.h"
#include "room_text/MvAcEntityEditReactor.h"
#include "settings/MvAcMain.h"
#include "selector/MvWorkspace.h"
#include "joint/MvCircJoint.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "OutlineTestProducts.h"
#include "OutlineTestSupport.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircReducer.h"
#include "products/circular/VCircStraight.h"
#include "products/equipment/VAirHandler.h"
#include "products/rectangular/VRectRoofTransition.h"
#include "room_text/MvAcTextController.h"
#include "room_text/MvAcTextControllerDictionaries.h"
#include "room_text/MvLayerTemplate.h"
#include "settings/MvPlaneProjectionSettings.h"
#include "settings/MvProjectSettings.h"
#include "support/BlockRecords.h"
#include "support/ProductEntities.h"
#include "support/SystemWorkspace.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::AddBlockRecord;
using aerodux::test::Append;
using aerodux::test::AppendProduct;

// The creator is given the same name as the narrow literal "PLAN", so the two must stay equal, or
// the tests would look into a block nothing is drawn into.
constexpr const wchar_t* kTarget = L"PLAN";

// Appends the entity to the block record (which then owns it), closes it and answers
// its id.
AcDbObjectId AppendTo(AcDbObjectId recordId, AcDbEntity* entity) {
  AcDbBlockTableRecord* record = nullptr;
  AcDbObjectId id;
  // A function that returns a value cannot use ASSERT, so a failed open is recorded here and
  // answered with a null id below.
  EXPECT_EQ(acdbOpenObject(record, recordId, AcDb::kForWrite), Acad::eOk);
  if (record == nullptr) return id;
  record->appendAcDbEntity(id, entity);
  entity->close();
  record->close();
  return id;
}

// Adds a joint at the end of the product's list, so the order of the calls gives the joint numbers
// that ConnectWith takes. The position is relative to the product's own origin.
void AddJoint(MvProduct& product, const AcGePoint3d& at, const AcGeVector3d& direction) {
  auto* joint = new MvCircJoint;
  joint->situation = MvSituation(at, direction, direction.perpVector());
  product.joints.Insert(joint, product.joints.size());
}

// A box product with two joints, at its ends along x.
OutlineTestBox* NewJoinedBox() {
  auto* box = new OutlineTestBox;
  // Joint 0 is the end at -x here, whereas NewValve has its joint 0 at +x; connections made by
  // number depend on it.
  AddJoint(*box, AcGePoint3d(-150, 0, 0), -AcGeVector3d::kXAxis);
  AddJoint(*box, AcGePoint3d(150, 0, 0), AcGeVector3d::kXAxis);
  return box;
}

// A generic product at (3000, 2000) drawn in plan by the "VALVE" symbol, with joints
// 150 out along x.
OutlineTestGenericBox* NewValve() {
  auto* generic = new OutlineTestGenericBox;
  // Away from the origin, so that a symbol left where the plan is made would be seen. Joint 0 then
  // lies at (3150, 2000, 0) in the drawing.
  generic->situation.origin = AcGePoint3d(3000, 2000, 0);
  generic->horizontalFlatRep = std::make_unique<MvFlatRepDefinition>();
  generic->horizontalFlatRep->symbolName = "VALVE";
  AddJoint(*generic, AcGePoint3d(150, 0, 0), AcGeVector3d::kXAxis);
  AddJoint(*generic, AcGePoint3d(-150, 0, 0), -AcGeVector3d::kXAxis);
  return generic;
}

// A drawing (the working one) with the program linetypes, LTSCALE 50, a target block
// record "PLAN" and a creator that draws into it.
class OutlineBlock : public ::testing::Test {
 protected:
  // googletest calls this once for each suite, and the fixtures derived from this one inherit it,
  // so a full run registers the classes several times in one process.
  static void SetUpTestSuite() { outline_test::RegisterEntityClasses(); }
  OutlineBlock() {
    db.loadLineTypeFile(L"AERODUX_*", outline_test::kLinetypeFile.c_str());
    // Set for the whole test, because the model space check compares with the working drawing and
    // the copies are cloned out of it.
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    // The symbol scales expected below rest on this value: it gives the 25 that they are computed
    // from.
    db.setLtscale(50);
    targetId = AddBlockRecord(db, kTarget);
    creator = std::make_unique<MvAcPlaneProjectionCreator>(&db, "PLAN", &MvAcMain::workspace, true);
    // With productsOnly on, the drawing's other objects are not copied, which would hide what the
    // copy tests look for; the "products only" case turns it on again.
    settings.productsOnly = false;
  }
  // Puts back what outlives the test. The working drawing is cleared before the member db is
  // destroyed, and the layer template may be a local of a test body that has already ended, so its
  // pointer must not reach the next test.
  ~OutlineBlock() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    MvAcMain::ProjSettings().useProductLayers = false;
    MvAcMain::workspace.SetLayerTemplate(nullptr);
  }

  // Draws the fixture's table with the fixture's settings, so a test fills both beforehand. A
  // second call adds to the target block and does not empty it first, which some tests use and
  // others have to allow for.
  void Run(AcDbObjectId sectionLine = AcDbObjectId::kNull) {
    creator->CreateOutlineBlock(&table, &settings, nullptr, sectionLine);
  }

  // The ids of the target's entities, in drawing order.
  std::vector<AcDbObjectId> TargetEntities() {
    std::vector<AcDbObjectId> ids;
    outline_test::ForEachEntity(db, [&](AcDbEntity* entity) { ids.push_back(entity->objectId()); }, kTarget);
    return ids;
  }

  // The product of the drawing's entity, copied into the table with its handle.
  MvProduct* CopyIntoTable(AcDbObjectId entityId) {
    // The entity comes back open and has to be closed again; the product is cloned before that,
    // while the entity can still be read.
    MvAcEntity* entity = OpenMvAcEntity(entityId, AcDb::kForRead);
    EXPECT_NE(entity, nullptr);
    if (entity == nullptr) return nullptr;
    auto* copy = dynamic_cast<MvProduct*>(entity->GetProduct()->Clone());
    entity->close();
    table.AddProduct(copy);
    return copy;
  }

  // Declared before the creator, which holds its address: members are destroyed in reverse order,
  // so the drawing goes last.
  AcDbDatabase db;
  AcDbObjectId targetId;
  std::unique_ptr<MvAcPlaneProjectionCreator> creator;
  MvProductTable table;
  MvPlaneProjectionSettings settings;
};

// --- generic symbols ---

struct SymbolCase {
  const char* what;
  // With 0 the product gets no joints at all, unless verticalOneJoint is set.
  double jointReach;      // of both joints from the origin
  double run;             // of the straight at joint 0; 0 for a box there, -1 for none
  bool verticalOneJoint;  // one joint pointing up in place of two along x
  // The scales start at 8 and are multiplied by a factor s, so s 25 gives 200, s 15 gives 120 and
  // s 37.5 gives 300.
  double scales;          // the symbol scales expected (both)
};

class GenericSymbolSizes : public OutlineBlock, public ::testing::WithParamInterface<SymbolCase> {};

// Checks the factor s by which a symbol is scaled. From 25 and the half size 100, a run of 60
// gives 25 * 60 / 100 = 15. A reach of 150 gives 25 * 150 / 100 = 37.5, even beside a run of 60. A
// long run does not enlarge: 250 still leaves 25.
TEST_P(GenericSymbolSizes, FollowTheRunBesideItAndItsReach) {
  const SymbolCase& c = GetParam();
  auto* generic = new OutlineTestGenericBox;
  generic->symbolScaleX = generic->symbolScaleY = 8;
  generic->horizontalFlatRep = std::make_unique<MvFlatRepDefinition>();
  generic->horizontalFlatRep->joints.resize(1);
  // One unit out, so that after the run its x is the final scale itself: 8 * 25 = 200, where the
  // factor alone would give 25.
  generic->horizontalFlatRep->joints[0].position = AcGePoint3d(1, 0, 0);
  if (c.verticalOneJoint) {
    // The only joint points up, so the run connected to it does not lie beside the symbol in plan
    // and must not shrink it: 200 is expected in spite of the run of 60.
    AddJoint(*generic, AcGePoint3d(0, 0, c.jointReach), AcGeVector3d::kZAxis);
  } else if (c.jointReach > 0) {
    // The joint at +x comes first and so is joint 0, the one connected below.
    AddJoint(*generic, AcGePoint3d(c.jointReach, 0, 0), AcGeVector3d::kXAxis);
    AddJoint(*generic, AcGePoint3d(-c.jointReach, 0, 0), -AcGeVector3d::kXAxis);
  }
  table.AddProduct(generic);
  // A run of -1 skips the connection entirely, which is a different case from a run of 0, where a
  // box is connected and the run beside the symbol has no length.
  if (c.run >= 0) {
    // The cast gives both branches of the conditional a common type, since a straight and a box
    // are unrelated pointer types to the compiler.
    MvProduct* next = c.run > 0 ? static_cast<MvProduct*>(new VCircStraight(200, c.run)) : NewJoinedBox();
    // Far from the generic product on purpose or not, the joints do not meet: the run is found
    // through the connection and its length, not through positions.
    next->situation.origin = AcGePoint3d(5000, 0, 0);
    table.AddProduct(next);
    ASSERT_TRUE(generic->ConnectWith(next, 0, 0));
  }
  Run();
  EXPECT_DOUBLE_EQ(generic->symbolScaleX, c.scales) << c.what;
  EXPECT_DOUBLE_EQ(generic->symbolScaleY, c.scales) << c.what;
  EXPECT_DOUBLE_EQ(generic->horizontalFlatRep->joints[0].position.x, c.scales) << c.what;
  EXPECT_FALSE(generic->keepUnadjusted) << "no symbol drawing, so not shrunk";
}

// LTSCALE 50 in mm: σ 25; scales 8 and joints 40 out give the half size h = 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, GenericSymbolSizes,
    ::testing::Values(SymbolCase{"a run of 60 makes it smaller: s 15", 40, 60, false, 120},
                      SymbolCase{"a run of 100 leaves s at 25", 40, 100, false, 200},
                      SymbolCase{"a run of 250 leaves s at 25", 40, 250, false, 200},
                      SymbolCase{"no connection leaves s at 25", 40, -1, false, 200},
                      SymbolCase{"joints 150 out: s 37.5 whatever the run", 150, 60, false, 300},
                      SymbolCase{"a box beside it counts with the reach 40: s 10", 40, 0, false, 80},
                      SymbolCase{"vertical on one joint is not made smaller", 40, 60, true, 200},
                      SymbolCase{"no joints: not enlarged to the unlimited reach", 0, -1, false, 200}));

// Scales that are not positive stay exactly as they were. The two axes hold different values, so
// that a value copied from one to the other would show.
TEST_F(OutlineBlock, AGenericProductWithoutASymbolScaleIsNotScaled) {
  auto* generic = new OutlineTestGenericBox;
  generic->symbolScaleX = 0;
  generic->symbolScaleY = -2;
  AddJoint(*generic, AcGePoint3d(40, 0, 0), AcGeVector3d::kXAxis);
  table.AddProduct(generic);
  Run();
  EXPECT_EQ(generic->symbolScaleX, 0);
  EXPECT_EQ(generic->symbolScaleY, -2);
}

TEST_F(OutlineBlock, AGenericProductWithASymbolIsShrunkKeptUnadjustedAndReplacedByItsSymbol) {
  // Points the installation folder at the test data, where the symbol's drawing is found; it must
  // stay in scope until Run is over. Without a symbol drawing the product is not shrunk, as the
  // size cases check.
  const aerodux::test::ScopedEnv install("CADHOST_INSTALL", std::string(AERODUX_DATA_DIR));
  OutlineTestGenericBox* generic = NewValve();
  table.AddProduct(generic);
  Run();
  EXPECT_TRUE(generic->ShrunkFor2dReplacement());
  EXPECT_TRUE(generic->keepUnadjusted);
  // The positions are collected as values, so nothing of an entity is used after the callback.
  std::vector<AcGePoint3d> symbols;
  outline_test::ForEachEntity(
      db,
      [&](AcDbEntity* entity) {
        if (auto* reference = AcDbBlockReference::cast(entity)) symbols.push_back(reference->position());
      },
      kTarget);
  ASSERT_EQ(symbols.size(), 1u);
  // The plan is made around the origin and moved back, so this holds only if the symbol's
  // reference is moved along with the outlines.
  EXPECT_TRUE(symbols[0].isEqualTo(AcGePoint3d(3000, 2000, 0)));
}

// The shrunk product is a guide: the reducer at its end is pulled onto its joint, and
// the straight behind the reducer is stretched to the reducer, its far end staying.
TEST_F(OutlineBlock, WhatMeetsAShrunkProductFollowsIt) {
  const aerodux::test::ScopedEnv install("CADHOST_INSTALL", std::string(AERODUX_DATA_DIR));
  OutlineTestGenericBox* generic = NewValve();
  // The symbol's joints lie within the product's.
  generic->horizontalFlatRep->joints.resize(2);
  // Listed in the same order as the product's joints, +x first, so that symbol joint 0 belongs to
  // product joint 0, now 40 out where the product has 150.
  generic->horizontalFlatRep->joints[0].position = AcGePoint3d(40, 0, 0);
  generic->horizontalFlatRep->joints[0].direction = AcGeVector3d::kXAxis;
  generic->horizontalFlatRep->joints[1].position = AcGePoint3d(-40, 0, 0);
  generic->horizontalFlatRep->joints[1].direction = -AcGeVector3d::kXAxis;
  table.AddProduct(generic);
  auto* reducer = new VCircReducer;
  auto* straight = new VCircStraight(160, 1000);
  table.AddProduct(reducer);
  table.AddProduct(straight);
  // The chain is valve, reducer, straight, joined by reducer joint 1 and straight joint 0. Joint 1
  // of the straight stays free and is the far end.
  ASSERT_TRUE(aerodux::test::Connect(generic, 0, reducer, 0));
  ASSERT_TRUE(aerodux::test::Connect(reducer, 1, straight, 0));
  // Read after the connections are made and before Run, and kept as a copy, because Run changes
  // the straight.
  const AcGePoint3d far = straight->GetGlobalJointPosition(1);
  Run();
  ASSERT_TRUE(generic->ShrunkFor2dReplacement());
  // Guards the checks below: had joint 0 stayed at 3000 + 150 = 3150, the parts would still meet
  // without anything having followed.
  ASSERT_FALSE(generic->GetGlobalJointPosition(0).isEqualTo(AcGePoint3d(3150, 2000, 0))) << "shrunk";
  EXPECT_TRUE(aerodux::test::Meets(generic, 0, reducer, 0));
  EXPECT_TRUE(aerodux::test::Meets(reducer, 1, straight, 0));
  // The near end has moved to the reducer while this one stayed, so the length has changed and the
  // straight was not just shifted.
  EXPECT_TRUE(straight->GetGlobalJointPosition(1).isEqualTo(far));
}

// --- run lengths ---

TEST_F(OutlineBlock, RunsGoThroughReducersAndStopAtOtherProductsAndRings) {
  auto* start = NewJoinedBox();
  auto* first = new VCircStraight(200, 500);
  auto* reducer = new VCircReducer;
  auto* second = new VCircStraight(160, 300);
  auto* box = NewJoinedBox();
  // The list type is spelled out because a braced list of different product pointers has no common
  // type to deduce.
  for (MvProduct* p : std::initializer_list<MvProduct*>{start, first, reducer, second, box}) table.AddProduct(p);
  // The straights are entered at joint 0 and left at joint 1, so walking from start goes through
  // first, reducer and second to the closing box.
  ASSERT_TRUE(start->ConnectWith(first, 0, 0));
  ASSERT_TRUE(first->ConnectWith(reducer, 1, 0));
  ASSERT_TRUE(reducer->ConnectWith(second, 1, 0));
  ASSERT_TRUE(second->ConnectWith(box, 1, 0));
  // The walk begins at the first argument and goes away from the neighbour whose id is the second.
  // Here it adds 500 for first, nothing for the reducer and 300 for second, and ends at the box.
  EXPECT_DOUBLE_EQ(MvAcPlaneProjectionCreator::StraightRunLength(first, start->GetId(), &table), 800);
  // Walked the other way the run starts at the reducer, which adds nothing.
  EXPECT_DOUBLE_EQ(MvAcPlaneProjectionCreator::StraightRunLength(reducer, second->GetId(), &table), 500);
  // A product that is neither a straight nor a reducer ends the walk at once, so a run starting at
  // it is 0.
  EXPECT_DOUBLE_EQ(MvAcPlaneProjectionCreator::StraightRunLength(box, second->GetId(), &table), 0);
  // No neighbour at all counts as a run of 0 as well, so callers may pass null.
  EXPECT_DOUBLE_EQ(MvAcPlaneProjectionCreator::StraightRunLength(nullptr, start->GetId(), &table), 0);

  // Three straights in a ring: the walk ends where it began.
  MvProductTable ring;
  // The lengths 100, 200 and 400 give a different sum for each choice of straights, so the total
  // tells which were counted.
  auto* a = new VCircStraight(200, 100);
  auto* b = new VCircStraight(200, 200);
  auto* c = new VCircStraight(200, 400);
  for (MvProduct* p : std::initializer_list<MvProduct*>{a, b, c}) ring.AddProduct(p);
  ASSERT_TRUE(a->ConnectWith(b, 1, 0));
  ASSERT_TRUE(b->ConnectWith(c, 1, 0));
  ASSERT_TRUE(c->ConnectWith(a, 1, 0));
  // Coming from c the walk takes a, b and then c itself, 100 + 200 + 400 = 700, and stops as c
  // leads back to a. A second lap would give more, and leaving c out would give 300.
  EXPECT_DOUBLE_EQ(MvAcPlaneProjectionCreator::StraightRunLength(a, c->GetId(), &ring), 700);
}

// --- placement ---

TEST_F(OutlineBlock, AnEmptyTableMovesNothing) {
  const AcDbObjectId before = AppendTo(targetId, new AcDbLine(AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0)));
  AModeler::Body cut = AModeler::Body::box(AModeler::Point3d(0, 0, 0), AModeler::Vector3d(10, 10, 10));
  // Even with a cut body set, a table without products must neither draw nor move anything.
  creator->cutBody = &cut;
  Run();
  AcDbLine* line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, before, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(line->startPoint(), AcGePoint3d(1, 2, 0));
  line->close();
  // Still the single line from before the run, so nothing was added either.
  EXPECT_EQ(TargetEntities().size(), 1u);
}

TEST_F(OutlineBlock, ThePlanLiesAtTheProductsAndWhatTheTargetHeldStays) {
  // Lies near the origin, where the plan is made, so moving the whole block back instead of just
  // the new entities would carry it thousands of units away.
  const AcDbObjectId held = AppendTo(targetId, new AcDbLine(AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0)));
  auto* straight = new VCircStraight(200, 1000);
  straight->SetDiscipline("Ventilation");
  // The height of 300 must not disturb the flat plan, and the product must have it back after the
  // run.
  straight->situation.origin = AcGePoint3d(10000, 5000, 300);
  auto* pump = new VAirHandler;
  pump->situation.origin = AcGePoint3d(20000, 5000, 0);
  // Blocks are found by the property values: "PUMP" matches the block record added below, whatever
  // key it stands under.
  pump->properties = std::make_unique<std::map<std::string, std::string>>();
  (*pump->properties)["Default"] = "PUMP";
  // One value names no block and two name the same one, so this product should end up with a
  // single reference.
  auto* missing = new OutlineTestBox;
  missing->situation.origin = AcGePoint3d(20000, 9000, 0);
  missing->properties = std::make_unique<std::map<std::string, std::string>>();
  (*missing->properties)["Default"] = "NO SUCH BLOCK";
  (*missing->properties)["Other"] = "PUMP";
  (*missing->properties)["Same"] = "PUMP";
  for (MvProduct* p : std::initializer_list<MvProduct*>{straight, pump, missing}) table.AddProduct(p);
  const AcDbObjectId pumpBlock = AddBlockRecord(db, L"PUMP");
  // The workspace keeps only the pointer to this local; the fixture's destructor clears it.
  MvLayerTemplate layers;
  MvAcMain::workspace.SetLayerTemplate(&layers);
  MvAcMain::ProjSettings().useProductLayers = true;

  Run();

  int references = 0;
  size_t points = 0;
  outline_test::ForEachEntity(
      db,
      [&](AcDbEntity* entity) {
        // Checked first, because the held line would otherwise fall into the line branch below and
        // fail the test against the products' positions.
        if (entity->objectId() == held) {
          EXPECT_EQ(AcDbLine::cast(entity)->startPoint(), AcGePoint3d(1, 2, 0));
          return;
        }
        if (auto* reference = AcDbBlockReference::cast(entity)) {
          ++references;
          EXPECT_EQ(reference->blockTableRecord(), pumpBlock);
          // The air handler's on the layer of its solid kind; the box is no such product.
          if (reference->blockTransform().isEqualTo(pump->GetMatrix())) {
            EXPECT_EQ(reference->layer(), std::wstring(L"VAirHandler"));
            // Colour 256 is ByLayer, so the reference takes its colour from the layer checked
            // above.
            EXPECT_EQ(reference->colorIndex(), 256);
          } else {
            EXPECT_TRUE(reference->blockTransform().isEqualTo(missing->GetMatrix()));
            EXPECT_EQ(reference->layer(), std::wstring(L"0"));
          }
          return;
        }
        // The outlines and centre lines, flattened, at the drawing positions of the
        // straight (1000 long, 200 wide) and of the box (300 by 200).
        const auto atAProduct = [](double x, double y) {
          // 500 and 100 are half the length and half the width around the centre; the extra 0.001
          // allows for rounding.
          const bool onStraight = std::abs(x - 10000) <= 500.001 && std::abs(y - 5000) <= 100.001;
          const bool onBox = std::abs(x - 20000) <= 150.001 && std::abs(y - 9000) <= 100.001;
          return onStraight || onBox;
        };
        if (auto* polyline = AcDbPolyline::cast(entity)) {
          for (unsigned i = 0; i < polyline->numVerts(); ++i, ++points) {
            AcGePoint2d v;
            polyline->getPointAt(i, v);
            EXPECT_TRUE(atAProduct(v.x, v.y)) << v.x << ", " << v.y;
          }
        } else if (auto* line = AcDbLine::cast(entity)) {
          points += 2;
          for (const AcGePoint3d& p : {line->startPoint(), line->endPoint()}) {
            EXPECT_TRUE(atAProduct(p.x, p.y)) << p.x << ", " << p.y;
          }
        }
      },
      kTarget);
  EXPECT_EQ(references, 2) << "the missing block gives none, a block named twice one";
  // Makes sure that outlines were drawn at all; with no points the position checks above would
  // pass without having tested anything.
  EXPECT_GT(points, 2u);
  // The products are back at their places.
  EXPECT_EQ(straight->situation.origin, AcGePoint3d(10000, 5000, 300));
  EXPECT_EQ(pump->situation.origin, AcGePoint3d(20000, 5000, 0));
}

// Two body-drawn ducts Ø200 crossing 800 apart in height: with covered parts drawn
// hidden the lower one stays whole; without, its centre line (only) is cut in pass 0,
// (50 + 100) to each side of the crossing.
TEST_F(OutlineBlock, BodyDrawnCrossingsCutOnlyTheCentreLineAndOnlyWithoutHiddenLines) {
  for (const bool covered : {true, false}) {
    // A new table for each pass, since the run without hidden lines leaves an additional product
    // in it.
    MvProductTable crossing;
    auto* lower = new VCircStraight(200, 3000);
    auto* upper = new VCircStraight(200, 3000);
    // Turned by 90 degrees, so it runs along y from -1500 to 1500 and crosses the lower duct right
    // above the origin.
    upper->situation = MvSituation(AcGePoint3d(0, 0, 800), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis);
    for (VCircStraight* straight : {lower, upper}) {
      straight->SetDiscipline("Ventilation");
      crossing.AddProduct(straight);
    }
    settings.drawCoveredHidden = covered;
    // Each pass draws into its own drawing, so that the pieces counted below come from one run
    // only. It is set up like the fixture's: linetypes, working drawing, LTSCALE and target block,
    // all before the creator runs.
    AcDbDatabase plan;
    plan.loadLineTypeFile(L"AERODUX_*", outline_test::kLinetypeFile.c_str());
    acdbHostApplicationServices()->setWorkingDatabase(&plan);
    plan.setLtscale(50);
    AddBlockRecord(plan, kTarget);
    MvAcPlaneProjectionCreator planCreator(&plan, "PLAN", &MvAcMain::workspace, true);
    planCreator.CreateOutlineBlock(&crossing, &settings, nullptr, AcDbObjectId::kNull);
    int products = 0;
    for (MvProductTableIterator it(&crossing); !it.Done(); it.Next()) ++products;
    // The cut divides the lower duct and leaves one more product in the table, 3 in place of 2.
    EXPECT_EQ(products, covered ? 2 : 3) << covered;
    // The pieces of the lower centre line, by their x extents.
    std::vector<std::pair<double, double>> pieces;
    outline_test::ForEachEntity(
        plan,
        [&](AcDbEntity* entity) {
          if (entity->linetype() != std::wstring(L"AERODUX_CENTERLINE")) return;
          std::vector<AcGePoint3d> points;
          // A centre line is accepted as a line or as a polyline, so the test does not depend on
          // which of them the plan uses.
          if (auto* line = AcDbLine::cast(entity)) points = {line->startPoint(), line->endPoint()};
          if (auto* polyline = AcDbPolyline::cast(entity)) {
            for (unsigned i = 0; i < polyline->numVerts(); ++i) {
              AcGePoint2d v;
              polyline->getPointAt(i, v);
              points.emplace_back(v.x, v.y, 0);
            }
          }
          // Keeps what lies on the x axis, which is the lower duct; the centre line of the upper
          // one runs along y and has its ends off the axis.
          if (points.empty() || std::abs(points.front().y) > 1e-6 || std::abs(points.back().y) > 1e-6) return;
          // Ordered by x, so the direction a piece was drawn in does not matter; the sort below
          // does the same for the order of the pieces.
          pieces.emplace_back(std::min(points.front().x, points.back().x), std::max(points.front().x, points.back().x));
        },
        kTarget);
    std::sort(pieces.begin(), pieces.end());
    if (covered) {
      ASSERT_EQ(pieces.size(), 1u);
      EXPECT_NEAR(pieces[0].first, -1500, 1e-6);
      EXPECT_NEAR(pieces[0].second, 1500, 1e-6);
    } else {
      ASSERT_EQ(pieces.size(), 2u);
      EXPECT_NEAR(pieces[0].first, -1500, 1e-6);
      // The upper duct reaches 100 to each side of the crossing and the gap 50 further, so the
      // centre line is open from -150 to 150.
      EXPECT_NEAR(pieces[0].second, -150, 1e-6);
      EXPECT_NEAR(pieces[1].first, 150, 1e-6);
      EXPECT_NEAR(pieces[1].second, 1500, 1e-6);
    }
  }
  // The drawings of the loop are gone, so the fixture's own becomes the working one again.
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

TEST_F(OutlineBlock, ASectionLineIsToldToThePlanSymbols) {
  table.AddProduct(new VRectRoofTransition(300, 400, 1000, 300, 0));
  auto* fence = new AcDbPolyline;
  // The section runs along the x axis and passes over the transition, which stands at the origin.
  fence->addVertexAt(0, AcGePoint2d(-5000, 0));
  fence->addVertexAt(1, AcGePoint2d(5000, 0));
  const AcDbObjectId section = Append(db, fence);
  // Both runs draw into the same block, first without and then with the section line. The hatches
  // are read in drawing order, so narrowest[0] belongs to the first run and narrowest[1] to the
  // second.
  Run();
  Run(section);
  // The roof transition's hatch of the outline block with a section line is two strips
  // as wide as the margin (50) beside the section; without, the frame around it. Of each
  // hatch the narrowest side of a loop's box:
  std::vector<double> narrowest;
  outline_test::ForEachEntity(
      db,
      [&](AcDbEntity* entity) {
        auto* hatch = AcDbHatch::cast(entity);
        if (hatch == nullptr) return;
        double least = 1e9;
        for (int i = 0; i < hatch->numLoops(); ++i) {
          Adesk::Int32 type = 0;
          AcGePoint2dArray vertices;
          AcGeDoubleArray bulges;
          hatch->getLoopAt(i, type, vertices, bulges);
          // The limits start reversed, so the first vertex sets all four of them.
          double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
          for (const AcGePoint2d& v : vertices) {
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
          }
          // The smallest side over all loops of the hatch: a strip gives its width, while the
          // frame gives something much larger.
          least = std::min({least, x1 - x0, y1 - y0});
        }
        narrowest.push_back(least);
      },
      kTarget);
  // One hatch from each run; without this check the indexing below could go past the end.
  ASSERT_EQ(narrowest.size(), 2u);
  EXPECT_GT(narrowest[0], 100);
  EXPECT_NEAR(narrowest[1], 50, 1e-9);
}

// --- copies ---

// A drawing of one straight duct, an activated block reference, and other objects: a
// visible and an invisible line, a block reference in model space, a line in paper space
// and one inside another block.
class OutlineBlockCopies : public OutlineBlock {
 protected:
  OutlineBlockCopies() {
    auto* straight = new VCircStraight(200, 1000);
    straight->SetDiscipline("Ventilation");
    straight->situation.origin = AcGePoint3d(1000, 0, 0);
    straightEntity = AppendProduct(db, straight);

    symbol = AddBlockRecord(db, L"SYMBOL");
    // Starts at x = 0 like the lines in model space and paper space, so TargetCopies would count
    // it if the contents of another block were copied.
    AppendTo(symbol, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
    // Placed far from the machine product below, so that a copy left at this position differs
    // clearly from one moved to its product.
    activated = Append(db, new AcDbBlockReference(AcGePoint3d(7, 8, 9), symbol));
    auto* machine = new OutlineTestBox;
    machine->situation = MvSituation(AcGePoint3d(5000, 3000, 0), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis);
    auto* activator = new MvAcBlockActivator;
    // The link goes both ways: the activator stores the id of the block reference, and the
    // reference gets the activator as a persistent reactor. The activator must be in the drawing
    // first, because the reactor is registered by its id.
    activator->activatedBlock = activated;
    activatorEntity = AppendProduct(db, machine, activator);
    {
      AcDbObject* reference = nullptr;
      EXPECT_EQ(acdbOpenObject(reference, activated, AcDb::kForWrite, false), Acad::eOk);
      reference->addPersistentReactor(activatorEntity);
      reference->close();
    }

    visible = Append(db, new AcDbLine(AcGePoint3d(0, 500, 0), AcGePoint3d(800, 500, 0)));
    auto* hidden = new AcDbLine(AcGePoint3d(0, 600, 0), AcGePoint3d(800, 600, 0));
    // Differs from the visible line by its visibility and by y = 600, so a wrongly made copy can
    // be recognised by its start.
    hidden->setVisibility(AcDb::kInvisible);
    Append(db, hidden);
    plainReference = Append(db, new AcDbBlockReference(AcGePoint3d(0, -500, 0), symbol));
    AppendTo(aerodux::test::BlockRecordId(db, ACDB_PAPER_SPACE),
             new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0)));
    // The table gets copies of the products, so what the outline changes in them does not touch
    // the entities in the drawing.
    straightProduct = CopyIntoTable(straightEntity);
    machineProduct = CopyIntoTable(activatorEntity);
  }

  // The copies of the target: lines (by their start) and block references.
  struct Copies {
    std::vector<AcGePoint3d> lineStarts;
    std::vector<AcDbObjectId> references;
  };
  Copies TargetCopies() {
    Copies copies;
    outline_test::ForEachEntity(
        db,
        [&](AcDbEntity* entity) {
          // The other lines of this drawing start at x = 0, whereas the straight covers x from 500
          // to 1500 and the machine lies near 5000. The start therefore separates copied lines
          // from drawn outlines.
          if (auto* line = AcDbLine::cast(entity); line != nullptr && line->startPoint().x == 0) {
            copies.lineStarts.push_back(line->startPoint());
          }
          if (AcDbBlockReference::cast(entity) != nullptr) copies.references.push_back(entity->objectId());
        },
        kTarget);
    return copies;
  }

  AcDbObjectId straightEntity, activatorEntity, activated, symbol, visible, plainReference;
  MvProduct* straightProduct = nullptr;
  MvProduct* machineProduct = nullptr;
};

TEST_F(OutlineBlockCopies, OnlyModelSpaceOfTheWorkingDrawingIsModelSpace) {
  const AcDbObjectId model = aerodux::test::BlockRecordId(db, ACDB_MODEL_SPACE);
  EXPECT_TRUE(MvAcPlaneProjectionCreator::IsModelSpaceBlock(model));
  EXPECT_FALSE(MvAcPlaneProjectionCreator::IsModelSpaceBlock(aerodux::test::BlockRecordId(db, ACDB_PAPER_SPACE)));
  EXPECT_FALSE(MvAcPlaneProjectionCreator::IsModelSpaceBlock(symbol));
  // Another drawing is current now, so the same id no longer counts as model space; with no
  // working drawing at all the answer is false too.
  AcDbDatabase other;
  acdbHostApplicationServices()->setWorkingDatabase(&other);
  EXPECT_FALSE(MvAcPlaneProjectionCreator::IsModelSpaceBlock(model));
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_FALSE(MvAcPlaneProjectionCreator::IsModelSpaceBlock(model));
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

struct CopyCase {
  const char* what;
  // As the cases show, 1 copies the visible objects, 0 copies no line but still block references
  // if they are asked for, and 2 copies neither.
  int otherObjectsMode;
  bool includeBlockReferences;
  bool sectionLine;
  bool productsOnly;
  size_t lines;       // copies of the visible line
  size_t references;  // block references in the target, the activated one's copy included
};

class OutlineBlockCopyModes : public OutlineBlockCopies, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(OutlineBlockCopyModes, CopyTheVisibleModelSpaceObjectsTheSettingsAskFor) {
  const CopyCase& c = GetParam();
  settings.otherObjectsMode = c.otherObjectsMode;
  settings.productsOnly = c.productsOnly;
  creator->includeBlockReferences = c.includeBlockReferences;
  // The visible line itself serves as the section line; with a section given, the other objects
  // are left out even in mode 1.
  Run(c.sectionLine ? visible : AcDbObjectId::kNull);
  const Copies copies = TargetCopies();
  EXPECT_EQ(copies.lineStarts.size(), c.lines) << c.what;
  for (const AcGePoint3d& start : copies.lineStarts) EXPECT_EQ(start, AcGePoint3d(0, 500, 0)) << c.what;
  EXPECT_EQ(copies.references.size(), c.references) << c.what;
}

// The one reference found in every case is the copy of the activated block, which belongs to a
// product. The second, where expected, is the plain reference, so it needs mode 0 or 1,
// includeBlockReferences, no section line and productsOnly off.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutlineBlockCopyModes,
    ::testing::Values(CopyCase{"mode 1 with block references", 1, true, false, false, 1, 2},
                      CopyCase{"mode 1 without block references", 1, false, false, false, 1, 1},
                      CopyCase{"mode 0 with block references", 0, true, false, false, 0, 2},
                      CopyCase{"mode 0 without block references", 0, false, false, false, 0, 1},
                      CopyCase{"mode 2", 2, true, false, false, 0, 1},
                      CopyCase{"a section line", 1, true, true, false, 0, 1},
                      CopyCase{"products only", 1, true, false, true, 0, 1}));

TEST_F(OutlineBlockCopies, TheTextsOfTheProductsAreCopiedWhenAskedFor) {
  // Mode 0 keeps other objects from being copied for their own sake, so a text in the target can
  // only come from includeTexts.
  settings.otherObjectsMode = 0;
  auto* controller = new MvAcTextController;
  controller->textIds = {Append(db, new AcDbText(AcGePoint3d(1000, 300, 0), L"q=20", AcDbObjectId::kNull, 100, 0))};
  // The controller ties the text to the straight by the id of its entity, and the straight's copy
  // in the table carries that entity's handle.
  controller->productIds = {straightEntity};
  AddTextControllerToDictionary(&db, controller);
  controller->close();
  const auto texts = [&] {
    std::vector<std::wstring> found;
    outline_test::ForEachEntity(
        db, [&](AcDbEntity* entity) {
          if (auto* text = AcDbText::cast(entity)) found.push_back(text->textString());
        },
        kTarget);
    return found;
  };
  // The run without texts has to come first: the target is not emptied between runs, so a text
  // copied earlier would still be found.
  settings.includeTexts = false;
  Run();
  EXPECT_TRUE(texts().empty());
  settings.includeTexts = true;
  Run();
  EXPECT_EQ(texts(), std::vector<std::wstring>{L"q=20"});
}

TEST_F(OutlineBlockCopies, TheActivatedBlocksCopyStandsAsItsProductWithoutTheActivator) {
  // With mode 2 the plain reference is not copied, so the single reference in the target is the
  // activated block's.
  settings.otherObjectsMode = 2;
  Run();
  const Copies copies = TargetCopies();
  ASSERT_EQ(copies.references.size(), 1u);
  AcDbBlockReference* copy = nullptr;
  ASSERT_EQ(acdbOpenObject(copy, copies.references[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(copy->blockTableRecord(), symbol);
  // The copy has left (7, 8, 9) and stands with the position and the rotation of the machine
  // product.
  EXPECT_TRUE(copy->blockTransform().isEqualTo(machineProduct->GetMatrix()));
  // A copy that kept the reactor would still be tied to the activator of the block it was taken
  // from.
  EXPECT_FALSE(copy->hasPersistentReactor(activatorEntity));
  copy->close();
  // The original keeps its activator.
  AcDbObject* original = nullptr;
  ASSERT_EQ(acdbOpenObject(original, activated, AcDb::kForRead, false), Acad::eOk);
  EXPECT_TRUE(original->hasPersistentReactor(activatorEntity));
  original->close();
  // The flag is global and is off during the deep clone, so it has to be on again after the run.
  EXPECT_TRUE(MvAcEntityEditReactor::reviseBlockActivators);
}

TEST_F(OutlineBlockCopies, AFailedDeepCloneIsReportedAndTheActivatorsAreRevisedAgain) {
  // A target in another drawing: the working drawing cannot deep-clone into it.
  AcDbDatabase other;
  AddBlockRecord(other, kTarget);
  MvAcPlaneProjectionCreator elsewhere(&other, "PLAN", &MvAcMain::workspace, true);
  // The failure is printed and not thrown, so the output is captured around the call; the capture
  // ends before the checks.
  testing::internal::CaptureStdout();
  elsewhere.CreateOutlineBlock(&table, &settings, nullptr, AcDbObjectId::kNull);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("Error on deepCloneObjects\n"), std::string::npos) << printed;
  EXPECT_TRUE(MvAcEntityEditReactor::reviseBlockActivators);
}

// Throws out of the deep clone, noting what the flag was meanwhile.
class ThrowingCloneReactor : public AcEditorReactor {
 public:
  void beginDeepCloneXlation(AcDbIdMapping&, Acad::ErrorStatus*) override {
    // Noted before the throw, since the flag is back on by the time the exception reaches the
    // test.
    revisedDuringClone = MvAcEntityEditReactor::reviseBlockActivators;
    throw std::runtime_error("clone refused");
  }
  // Starts as true, so the test fails if the deep clone never calls the reactor.
  bool revisedDuringClone = true;
};

TEST_F(OutlineBlockCopies, TheActivatorsAreRevisedAgainAlsoWhenTheDeepCloneThrows) {
  ThrowingCloneReactor reactor;
  acedEditor->addReactor(&reactor);
  // The exception passes through CreateOutlineBlock to the caller. It is caught here, so the next
  // line still runs and removes the local reactor from the editor before it is destroyed.
  EXPECT_THROW(Run(), std::runtime_error);
  acedEditor->removeReactor(&reactor);
  EXPECT_FALSE(reactor.revisedDuringClone);
  EXPECT_TRUE(MvAcEntityEditReactor::reviseBlockActivators);
}

}  // namespace
