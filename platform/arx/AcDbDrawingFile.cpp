#include "arx/AcDbDrawingFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbDxfKeptGroups.h"
#include "arx/AcDbProxy.h"
#include "arx/AcGiDrawingPreparer.h"
#include "arx/AcGiProxyGraphics.h"
#include "arx/AcRxClass.h"
#include "arx/AcRxDictionary.h"
#include "arx/AcUt.h"
#include "arx/AcUtText.h"
#include "win/WinReplacingFile.h"
#include "win/WinWholeFile.h"

// Settles an object read from a file: it leaves the reader closed, without telling its
// reactors anything (they may not be read yet).
class AcDbObjectAccess {
 public:
  static void settle(AcDbObject* obj) {
    obj->writer_ = false;
    obj->undoRecorded_ = false;
  }
};

namespace acdb_detail {

namespace {

constexpr char kSignature[16] = {'C', 'A', 'D', 'H', 'O', 'S', 'T', ' ', 'D', 'R', 'A', 'W', 'I', 'N', 'G', '\x1A'};
// Version 6 adds nothing to the objects' own items, so their filer reads it as the last
// version they know (AcDb::kDHL_CURRENT).
constexpr std::uint32_t kFormatVersion = 6;
// Files of version 1 hold no header variables; they read with a new drawing's values.
constexpr std::uint32_t kFirstVersionWithVariables = 2;
// Version 3 adds PICKBOX and TEXTSIZE to the header (and a layer switch to layers).
constexpr std::uint32_t kFirstVersionWithPickbox = 3;
// Version 4 adds the proxy graphics of entities to every record's header.
constexpr std::uint32_t kFirstVersionWithProxyGraphics = 4;
// Version 5 adds LTSCALE to the header.
constexpr std::uint32_t kFirstVersionWithLtscale = 5;
// Version 6 adds the groups an object keeps from the DXF record it was read from to
// every record's header, and the DXF header variables and classes kept to the header.
constexpr std::uint32_t kFirstVersionWithKeptGroups = 6;
constexpr size_t kPreambleSize = sizeof kSignature + 4;
constexpr size_t kTrailerSize = 4;

std::string OsPath(const std::wstring& path) { return acut_detail::WideToUtf8(path); }

std::uint32_t LoadU32(const char* p) {
  std::uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

void StoreU32(std::string& out, std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); }

std::wstring Hex(const AcDbHandle& h) { return h.text(); }

// What a record carries as its object's proxy graphics: a proxy's kept ones, an
// application entity's world drawing for saving, nothing for the host's own objects.
std::string ProxyGraphicsOf(const AcDbObject* obj) {
  if (const auto* proxy = AcDbProxyEntity::cast(obj); proxy != nullptr) return proxy->proxyGraphics();
  auto* entity = AcDbEntity::cast(obj);
  if (entity == nullptr || entity->isA()->isBuiltin()) return std::string();
  return acgiProxyGraphicsOf(entity);
}

// eOk when the object has its class registered; otherwise the object is named in error.
Acad::ErrorStatus CheckClassLoaded(const AcDbObjectId& id, std::wstring& error) {
  if (id.stub()->object->isA() != nullptr) return Acad::eOk;
  error = L"the drawing holds an object (handle " + Hex(id.handle()) + L") whose application is not loaded";
  return Acad::eWrongObjectType;
}

}  // namespace

namespace {

// The header variables into db; false when one cannot be read or holds a value the
// database refuses.
bool ReadHeaderVariables(AcDbDwgByteFiler& in, std::uint32_t version, AcDbDatabase& db) {
  AcDbHeaderVariables v;
  in.readDouble(&v.angbase);
  in.readDouble(&v.elevation);
  in.readBool(&v.orthomode);
  in.readInt16(&v.pickstyle);
  in.readBool(&v.ucsfollow);
  in.readPoint3d(&v.ucsorg);
  in.readVector3d(&v.ucsxdir);
  in.readVector3d(&v.ucsydir);
  if (version >= kFirstVersionWithPickbox) {
    in.readInt16(&v.pickbox);
    in.readDouble(&v.textsize);
  }
  if (version >= kFirstVersionWithLtscale) in.readDouble(&v.ltscale);
  return in.filerStatus() == Acad::eOk && db.setPickbox(v.pickbox) == Acad::eOk &&
         db.setTextsize(v.textsize) == Acad::eOk && db.setLtscale(v.ltscale) == Acad::eOk && db.setAngbase(v.angbase) == Acad::eOk &&
         db.setElevation(v.elevation) == Acad::eOk && db.setOrthomode(v.orthomode) == Acad::eOk &&
         db.setPickstyle(v.pickstyle) == Acad::eOk && db.setUcsfollow(v.ucsfollow) == Acad::eOk &&
         db.setUcs(v.ucsorg, v.ucsxdir, v.ucsydir) == Acad::eOk;
}

// The host's side of a replacing file: its failures as the host's statuses, with the
// file named in the message.
class SafeFile {
 public:
  // eFileAccessErr, with the reason in error, for a target that may not be replaced
  // (read-only, a folder, a device, ...) or a temporary file that cannot be made.
  Acad::ErrorStatus Open(const std::wstring& path, std::wstring& error) {
    path_ = path;
    if (file_.Open(OsPath(path))) return Acad::eOk;
    error = Message();
    return Acad::eFileAccessErr;
  }
  // After a failed write the rest are not tried; Commit tells the failure.
  void Write(std::string_view bytes) { file_.Write(bytes); }
  // eFileSystemErr, with the reason in error, when anything failed: the target then keeps
  // its old bytes and the temporary file is gone.
  Acad::ErrorStatus Commit(std::wstring& error) {
    if (file_.Commit()) return Acad::eOk;
    error = Message();
    return Acad::eFileSystemErr;
  }

 private:
  std::wstring Message() const { return L"cannot write " + path_ + L": " + acut_detail::Utf8ToWide(file_.Reason()); }

  std::wstring path_;
  win::ReplacingFile file_;
};

// Where a drawing's image goes as it is made: into a text, or through a buffer of a few
// hundred kilobytes into a file, so that saving a large drawing touches no more fresh
// memory than that buffer and the CRC runs over bytes still in the cache.
class ImageOut {
 public:
  // The image replaces text.
  explicit ImageOut(std::string& text) : pending_(text) { pending_.clear(); }
  // The image goes to file; buffer holds the bytes not yet written.
  ImageOut(std::string& buffer, SafeFile& file) : pending_(buffer), file_(&file) {
    pending_.clear();
    pending_.reserve(kChunk + kChunk / 4);
  }

  void Reserve(std::size_t bytes) {
    if (file_ == nullptr) pending_.reserve(bytes);
  }
  void Append(std::string_view bytes) {
    pending_ += bytes;
    if (file_ != nullptr && pending_.size() >= kChunk) Flush();
  }
  void AppendU32(std::uint32_t value) { StoreU32(pending_, value); }
  // The CRC of every byte behind them, and into the file what is left.
  void Finish() {
    StoreU32(pending_, Crc32(pending_, crc_));
    if (file_ != nullptr) Flush();
  }

 private:
  static constexpr std::size_t kChunk = 256 * 1024;

  void Flush() {
    crc_ = Crc32(pending_, crc_);
    file_->Write(pending_);
    pending_.clear();
  }

  std::string& pending_;
  SafeFile* file_ = nullptr;  // not owned; null when the image goes into a text
  std::uint32_t crc_ = 0;     // of the bytes already written to the file
};

// The start of a record as its object's class makes it, kept for the class of the
// records before: a drawing's records come in long runs of one class, and a class that
// is no proxy and draws no graphics of its own starts every record with the same bytes
// (its name, and a count of no graphics), encoded once for the run.
class RecordStart {
 public:
  // Writes the class name, the handles and the proxy graphics of the object's record.
  void Write(AcDbDwgByteFiler& record, const AcDbObjectId& id, const AcDbObject* obj) {
    const AcRxClass* cls = obj->isA();
    if (cls != class_) Take(cls);
    if (plain_) {
      record.writeStoredItems(name_.bytes());
    } else {
      record.writeString(acdbStoredClassName(obj));
    }
    record.writeAcDbHandle(id.handle());
    record.writeAcDbHandle(obj->ownerId().handle());
    WriteProxyGraphics(record, plain_ ? std::string() : ProxyGraphicsOf(obj));
    const AcDbDxfKeptGroups* kept = acdbDxfKeptGroups(obj);
    record.writeBool(kept != nullptr);
    if (kept != nullptr) kept->dwgOut(&record);
  }

 private:
  // Plain: acdbStoredClassName gives the class's own name, ProxyGraphicsOf nothing.
  void Take(const AcRxClass* cls) {
    class_ = cls;
    plain_ = !cls->isDerivedFrom(AcDbProxyEntity::desc()) && !cls->isDerivedFrom(AcDbProxyObject::desc()) &&
             (cls->isBuiltin() || !cls->isDerivedFrom(AcDbEntity::desc()));
    name_.clear();
    if (plain_) name_.writeString(cls->name());
  }

  const AcRxClass* class_ = nullptr;
  bool plain_ = false;
  AcDbDwgByteFiler name_{AcDb::kFileFiler, nullptr};  // the name item of a plain class
};

// Makes the image of the database into out; the object's status, with the object named
// in error, when one cannot write its record (the image is then incomplete).
Acad::ErrorStatus WriteImage(const AcDbDatabase& db, ImageOut& out, std::wstring& error) {
  auto& database = const_cast<AcDbDatabase&>(db);
  out.Append(std::string_view(kSignature, sizeof kSignature));
  out.AppendU32(kFormatVersion);

  AcDbDwgByteFiler header(AcDb::kFileFiler, &database);
  header.writeAcDbHandle(db.handseed());
  for (int r = 0; r < AcDbDatabase::kRootCount; ++r) {
    header.writeAcDbHandle(db.rootId(static_cast<AcDbDatabase::Root>(r)).handle());
  }
  header.writeAcDbHandle(db.clayer().handle());
  header.writeDouble(db.angbase());
  header.writeDouble(db.elevation());
  header.writeBool(db.orthomode());
  header.writeInt16(db.pickstyle());
  header.writeBool(db.ucsfollow());
  header.writePoint3d(db.ucsorg());
  header.writeVector3d(db.ucsxdir());
  header.writeVector3d(db.ucsydir());
  header.writeInt16(db.pickbox());
  header.writeDouble(db.textsize());
  header.writeDouble(db.ltscale());
  for (const AcDbDxfKeptGroups* kept : {acdbDxfHeaderGroups(&db), acdbDxfClassGroups(&db)}) {
    header.writeBool(kept != nullptr);
    if (kept != nullptr) kept->dwgOut(&header);
  }
  std::vector<AcDbObjectId> ids = db.objectIds();
  std::erase_if(ids, [](const AcDbObjectId& id) { return id.isErased(); });
  acgiPrepareDrawings(ids, kAcGiSaveWorldDrawForProxy);
  header.writeUInt32(static_cast<std::uint32_t>(ids.size()));
  // Room for records of a typical size up front: growing a text of many megabytes step by
  // step copies it again and again into fresh pages. Room not written is never touched.
  constexpr std::size_t kTypicalRecordSize = 256;
  out.Reserve(kPreambleSize + header.bytes().size() + ids.size() * kTypicalRecordSize);
  out.Append(header.bytes());

  // One filer for every record keeps the hot loop free of allocations.
  AcDbDwgByteFiler record(AcDb::kFileFiler, &database);
  RecordStart start;
  for (const AcDbObjectId& id : ids) {
    const AcDbObject* obj = id.stub()->object;
    if (Acad::ErrorStatus es = CheckClassLoaded(id, error); es != Acad::eOk) return es;
    record.clear();
    start.Write(record, id, obj);
    // A record its object could not write whole would spoil every record after it.
    if (const Acad::ErrorStatus es = obj->dwgOutFields(&record); es != Acad::eOk) {
      error = L"the object " + Hex(id.handle()) + L" could not be written (" + acadErrorStatusText(es) + L")";
      return es;
    }
    out.AppendU32(static_cast<std::uint32_t>(record.bytes().size()));
    out.Append(record.bytes());
  }
  out.Finish();
  return Acad::eOk;
}

// Gives every record's handle its id before any record is read, so that a record can
// resolve a handle it holds as text (not as a pointer item) to an object filed after it.
// Stops quietly at a damaged record: the reading proper reports it.
void BindRecordHandles(AcDbDwgByteFiler& in, AcDbDatabase& db, std::string_view body, std::uint32_t count,
                       std::wstring& className) {
  for (std::uint32_t i = 0; i < count; ++i) {
    const size_t at = in.position();
    if (body.size() - at < 4) return;
    const std::uint32_t length = LoadU32(body.data() + at);
    if (length > body.size() - at - 4) return;
    in.seek(at + 4);
    in.setReadLimit(at + 4 + length);
    AcDbHandle handle;
    in.readString(className);
    in.readAcDbHandle(&handle);
    const bool read = in.filerStatus() == Acad::eOk;
    in.resetFilerStatus();
    in.setReadLimit(body.size());
    if (!read) return;
    AcDbObjectId id;
    if (!handle.isNull()) db.getAcDbObjectId(id, true, handle);
    in.seek(at + 4 + length);
  }
}

}  // namespace

std::string DrawingFileBytes(const AcDbDatabase& db) {
  std::string out;
  std::wstring error;
  DrawingFileBytes(db, out, error);
  return out;
}

Acad::ErrorStatus DrawingFileBytes(const AcDbDatabase& db, std::string& out, std::wstring& error) {
  ImageOut image(out);
  return WriteImage(db, image, error);
}

Acad::ErrorStatus ReadDrawingBytes(std::string_view bytes, AcDbDatabase& db, std::wstring& error) {
  if (bytes.size() < kPreambleSize + kTrailerSize || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0) {
    error = L"not a drawing file of this host";
    return Acad::eNotADrawingFile;
  }
  const std::uint32_t version = LoadU32(bytes.data() + sizeof kSignature);
  if (version == 0 || version > kFormatVersion) {
    error = L"drawing file format version " + std::to_wstring(version) + L" is not supported";
    return Acad::eInvalidFileVersion;
  }
  const std::string_view body = bytes.substr(0, bytes.size() - kTrailerSize);
  if (Crc32(body) != LoadU32(bytes.data() + body.size())) {
    error = L"the drawing file is damaged (checksum mismatch)";
    return Acad::eFileInternalErr;
  }
  db.disableUndoRecording(true);
  AcDbDwgByteFiler in(AcDb::kFileFiler, &db, body);
  in.setDwgVersion(static_cast<AcDb::AcDbDwgVersion>(std::min<std::uint32_t>(version, AcDb::kDHL_CURRENT)));
  in.seek(kPreambleSize);
  AcDbHandle seed;
  AcDbHandle roots[AcDbDatabase::kRootCount];
  AcDbHandle clayer;
  std::uint32_t count = 0;
  in.readAcDbHandle(&seed);
  for (auto& root : roots) in.readAcDbHandle(&root);
  in.readAcDbHandle(&clayer);
  bool variablesRead = version < kFirstVersionWithVariables || ReadHeaderVariables(in, version, db);
  if (variablesRead && version >= kFirstVersionWithKeptGroups) {
    std::unique_ptr<AcDbDxfKeptGroups> kept[2];
    for (auto& groups : kept) {
      if (bool any = false; in.readBool(&any) == Acad::eOk && any) {
        groups = std::make_unique<AcDbDxfKeptGroups>();
        if (groups->dwgIn(&in) != Acad::eOk) variablesRead = false;
      }
    }
    acdbSetDxfHeaderGroups(&db, std::move(kept[0]));
    acdbSetDxfClassGroups(&db, std::move(kept[1]));
  }
  in.readUInt32(&count);
  // Every record takes at least its length and three items.
  if (!variablesRead || in.filerStatus() != Acad::eOk || count > (body.size() - in.position()) / 16) {
    error = L"the drawing file is damaged (bad header)";
    return Acad::eBadDwgHeader;
  }
  AcRxDictionary* classes = acrxClassDictionary;
  // Records kept whole as proxies, read once every owner is known: those of classes no
  // loaded application registered, and those whose objects answered eMakeMeProxy (a
  // later version, or data the object cannot keep whole).
  struct ProxyRecord {
    std::wstring className;
    AcDbHandle handle;
    AcDbHandle owner;
    std::string graphics;
    std::unique_ptr<AcDbDxfKeptGroups> kept;
    size_t itemsAt;
    size_t end;
  };
  std::vector<ProxyRecord> proxied;
  // Kept across records, so reading a class name reuses its room.
  std::wstring className;
  const size_t recordsAt = in.position();
  BindRecordHandles(in, db, body, count, className);
  in.seek(recordsAt);
  for (std::uint32_t i = 0; i < count; ++i) {
    const size_t at = in.position();
    if (body.size() - at < 4) {
      error = L"the drawing file is truncated at object " + std::to_wstring(i + 1);
      return Acad::eFileInternalErr;
    }
    const std::uint32_t length = LoadU32(body.data() + at);
    if (length > body.size() - at - 4) {
      error = L"the drawing file is damaged (object " + std::to_wstring(i + 1) + L" runs past the end)";
      return Acad::eFileInternalErr;
    }
    in.seek(at + 4);
    in.setReadLimit(at + 4 + length);
    AcDbHandle handle;
    AcDbHandle owner;
    in.readString(className);
    in.readAcDbHandle(&handle);
    in.readAcDbHandle(&owner);
    std::string graphics;
    if (version >= kFirstVersionWithProxyGraphics && !ReadProxyGraphics(in, graphics)) {
      error = L"the drawing file is damaged (object " + std::to_wstring(i + 1) + L" has bad proxy graphics)";
      return Acad::eFileInternalErr;
    }
    std::unique_ptr<AcDbDxfKeptGroups> kept;
    if (bool any = false; version >= kFirstVersionWithKeptGroups && in.readBool(&any) == Acad::eOk && any) {
      kept = std::make_unique<AcDbDxfKeptGroups>();
      if (kept->dwgIn(&in) != Acad::eOk) {
        error = L"the drawing file is damaged (object " + std::to_wstring(i + 1) + L" has bad DXF groups)";
        return Acad::eFileInternalErr;
      }
    }
    if (in.filerStatus() != Acad::eOk || handle.isNull()) {
      error = L"the drawing file is damaged (object " + std::to_wstring(i + 1) + L" has no valid header)";
      return Acad::eFileInternalErr;
    }
    const size_t itemsAt = in.position();
    const auto keepAsProxy = [&] {
      proxied.push_back({className, handle, owner, std::move(graphics), std::move(kept), itemsAt, in.readLimit()});
      in.seek(in.readLimit());
      in.setReadLimit(body.size());
    };
    auto* cls = AcRxClass::cast(classes->at(className.c_str()));
    if (cls == nullptr) {
      keepAsProxy();
      continue;
    }
    AcRxObject* made = cls->isDerivedFrom(AcDbObject::desc()) ? cls->create() : nullptr;
    auto* obj = AcDbObject::cast(made);
    if (obj == nullptr) {
      delete made;
      error = L"the drawing holds an object of class \"" + className + L"\" (handle " + Hex(handle) +
              L") that cannot be made";
      return Acad::eWrongObjectType;
    }
    AcDbObjectId id;
    if (db.bindObject(obj, handle, id) != Acad::eOk) {
      error = L"the drawing file is damaged (handle " + Hex(handle) + L" is used twice)";
      return Acad::eFileInternalErr;
    }
    AcDbObjectId ownerId;
    if (!owner.isNull()) db.getAcDbObjectId(ownerId, true, owner);
    obj->setOwnerId(ownerId);
    const Acad::ErrorStatus es = obj->dwgInFields(&in);
    AcDbObjectAccess::settle(obj);
    const Acad::ErrorStatus status = es != Acad::eOk ? es : in.filerStatus();
    if (status == Acad::eMakeMeProxy) {
      // The half-read object goes; its record is kept whole, so saving loses nothing.
      acutPrintf(L"\nObject %ls of class %ls could not be read (its record is damaged or of a later version); "
                 L"it is kept as it was read, as a proxy\n",
                 Hex(handle).c_str(), className.c_str());
      db.unbindObject(id);
      in.resetFilerStatus();
      keepAsProxy();
      continue;
    }
    if (status != Acad::eOk || in.position() != in.readLimit()) {
      // A class that read without a failure but stopped short of its record's end.
      const std::wstring why = status != Acad::eOk ? std::wstring(acadErrorStatusText(status))
                                                   : std::to_wstring(in.readLimit() - in.position()) +
                                                         L" bytes of its record are left over";
      error = L"the drawing file is damaged (object " + Hex(handle) + L" of class \"" + className +
              L"\" could not be read: " + why + L")";
      return Acad::eFileInternalErr;
    }
    acdbSetDxfKeptGroups(obj, std::move(kept));
    if (auto* entity = AcDbEntity::cast(obj); entity != nullptr && !graphics.empty()) {
      entity->keepReadProxyGraphics(std::move(graphics));
    }
    in.setReadLimit(body.size());
  }
  if (in.position() != body.size()) {
    error = L"the drawing file is damaged (data after the last object)";
    return Acad::eFileInternalErr;
  }
  for (ProxyRecord& record : proxied) {
    AcDbObjectId ownerId;
    if (!record.owner.isNull()) db.getAcDbObjectId(ownerId, true, record.owner);
    AcDbObject* proxy = nullptr;
    if (AcDbBlockTableRecord::cast(ownerId.isValid() ? ownerId.stub()->object : nullptr) != nullptr) {
      auto* entity = new AcDbProxyEntity;
      entity->record().setOriginalClassName(record.className);
      entity->setProxyGraphics(record.graphics);
      proxy = entity;
    } else {
      auto* object = new AcDbProxyObject;
      object->record().setOriginalClassName(record.className);
      proxy = object;
    }
    AcDbObjectId id;
    if (db.bindObject(proxy, record.handle, id) != Acad::eOk) {
      error = L"the drawing file is damaged (handle " + Hex(record.handle) + L" is used twice)";
      return Acad::eFileInternalErr;
    }
    proxy->setOwnerId(ownerId);
    acdbSetDxfKeptGroups(proxy, std::move(record.kept));
    in.seek(record.itemsAt);
    in.setReadLimit(record.end);
    const Acad::ErrorStatus es = proxy->dwgInFields(&in);
    AcDbObjectAccess::settle(proxy);
    if (es != Acad::eOk) {
      error = L"the drawing file is damaged (object " + Hex(record.handle) + L" could not be kept)";
      return Acad::eFileInternalErr;
    }
  }
  for (int r = 0; r < AcDbDatabase::kRootCount; ++r) {
    AcDbObjectId id;
    if (roots[r].isNull() || db.getAcDbObjectId(id, false, roots[r]) != Acad::eOk) {
      error = L"the drawing file is damaged (a symbol table or the named-objects dictionary is missing)";
      return Acad::eFileInternalErr;
    }
    db.setRootId(static_cast<AcDbDatabase::Root>(r), id);
  }
  AcDbObjectId layer;
  if (!clayer.isNull() && db.getAcDbObjectId(layer, false, clayer) == Acad::eOk) db.setClayer(layer);
  db.setHandseed(seed);
  db.disableUndoRecording(false);
  return Acad::eOk;
}

Acad::ErrorStatus ReadWholeFile(const std::wstring& path, std::string& bytes, std::wstring& error) {
  const char* notAFile = nullptr;
  switch (win::ReadWholeFile(OsPath(path), bytes, &notAFile)) {
    case win::WholeFileStatus::kRead:
      return Acad::eOk;
    case win::WholeFileStatus::kNotFound:
      error = L"cannot find file " + path;
      return Acad::eFileNotFound;
    case win::WholeFileStatus::kNotAFile:
      error = path + L" " + acut_detail::Utf8ToWide(notAFile);
      return Acad::eFileAccessErr;
    case win::WholeFileStatus::kCannotOpen:
      error = L"cannot open file " + path;
      return Acad::eFileAccessErr;
    case win::WholeFileStatus::kCannotRead:
      break;
  }
  error = L"cannot read file " + path;
  return Acad::eFileAccessErr;
}

Acad::ErrorStatus ReadDrawingFile(const std::wstring& path, AcDbDatabase& db, std::wstring& error) {
  std::string bytes;
  if (Acad::ErrorStatus es = ReadWholeFile(path, bytes, error); es != Acad::eOk) return es;
  const Acad::ErrorStatus es = ReadDrawingBytes(bytes, db, error);
  if (es != Acad::eOk) error = path + L": " + error;
  return es;
}

Acad::ErrorStatus WriteFileSafely(const std::wstring& path, std::string_view bytes, std::wstring& error) {
  SafeFile file;
  if (Acad::ErrorStatus es = file.Open(path, error); es != Acad::eOk) return es;
  file.Write(bytes);
  return file.Commit(error);
}

void WriteProxyGraphics(AcDbDwgByteFiler& record, const std::string& graphics) {
  record.writeUInt32(static_cast<std::uint32_t>(graphics.size()));
  if (!graphics.empty()) record.writeBytes(graphics.data(), static_cast<Adesk::UInt32>(graphics.size()));
}

bool ReadProxyGraphics(AcDbDwgByteFiler& in, std::string& graphics) {
  std::uint32_t size = 0;
  if (in.readUInt32(&size) != Acad::eOk || size > in.readLimit() - in.position()) return false;
  graphics.resize(size);
  return size == 0 || in.readBytes(graphics.data(), size) == Acad::eOk;
}

Acad::ErrorStatus CheckClassesLoaded(const AcDbDatabase& db, std::wstring& error) {
  for (const AcDbObjectId& id : db.objectIds()) {
    if (id.isErased()) continue;
    if (Acad::ErrorStatus es = CheckClassLoaded(id, error); es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

Acad::ErrorStatus WriteDrawingFile(const std::wstring& path, const AcDbDatabase& db, std::wstring& error) {
  SafeFile file;
  if (const Acad::ErrorStatus opened = file.Open(path, error); opened != Acad::eOk) {
    // An object that cannot be written is told before a file that cannot be.
    std::string bytes;
    std::wstring why;
    if (const Acad::ErrorStatus es = DrawingFileBytes(db, bytes, why); es != Acad::eOk) {
      error = why;
      return es;
    }
    return opened;
  }
  // The image checks every object's class as it writes it: no walk of its own first. A
  // failed image leaves the target alone (the temporary file goes with file).
  std::string buffer;
  ImageOut image(buffer, file);
  if (const Acad::ErrorStatus es = WriteImage(db, image, error); es != Acad::eOk) return es;
  return file.Commit(error);
}

}  // namespace acdb_detail
