// A drawing database: owns its objects (by handle), the nine symbol tables, the
// named-objects dictionary with its group dictionary, and the undo log. Files are our
// own drawing format (readDwgFile / saveAs, described in DrawingFormat.md) and ASCII
// DXF (dxfOut / dxfIn).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "arx/AcDbCurrentView.h"
#include "arx/AcDbHeaderVariables.h"
#include "arx/AcDbTransactionManager.h"
#include "arx/AcDbObject.h"
#include "arx/AcDbUndoLog.h"

class AcDbBlockTable;
class AcDbLayerTable;
class AcDbLinetypeTable;
class AcDbTextStyleTable;
class AcDbUCSTable;
class AcDbViewTable;
class AcDbViewportTable;
class AcDbDimStyleTable;
class AcDbRegAppTable;
class AcDbDictionary;
class AcDbExtentsIndex;
class AcDbIdMapping;
class AcGeMatrix3d;

class AcDbDatabase : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcDbDatabase)

  // With buildDefaultDrawing, the database holds the default contents: the tables with
  // layer "0", linetypes "ByBlock", "ByLayer" and "Continuous", text and dimension style
  // "Standard", the application "ACAD", viewport "*Active", the blocks "*Model_Space" and
  // "*Paper_Space", and the named-objects dictionary with "ACAD_GROUP". Without it the
  // database is empty, ready to read a file.
  explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
  AcDbDatabase(const AcDbDatabase&) = delete;
  AcDbDatabase& operator=(const AcDbDatabase&) = delete;
  ~AcDbDatabase() override;

  // Adds an object that is in no database yet (eAlreadyInDb otherwise) under the next
  // handle; the database owns it from then on and it stays open for write.
  Acad::ErrorStatus addAcDbObject(AcDbObject* obj);
  Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* obj);
  // The id of a handle. createIfNotFound makes an id for a handle not yet in use (an
  // object read later binds to it); otherwise eUnknownHandle. xRefId is not used.
  Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& retId, bool createIfNotFound, const AcDbHandle& objHandle,
                                    Adesk::UInt32 xRefId = 0);
  // The next handle to be given out.
  AcDbHandle handseed() const { return handseed_; }

  AcDbObjectId blockTableId() const { return roots_[kBlockTable]; }
  AcDbObjectId layerTableId() const { return roots_[kLayerTable]; }
  AcDbObjectId linetypeTableId() const { return roots_[kLinetypeTable]; }
  AcDbObjectId textStyleTableId() const { return roots_[kTextStyleTable]; }
  AcDbObjectId UCSTableId() const { return roots_[kUCSTable]; }
  AcDbObjectId viewTableId() const { return roots_[kViewTable]; }
  AcDbObjectId viewportTableId() const { return roots_[kViewportTable]; }
  AcDbObjectId dimStyleTableId() const { return roots_[kDimStyleTable]; }
  AcDbObjectId regAppTableId() const { return roots_[kRegAppTable]; }
  AcDbObjectId namedObjectsDictionaryId() const { return roots_[kNamedObjects]; }
  AcDbObjectId groupDictionaryId() const;
  // The block record through which this database is attached to another as an external
  // reference; the stand-in attaches none, so always the null id.
  AcDbObjectId xrefBlockId() const { return AcDbObjectId::kNull; }

  // Open the table (the caller closes it).
  Acad::ErrorStatus getSymbolTable(AcDbBlockTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getSymbolTable(AcDbLayerTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getSymbolTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getSymbolTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getSymbolTable(AcDbUCSTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getSymbolTable(AcDbViewTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getSymbolTable(AcDbViewportTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getSymbolTable(AcDbDimStyleTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getSymbolTable(AcDbRegAppTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode) { return getSymbolTable(table, mode); }
  Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode) { return getSymbolTable(table, mode); }
  Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode);
  Acad::ErrorStatus getGroupDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode);

  // The current layer for new entities (setDatabaseDefaults); layer "0" by default.
  AcDbObjectId clayer() const { return clayer_; }
  Acad::ErrorStatus setClayer(AcDbObjectId layerId);

  // Header variables (see AcDbHeaderVariables for their defaults).
  double angbase() const { return vars_.angbase; }
  Acad::ErrorStatus setAngbase(double angle);
  double elevation() const { return vars_.elevation; }
  Acad::ErrorStatus setElevation(double elevation);
  bool orthomode() const { return vars_.orthomode; }
  Acad::ErrorStatus setOrthomode(bool mode);
  // 0 to 3 (bit 1 group selection, bit 2 associative hatch selection); eInvalidInput else.
  Adesk::Int16 pickstyle() const { return vars_.pickstyle; }
  Acad::ErrorStatus setPickstyle(Adesk::Int16 style);
  bool ucsfollow() const { return vars_.ucsfollow; }
  Acad::ErrorStatus setUcsfollow(bool follow);
  // The current UCS of model space: origin and unit axes in world coordinates.
  AcGePoint3d ucsorg() const { return vars_.ucsorg; }
  AcGeVector3d ucsxdir() const { return vars_.ucsxdir; }
  AcGeVector3d ucsydir() const { return vars_.ucsydir; }
  // The axes are normalised; eInvalidInput when either is zero or they are not
  // perpendicular, and the UCS is left as it was.
  Acad::ErrorStatus setUcs(const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir);
  // The pick box half-size in pixels, 0 to 50; eInvalidInput else.
  Adesk::Int16 pickbox() const { return vars_.pickbox; }
  Acad::ErrorStatus setPickbox(Adesk::Int16 size);
  // The height of new texts; eInvalidInput unless positive.
  double textsize() const { return vars_.textsize; }
  Acad::ErrorStatus setTextsize(double size);
  double ltscale() const { return vars_.ltscale; }
  // eInvalidInput for a scale that is not positive.
  Acad::ErrorStatus setLtscale(double scale);

  // The extents of the model-space entities, which the picks ask (owned by the
  // database); told of every object whose write ended.
  AcDbExtentsIndex& extentsIndex() { return *extents_; }

  // The drawing's current view (editor state, not saved with the drawing).
  AcDbCurrentView& currentView() { return view_; }
  const AcDbCurrentView& currentView() const { return view_; }

  // Clones the objects (with what they own) into owner, within this drawing, and
  // translates the clones' ids: an id without a pair stays as it was. A group holding a
  // cloned entity is cloned too, as a new anonymous group of the cloned members.
  Acad::ErrorStatus deepCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                     AcDbIdMapping& idMap);
  // Clones the objects into owner in another drawing, taking along what they own and
  // what they name by hard pointers; soft pointers are only translated, and an id
  // without a pair becomes null. The source's tables and named-objects dictionary map
  // onto the destination's; a named record the destination holds already stands for
  // the source's (kDrcIgnore), anonymous blocks get new names.
  Acad::ErrorStatus wblockCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                       AcDbIdMapping& idMap, AcDb::DuplicateRecordCloning drc);
  // A new drawing (the caller owns it) of the objects cloned into its model space and
  // moved so that basePoint becomes its origin; or of every model-space entity.
  Acad::ErrorStatus wblock(AcDbDatabase*& outputDb, const AcDbObjectIdArray& outObjIds, const AcGePoint3d& basePoint);
  Acad::ErrorStatus wblock(AcDbDatabase*& outputDb);
  // The model space of source cloned into a new block of the name (eDuplicateRecordName
  // when this drawing has one), or into this model space under xform. The source is
  // never changed, whatever preserveSourceDatabase says; on failure neither is this
  // drawing (what the insert had made is rolled back).
  Acad::ErrorStatus insert(AcDbObjectId& blockId, const ACHAR* blockName, AcDbDatabase* source,
                           bool preserveSourceDatabase = true);
  Acad::ErrorStatus insert(const AcGeMatrix3d& xform, AcDbDatabase* source, bool preserveSourceDatabase = true);

  // The number of databases alive in the process.
  static size_t liveCount();

  // Our drawing file. readDwgFile needs a database without contents (built without
  // the default drawing); on any failure the database stays empty and
  // fileErrorText() tells why. shareMode, code-page conversion and password are not
  // used by our format.
  Acad::ErrorStatus readDwgFile(const ACHAR* fileName, int shareMode = 1, bool allowCPConversion = false,
                                const wchar_t* password = nullptr);
  // Writes through a temporary file beside the target, which replaces the target only
  // when every write succeeded; otherwise the target is left as it was.
  Acad::ErrorStatus saveAs(const ACHAR* fileName);
  // ASCII DXF, written the same safe way.
  Acad::ErrorStatus dxfOut(const ACHAR* fileName, int precision = 16);
  // Reads an ASCII DXF into a database without contents (as readDwgFile).
  Acad::ErrorStatus dxfIn(const ACHAR* fileName);
  const std::wstring& fileErrorText() const { return fileError_; }
  // The file last read or saved; empty for a new drawing.
  Acad::ErrorStatus getFilename(const ACHAR*& fileName) const {
    fileName = fileName_.c_str();
    return Acad::eOk;
  }

  // Loads the linetypes whose names match the pattern (`*` and `?`, case ignored) from a
  // linetype file of the host's LIN syntax (a header line "*NAME,description", then the
  // line "A," with the dash lengths; lines starting with ';' are comments). The file name
  // is a module path (code page 1252, '\' allowed). A name the table holds already keeps
  // its record. eFileNotFound for a file that cannot be read, eKeyNotFound when no
  // linetype of the file matches, eOk otherwise.
  Acad::ErrorStatus loadLineTypeFile(const ACHAR* ltName, const ACHAR* fileName);

  bool undoRecording() const { return undo_.enabled(); }
  void disableUndoRecording(bool disable) { undo_.setEnabled(!disable); }
  AcDbUndoLog& undoLog() { return undo_; }
  // The database's transactions (the document's transaction manager).
  AcDbTransactionManager* transactionManager() { return &transactions_; }

  // Every id bound to an object, in handle order (erased objects included).
  std::vector<AcDbObjectId> objectIds() const;
  size_t numObjects() const { return objectCount_; }

  // For the file readers: binds obj to its handle (an id created for the handle
  // earlier is reused); eDuplicateKey when another object has it. The database takes
  // ownership also on failure (the object is deleted then).
  Acad::ErrorStatus bindObject(AcDbObject* obj, const AcDbHandle& handle, AcDbObjectId& id);
  // For the file readers: deletes the object bound to id, whose handle then names no
  // object until another is bound to it (a record its object cannot keep whole is read
  // again as a proxy).
  void unbindObject(const AcDbObjectId& id);
  // Root ids by index, as stored in files.
  enum Root {
    kBlockTable,
    kLayerTable,
    kLinetypeTable,
    kTextStyleTable,
    kUCSTable,
    kViewTable,
    kViewportTable,
    kDimStyleTable,
    kRegAppTable,
    kNamedObjects,
    kRootCount
  };
  AcDbObjectId rootId(Root root) const { return roots_[root]; }
  void setRootId(Root root, AcDbObjectId id) { roots_[root] = id; }
  void setHandseed(const AcDbHandle& seed) {
    if (handseed_ < seed) handseed_ = seed;
  }
  void setFileName(const std::wstring& name) { fileName_ = name; }
  void setFileErrorText(const std::wstring& text) { fileError_ = text; }
  // Moves every object of other into this database, which must be empty.
  void takeContentsOf(AcDbDatabase& other);
  bool isEmpty() const { return objectCount_ == 0; }
  // Deletes an erased, closed object for good: it leaves its owner block's entity list
  // and its id names no object from then on. Only for a database that records no undo
  // (a scratch side database that would otherwise keep every erased object until it is
  // destroyed). eNotApplicable with undo recording on, eWasErased's opposite
  // (eNotApplicable) for an object not erased, eWasOpenForWrite for an open one.
  Acad::ErrorStatus deleteErasedObject(AcDbObjectId id);

 // The default contents of every root the database lacks, in new objects: all of
  // them for a new database; for a file that holds only some tables, the others.
  void buildDefaultDrawing();

 private:
  template <class Table>
  Acad::ErrorStatus openRoot(Root root, Table*& table, AcDb::OpenMode mode);
  AcDbStub* stubFor(const AcDbHandle& handle);
  // Every stub, by handle: sorted again only when a stub was made below the last one.
  const std::vector<AcDbStub*>& stubsInHandleOrder() const;

  // The stubs, owned here, found by handle: reading a drawing looks one up for every
  // handle it holds. handleOrder_ holds the same stubs for walks in handle order.
  std::unordered_map<Adesk::UInt64, std::unique_ptr<AcDbStub>> stubs_;
  mutable std::vector<AcDbStub*> handleOrder_;
  mutable bool handleOrderSorted_ = true;
  size_t objectCount_ = 0;
  AcDbHandle handseed_{1};
  AcDbObjectId roots_[kRootCount];
  AcDbObjectId clayer_;
  AcDbHeaderVariables vars_;
  AcDbCurrentView view_;
  AcDbUndoLog undo_{this};
  std::unique_ptr<AcDbExtentsIndex> extents_;
  AcDbTransactionManager transactions_{this};
  std::wstring fileName_;
  std::wstring fileError_;
};
