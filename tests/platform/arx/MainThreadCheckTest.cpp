// The host's objects are main-thread only, and the tests check it: an object opened,
// closed, upgraded or downgraded on another thread ends the program with a line naming
// what was done to which object. The main thread is the one that switched the check on
// (the test program's main()); with the check off any thread passes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbMainThread.h"
#include "support/BlockRecords.h"

namespace {

using aerodux::test::AppendTo;
using aerodux::test::BlockRecordId;

// On a thread of its own, joined before this returns.
void OnWorker(const std::function<void()>& work) { std::thread(work).join(); }

class MainThreadCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    id = AppendTo(BlockRecordId(db, ACDB_MODEL_SPACE), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  }

  AcDbDatabase db;
  AcDbObjectId id;
};

TEST_F(MainThreadCheck, IsOnInTheTests) { EXPECT_TRUE(acdbChecksMainThread()); }

TEST_F(MainThreadCheck, AWorkerThatOpensClosesOrTurnsAnOpeningEndsTheProgramNamingTheObject) {
  struct Slip {
    const char* verb;
    AcDb::OpenMode openedOnMain;  // kForNotify: nothing opened on the main thread
    std::function<void(AcDbObject* opened, AcDbObjectId id)> onWorker;
  };
  const Slip slips[] = {
      {"opened", AcDb::kForNotify,
       [](AcDbObject*, AcDbObjectId id) {
         AcDbObject* object = nullptr;
         acdbOpenObject(object, id, AcDb::kForRead);
       }},
      {"closed", AcDb::kForRead, [](AcDbObject* opened, AcDbObjectId) { opened->close(); }},
      {"upgraded", AcDb::kForRead, [](AcDbObject* opened, AcDbObjectId) { opened->upgradeOpen(); }},
      {"downgraded", AcDb::kForWrite, [](AcDbObject* opened, AcDbObjectId) { opened->downgradeOpen(); }},
  };
  for (const Slip& slip : slips) {
    SCOPED_TRACE(slip.verb);
    EXPECT_DEATH(
        {
          AcDbObject* opened = nullptr;
          if (slip.openedOnMain != AcDb::kForNotify) acdbOpenObject(opened, id, slip.openedOnMain);
          OnWorker([&] { slip.onWorker(opened, id); });
        },
        std::string("host object ") + slip.verb + " off the main thread: AcDbLine [0-9A-F]+");
  }
}

TEST_F(MainThreadCheck, OnTheMainThreadEveryOpeningPasses) {
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(object->upgradeOpen(), Acad::eOk);
  ASSERT_EQ(object->downgradeOpen(), Acad::eOk);
  EXPECT_EQ(object->close(), Acad::eOk);
}

TEST_F(MainThreadCheck, TheThreadThatSwitchesItOnIsTheMainThread) {
  EXPECT_DEATH(
      {
        OnWorker([] { acdbCheckMainThread(true); });
        AcDbObject* object = nullptr;
        acdbOpenObject(object, id, AcDb::kForRead);
      },
      "host object opened off the main thread: AcDbLine");
}

TEST_F(MainThreadCheck, OffAWorkerMayOpenAndClose) {
  acdbCheckMainThread(false);
  Acad::ErrorStatus opened = Acad::eOk, closed = Acad::eOk;
  OnWorker([&] {
    AcDbObject* object = nullptr;
    opened = acdbOpenObject(object, id, AcDb::kForRead);
    if (opened == Acad::eOk) closed = object->close();
  });
  acdbCheckMainThread(true);
  EXPECT_EQ(opened, Acad::eOk);
  EXPECT_EQ(closed, Acad::eOk);
}

}  // namespace
