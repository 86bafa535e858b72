/*
 * Puts one product per row into a new drawing, has cadhost carry it through a save and a DXF round
 * trip, and compares the records read back with those first written. Each record becomes one
 * string of class name and content, so a single vector comparison covers number, order and
 * content. Rows and records are paired by position, so the rows' products must come first in the
 * drawing, ahead of what the extras add.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcRxClass.h"
#include "host/MvAcEntity.h"
#include "host/MvAcProductInterface.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProduct.h"
#include "products/kit/ProductKit.h"
#include "support/HostRecord.h"
#include "support/ProductEntities.h"
#include "support/TestSupport.h"

namespace kit {
namespace {

// The product records of the drawing's model space, in entity order: the class name and
// the record bytes, or for a row that the host reads as another class that class's name
// and the measures it publishes.
std::vector<std::string> Records(AcDbDatabase& db, const std::vector<Row>& rows) {
  AcDbBlockTable* blocks = nullptr;
  AcDbBlockTableRecord* model = nullptr;
  db.getSymbolTable(blocks, AcDb::kForRead);
  blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
  blocks->close();
  std::vector<std::string> records;
  for (const AcDbObjectId& id : model->entityIds()) {
    MvAcEntity* entity = nullptr;
    if (MvProduct* product = OpenProduct(id, entity, AcDb::kForRead)) {
      // The count so far is the index of the record being built; entities that yield no product do
      // not advance it. Products past the last row get no row and are compared by bytes.
      const Row* row = records.size() < rows.size() ? &rows[records.size()] : nullptr;
      std::string record = product->GetClassName() + ":";
      if (row != nullptr && row->readAs != nullptr && product->GetClassName() == row->readAs) {
        MvObject::DataMap data;
        product->GetData(data);
        for (const auto& [name, value] : data) record += name + "=" + std::to_string(value) + ";";
      } else {
        record += aerodux::test::RecordBytes(product);
      }
      records.push_back(record);
    }
    // Closed even when no product came out, since the entity may have been opened all the same.
    if (entity) entity->close();
  }
  model->close();
  return records;
}

}  // namespace

MvProduct* AsTheHostReadsIt(MvProduct* product) {
  product->guid = "{00000000-0000-0000-0000-000000000051}";
  product->SetPieceLabel("1");
  product->systemName = "KX1";
  product->disciplineName = "Ventilation";
  return product;
}

void ExpectRecordsSurviveCadhost(const std::vector<Row>& rows, const DrawingExtras& extras) {
  MvBuildAllClasses();
  // The class hierarchy must be rebuilt after rxInit for the new entity class to take part in it.
  MvAcEntity::rxInit();
  acrxBuildClassHierarchy();
  aerodux::test::TempDir dir;
  const std::string made = (dir / "made.drw").string();
  std::vector<std::string> written;
  {
    AcDbDatabase db;
    for (const Row& row : rows) {
      MvProduct* product = MvProduct::Create(row.className);
      ASSERT_NE(product, nullptr) << row.className;
      SetSample(*product, row);
      aerodux::test::AppendProduct(db, AsTheHostReadsIt(product));
    }
    if (extras) extras(db);
    written = Records(db, rows);
    // The extras may add products of their own, so more records than rows is fine.
    ASSERT_GE(written.size(), rows.size());
    ASSERT_EQ(db.saveAs(dir.path().wstring().append(L"/made.drw").c_str()), Acad::eOk);
  }
  const std::string saved = (dir / "saved.drw").string();
  const std::string dxf = (dir / "saved.dxf").string();
  const std::string last = (dir / "last.drw").string();
  const auto run = aerodux::test::RunProcess(
      aerodux::test::BinPath("cadhost"),
      {"--install", AERODUX_DATA_DIR, "-c",
       "OPEN " + made + "; SAVE " + saved + "; DXFOUT " + dxf + "; DXFIN " + dxf + "; SAVE " + last + "; QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("unread record"), std::string::npos) << run.output;

  // Built without the default drawing, as readDwgFile fills the database itself.
  AcDbDatabase back(false);
  ASSERT_EQ(back.readDwgFile((dir / "last.drw").wstring().c_str()), Acad::eOk);
  // The rows the host reads as another class come back as that class with the row's
  // measures.
  for (std::size_t i = 0; i < rows.size() && i < written.size(); ++i) {
    if (rows[i].readAs == nullptr) continue;
    // Must match the text Records builds for such a row: a diameter of 160 gives
    // "diameter=160.000000;".
    written[i] = std::string(rows[i].readAs) + ":";
    for (const auto& [name, value] : rows[i].readAsData) written[i] += name + "=" + std::to_string(value) + ";";
  }
  EXPECT_EQ(Records(back, rows), written);
}

}  // namespace kit
