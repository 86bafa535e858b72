// The block activator: its two ids in DWG after the entity's record, none in DXF, the
// class tests, and ids left null when the product record cannot be read.
#include <gtest/gtest.h>

#include "support/DxfGroups.h"
#include "EntityTestSupport.h"
#include "arx/AcDbDxfTextFiler.h"

namespace {

// Each test starts from a new drawing with one activator entity, whose two ids point to two lines
// and whose product names the block NAMED as its Default. The tests file that entity and read the
// result into a second activator on the stack, so the ids they compare come from the record and
// not from SetUp. DWG has to give back both ids, DXF neither, and a product record that cannot be
// read leaves them null.
class BlockActivator : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { hosttest::RegisterClasses(); }

  void SetUp() override {
    block = hosttest::Append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    group = hosttest::Append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0)));
    named = hosttest::AddBlock(db, L"NAMED");
    auto* activator = new MvAcBlockActivator;
    activator->activatedBlock = block;
    activator->blockGroup = group;
    // The block named in this product's properties is filed by the entity as a hard pointer, which
    // the DWG test expects just before the two ids.
    TestDuct* product = hosttest::NewTestProduct(0);
    (*product->properties)["Default"] = "NAMED";
    id = hosttest::AppendProduct(db, product, activator);
  }

  AcDbDatabase db;
  AcDbObjectId block, group, named, id;
};

TEST_F(BlockActivator, DwgKeepsBothIdsAfterTheEntitysPointers) {
  const std::string record = hosttest::EntityRecord(id);
  // A hard pointer takes 9 bytes in the record, so the last three begin 27 bytes before its end.
  AcDbDwgByteFiler tail(AcDb::kFileFiler, &db, record);
  // The last three items: the named block, then the two ids.
  tail.seek(static_cast<Adesk::Int64>(record.size() - 3 * 9), AcDb::kSeekFromStart);
  AcDbHardPointerId ids[3];
  for (auto& i : ids) ASSERT_EQ(tail.readHardPointerId(&i), Acad::eOk);
  EXPECT_EQ(ids[0], named);
  EXPECT_EQ(ids[1], block);
  EXPECT_EQ(ids[2], group);

  MvAcBlockActivator read;
  AcDbDwgByteFiler in(AcDb::kFileFiler, &db, record);
  ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
  // Being at the end shows that the reader took exactly what the writer filed, with no item left
  // over.
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(read.activatedBlock, block);
  EXPECT_EQ(read.blockGroup, group);
  ASSERT_NE(read.GetProduct(), nullptr);
}

TEST_F(BlockActivator, DxfEndsWithItsMarkerAndReadsBackWithNullIds) {
  MvAcBlockActivator* activator = nullptr;
  ASSERT_EQ(acdbOpenObject(activator, id, AcDb::kForRead), Acad::eOk);
  std::string text;
  AcDbDxfTextWriter out(&db, text);
  ASSERT_EQ(activator->dxfOutFields(&out), Acad::eOk);
  activator->close();
  const std::string marker = "100\nMvAcBlockActivator\n";
  ASSERT_GE(text.size(), marker.size());
  EXPECT_EQ(text.substr(text.size() - marker.size()), marker);
  const std::vector<AcDbDxfGroup> groups = aerodux::test::DxfGroupsOf(text);
  bool ours = false;
  for (const AcDbDxfGroup& g : groups) {
    // The check starts at this marker because the groups before it belong to the base classes and
    // may carry ids of their own.
    if (g.code == 100 && g.value == "MvAcEntity") ours = true;
    if (ours) {
      EXPECT_NE(acdbGroupCodeToType(g.code), AcDb::kDwgHardPointerId) << "no ids: group " << g.code;
    }
  }
  MvAcBlockActivator read;
  AcDbDxfTextReader in(&db, groups, 0, groups.size());
  ASSERT_EQ(read.dxfInFields(&in), Acad::eOk);
  EXPECT_TRUE(in.atEOF()) << "the marker is consumed";
  EXPECT_TRUE(read.activatedBlock.isNull());
  EXPECT_TRUE(read.blockGroup.isNull());
  EXPECT_NE(read.GetProduct(), nullptr);
}

TEST_F(BlockActivator, AnUnreadableProductLeavesTheIdsNullAndTheRecordUnchanged) {
  std::string record = hosttest::EntityRecord(id);
  // The class name stands in the record as UTF-16, so it is searched for as 16 raw bytes. The
  // replacement has 8 characters too, which leaves the lengths and offsets in the record as they
  // were.
  const std::u16string name = u"TestDuct";
  const std::string bytes(reinterpret_cast<const char*>(name.data()), name.size() * 2);
  record.replace(record.find(bytes), bytes.size(), std::string(reinterpret_cast<const char*>(u"TestDucX"), bytes.size()));
  MvAcBlockActivator read;
  AcDbDwgByteFiler in(AcDb::kUndoFiler, &db, record);
  ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
  EXPECT_TRUE(read.activatedBlock.isNull());
  EXPECT_TRUE(read.blockGroup.isNull());
  AcDbDwgByteFiler out(AcDb::kUndoFiler, &db);
  read.dwgOutFields(&out);
  // The whole record comes out again byte for byte, with the unknown class name and the two ids
  // that were not taken up.
  EXPECT_EQ(out.bytes(), record);
}

TEST_F(BlockActivator, IsAProductEntityButAPlainEntityIsNoActivator) {
  MvAcBlockActivator activator;
  MvAcEntity entity;
  EXPECT_EQ(MvAcEntity::cast(&activator), &activator);
  EXPECT_EQ(MvAcBlockActivator::cast(&entity), nullptr);
  EXPECT_STREQ(MvAcBlockActivator::desc()->dxfName(), L"MV_HVAC_BLOCK_ACTIVATOR");
  EXPECT_EQ(MvAcBlockActivator::desc()->myParent(), MvAcEntity::desc());
}

}  // namespace
