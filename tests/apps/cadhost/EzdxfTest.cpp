// DXF written by the host is read and audited by an independent DXF library (ezdxf),
// and the custom entity's data comes back through DXFIN.
#include <gtest/gtest.h>

#include <string>

#include "TestMarker.h"
#include "arx/AcDbBlockReference.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbCircle.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbPolyline.h"
#include "support/BlockRecords.h"
#include "arx/AcDbText.h"
#include "support/TestSupport.h"

namespace {

// The system interpreter: the one that has the Debian ezdxf package.
constexpr const char* kPython = "/usr/bin/python3";

class EzdxfAudit : public ::testing::Test {
 protected:
  void SetUp() override { TestMarker::registerClass(); }
  void TearDown() override { TestMarker::unregisterClass(); }

  static void AddLayer(AcDbDatabase& db, const wchar_t* name, Adesk::UInt16 color) {
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db.getSymbolTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(name);
    layer->setColorIndex(color);
    ASSERT_EQ(layers->add(layer), Acad::eOk);
    layer->close();
    layers->close();
  }

  static AcDbObjectId AddBlock(AcDbDatabase& db, const wchar_t* name) {
    return aerodux::test::AddBlockRecord(db, name);
  }

  static AcDbObjectId Append(AcDbDatabase& db, AcDbEntity* entity, const wchar_t* layer,
                             const wchar_t* space = ACDB_MODEL_SPACE) {
    AcDbBlockTable* blocks = nullptr;
    EXPECT_EQ(db.getSymbolTable(blocks, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecord* model = nullptr;
    EXPECT_EQ(blocks->getAt(space, model, AcDb::kForWrite), Acad::eOk);
    blocks->close();
    entity->setDatabaseDefaults(&db);
    AcDbObjectId id;
    EXPECT_EQ(model->appendAcDbEntity(id, entity), Acad::eOk);
    EXPECT_EQ(entity->setLayer(layer), Acad::eOk);
    entity->close();
    model->close();
    return id;
  }
};

}  // namespace

TEST_F(EzdxfAudit, AcceptsLinesCirclesLayersAndTheCustomEntity) {
  aerodux::test::TempDir dir;
  AcDbDatabase db;
  AddLayer(db, L"Ducts", 3);
  AddLayer(db, L"Pipes", 5);
  for (int i = 0; i < 3; ++i) {
    Append(db, new AcDbLine({0, double(i), 0}, {10, double(i), 0}), L"Ducts");
  }
  auto* circle = new AcDbCircle;
  circle->setCenter({5, 5, 0});
  circle->setRadius(2.5);
  Append(db, circle, L"Pipes");
  auto* marker = new TestMarker;
  marker->setLabel(L"Zuluft \u00fc 100%");
  marker->setLocation({1.25, -2, 0.5});
  marker->setCount(-12);
  const AcDbObjectId markerId = Append(db, marker, L"Ducts");
  auto* outline = new AcDbPolyline;
  outline->addVertexAt(0, {0, 0}, 1.0, 0.5, 0.5);
  outline->addVertexAt(1, {0, 1}, 1.0, 0.5, 0.5);
  outline->setClosed(true);
  Append(db, outline, L"Pipes");
  Append(db, new AcDbText({1, 1, 0}, L"DN 100", AcDbObjectId::kNull, 2.5), L"Pipes");
  const AcDbObjectId symbol = AddBlock(db, L"Symbol");
  Append(db, new AcDbLine({0, 0, 0}, {1, 1, 0}), L"0", L"Symbol");
  Append(db, new AcDbBlockReference({3, 3, 0}, symbol), L"Pipes");

  const auto file = (dir / "drawing.dxf");
  ASSERT_EQ(db.dxfOut(file.wstring().c_str()), Acad::eOk);

  const auto audit = aerodux::test::RunProcess(
      kPython, {std::string(AERODUX_SOURCE_DIR) + "/tests/apps/cadhost/AuditDxf.py", file.string()});
  EXPECT_EQ(audit.exitCode, 0) << audit.output;
  EXPECT_NE(audit.output.find("errors 0\n"), std::string::npos) << audit.output;
  EXPECT_EQ(audit.output.find("fix "), std::string::npos) << audit.output;
  EXPECT_NE(audit.output.find("lines 3\n"), std::string::npos) << audit.output;
  EXPECT_NE(audit.output.find("circles 1\n"), std::string::npos) << audit.output;
  EXPECT_NE(audit.output.find("polylines 1\n"), std::string::npos) << audit.output;
  EXPECT_NE(audit.output.find("texts 1\n"), std::string::npos) << audit.output;
  EXPECT_NE(audit.output.find("inserts Symbol\n"), std::string::npos) << audit.output;
  // ezdxf adds its own "Defpoints" layer to every document it reads.
  EXPECT_NE(audit.output.find("layers 0,Defpoints,Ducts,Pipes\n"), std::string::npos) << audit.output;
  EXPECT_NE(audit.output.find("classes TESTMARKER\n"), std::string::npos) << audit.output;
  // The lines; the custom entity is kept by ezdxf as data it does not know.
  EXPECT_NE(audit.output.find("on layer Ducts 3\n"), std::string::npos) << audit.output;

  AcDbDatabase back(false);
  ASSERT_EQ(back.dxfIn(file.wstring().c_str()), Acad::eOk) << std::string(back.fileErrorText().begin(), back.fileErrorText().end());
  AcDbObjectId again;
  ASSERT_EQ(back.getAcDbObjectId(again, false, markerId.handle()), Acad::eOk);
  TestMarker* read = nullptr;
  ASSERT_EQ(acdbOpenObject(read, again, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(read->label(), L"Zuluft \u00fc 100%");
  EXPECT_EQ(read->location(), AcGePoint3d(1.25, -2, 0.5));
  EXPECT_EQ(read->count(), -12);
  EXPECT_EQ(read->layer(), L"Ducts");
  EXPECT_EQ(read->ownerId().handle(), markerId.stub()->object->ownerId().handle());
  read->close();
}
