// A block taking entities over from the blocks that own them.
#include <gtest/gtest.h>

#include <vector>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbLine.h"

namespace {

// The helpers share one database and close each object they open before returning, so a later
// helper can open the same block or entity without meeting it still open for write.
class BlockOwnership : public ::testing::Test {
 protected:
  AcDbObjectId Block(const wchar_t* name) {
    AcDbBlockTable* blocks = nullptr;
    EXPECT_EQ(db.getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
    AcDbObjectId id;
    blocks->getAt(name, id);
    blocks->close();
    return id;
  }
  // The block is opened for write because appending changes it. The given y sets each line apart
  // from the others, and the id outlives the closed pointers.
  AcDbObjectId Line(const AcDbObjectId& block, double y) {
    AcDbBlockTableRecord* record = nullptr;
    EXPECT_EQ(acdbOpenObject(record, block, AcDb::kForWrite), Acad::eOk);
    auto* line = new AcDbLine(AcGePoint3d(0, y, 0), AcGePoint3d(1, y, 0));
    AcDbObjectId id;
    EXPECT_EQ(record->appendAcDbEntity(id, line), Acad::eOk);
    line->close();
    record->close();
    return id;
  }
  std::vector<AcDbObjectId> Entities(const AcDbObjectId& block) {
    AcDbBlockTableRecord* record = nullptr;
    EXPECT_EQ(acdbOpenObject(record, block, AcDb::kForRead), Acad::eOk);
    std::vector<AcDbObjectId> ids = record->entityIds();
    record->close();
    return ids;
  }
  // The status is handed back rather than expected to be eOk, so refusals can be tested too. The
  // block is closed on either outcome, which lets Entities open it afterwards.
  Acad::ErrorStatus TakeOver(const AcDbObjectId& block, const AcDbObjectIdArray& ids) {
    AcDbBlockTableRecord* record = nullptr;
    EXPECT_EQ(acdbOpenObject(record, block, AcDb::kForWrite), Acad::eOk);
    const Acad::ErrorStatus es = record->assumeOwnershipOf(ids);
    record->close();
    return es;
  }
  AcDbObjectId Owner(const AcDbObjectId& id) {
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
    const AcDbObjectId owner = entity->ownerId();
    entity->close();
    return owner;
  }
  AcDbDatabase db;
};

TEST_F(BlockOwnership, EntitiesMoveFromTheirBlocksInTheArraysOrder) {
  const AcDbObjectId model = Block(ACDB_MODEL_SPACE);
  const AcDbObjectId paper = Block(ACDB_PAPER_SPACE);
  const AcDbObjectId own = Line(model, 0);
  const AcDbObjectId a = Line(paper, 1);
  const AcDbObjectId b = Line(paper, 2);
  const AcDbObjectId c = Line(paper, 3);
  AcDbObjectIdArray ids;
  // Traced through: c is appended behind own, own is already in model space and keeps its place, a
  // follows c, and the second c adds nothing. That gives own, c, a.
  for (const AcDbObjectId& id : {c, own, a, c}) ids.append(id);
  EXPECT_EQ(TakeOver(model, ids), Acad::eOk);
  EXPECT_EQ(Entities(model), (std::vector<AcDbObjectId>{own, c, a}));
  EXPECT_EQ(Entities(paper), (std::vector<AcDbObjectId>{b}));
  EXPECT_EQ(Owner(a), model);
  EXPECT_EQ(Owner(b), paper);
}

TEST_F(BlockOwnership, NothingMovesWhenOneIdCannotBeTaken) {
  const AcDbObjectId model = Block(ACDB_MODEL_SPACE);
  const AcDbObjectId paper = Block(ACDB_PAPER_SPACE);
  const AcDbObjectId a = Line(paper, 1);
  AcDbLayerTable* layers = nullptr;
  db.getLayerTable(layers, AcDb::kForRead);
  // A valid id of the same database, but of a layer record, which is no entity a block could hold.
  const AcDbObjectId layer = layers->recordIds().front();
  layers->close();
  AcDbDatabase other;
  AcDbBlockTable* blocks = nullptr;
  other.getBlockTable(blocks, AcDb::kForRead);
  AcDbBlockTableRecord* otherModel = nullptr;
  blocks->getAt(ACDB_MODEL_SPACE, otherModel, AcDb::kForWrite);
  blocks->close();
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  AcDbObjectId foreign;
  otherModel->appendAcDbEntity(foreign, line);
  line->close();
  otherModel->close();

  // The good id comes first each time, so moving entities one by one while checking would already
  // have taken a from paper space when the bad id was met.
  for (const AcDbObjectId& bad : {AcDbObjectId(), layer, foreign}) {
    AcDbObjectIdArray ids;
    ids.append(a);
    ids.append(bad);
    EXPECT_NE(TakeOver(model, ids), Acad::eOk);
    EXPECT_EQ(Entities(paper), std::vector<AcDbObjectId>{a});
    EXPECT_EQ(Owner(a), paper);
  }
}

}  // namespace
