// The database object holder: who closes or deletes the held object, how copies and
// assignments share records, and the record pool.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbLine.h"
#include "dyngeom/DynamicGeometryLeaf.h"
#include "dyngeom/MvAcLeafReference.h"
#include "support/TestSupport.h"
#include "util/ArxObjectHolder.h"

namespace {

// A line that notes its deletion.
class CountedLine : public AcDbLine {
 public:
  // The counter is borrowed and must outlive the line, because the destructor writes to it.
  // Deleting through AcDbLine or AcDbEntity still counts, as the destructor is virtual.
  explicit CountedLine(int* deleted) : deleted_(deleted) {}
  ~CountedLine() override { ++*deleted_; }

 private:
  int* deleted_;
};

// Model space stays open for write during each test, so lines can be appended at any point. The
// destructor body closes it before the member db is destroyed.
class Holders : public ::testing::Test {
 protected:
  Holders() {
    AcDbBlockTable* blocks = nullptr;
    db.getSymbolTable(blocks, AcDb::kForRead);
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blocks->close();
  }
  ~Holders() override { model->close(); }

  AcDbDatabase db;
  AcDbBlockTableRecord* model = nullptr;
  int deleted = 0;
};

}  // namespace

TEST_F(Holders, AnEmptyHoldersRecordIsTheNextOneHandedOut) {
  const ArxObjectRep* first = nullptr;
  {
    ArxObjectHolder<AcDbLine> empty;
    // Just the address is kept. The record returns to the pool at the end of the block, and the
    // latest one returned is the first handed out again.
    first = empty.rep();
    EXPECT_EQ(empty.get(), nullptr);
    EXPECT_EQ(empty.rep()->m_refCount, 1);
    try {
      empty->startPoint();
      ADD_FAILURE() << "operator-> of an empty holder must throw";
    } catch (const char* text) {
      EXPECT_STREQ(text, "Assertion failed: NULL != m_rep->m_ptr");
    }
  }
  ArxObjectHolder<AcDbLine> next;
  EXPECT_EQ(next.rep(), first);
}

TEST_F(Holders, ANewEntityIsDeletedAndAnAppendedOneClosed) {
  { ArxObjectHolder<AcDbLine> fresh(new CountedLine(&deleted)); }
  EXPECT_EQ(deleted, 1);
  AcDbObjectId id;
  {
    // The line now belongs to a database, so the release must close it and the count stays at 1.
    // Opening for write is refused while an object is still open, so the reopening below proves
    // the close.
    ArxObjectHolder<AcDbLine> appended(new CountedLine(&deleted));
    ASSERT_EQ(model->appendAcDbEntity(id, appended.get()), Acad::eOk);
  }
  EXPECT_EQ(deleted, 1);
  AcDbObject* again = nullptr;
  ASSERT_EQ(acdbOpenObject(again, id, AcDb::kForWrite), Acad::eOk) << "the release closed it";
  again->close();
  // Not owned: neither deleted nor closed.
  auto* line = new CountedLine(&deleted);
  { ArxObjectHolder<AcDbLine> borrowed(line, 1); }
  EXPECT_EQ(deleted, 1);
  AcDbObjectId lineId;
  // The line outlived its first borrower, so it can still be appended. It stays open for write,
  // and the second borrower must leave it that way.
  ASSERT_EQ(model->appendAcDbEntity(lineId, line), Acad::eOk);
  { ArxObjectHolder<AcDbLine> borrowed(line, 1); }
  EXPECT_TRUE(line->isWriteEnabled());
  line->close();
}

TEST_F(Holders, AssignmentAndCopiesShareOrReplaceRecords) {
  auto* first = new CountedLine(&deleted);
  ArxObjectHolder<AcDbEntity> holder(first, 1);
  const ArxObjectRep* rep = holder.rep();
  // Assigning the object already held changes nothing in the record: same address, count 1, still
  // not owned. The replacement further down relies on that last point to leave the first line
  // undeleted.
  EXPECT_EQ(holder = first, first);
  EXPECT_EQ(holder.rep(), rep);
  EXPECT_EQ(rep->m_refCount, 1);
  {
    ArxObjectHolder<AcDbEntity> copy(holder);
    EXPECT_EQ(copy.rep(), rep);
    EXPECT_EQ(rep->m_refCount, 2);
  }
  EXPECT_EQ(rep->m_refCount, 1);
  // Another object: the old record goes (the not-owned line stays), the new one is owned.
  auto* second = new CountedLine(&deleted);
  holder = second;
  EXPECT_EQ(holder.rep()->m_notOwned, 0);
  EXPECT_EQ(deleted, 0);
  {
    // Assignment detaches one holder at a time: sharer keeps the old record with the second line,
    // while holder takes a new record that owns the first. Ending sharer brings deleted to 1, and
    // assigning null brings it to 2.
    ArxObjectHolder<AcDbEntity> sharer(holder);
    holder = first;  // the second line survives in sharer's record
    EXPECT_EQ(deleted, 0);
  }
  EXPECT_EQ(deleted, 1) << "the last holder of the second line deleted it";
  holder = nullptr;
  EXPECT_EQ(deleted, 2) << "the first line, owned since the assignment";
}

TEST(HolderPool, OtherSizesBypassThePool) {
  ArxObjectRep* top = nullptr;
  { ArxObjectHolder<AcDbLine> empty; top = const_cast<ArxObjectRep*>(empty.rep()); }
  // Pool records are 16 bytes, so a request for 32 is served elsewhere. Neither taking nor freeing
  // it may move top from the head of the free list.
  ArxObjectRep* big = AllocObjectRep(32);
  ASSERT_NE(big, nullptr);
  EXPECT_NE(big, top);
  FreeObjectRep(big, 32);
  ArxObjectHolder<AcDbLine> next;
  EXPECT_EQ(next.rep(), top) << "the free list was not touched";
}

// At unload the blocks go back to the heap, but never under a holder still alive; the
// pool serves again afterwards.
TEST(HolderPool, BlocksAreGivenBackOnlyWhenNoRecordIsInUse) {
  {
    ArxObjectHolder<AcDbLine> alive;
    EXPECT_FALSE(FreeObjectRepPool());
    EXPECT_NE(alive.rep(), nullptr);
  }
  EXPECT_TRUE(FreeObjectRepPool());
  ArxObjectHolder<AcDbLine> again;
  EXPECT_NE(again.rep(), nullptr);
}

// The pool has no lock: a holder made or dropped on a worker ends the program where the
// tests check the main thread.
TEST(HolderPool, AHolderOnAWorkerEndsTheProgram) {
  EXPECT_DEATH(std::thread([] { ArxObjectHolder<AcDbLine> empty; }).join(),
               "object holder record taken off the main thread");
  // The holder is made on the main thread, so the worker does nothing but give the record back.
  // The death test runs this in a child process.
  EXPECT_DEATH(
      {
        auto* made = new ArxObjectHolder<AcDbLine>;
        std::thread([made] { delete made; }).join();
      },
      "object holder record given back off the main thread");
}

// Run in a process of its own, whose pool is still empty.
TEST(HolderPool, DISABLED_BlocksOf256RecordsInAFreshProcess) {
  std::vector<std::unique_ptr<ArxObjectHolder<AcDbLine>>> held;
  for (int i = 0; i < 257; ++i) held.push_back(std::make_unique<ArxObjectHolder<AcDbLine>>());
  const auto* first = reinterpret_cast<const char*>(held[0]->rep());
  for (int i = 0; i < 256; ++i) {
    // Records ascend in steps of 16 bytes: number 255 starts at first + 4080 and ends at first +
    // 4096, the bound tested for the 257th.
    EXPECT_EQ(reinterpret_cast<const char*>(held[i]->rep()), first + 16 * i) << i;
  }
  const auto* last = reinterpret_cast<const char*>(held[256]->rep());
  EXPECT_TRUE(last < first || last >= first + 4096) << "the 257th comes from a second block";
}

TEST(HolderPool, BlocksOf256Records) {
  std::string output;
  EXPECT_TRUE(aerodux::test::RunChildTest("HolderPool.DISABLED_BlocksOf256RecordsInAFreshProcess", &output)) << output;
}

TEST_F(Holders, TheLeafReferenceFallsBackToTheCachedLeaf) {
  DynamicGeometryLeaf::rxInit();
  acrxBuildClassHierarchy();
  AcDbObjectId lineId;
  {
    ArxObjectHolder<AcDbLine> line(new AcDbLine);
    model->appendAcDbEntity(lineId, line.get());
  }
  AcDbObjectId leafId;
  {
    ArxObjectHolder<DynamicGeometryLeaf> leaf(new DynamicGeometryLeaf);
    db.addAcDbObject(leafId, leaf.get());
  }
  auto cached = std::make_shared<DynamicGeometryLeaf>();
  {
    MvAcLeafReference reference;
    MvAcOpenDynamicGeometryLeaf(reference, leafId, cached);
    ASSERT_NE(reference.leaf, nullptr);
    EXPECT_EQ(reference.leaf->objectId(), leafId);
    EXPECT_TRUE(reference.leaf->isReadEnabled());
  }
  AcDbObject* reopened = nullptr;
  ASSERT_EQ(acdbOpenObject(reopened, leafId, AcDb::kForWrite), Acad::eOk) << "the reference closed the leaf";
  reopened->close();
  {
    MvAcLeafReference reference;
    // The id names a line, not a leaf, so the cached leaf is used and the holder stays empty. The
    // use count of 1 shows that the reference does not share ownership: cached must outlive it.
    MvAcOpenDynamicGeometryLeaf(reference, lineId, cached);
    EXPECT_EQ(reference.leaf, cached.get());
    EXPECT_EQ(reference.holder.get(), nullptr);
    EXPECT_EQ(cached.use_count(), 1) << "the fallback was given up";
  }
  {
    MvAcLeafReference reference;
    MvAcOpenDynamicGeometryLeaf(reference, lineId, nullptr);
    EXPECT_EQ(reference.leaf, nullptr);
  }
  DynamicGeometryLeaf::rxUninit();
}
