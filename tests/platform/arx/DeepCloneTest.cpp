/*
 * Checks how objects are copied within and between drawings, and what becomes of records whose
 * class cannot read them. Two entity classes registered at run time carry the pointers and the
 * version number that the tests depend on. A typical test fills a database, runs a clone, write
 * block or insert, then finds each copy through the id mapping and looks at where its pointers
 * lead. A recording reactor shows the order of notifications, and comparing drawing bytes shows
 * that nothing else changed. The last test explodes entities into parts that belong to no
 * database.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arx/AcDbArc.h"
#include "arx/AcDbBlockReference.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDictionary.h"
#include "arx/AcDbDrawingFile.h"
#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbGroup.h"
#include "arx/AcDbIdMapping.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbPolyline.h"
#include "arx/AcDbProxy.h"
#include "arx/AcEditor.h"
#include "arx/AcRxClass.h"
#include "arx/AcRxDictionary.h"
#include "support/BlockRecords.h"
#include "support/DrawingSeed.h"

namespace {

// An entity naming one object by hard pointer and one by soft pointer.
class PointingEntity : public AcDbEntity {
 public:
  // The macro declares desc and isA. They are defined below by hand, because the class is
  // registered and removed while the tests run.
  ACRX_DECLARE_MEMBERS(PointingEntity)
  static AcRxObject* make() { return new PointingEntity; }

  // Both fields are plain ids, so only the filer call that writes each one tells a hard reference
  // from a soft one.
  AcDbObjectId hard;
  AcDbObjectId soft;

  // The base class fields come first, then hard, then soft, in the order dwgOutFields writes them.
  // Changing one side alone would swap or misread the ids. A failure of either read shows in the
  // filer status returned at the end.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
    AcDbHardPointerId h;
    AcDbSoftPointerId s;
    filer->readHardPointerId(&h);
    filer->readSoftPointerId(&s);
    hard = h;
    soft = s;
    return filer->filerStatus();
  }
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
    filer->writeHardPointerId(hard);
    filer->writeSoftPointerId(soft);
    return filer->filerStatus();
  }
};

// Set while the class is registered. desc and isA return it, so casts to PointingEntity depend on
// it naming the current registration.
AcRxClass* pointingClass = nullptr;
AcRxClass* PointingEntity::desc() { return pointingClass; }
AcRxClass* PointingEntity::isA() const { return pointingClass; }

// An entity whose records carry a version: one later than it knows it cannot keep
// whole, and it answers eMakeMeProxy before reading further.
class VersionedEntity : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(VersionedEntity)
  static AcRxObject* make() { return new VersionedEntity; }
  static constexpr Adesk::Int32 kVersion = 1;

  // Written out as it stands, without a check against kVersion. Setting it to 2 makes a record
  // that can be written but that this same class declines to read.
  Adesk::Int32 version = kVersion;
  AcDbObjectId soft;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
    Adesk::Int32 read = 0;
    // A failed read has to return before the comparison, or the leftover 0 would pass for a
    // version the class knows.
    if (filer->readInt32(&read) != Acad::eOk) return filer->filerStatus();
    if (read > kVersion) return Acad::eMakeMeProxy;
    AcDbSoftPointerId s;
    filer->readSoftPointerId(&s);
    soft = s;
    return filer->filerStatus();
  }
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
    filer->writeInt32(version);
    filer->writeSoftPointerId(soft);
    return filer->filerStatus();
  }
};

// Plays the same part for VersionedEntity as pointingClass does for PointingEntity.
AcRxClass* versionedClass = nullptr;
AcRxClass* VersionedEntity::desc() { return versionedClass; }
AcRxClass* VersionedEntity::isA() const { return versionedClass; }

class DeepClone : public ::testing::Test {
 protected:
  // Registration happens once for the whole suite, before any of its tests makes or reads one of
  // these entities. The make functions let a reader create an object from the class name in a
  // record.
  static void SetUpTestSuite() {
    pointingClass = newAcRxClass(L"PointingEntity", L"AcDbEntity", 0, 0, 0, &PointingEntity::make);
    versionedClass = newAcRxClass(L"VersionedEntity", L"AcDbEntity", 0, 0, 0, &VersionedEntity::make);
  }
  static void TearDownTestSuite() {
    deleteAcRxClass(pointingClass);
    pointingClass = nullptr;
    deleteAcRxClass(versionedClass);
    versionedClass = nullptr;
  }
};

AcDbObjectId ModelSpace(AcDbDatabase& db) { return aerodux::test::BlockRecordId(db, ACDB_MODEL_SPACE); }

using aerodux::test::AppendTo;

AcDbObjectId AddBlock(AcDbDatabase& db, const wchar_t* name) { return aerodux::test::AddBlockRecord(db, name); }

// The entity comes back open for read and the caller has to close it. The result is null when the
// id cannot be opened or names an object of another class.
PointingEntity* OpenPointing(AcDbObjectId id) {
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  return PointingEntity::cast(obj);
}

// What the object of the handle was read as: its class, after "proxy entity " or
// "proxy object " for a proxy.
std::wstring ReadAs(AcDbDatabase& db, const AcDbHandle& handle) {
  AcDbObjectId id;
  AcDbObject* obj = nullptr;
  // The handle is looked up without creating an id for it, so one the drawing does not have ends
  // as "nothing".
  if (db.getAcDbObjectId(id, false, handle) != Acad::eOk || acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) {
    return L"nothing";
  }
  const wchar_t* kind = AcDbProxyEntity::cast(obj) != nullptr   ? L"proxy entity "
                        : AcDbProxyObject::cast(obj) != nullptr ? L"proxy object "
                                                                : L"";
  // The stored class name is that of the record and not of the proxy standing in for it, so a
  // proxy reads as, for example, "proxy entity PointingEntity".
  std::wstring read = kind + std::wstring(acdbStoredClassName(obj));
  obj->close();
  return read;
}

// compute looks up the pair's key and fills in its value. A source that was not copied gives the
// null id, which tests use to show that no copy was made.
AcDbObjectId CloneOf(const AcDbIdMapping& map, AcDbObjectId id) {
  AcDbIdPair pair(id, AcDbObjectId::kNull, false);
  return map.compute(pair) ? pair.value() : AcDbObjectId::kNull;
}

// Records the notifications; in beginDeepCloneXlation it clones one more object of its
// own and assigns the pair, as the module's reactor does.
struct RecordingReactor : AcEditorReactor {
  std::vector<std::string> calls;
  AcDbObjectId extraSource;
  AcDbObjectId extraClone;
  void beginDeepClone(AcDbDatabase*, AcDbIdMapping&) override { calls.push_back("begin"); }
  void beginDeepCloneXlation(AcDbIdMapping& map, Acad::ErrorStatus*) override {
    calls.push_back("xlation");
    // Without an extra source the reactor only records the calls, which is how most tests use it.
    if (extraSource.isNull()) return;
    auto* copy = new PointingEntity;
    PointingEntity* source = OpenPointing(extraSource);
    // The copy still names the original target here. Putting that right is left to the translation
    // that follows this notification.
    copy->hard = source->hard;
    source->close();
    extraClone = AppendTo(ModelSpace(*extraSource.database()), copy);
    // The last argument marks the copy as cloned. The pair has to be in the map before translation
    // starts for the copy's pointers to be translated with the others.
    map.assign(AcDbIdPair(extraSource, extraClone, true));
  }
  void endDeepClone(AcDbIdMapping&) override { calls.push_back("end"); }
  void abortDeepClone(AcDbIdMapping&) override { calls.push_back("abort"); }
  void beginWblock(AcDbDatabase*, AcDbDatabase*, const AcGePoint3d&) override { calls.push_back("beginWblock"); }
  void endWblock(AcDbDatabase*) override { calls.push_back("endWblock"); }
  void beginInsert(AcDbDatabase*, const ACHAR*, AcDbDatabase*) override { calls.push_back("beginInsert"); }
  void endInsert(AcDbDatabase*) override { calls.push_back("endInsert"); }
};

}  // namespace

TEST_F(DeepClone, HardPointerBetweenCopiesNamesTheOtherCopyAndReactorsAreToldInOrder) {
  AcDbDatabase db;
  const AcDbObjectId space = ModelSpace(db);
  const AcDbObjectId target = AppendTo(space, new PointingEntity);
  auto* pointing = new PointingEntity;
  pointing->hard = target;
  pointing->soft = target;
  const AcDbObjectId source = AppendTo(space, pointing);
  auto* extra = new PointingEntity;
  extra->hard = source;
  const AcDbObjectId extraSource = AppendTo(space, extra);

  RecordingReactor reactor;
  reactor.extraSource = extraSource;
  acedEditor->addReactor(&reactor);
  AcDbIdMapping map;
  AcDbObjectIdArray ids;
  ids.append(target);
  ids.append(source);
  const Acad::ErrorStatus es = db.deepCloneObjects(ids, space, map);
  // The reactor is a local and ASSERT_EQ leaves the function on failure, so it is removed before
  // the status is looked at. Otherwise the editor would keep a pointer to a destroyed object.
  acedEditor->removeReactor(&reactor);
  ASSERT_EQ(es, Acad::eOk);
  EXPECT_EQ(reactor.calls, (std::vector<std::string>{"begin", "xlation", "end"}));

  const AcDbObjectId targetCopy = CloneOf(map, target);
  const AcDbObjectId sourceCopy = CloneOf(map, source);
  ASSERT_FALSE(targetCopy.isNull());
  ASSERT_NE(targetCopy, target);
  PointingEntity* copy = OpenPointing(sourceCopy);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->hard, targetCopy);
  // The soft pointer follows to the copy as well, because its target was among the copied objects.
  EXPECT_EQ(copy->soft, targetCopy);
  EXPECT_EQ(copy->ownerId(), space);
  copy->close();
  // The reactor's own pair, marked cloned, was translated too.
  PointingEntity* added = OpenPointing(reactor.extraClone);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->hard, sourceCopy);
  added->close();
  // Both copies are in model space, after the originals.
  AcDbBlockTableRecord* block = nullptr;
  ASSERT_EQ(acdbOpenObject(block, space, AcDb::kForRead), Acad::eOk);
  // Three originals, two copies made by the clone and one made by the reactor.
  EXPECT_EQ(block->entityIds().size(), 6u);
  block->close();
}

TEST_F(DeepClone, UncopiedSoftPointerStaysWithinADrawingAndIsNullInAnother) {
  AcDbDatabase db;
  const AcDbObjectId space = ModelSpace(db);
  const AcDbObjectId left = AppendTo(space, new AcDbLine({0, 0, 0}, {1, 0, 0}));
  auto* pointing = new PointingEntity;
  // The line is pointed to but is not in the list of objects to copy, and a soft pointer does not
  // bring it along.
  pointing->soft = left;
  const AcDbObjectId source = AppendTo(space, pointing);
  AcDbObjectIdArray ids;
  ids.append(source);

  AcDbIdMapping within;
  ASSERT_EQ(db.deepCloneObjects(ids, space, within), Acad::eOk);
  PointingEntity* copy = OpenPointing(CloneOf(within, source));
  ASSERT_NE(copy, nullptr);
  // Within one drawing the original line is still a valid target, so the copy keeps naming it.
  EXPECT_EQ(copy->soft, left);
  copy->close();

  AcDbDatabase other;
  RecordingReactor reactor;
  acedEditor->addReactor(&reactor);
  AcDbIdMapping between;
  const Acad::ErrorStatus es = db.wblockCloneObjects(ids, ModelSpace(other), between, AcDb::kDrcIgnore);
  acedEditor->removeReactor(&reactor);
  ASSERT_EQ(es, Acad::eOk);
  // Cloning into another database directly brings the deep clone notifications only, without the
  // beginWblock and endWblock pair.
  EXPECT_EQ(reactor.calls, (std::vector<std::string>{"begin", "xlation", "end"}));
  copy = OpenPointing(CloneOf(between, source));
  ASSERT_NE(copy, nullptr);
  // The line stayed behind in the first drawing, and an id of that drawing would mean nothing in
  // this one.
  EXPECT_TRUE(copy->soft.isNull());
  EXPECT_EQ(copy->database(), &other);
  // The layer, a hard pointer, maps onto the destination's own layer "0".
  EXPECT_EQ(copy->layerId().database(), &other);
  EXPECT_EQ(copy->layer(), L"0");
  copy->close();
}

TEST_F(DeepClone, HardPointerTargetsGoAlongInAWriteBlock) {
  AcDbDatabase db;
  const AcDbObjectId block = AddBlock(db, L"VALVE");
  AppendTo(block, new AcDbLine({0, 0, 0}, {2, 0, 0}));
  const AcDbObjectId anonymous = AddBlock(db, L"*U");
  AppendTo(anonymous, new AcDbLine({0, 0, 0}, {3, 0, 0}));
  AcDbObjectIdArray ids;
  // Only the two references are listed. Their block definitions, and the lines inside them, have
  // to reach the new drawing through the hard pointer each reference holds.
  ids.append(AppendTo(ModelSpace(db), new AcDbBlockReference({5, 0, 0}, block)));
  ids.append(AppendTo(ModelSpace(db), new AcDbBlockReference({6, 0, 0}, anonymous)));
  AcDbDatabase* out = nullptr;
  // The new database is handed over to the caller, who deletes it at the end of the test. The
  // third argument is the base point.
  ASSERT_EQ(db.wblock(out, ids, {1, 0, 0}), Acad::eOk);
  ASSERT_NE(out, nullptr);
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(out->getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
  AcDbBlockTableRecord* valve = nullptr;
  ASSERT_EQ(blocks->getAt(L"VALVE", valve, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(valve->entityIds().size(), 1u);
  AcDbLine* line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, valve->entityIds()[0], AcDb::kForRead), Acad::eOk);
  // The contents of a block definition keep their own coordinates: the line still ends at 2, while
  // the reference to the block moves from 5 to 4.
  EXPECT_EQ(line->endPoint().x, 2.0);
  EXPECT_EQ(line->ownerId(), valve->objectId());
  line->close();
  // The bare name *U asks for an anonymous block, and the drawing adds a number to it.
  EXPECT_TRUE(blocks->has(L"*U1"));
  valve->close();
  blocks->close();
  // The references moved so that the base point is the new origin, naming the copies.
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, ModelSpace(*out), AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(space->entityIds().size(), 2u);
  AcDbBlockReference* ref = nullptr;
  ASSERT_EQ(acdbOpenObject(ref, space->entityIds()[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(ref->position().x, 4.0);
  EXPECT_EQ(ref->blockTableRecord().database(), out);
  ref->close();
  space->close();
  // The written drawing reads back.
  std::wstring error;
  AcDbDatabase again(false);
  EXPECT_EQ(acdb_detail::ReadDrawingBytes(acdb_detail::DrawingFileBytes(*out), again, error), Acad::eOk);
  delete out;
}

TEST_F(DeepClone, InsertMakesANamedBlockOfTheSourceAndKeepsTheSource) {
  AcDbDatabase source;
  AppendTo(ModelSpace(source), new AcDbLine({0, 0, 0}, {1, 1, 0}));
  const std::string before = acdb_detail::DrawingFileBytes(source);
  AcDbDatabase db;
  RecordingReactor reactor;
  acedEditor->addReactor(&reactor);
  AcDbObjectId blockId;
  const Acad::ErrorStatus es = db.insert(blockId, L"PART", &source);
  acedEditor->removeReactor(&reactor);
  ASSERT_EQ(es, Acad::eOk);
  // The insert notifications enclose those of the clone that does the copying.
  EXPECT_EQ(reactor.calls, (std::vector<std::string>{"beginInsert", "begin", "xlation", "end", "endInsert"}));
  AcDbBlockTableRecord* block = nullptr;
  ASSERT_EQ(acdbOpenObject(block, blockId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(block->getName(), L"PART");
  EXPECT_EQ(block->entityIds().size(), 1u);
  block->close();
  EXPECT_EQ(acdb_detail::DrawingFileBytes(source), before);
  // The name is taken by the first insert, and a second one neither replaces nor renames that
  // block.
  EXPECT_EQ(db.insert(blockId, L"PART", &source), Acad::eDuplicateRecordName);

  // This form makes no block: it puts the entities straight into model space, moved by the matrix,
  // so a start at x 0 ends up at 10.
  ASSERT_EQ(db.insert(AcGeMatrix3d::translation({10, 0, 0}), &source), Acad::eOk);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, ModelSpace(db), AcDb::kForRead), Acad::eOk);
  // One entity and not two, because the named insert above made a definition without placing a
  // reference to it.
  ASSERT_EQ(space->entityIds().size(), 1u);
  AcDbLine* line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, space->entityIds()[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(line->startPoint().x, 10.0);
  line->close();
  space->close();
}

TEST_F(DeepClone, AGroupOfACopiedEntityIsCopiedWithOnlyTheCopiedMembers) {
  AcDbDatabase db;
  const AcDbObjectId space = ModelSpace(db);
  const AcDbObjectId a = AppendTo(space, new AcDbLine({0, 0, 0}, {1, 0, 0}));
  const AcDbObjectId b = AppendTo(space, new AcDbLine({0, 1, 0}, {1, 1, 0}));
  AcDbDictionary* groups = nullptr;
  ASSERT_EQ(db.getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
  auto* group = new AcDbGroup(L"pair");
  AcDbObjectId groupId;
  ASSERT_EQ(groups->setAt(L"PAIR", group, groupId), Acad::eOk);
  group->append(a);
  group->append(b);
  group->close();
  groups->close();

  AcDbIdMapping map;
  AcDbObjectIdArray ids;
  // Neither the group nor its second member is listed. The group is copied because one of its
  // members is.
  ids.append(a);
  ASSERT_EQ(db.deepCloneObjects(ids, space, map), Acad::eOk);
  const AcDbObjectId groupCopy = CloneOf(map, groupId);
  ASSERT_FALSE(groupCopy.isNull());
  AcDbGroup* copied = nullptr;
  ASSERT_EQ(acdbOpenObject(copied, groupCopy, AcDb::kForRead), Acad::eOk);
  // The original keeps the name PAIR, so the copy comes out without a name of its own.
  EXPECT_TRUE(copied->isAnonymous());
  AcDbObjectIdArray members;
  copied->allEntityIds(members);
  ASSERT_EQ(members.length(), 1);
  // The copy lists the new line and not the original. The line b was not copied, so it is left out
  // rather than shared between both groups.
  EXPECT_EQ(members[0], CloneOf(map, a));
  copied->close();
}

TEST_F(DeepClone, LiveDatabasesAreCounted) {
  // The count covers the whole process, so the test compares with the number found at the start
  // and not with zero.
  const size_t before = AcDbDatabase::liveCount();
  {
    AcDbDatabase db;
    EXPECT_EQ(AcDbDatabase::liveCount(), before + 1);
  }
  EXPECT_EQ(AcDbDatabase::liveCount(), before);
}

TEST_F(DeepClone, RecordsOfUnregisteredClassesAreKeptByteForByte) {
  AcDbDatabase db;
  auto* pointing = new PointingEntity;
  const AcDbObjectId id = AppendTo(ModelSpace(db), pointing);
  // An object of the class outside any block: a plain object once the class is gone.
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* loose = new PointingEntity;
  AcDbObjectId looseId;
  ASSERT_EQ(nod->setAt(L"LOOSE", loose, looseId), Acad::eOk);
  loose->hard = id;
  loose->close();
  nod->close();
  const std::string bytes = acdb_detail::DrawingFileBytes(db);

  // Taken away between writing and reading, so the file holds records of a class that no longer
  // exists when they are read.
  deleteAcRxClass(pointingClass);
  AcDbDatabase opened(false);
  std::wstring error;
  const Acad::ErrorStatus es = acdb_detail::ReadDrawingBytes(bytes, opened, error);
  // The class is registered again before the first assertion can leave the test, so later tests
  // still find it. The proxies in the opened drawing remain proxies all the same.
  pointingClass = newAcRxClass(L"PointingEntity", L"AcDbEntity", 0, 0, 0, &PointingEntity::make);
  ASSERT_EQ(es, Acad::eOk) << std::string(error.begin(), error.end());
  EXPECT_EQ(ReadAs(opened, id.handle()), L"proxy entity PointingEntity");
  EXPECT_EQ(ReadAs(opened, looseId.handle()), L"proxy object PointingEntity");
  // A proxy cannot interpret the fields, so the same bytes can only come out if the record was
  // kept whole.
  EXPECT_EQ(acdb_detail::DrawingFileBytes(opened), bytes);

  // With the class registered again the records read as the objects they were.
  AcDbDatabase reloaded(false);
  ASSERT_EQ(acdb_detail::ReadDrawingBytes(bytes, reloaded, error), Acad::eOk);
  AcDbObjectId again;
  reloaded.getAcDbObjectId(again, false, looseId.handle());
  PointingEntity* back = OpenPointing(again);
  ASSERT_NE(back, nullptr);
  // The two ids belong to different databases, so their handles are compared.
  EXPECT_EQ(back->hard.handle(), id.handle());
  back->close();
}

// The objects of records of a later version are dropped and the records kept as
// proxies: an entity in a block as a proxy entity, an object elsewhere as a proxy object.
TEST_F(DeepClone, RecordsWhoseObjectsAskForProxiesAreKeptByteForByte) {
  AcDbDatabase db;
  const AcDbObjectId line = AppendTo(ModelSpace(db), new AcDbLine({0, 0, 0}, {1, 0, 0}));
  auto* later = new VersionedEntity;
  // One more than kVersion, so writing works and reading answers eMakeMeProxy.
  later->version = 2;
  later->soft = line;
  const AcDbObjectId laterId = AppendTo(ModelSpace(db), later);
  auto* current = new VersionedEntity;
  // This entity has a version the class can read but points at one that becomes a proxy, which
  // tests that the reference survives.
  current->soft = laterId;
  const AcDbObjectId currentId = AppendTo(ModelSpace(db), current);
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* loose = new VersionedEntity;
  loose->version = 2;
  AcDbObjectId looseId;
  ASSERT_EQ(nod->setAt(L"LOOSE", loose, looseId), Acad::eOk);
  loose->close();
  nod->close();
  const std::string bytes = acdb_detail::DrawingFileBytes(db);

  AcDbDatabase opened(false);
  std::wstring error;
  ASSERT_EQ(acdb_detail::ReadDrawingBytes(bytes, opened, error), Acad::eOk) << std::string(error.begin(), error.end());
  EXPECT_EQ(opened.numObjects(), db.numObjects()) << "no dropped object is left behind";
  EXPECT_EQ(ReadAs(opened, laterId.handle()), L"proxy entity VersionedEntity");
  EXPECT_EQ(ReadAs(opened, looseId.handle()), L"proxy object VersionedEntity");
  // An object of the version it knows reads as itself, its id naming the proxy.
  EXPECT_EQ(ReadAs(opened, currentId.handle()), L"VersionedEntity");
  AcDbObjectId id;
  ASSERT_EQ(opened.getAcDbObjectId(id, false, currentId.handle()), Acad::eOk);
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eOk);
  auto* read = VersionedEntity::cast(obj);
  ASSERT_NE(read, nullptr);
  // The stub is what the id refers to inside the database. It is checked first because the next
  // line reads the object through it.
  ASSERT_NE(read->soft.stub(), nullptr);
  EXPECT_NE(AcDbProxyEntity::cast(read->soft.stub()->object), nullptr);
  obj->close();
  EXPECT_EQ(acdb_detail::DrawingFileBytes(opened), bytes);
}

// A copy never becomes a proxy: a copy whose reading answers eMakeMeProxy is refused
// before it joins the drawing, and the clone aborts.
TEST_F(DeepClone, ACopyThatAsksForAProxyIsRefused) {
  AcDbDatabase db;
  const AcDbObjectId space = ModelSpace(db);
  auto* later = new VersionedEntity;
  later->version = 2;
  const AcDbObjectId laterId = AppendTo(space, later);
  const size_t objects = db.numObjects();

  RecordingReactor reactor;
  acedEditor->addReactor(&reactor);
  AcDbIdMapping map;
  AcDbObjectIdArray ids;
  ids.append(laterId);
  const Acad::ErrorStatus es = db.deepCloneObjects(ids, space, map);
  acedEditor->removeReactor(&reactor);
  EXPECT_EQ(es, Acad::eMakeMeProxy);
  // The abort comes straight after the beginning: the copy is refused while it is being made, so
  // translation is not reached.
  EXPECT_EQ(reactor.calls, (std::vector<std::string>{"begin", "abort"}));
  EXPECT_TRUE(CloneOf(map, laterId).isNull());
  // An equal count shows that the refused copy was not left in the database outside any block.
  EXPECT_EQ(db.numObjects(), objects);
  AcDbBlockTableRecord* block = nullptr;
  ASSERT_EQ(acdbOpenObject(block, space, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(block->entityIds(), std::vector<AcDbObjectId>{laterId});
  block->close();
}

// An insert that fails part-way (a proxy after a line the block took already) takes back
// everything it made: the drawing saves as before, the handle seed aside, and the name
// stays free for the next insert. With undo recording off as with it on.
TEST_F(DeepClone, AFailedInsertLeavesTheDrawingAsItWas) {
  AcDbDatabase written;
  AppendTo(ModelSpace(written), new AcDbLine({0, 0, 0}, {1, 0, 0}));
  auto* later = new VersionedEntity;
  later->version = 2;
  AppendTo(ModelSpace(written), later);
  // The drawing goes through its bytes so that the later entity is a proxy in the source. In the
  // database it was written from it is still an ordinary entity.
  AcDbDatabase source(false);
  std::wstring error;
  ASSERT_EQ(acdb_detail::ReadDrawingBytes(acdb_detail::DrawingFileBytes(written), source, error), Acad::eOk);
  // A source without a proxy, for the insert that has to succeed at the end of each round.
  AcDbDatabase clean;
  AppendTo(ModelSpace(clean), new AcDbLine({0, 0, 0}, {2, 0, 0}));
  for (const bool recording : {true, false}) {
    SCOPED_TRACE(recording);
    AcDbDatabase db;
    db.disableUndoRecording(!recording);
    AppendTo(ModelSpace(db), new AcDbLine({5, 5, 0}, {6, 6, 0}));
    // Handles used by the failed insert are not given out again, so the seed may have moved on. It
    // is left out of both sides of the comparison.
    const std::string before = aerodux::test::WithoutHandleSeed(acdb_detail::DrawingFileBytes(db));
    const size_t groups = db.undoLog().groupCount();
    AcDbObjectId blockId;
    EXPECT_EQ(db.insert(blockId, L"PART", &source), Acad::eNotApplicable);
    EXPECT_TRUE(blockId.isNull());
    EXPECT_EQ(aerodux::test::WithoutHandleSeed(acdb_detail::DrawingFileBytes(db)), before);
    EXPECT_EQ(db.undoLog().groupCount(), groups) << "no undo step of what was taken back";
    // The form that inserts into model space has to clean up likewise, though it has no block of
    // its own to remove.
    EXPECT_EQ(db.insert(AcGeMatrix3d::kIdentity, &source), Acad::eNotApplicable);
    EXPECT_EQ(aerodux::test::WithoutHandleSeed(acdb_detail::DrawingFileBytes(db)), before);
    // This would answer eDuplicateRecordName if the failed attempt had left a block named PART
    // behind.
    EXPECT_EQ(db.insert(blockId, L"PART", &clean), Acad::eOk);
    // Taking changes back must not leave undo recording switched on or off differently from how
    // the caller had set it.
    EXPECT_EQ(db.undoRecording(), recording);
  }
}

TEST(Explode, BlockReferenceGivesTransformedCopiesAndPolylineGivesLinesAndArcs) {
  AcDbDatabase db;
  const AcDbObjectId block = AddBlock(db, L"PART");
  AppendTo(block, new AcDbLine({0, 0, 0}, {1, 0, 0}));
  AcDbBlockReference ref({10, 5, 0}, block);
  AcDbVoidPtrArray parts;
  ASSERT_EQ(ref.explode(parts), Acad::eOk);
  ASSERT_EQ(parts.length(), 1);
  // The array holds untyped pointers to AcDbEntity, so each is first turned back into that type
  // and only then cast to the class expected.
  auto* line = AcDbLine::cast(static_cast<AcDbEntity*>(parts[0]));
  ASSERT_NE(line, nullptr);
  // The parts join no database. They belong to the caller, who deletes them.
  EXPECT_TRUE(line->objectId().isNull());
  // The line's end at (1, 0, 0) is shifted by the reference's position (10, 5, 0).
  EXPECT_EQ(line->endPoint(), AcGePoint3d(11, 5, 0));
  delete line;

  // A straight segment, then a counter-clockwise half circle.
  AcDbPolyline polyline;
  polyline.addVertexAt(0, {0, 0}, 0.0);
  // The third argument is the bulge, the tangent of a quarter of the arc's angle: 1 means 45
  // degrees and so a half circle. From (2, 0) to (2, 2) the centre is the midpoint (2, 1) and the
  // radius 1.
  polyline.addVertexAt(1, {2, 0}, 1.0);
  polyline.addVertexAt(2, {2, 2}, 0.0);
  // The array still holds the pointer to the line deleted above, so it is emptied before it is
  // used again.
  parts.removeAll();
  ASSERT_EQ(polyline.explode(parts), Acad::eOk);
  // Three vertices of an open polyline make two segments, and the last vertex starts none.
  ASSERT_EQ(parts.length(), 2);
  EXPECT_NE(AcDbLine::cast(static_cast<AcDbEntity*>(parts[0])), nullptr);
  auto* arc = AcDbArc::cast(static_cast<AcDbEntity*>(parts[1]));
  ASSERT_NE(arc, nullptr);
  EXPECT_EQ(arc->center(), AcGePoint3d(2, 1, 0));
  EXPECT_NEAR(arc->radius(), 1.0, 1e-12);
  // Counter-clockwise from the bottom of the circle to the top, through (3, 1), runs from -90 to
  // 90 degrees.
  EXPECT_NEAR(arc->startAngle(), -M_PI / 2, 1e-12);
  EXPECT_NEAR(arc->endAngle(), M_PI / 2, 1e-12);
  for (void* part : parts) delete static_cast<AcDbEntity*>(part);
  // A line has no simpler parts, so it answers with a status instead of a copy of itself.
  EXPECT_EQ(AcDbLine({0, 0, 0}, {1, 0, 0}).explode(parts), Acad::eNotApplicable);
}
