// Layers and floor linetypes of outline entities.
#include <gtest/gtest.h>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDxfTextFiler.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbLinetypeTable.h"
#include "host/MvAcLayers.h"
#include "settings/MvAcMain.h"
#include "settings/MvFloorModel.h"
#include "settings/MvProjectSettings.h"

namespace {

// Each test gets a fresh database holding one line in model space, two linetypes and a floor "Plan
// 1" that reaches from 0 to 3000.
class Layers : public ::testing::Test {
 protected:
  Layers() {
    AcDbBlockTable* blocks = nullptr;
    db.getSymbolTable(blocks, AcDb::kForRead);
    AcDbBlockTableRecord* model = nullptr;
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    // The table is needed only to reach the model space record, which stays open on its own after
    // the table is closed.
    blocks->close();
    line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    // Appending makes the database the owner of the line, so the fixture closes it and must not
    // delete it.
    model->appendAcDbEntity(line);
    model->close();
    AddLinetype(L"AERODUX_ABOVE_CUT");
    AddLinetype(L"AERODUX_CONTINUOUS");
    // Asking for the floor by name enters it in the empty model, unlike FindFloor, which leaves an
    // unknown name out.
    MvFloor* floor = floors.GetFloor("Plan 1");
    floor->level = 0.0;
    floor->height = 3000.0;
  }
  ~Layers() override {
    // The line is still open for write and has to be closed before the database member is
    // destroyed, which happens after this body.
    line->close();
    // The project settings are static and outlive the fixture, so a switch left on would change
    // the layers in later tests.
    MvAcMain::ProjSettings().useProductLayers = false;
  }

  void AddLinetype(const wchar_t* name) {
    AcDbLinetypeTable* table = nullptr;
    db.getSymbolTable(table, AcDb::kForWrite);
    auto* record = new AcDbLinetypeTableRecord;
    record->setName(name);
    table->add(record);
    record->close();
    table->close();
  }

  int LayerCount() {
    AcDbLayerTable* table = nullptr;
    db.getSymbolTable(table, AcDb::kForRead);
    AcDbLayerTableIterator* it = nullptr;
    table->newIterator(it);
    int count = 0;
    for (; !it->done(); it->step()) ++count;
    // The iterator belongs to the caller and is released before its table is closed.
    delete it;
    table->close();
    return count;
  }

  AcDbDatabase db;
  AcDbLine* line = nullptr;  // open for write
  MvFloorModel floors;
};

}  // namespace

// With the floor at 0, its height 3000 and the cut at 1500, the cases sit on each boundary: 0 and
// 3000 still belong to the floor, 1500 already counts as above the cut. The tiny negative
// elevation shows a tolerance at the floor level.
TEST_F(Layers, FloorLinetypeByElevation) {
  const struct {
    double elevation;
    const char* linetype;
  } cases[] = {
      {-1, "AERODUX_BELOW_FLOOR"}, {0, "AERODUX_CONTINUOUS"},  {1499, "AERODUX_CONTINUOUS"},
      {1500, "AERODUX_ABOVE_CUT"}, {3000, "AERODUX_ABOVE_CUT"}, {3001, "AERODUX_ABOVE_FLOOR"},
      {-0.0000005, "AERODUX_CONTINUOUS"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MvAcGetFloorLinetype("Plan 1", c.elevation, &floors, 1500), c.linetype) << c.elevation;
    EXPECT_EQ(MvAcGetFloorLinetype("", c.elevation, &floors, 1500), c.linetype) << "the default floor";
  }
  EXPECT_EQ(MvAcGetFloorLinetype("Plan 1", 0, nullptr, 1500), "");
  EXPECT_EQ(MvAcGetFloorLinetype("Plan 9", 0, &floors, 1500), "");
  EXPECT_EQ(floors.FindFloor("Plan 9"), nullptr) << "an unknown name is not entered";
  // An empty model has no default floor to fall back on. The temporary model lives until the end
  // of the full expression, so its raw pointer is valid during the call.
  EXPECT_EQ(MvAcGetFloorLinetype("", 0, std::make_unique<MvFloorModel>().get(), 1500), "");
}

TEST_F(Layers, FloorStyleSetsLinetypesAndTheLayerOnlyWhenAsked) {
  const AcDbObjectId before = line->linetypeId();
  struct Case {
    double elevation;
    MvFloorModel* model;
    bool changed;
  };
  // The cases run in order on one line, and the two that change nothing must come before the one
  // that does, or the comparison with the first linetype would fail. At elevation 0 the floor
  // linetype is AERODUX_CONTINUOUS, yet the line keeps the linetype it had.
  for (const Case& c : {Case{0, &floors, false}, Case{2000, nullptr, false}, Case{2000, &floors, true}}) {
    MvAcApplyFloorStyle(line, "OUTLINES", "Plan 1", c.elevation, &db, c.model, 1500);
    EXPECT_EQ(line->linetype() == L"AERODUX_ABOVE_CUT", c.changed) << c.elevation;
    EXPECT_EQ(line->linetypeId() == before, !c.changed) << c.elevation;
    EXPECT_EQ(line->layer(), L"0") << "the layer switch is off";
  }
  // Elevation 0 again, so this call adds only the layer to what the loop left behind.
  MvAcMain::ProjSettings().useProductLayers = true;
  MvAcApplyFloorStyle(line, "OUTLINES", "Plan 1", 0, &db, &floors, 1500);
  EXPECT_EQ(line->layer(), L"OUTLINES");
}

TEST_F(Layers, ANewLayerIsMadeOnceAndBlankNamesDoNothing) {
  const int layers = LayerCount();
  for (const char* blank : {"", " "}) MvAcSetEntityLayer(line, blank, &db);
  EXPECT_EQ(LayerCount(), layers);
  MvAcSetEntityLayer(line, "Ducts", &db);
  EXPECT_EQ(line->layer(), L"Ducts");
  // Back to layer 0, so that the next call has to find the existing layer and assign it for the
  // last check to pass.
  line->setLayer(L"0");
  // Layer names match without regard to case: the count grows by one in total and the first
  // spelling, "Ducts", is kept.
  MvAcSetEntityLayer(line, "DUCTS", &db);
  EXPECT_EQ(LayerCount(), layers + 1);
  EXPECT_EQ(line->layer(), L"Ducts");

  AcDbLayerTable* table = nullptr;
  db.getSymbolTable(table, AcDb::kForRead);
  AcDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(table->getAt(L"Ducts", layer, AcDb::kForRead), Acad::eOk);
  AcDbObjectId continuous;
  AcDbLinetypeTable* linetypes = nullptr;
  db.getSymbolTable(linetypes, AcDb::kForRead);
  linetypes->getAt(L"Continuous", continuous);
  linetypes->close();
  EXPECT_EQ(layer->colorIndex(), 1);
  EXPECT_EQ(layer->linetypeObjectId(), continuous);
  EXPECT_FALSE(layer->isOff());
  EXPECT_FALSE(layer->isFrozen());
  // VPDFLT tells whether the layer is frozen by default in new viewports.
  EXPECT_FALSE(layer->VPDFLT());
  EXPECT_FALSE(layer->isLocked());
  // The record and its table are closed before the colour is set, since an object open for read
  // elsewhere cannot be opened for write.
  layer->close();
  table->close();

  MvAcSetLayerColor(&db, "Ducts", 5);
  // Colour 0 must be ignored, so the 5 set just before is what the record still holds.
  MvAcSetLayerColor(&db, "Ducts", 0);
  db.getSymbolTable(table, AcDb::kForRead);
  ASSERT_EQ(table->getAt(L"Ducts", layer, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(layer->colorIndex(), 5);
  layer->close();
  table->close();
  EXPECT_TRUE(db.undoRecording()) << "undo recording is as it was";
  // Unlike the layer names above, the group name is compared with regard to case.
  EXPECT_TRUE(MvAcIsVentilationGroup("Ventilation"));
  EXPECT_FALSE(MvAcIsVentilationGroup("ventilation"));
}
