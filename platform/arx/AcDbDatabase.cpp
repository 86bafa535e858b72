/*
 * Objects live behind stubs: a handle has one stub, an id points to the stub, and the stub points
 * to the object or to nothing. New objects enter through addAcDbObject, which hands out the next
 * handle, while file readers call bindObject with the handle they read. Reading a file fills a
 * second database first, and takeContentsOf then moves its stubs here whole. A stub outlasts its
 * object while the database lives, so an id still held elsewhere can be followed and merely names
 * nothing.
 */
#include "arx/AcDbDatabase.h"

#include <algorithm>
#include <cmath>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDictionary.h"
#include "arx/AcDbDrawingFile.h"
#include "arx/AcDbDxfFile.h"
#include "arx/AcDbDxfKeptGroups.h"
#include "arx/AcDbExtentsIndex.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbLinetypeTable.h"
#include "arx/AcDbNamedTables.h"
#include "arx/AcDbTextStyleTable.h"
#include "arx/AcEdTypedNumber.h"
#include "arx/AcRxClass.h"

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbDatabase, AcRxObject, L"", nullptr)

namespace {

// Side databases that exist only while a file is read are counted too.
size_t liveDatabases = 0;

// Adds a new object as a root (no owner) and closes it.
template <class T>
AcDbObjectId AddRoot(AcDbDatabase* db, T* obj) {
  AcDbObjectId id;
  db->addAcDbObject(id, obj);
  obj->close();
  return id;
}

// Takes over the record: it ends up in the table, closed, or is deleted. The id is null when the
// table cannot be opened for write.
template <class Table, class Record>
AcDbObjectId AddRecord(AcDbObjectId tableId, Record* record, const ACHAR* name) {
  record->setName(name);
  Table* table = nullptr;
  AcDbObjectId id;
  if (acdbOpenObject(table, tableId, AcDb::kForWrite) != Acad::eOk) {
    delete record;
    return id;
  }
  if (table->add(id, record) == Acad::eOk) {
    record->close();
  } else {
    delete record;
  }
  table->close();
  return id;
}

}  // namespace

size_t AcDbDatabase::liveCount() { return liveDatabases; }

AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing, bool noDocument)
    : extents_(std::make_unique<AcDbExtentsIndex>(this)) {
  ++liveDatabases;
  if (buildDefaultDrawing) this->buildDefaultDrawing();
}

AcDbDatabase::~AcDbDatabase() {
  --liveDatabases;
  // Each stub is emptied before its object is deleted, so an id followed from a destructor finds
  // no object rather than one half destroyed. The stubs themselves go later, with stubs_, after
  // this body has run.
  for (AcDbStub* stub : stubsInHandleOrder()) {
    AcDbObject* obj = stub->object;
    stub->object = nullptr;
    delete obj;
  }
  // The kept groups are no member of this class, so they do not go away by themselves with the
  // database.
  acdb_detail::ForgetDxfKeptGroups(this);
}

// Serves a new database as well as one that a file filled only in part. The root lambda creates
// what is missing and marks it in made, and only marked tables get default records. A layer table
// that came from a file therefore stays as it was read, with no layer "0" added.
void AcDbDatabase::buildDefaultDrawing() {
  // A new database records undo from here on; one being read keeps its setting.
  const bool recordAfter = undo_.enabled() || objectCount_ == 0;
  // Off while the defaults are made, so that they do not become steps an undo could take back.
  undo_.setEnabled(false);
  bool made[kRootCount] = {};
  auto root = [&](Root r, AcDbObject* obj) {
    if (!roots_[r].isNull()) {
      // The caller has built the object before this test runs, so one that is not needed has to be
      // deleted here.
      delete obj;
      return;
    }
    roots_[r] = AddRoot(this, obj);
    made[r] = true;
  };
  // In an empty database the roots take handles 1 to 10 in this order, so moving a line changes
  // the handles of new drawings.
  root(kBlockTable, new AcDbBlockTable);
  root(kLayerTable, new AcDbLayerTable);
  root(kLinetypeTable, new AcDbLinetypeTable);
  root(kTextStyleTable, new AcDbTextStyleTable);
  root(kUCSTable, new AcDbUCSTable);
  root(kViewTable, new AcDbViewTable);
  root(kViewportTable, new AcDbViewportTable);
  root(kDimStyleTable, new AcDbDimStyleTable);
  root(kRegAppTable, new AcDbRegAppTable);
  root(kNamedObjects, new AcDbDictionary);

  if (made[kLinetypeTable]) {
    AddRecord<AcDbLinetypeTable>(linetypeTableId(), new AcDbLinetypeTableRecord, L"ByBlock");
    AddRecord<AcDbLinetypeTable>(linetypeTableId(), new AcDbLinetypeTableRecord, L"ByLayer");
    AddRecord<AcDbLinetypeTable>(linetypeTableId(), new AcDbLinetypeTableRecord, L"Continuous");
  }
  if (made[kLayerTable]) {
    auto* layer0 = new AcDbLayerTableRecord;
    AcDbLinetypeTable* linetypes = nullptr;
    // Layer "0" needs the id of "Continuous", which is why the linetype records are made before
    // the layers. The lookup works just as well on a linetype table that came from a file. If the
    // name is missing, the layer keeps the linetype it was constructed with.
    if (getSymbolTable(linetypes, AcDb::kForRead) == Acad::eOk) {
      AcDbObjectId continuous;
      if (linetypes->getAt(L"Continuous", continuous) == Acad::eOk) layer0->setLinetypeObjectId(continuous);
      linetypes->close();
    }
    clayer_ = AddRecord<AcDbLayerTable>(layerTableId(), layer0, L"0");
  }
  if (made[kTextStyleTable]) AddRecord<AcDbTextStyleTable>(textStyleTableId(), new AcDbTextStyleTableRecord, L"Standard");
  if (made[kDimStyleTable]) AddRecord<AcDbDimStyleTable>(dimStyleTableId(), new AcDbDimStyleTableRecord, L"Standard");
  if (made[kRegAppTable]) AddRecord<AcDbRegAppTable>(regAppTableId(), new AcDbRegAppTableRecord, L"ACAD");
  if (made[kViewportTable]) AddRecord<AcDbViewportTable>(viewportTableId(), new AcDbViewportTableRecord, L"*Active");
  if (made[kBlockTable]) {
    AddRecord<AcDbBlockTable>(blockTableId(), new AcDbBlockTableRecord, ACDB_MODEL_SPACE);
    AddRecord<AcDbBlockTable>(blockTableId(), new AcDbBlockTableRecord, ACDB_PAPER_SPACE);
  }

  AcDbDictionary* nod = nullptr;
  if (made[kNamedObjects] && getNamedObjectsDictionary(nod, AcDb::kForWrite) == Acad::eOk) {
    auto* groups = new AcDbDictionary;
    AcDbObjectId id;
    // On success the dictionary belongs to the database and only has to be closed; on failure it
    // is still ours to delete.
    if (nod->setAt(L"ACAD_GROUP", groups, id) == Acad::eOk) {
      groups->close();
    } else {
      delete groups;
    }
    nod->close();
  }
  undo_.setEnabled(recordAfter);
}

AcDbStub* AcDbDatabase::stubFor(const AcDbHandle& handle) {
  auto& slot = stubs_[handle.value()];
  if (!slot) {
    slot = std::make_unique<AcDbStub>();
    slot->database = this;
    slot->handle = handle;
    // While the flag is true the last stub has the highest handle, so one comparison is enough.
    // Stubs made for 5, 9 and 7 clear the flag at 7, and it stays false until the next walk sorts
    // them to 5, 7, 9.
    if (!handleOrder_.empty() && handle < handleOrder_.back()->handle) handleOrderSorted_ = false;
    handleOrder_.push_back(slot.get());
  }
  return slot.get();
}

// Returns the member vector itself, not a copy. Making a stub during a walk may reallocate it and
// invalidate the walk's iterators.
const std::vector<AcDbStub*>& AcDbDatabase::stubsInHandleOrder() const {
  if (!handleOrderSorted_) {
    std::sort(handleOrder_.begin(), handleOrder_.end(),
              [](const AcDbStub* a, const AcDbStub* b) { return a->handle < b->handle; });
    handleOrderSorted_ = true;
  }
  return handleOrder_;
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObject* obj) {
  AcDbObjectId id;
  return addAcDbObject(id, obj);
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* obj) {
  if (obj == nullptr) return Acad::eNullObjectPointer;
  if (!obj->objectId().isNull()) return Acad::eAlreadyInDb;
  // Skip handles that ids made for not-yet-read objects have taken.
  for (auto taken = stubs_.find(handseed_.value()); taken != stubs_.end() && taken->second->object != nullptr;
       taken = stubs_.find(handseed_.value())) {
    ++handseed_;
  }
  AcDbStub* stub = stubFor(handseed_);
  ++handseed_;
  stub->object = obj;
  obj->id_ = AcDbObjectId(stub);
  // The object counts as open for write from here on, so the caller must close it, as AddRoot
  // does.
  obj->writer_ = true;
  ++objectCount_;
  id = obj->id_;
  // The log is given the id, so this has to follow the binding of object and stub.
  undo_.recordCreated(id);
  return Acad::eOk;
}

// Unlike addAcDbObject this makes no undo record: an object read from a file is existing content,
// not an edit.
Acad::ErrorStatus AcDbDatabase::bindObject(AcDbObject* obj, const AcDbHandle& handle, AcDbObjectId& id) {
  if (obj == nullptr) return Acad::eNullObjectPointer;
  if (handle.isNull()) {
    delete obj;
    return Acad::eInvalidInput;
  }
  AcDbStub* stub = stubFor(handle);
  // A stub without an object is the normal case here: getAcDbObjectId may have made it for a
  // reference read earlier, and the ids given out then name this object from now on.
  if (stub->object != nullptr) {
    delete obj;
    return Acad::eDuplicateKey;
  }
  stub->object = obj;
  obj->id_ = AcDbObjectId(stub);
  obj->writer_ = true;
  ++objectCount_;
  // Keeps the next handle above every bound one. With handseed_ at 30, binding handle 47 raises it
  // to 48, and binding 12 afterwards leaves it at 48.
  if (!(handle < handseed_)) handseed_ = AcDbHandle(handle.value() + 1);
  id = obj->id_;
  return Acad::eOk;
}

void AcDbDatabase::unbindObject(const AcDbObjectId& id) {
  AcDbStub* stub = id.stub();
  if (stub == nullptr || stub->database != this || stub->object == nullptr) return;
  AcDbObject* obj = stub->object;
  // The stub is emptied but kept, so ids pointing to it name the object that bindObject later puts
  // under the same handle.
  stub->object = nullptr;
  --objectCount_;
  delete obj;
}

Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& retId, bool createIfNotFound,
                                                const AcDbHandle& objHandle, Adesk::UInt32) {
  retId = AcDbObjectId::kNull;
  if (objHandle.isNull()) return Acad::eInvalidInput;
  // An id made for the handle before its object is read counts: the drawing reader makes
  // one for every record first, so a record may resolve a handle it keeps as text to an
  // object filed after it.
  auto it = stubs_.find(objHandle.value());
  if (it != stubs_.end()) {
    retId = AcDbObjectId(it->second.get());
    return Acad::eOk;
  }
  if (!createIfNotFound) return Acad::eUnknownHandle;
  retId = AcDbObjectId(stubFor(objHandle));
  return Acad::eOk;
}

// Looked up by name on each call rather than stored, so it follows a change of the dictionary
// entry. Null when the named-objects dictionary cannot be opened.
AcDbObjectId AcDbDatabase::groupDictionaryId() const {
  AcDbDictionary* nod = nullptr;
  AcDbObjectId id;
  if (acdbOpenObject(nod, namedObjectsDictionaryId(), AcDb::kForRead) != Acad::eOk) return id;
  nod->getAt(L"ACAD_GROUP", id);
  nod->close();
  return id;
}

// The type of the table pointer picks the class that acdbOpenObject opens, and each overload below
// pairs it with its root. A root and a table type that do not match would compile, so the pairs
// must be kept right by hand.
template <class Table>
Acad::ErrorStatus AcDbDatabase::openRoot(Root root, Table*& table, AcDb::OpenMode mode) {
  return acdbOpenObject(table, roots_[root], mode);
}

Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbBlockTable*& t, AcDb::OpenMode m) { return openRoot(kBlockTable, t, m); }
Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbLayerTable*& t, AcDb::OpenMode m) { return openRoot(kLayerTable, t, m); }
Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbLinetypeTable*& t, AcDb::OpenMode m) {
  return openRoot(kLinetypeTable, t, m);
}
Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbTextStyleTable*& t, AcDb::OpenMode m) {
  return openRoot(kTextStyleTable, t, m);
}
Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbUCSTable*& t, AcDb::OpenMode m) { return openRoot(kUCSTable, t, m); }
Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbViewTable*& t, AcDb::OpenMode m) { return openRoot(kViewTable, t, m); }
Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbViewportTable*& t, AcDb::OpenMode m) {
  return openRoot(kViewportTable, t, m);
}
Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbDimStyleTable*& t, AcDb::OpenMode m) {
  return openRoot(kDimStyleTable, t, m);
}
Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbRegAppTable*& t, AcDb::OpenMode m) {
  return openRoot(kRegAppTable, t, m);
}

Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode) {
  return openRoot(kNamedObjects, dict, mode);
}

Acad::ErrorStatus AcDbDatabase::getGroupDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode) {
  return acdbOpenObject(dict, groupDictionaryId(), mode);
}

Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId layerId) {
  AcDbLayerTableRecord* layer = nullptr;
  // Opening serves only as the test that the id names a layer record; on failure the current layer
  // stays as it was.
  if (Acad::ErrorStatus es = acdbOpenObject(layer, layerId, AcDb::kForRead); es != Acad::eOk) return es;
  layer->close();
  clayer_ = layerId;
  return Acad::eOk;
}

// The result is a copy, so a caller may add or delete objects while going through it.
std::vector<AcDbObjectId> AcDbDatabase::objectIds() const {
  std::vector<AcDbObjectId> ids;
  ids.reserve(objectCount_);
  for (AcDbStub* stub : stubsInHandleOrder()) {
    if (stub->object != nullptr) ids.emplace_back(stub);
  }
  return ids;
}

Acad::ErrorStatus AcDbDatabase::deleteErasedObject(AcDbObjectId id) {
  AcDbStub* stub = id.stub();
  if (stub == nullptr || stub->database != this || stub->object == nullptr) return Acad::eNotInDatabase;
  // Recorded steps may refer to the object by its id, and undoing an erase needs the object to be
  // still there.
  if (undo_.enabled()) return Acad::eNotApplicable;
  AcDbObject* obj = stub->object;
  if (!obj->isErased()) return Acad::eNotApplicable;
  // Whoever has the object open holds a plain pointer to it, which the delete below would leave
  // dangling.
  if (obj->isReadEnabled()) return Acad::eWasOpenForWrite;
  AcDbBlockTableRecord* owner = nullptr;
  // The last argument lets an erased owner be opened too. An owner that is not a block record,
  // such as a dictionary, fails to open as one, and the object is then deleted without this step.
  if (acdbOpenObject(owner, obj->ownerId(), AcDb::kForWrite, true) == Acad::eOk) {
    owner->removeEntityId(id);
    owner->close();
  }
  // The stub stays: ids that other objects still hold then name nothing.
  stub->object = nullptr;
  --objectCount_;
  delete obj;
  return Acad::eOk;
}

// As with the other header variables, the value is checked before it is stored, so a refused one
// leaves the old in place, and the change is not entered in the undo log.
Acad::ErrorStatus AcDbDatabase::setAngbase(double angle) {
  if (!acdb_detail::IsDrawingValue(angle)) return Acad::eInvalidInput;
  vars_.angbase = angle;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setElevation(double elevation) {
  if (!acdb_detail::IsDrawingValue(elevation)) return Acad::eInvalidInput;
  vars_.elevation = elevation;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setOrthomode(bool mode) {
  vars_.orthomode = mode;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setPickstyle(Adesk::Int16 style) {
  if (style < 0 || style > 3) return Acad::eInvalidInput;
  vars_.pickstyle = style;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setUcsfollow(bool follow) {
  vars_.ucsfollow = follow;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setUcs(const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir) {
  // All nine coordinates and then the axes are checked before anything is stored, so a refused
  // call cannot leave a new origin with old axes.
  for (unsigned k = 0; k < 3; ++k) {
    if (!acdb_detail::IsDrawingValue(origin[k]) || !acdb_detail::IsDrawingValue(xDir[k]) ||
        !acdb_detail::IsDrawingValue(yDir[k])) {
      return Acad::eInvalidInput;
    }
  }
  // Zero axes are ruled out before normal() is called on them. Lengths do not matter: (2, 0, 0)
  // and (0, 3, 0) pass and are stored as (1, 0, 0) and (0, 1, 0).
  if (xDir.isZeroLength() || yDir.isZeroLength() || !xDir.isPerpendicularTo(yDir)) return Acad::eInvalidInput;
  vars_.ucsorg = origin;
  vars_.ucsxdir = xDir.normal();
  vars_.ucsydir = yDir.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setPickbox(Adesk::Int16 size) {
  if (size < 0 || size > 50) return Acad::eInvalidInput;
  vars_.pickbox = size;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setTextsize(double size) {
  if (!acdb_detail::IsDrawingSize(size)) return Acad::eInvalidInput;
  vars_.textsize = size;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setLtscale(double scale) {
  if (!acdb_detail::IsDrawingSize(scale)) return Acad::eInvalidInput;
  vars_.ltscale = scale;
  return Acad::eOk;
}

// Moving the map moves the owning pointers but not the stubs they own, so the ids held by objects,
// roots and clayer_ stay valid without translation. The current view is not taken over, being
// editor state.
void AcDbDatabase::takeContentsOf(AcDbDatabase& other) {
  stubs_ = std::move(other.stubs_);
  // A moved-from container is only promised to be in some valid state; clearing makes sure the
  // destructor of other finds no stubs to delete from.
  other.stubs_.clear();
  handleOrder_ = std::move(other.handleOrder_);
  other.handleOrder_.clear();
  handleOrderSorted_ = other.handleOrderSorted_;
  other.handleOrderSorted_ = true;
  // The stubs still name other as their database, and checks such as the one in deleteErasedObject
  // compare that pointer with this.
  for (AcDbStub* stub : handleOrder_) stub->database = this;
  objectCount_ = other.objectCount_;
  other.objectCount_ = 0;
  handseed_ = other.handseed_;
  for (int i = 0; i < kRootCount; ++i) roots_[i] = other.roots_[i];
  clayer_ = other.clayer_;
  vars_ = other.vars_;
  acdb_detail::MoveDxfKeptGroups(&other, this);
  undo_.clear();
  // Both hold other objects now: each index starts again at its next question.
  extents_ = std::make_unique<AcDbExtentsIndex>(this);
  other.extents_ = std::make_unique<AcDbExtentsIndex>(&other);
}

Acad::ErrorStatus AcDbDatabase::readDwgFile(const ACHAR* fileName, int, bool, const wchar_t*) {
  fileError_.clear();
  if (fileName == nullptr) return Acad::eInvalidInput;
  if (!isEmpty()) {
    fileError_ = L"a drawing can only be read into an empty database";
    return Acad::eInvalidInput;
  }
  // The file is read into a side database, so a failure halfway destroys only that one and leaves
  // this database empty. Only a complete read reaches takeContentsOf.
  AcDbDatabase loaded(false);
  const Acad::ErrorStatus es = acdb_detail::ReadDrawingFile(fileName, loaded, fileError_);
  if (es != Acad::eOk) return es;
  takeContentsOf(loaded);
  fileName_ = fileName;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::saveAs(const ACHAR* fileName) {
  fileError_.clear();
  if (fileName == nullptr) return Acad::eInvalidInput;
  const Acad::ErrorStatus es = acdb_detail::WriteDrawingFile(fileName, *this, fileError_);
  // A failed save keeps the earlier file name, so getFilename goes on naming the last file that
  // was read or written in full.
  if (es == Acad::eOk) fileName_ = fileName;
  return es;
}

// Leaves fileName_ alone even on success, unlike saveAs: writing a DXF does not change which file
// the drawing belongs to.
Acad::ErrorStatus AcDbDatabase::dxfOut(const ACHAR* fileName, int precision) {
  fileError_.clear();
  if (fileName == nullptr) return Acad::eInvalidInput;
  return acdb_detail::WriteDxfFile(fileName, *this, precision, fileError_);
}

Acad::ErrorStatus AcDbDatabase::dxfIn(const ACHAR* fileName) {
  fileError_.clear();
  if (fileName == nullptr) return Acad::eInvalidInput;
  if (!isEmpty()) {
    fileError_ = L"a DXF file can only be read into an empty database";
    return Acad::eInvalidInput;
  }
  // Goes through a side database for the same reason as readDwgFile; here, too, the name is taken
  // only once the contents have moved.
  AcDbDatabase loaded(false);
  const Acad::ErrorStatus es = acdb_detail::ReadDxfFile(fileName, loaded, fileError_);
  if (es != Acad::eOk) return es;
  takeContentsOf(loaded);
  fileName_ = fileName;
  return Acad::eOk;
}
