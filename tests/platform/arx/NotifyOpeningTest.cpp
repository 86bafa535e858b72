// An object told of a change through its persistent reactor list is open for notify: it
// may become writable for the notification's own changes, give that back, and even erase
// itself, after which it is told nothing more.
#include <gtest/gtest.h>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbLine.h"
#include "support/ProductEntities.h"

namespace {

class Watcher : public AcDbObject {
 public:
  void modified(const AcDbObject* object) override {
    ++told;
    notifyInside = isNotifyEnabled() && !isWriteEnabled();
    Adesk::Boolean was = true;
    upgraded = upgradeFromNotify(was);
    wasWritable = was;
    writableInside = isWriteEnabled();
    if (eraseSelf) erased = erase();
    downgraded = downgradeToNotify(was);
  }

  int told = 0;
  bool eraseSelf = false;
  bool notifyInside = false;
  bool wasWritable = true;
  bool writableInside = false;
  Acad::ErrorStatus upgraded = Acad::eOk;
  Acad::ErrorStatus downgraded = Acad::eOk;
  Acad::ErrorStatus erased = Acad::eOk;
};

class NotifyOpening : public ::testing::Test {
 protected:
  NotifyOpening() {
    watcher = new Watcher;
    EXPECT_EQ(db.addAcDbObject(watcherId, watcher), Acad::eOk);
    watcher->close();
    lineId = aerodux::test::Append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    Open(AcDb::kForWrite)->addPersistentReactor(watcherId);
    line->close();
    watcher->told = 0;
  }
  AcDbEntity* Open(AcDb::OpenMode mode) {
    EXPECT_EQ(acdbOpenObject(line, lineId, mode), Acad::eOk);
    return line;
  }

  AcDbDatabase db;
  Watcher* watcher = nullptr;  // the database's
  AcDbObjectId watcherId;
  AcDbObjectId lineId;
  AcDbEntity* line = nullptr;
};

TEST_F(NotifyOpening, ANotifiedObjectBecomesWritableForItsChangesAndGivesThatBack) {
  Open(AcDb::kForWrite)->close();
  EXPECT_EQ(watcher->told, 1);
  EXPECT_TRUE(watcher->notifyInside);
  EXPECT_EQ(watcher->upgraded, Acad::eOk);
  EXPECT_FALSE(watcher->wasWritable);
  EXPECT_TRUE(watcher->writableInside);
  EXPECT_EQ(watcher->downgraded, Acad::eOk);
  EXPECT_FALSE(watcher->isReadEnabled());
  // Outside a notification there is nothing to upgrade.
  AcDbObject* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, watcherId, AcDb::kForRead), Acad::eOk);
  Adesk::Boolean was = false;
  EXPECT_EQ(opened->upgradeFromNotify(was), Acad::eNotOpenForNotify);
  EXPECT_EQ(opened->downgradeToNotify(false), Acad::eNotOpenForNotify);
  EXPECT_FALSE(opened->isWriteEnabled());
  opened->close();
  // An object open for write when told stays so.
  ASSERT_EQ(acdbOpenObject(opened, watcherId, AcDb::kForWrite), Acad::eOk);
  Open(AcDb::kForWrite)->close();
  EXPECT_TRUE(watcher->wasWritable);
  EXPECT_TRUE(opened->isWriteEnabled());
  opened->close();
}

TEST_F(NotifyOpening, AReactorMayEraseItselfInsideTheCallback) {
  watcher->eraseSelf = true;
  Open(AcDb::kForWrite)->close();
  EXPECT_EQ(watcher->told, 1);
  EXPECT_EQ(watcher->erased, Acad::eOk);
  EXPECT_TRUE(watcher->isErased());
  EXPECT_FALSE(watcher->isReadEnabled());
  Open(AcDb::kForWrite)->close();
  EXPECT_EQ(watcher->told, 1);  // an erased reactor is told nothing
}

}  // namespace
