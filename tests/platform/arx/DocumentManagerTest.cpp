// The document manager: open documents own their drawings, the current one is the working
// database, reactors hear of every document's life, and per-document data follows it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arx/AcApDocManager.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AsdkDataManager.h"

namespace {

// Keeps the reactor calls as one ordered list of words, so a single comparison checks which events
// came, how many and in what order.
struct Journal : AcApDocManagerReactor {
  std::vector<std::string> events;
  void documentCreated(AcApDocument*) override { events.push_back("created"); }
  void documentBecameCurrent(AcApDocument* d) override {
    // Looks at the working database during the call itself: "stale" would mean the manager told
    // its reactors before it switched the database.
    events.push_back(d->database() == acdbHostApplicationServices()->workingDatabase() ? "current" : "stale");
  }
  void documentToBeDestroyed(AcApDocument*) override { events.push_back("destroyed"); }
};

// The default 7 tells a record just made from one a test has written to.
struct Record {
  int value = 7;
};

class Documents : public ::testing::Test {
 protected:
  // The manager outlives each test, so documents left open would change the next one's counts. The
  // loop ends only if each close removes a document, even one on which a test left locks.
  void TearDown() override {
    while (acDocManager->documentCount() > 0) acDocManager->closeDocument(acDocManager->documents().back());
    // Closing documents is not enough here, as a test may set a working database that belongs to
    // no document.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  // The manager takes over the database; the pointer returned is borrowed and good until
  // closeDocument. Each call adds one "created" and one "current" to a registered journal.
  static AcApDocument* Open() {
    AcApDocument* doc = acDocManager->appendDocument(std::make_unique<AcDbDatabase>());
    acDocManager->activateDocument(doc);
    return doc;
  }
};

TEST_F(Documents, CurrentDocumentCarriesTheWorkingDatabaseAndReactorsHearEachStep) {
  Journal journal;
  acDocManager->addReactor(&journal);
  // Registering the same reactor again must have no effect; otherwise every event below would
  // appear twice.
  acDocManager->addReactor(&journal);
  AcApDocument* first = Open();
  AcApDocument* second = Open();
  AcApDocument* third = Open();
  EXPECT_EQ(acDocManager->documentCount(), 3);
  EXPECT_EQ(acDocManager->curDocument(), third);
  EXPECT_EQ(acDocManager->mdiActiveDocument(), third);
  EXPECT_EQ(acDocManager->document(second->database()), second);
  EXPECT_EQ(acDocManager->document(nullptr), nullptr);

  ASSERT_EQ(acDocManager->activateDocument(first), Acad::eOk);
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), first->database());
  EXPECT_EQ(acDocManager->curDocument()->transactionManager(), first->database()->transactionManager());

  // Closing the current one makes the one opened before it current (the first, when it
  // was the first); closing the last leaves no working database.
  ASSERT_EQ(acDocManager->closeDocument(first), Acad::eOk);
  EXPECT_EQ(acDocManager->curDocument(), second);
  // The pointer now serves only as a value to look up: a document already closed is refused, and
  // the journal gets no event for it.
  EXPECT_EQ(acDocManager->closeDocument(first), Acad::eNoDocument);
  acDocManager->activateDocument(third);
  acDocManager->closeDocument(third);
  // The list is second, third at this point, so closing third falls back to second.
  EXPECT_EQ(acDocManager->curDocument(), second);
  acDocManager->closeDocument(second);
  EXPECT_EQ(acDocManager->curDocument(), nullptr);
  // The journal is a local of this test, so it has to be unregistered before it goes out of scope.
  acDocManager->removeReactor(&journal);

  // Three openings give six events and activating first a seventh. Closing first gives
  // "destroyed", then "current" for second; activating third gives "current"; closing third gives
  // "destroyed" and "current"; closing second gives only "destroyed", as nothing is left to
  // activate. That makes 13.
  EXPECT_EQ(journal.events,
            (std::vector<std::string>{"created", "current", "created", "current", "created", "current", "current",
                                      "destroyed", "current", "current", "destroyed", "current", "destroyed"}));
}

TEST_F(Documents, IteratorWalksInOpeningOrderAndLocksNest) {
  AcApDocument* first = Open();
  AcApDocument* second = Open();
  // The caller owns the iterator, hence the unique_ptr.
  std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
  std::vector<AcApDocument*> seen;
  for (; !it->done(); it->step()) seen.push_back(it->document());
  EXPECT_EQ(seen, (std::vector<AcApDocument*>{first, second}));
  // Past the end the iterator gives null, not the last document.
  EXPECT_EQ(it->document(), nullptr);

  EXPECT_EQ(second->lockMode(), AcAp::kNotLocked);
  EXPECT_EQ(acDocManager->lockDocument(second, AcAp::kWrite), Acad::eOk);
  EXPECT_EQ(acDocManager->lockDocument(second, AcAp::kRead), Acad::eOk);
  // The mode reported is that of the latest lock, not the strongest: read over write shows read,
  // and unlocking uncovers write again.
  EXPECT_EQ(second->lockMode(), AcAp::kRead);
  EXPECT_EQ(acDocManager->unlockDocument(second), Acad::eOk);
  EXPECT_EQ(second->lockMode(), AcAp::kWrite);
  EXPECT_EQ(acDocManager->unlockDocument(second), Acad::eOk);
  // Two locks were taken and two released, so a third unlock finds nothing to undo.
  EXPECT_EQ(acDocManager->unlockDocument(second), Acad::eNotApplicable);
  EXPECT_EQ(acDocManager->unlockDocument(nullptr), Acad::eNoDocument);
}

TEST_F(Documents, AnExclusiveLockRefusesEveryFurtherLock) {
  AcApDocument* first = Open();
  AcApDocument* second = Open();
  ASSERT_EQ(acDocManager->lockDocument(second, AcAp::kWrite), Acad::eOk);
  // An exclusive lock may still be added over the write lock already held; the refusals begin once
  // it is in place.
  ASSERT_EQ(acDocManager->lockDocument(second, AcAp::kXWrite), Acad::eOk);
  for (AcAp::DocLockMode mode : {AcAp::kWrite, AcAp::kRead, AcAp::kXWrite}) {
    EXPECT_EQ(acDocManager->lockDocument(second, mode), Acad::eWasOpenForWrite) << mode;
  }
  EXPECT_EQ(second->lockMode(), AcAp::kXWrite);
  EXPECT_EQ(acDocManager->lockDocument(first, AcAp::kWrite), Acad::eOk) << "the other document is free";
  // One unlock takes off the exclusive lock alone; the write lock beneath it stays and does not
  // hinder the read lock that follows.
  EXPECT_EQ(acDocManager->unlockDocument(second), Acad::eOk);
  EXPECT_EQ(acDocManager->lockDocument(second, AcAp::kRead), Acad::eOk) << "free again once it is released";
}

TEST_F(Documents, DataManagerKeepsOneRecordPerDocumentUntilItIsDestroyed) {
  AcApDocument* first = Open();
  AcApDocument* second = Open();
  {
    AsdkDataManager<Record> data;
    // Two documents are open, yet no record exists until docData is first called for one.
    EXPECT_EQ(data.dataCount(), 0u);
    data.docData().value = 2;  // the current document, the second
    acDocManager->activateDocument(first);
    EXPECT_EQ(data.docData().value, 7) << "made with its defaults at the first access";
    acDocManager->activateDocument(second);
    EXPECT_EQ(data.docData().value, 2);
    EXPECT_EQ(data.dataCount(), 2u);

    acDocManager->closeDocument(second);
    // Destroying the document drops its record; the closed document's pointer is used here just as
    // a key.
    EXPECT_FALSE(data.hasData(second));
    EXPECT_TRUE(data.hasData(first));
    EXPECT_EQ(data.dataCount(), 1u);
  }
  // The manager unregistered when it went: closing the other document reaches nothing.
  EXPECT_EQ(acDocManager->closeDocument(first), Acad::eOk);
}

TEST_F(Documents, WorkingDatabaseWithoutDocumentIsServedByTheStandingDocument) {
  AcDbDatabase loose;
  acdbHostApplicationServices()->setWorkingDatabase(&loose);
  // With no document open, curDocument still returns one that stands for the working database. It
  // is not in the manager's list: it is not counted, not found by its database and cannot be
  // activated.
  AcApDocument* standing = acDocManager->curDocument();
  ASSERT_NE(standing, nullptr);
  EXPECT_EQ(standing->database(), &loose);
  EXPECT_EQ(acDocManager->documentCount(), 0);
  EXPECT_EQ(acDocManager->document(&loose), nullptr);
  EXPECT_EQ(acDocManager->activateDocument(standing), Acad::eNoDocument);
}

}  // namespace

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDictionary.h"
#include "arx/AcDbGroup.h"
#include "arx/AcDbLine.h"

namespace {

// A member closed after the group made itself its reactor tells the group, which is open
// for write: that notification must not end the group's own opening.
TEST(GroupNotification, AGroupOpenForWriteTakesSeveralMembers) {
  AcDbDatabase db;
  AcDbBlockTable* blocks = nullptr;
  AcDbBlockTableRecord* model = nullptr;
  db.getBlockTable(blocks, AcDb::kForRead);
  blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
  blocks->close();
  AcDbObjectId a, b;
  auto* first = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  auto* second = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0));
  // The database owns the line from here on, so the test closes it and does not delete it.
  model->appendAcDbEntity(a, first);
  model->appendAcDbEntity(b, second);
  // Both lines are closed before the group takes them, so that no opening of the test's own is in
  // the way.
  first->close();
  second->close();
  model->close();
  AcDbDictionary* groups = nullptr;
  db.getGroupDictionary(groups, AcDb::kForWrite);
  auto* group = new AcDbGroup;
  AcDbObjectId id;
  groups->setAt(L"*U", group, id);
  groups->close();
  EXPECT_EQ(group->append(a), Acad::eOk);
  // Checked between the two appends: had the first member's notification closed the group, this
  // would be false.
  EXPECT_TRUE(group->isWriteEnabled());
  EXPECT_EQ(group->append(b), Acad::eOk);
  EXPECT_EQ(group->numEntities(), 2u);
  EXPECT_EQ(group->close(), Acad::eOk);
  // The one opening from setAt is used up by the close before, so a second close must fail.
  EXPECT_EQ(group->close(), Acad::eNotOpenForRead) << "closed exactly once";
}

}  // namespace
