#include "arx/AcDbDxfFile.h"

#include <algorithm>
#include <cctype>
#include <cwctype>
#include <map>
#include <set>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDictionary.h"
#include "arx/AcDbDrawingFile.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbDxfKeptGroups.h"
#include "arx/AcDbDxfLayouts.h"
#include "arx/AcDbDxfNamedRecords.h"
#include "arx/AcDbDxfRecord.h"
#include "arx/AcDbDxfReferences.h"
#include "arx/AcDbDxfTextFiler.h"
#include "arx/AcDbEntity.h"
#include "arx/AcDbMInsertBlock.h"
#include "arx/AcDbProxy.h"
#include "arx/AcGiDrawingPreparer.h"
#include "arx/AcGiDxfProxyGraphics.h"
#include "arx/AcGiProxyGraphics.h"
#include "arx/AcRxClass.h"
#include "arx/AcRxDictionary.h"
#include "arx/AcUt.h"
#include "arx/AcUtText.h"


namespace acdb_detail {

namespace {

std::string Utf8(const std::wstring& s) { return acut_detail::WideToUtf8(s); }

// Model space and the first paper space write their entities in ENTITIES; every other
// block, the blocks of further paper layouts included, between BLOCK and ENDBLK.
bool InEntitiesSection(const AcDbBlockTableRecord& record) {
  return record.getName() == ACDB_MODEL_SPACE || record.getName() == ACDB_PAPER_SPACE;
}

// The object's groups after its type, with the groups it keeps from the DXF record it
// was read from, into the text that out writes to.
Acad::ErrorStatus WriteFields(const AcDbObject* obj, AcDbDxfTextWriter& out, std::string& text) {
  const size_t from = text.size();
  const Acad::ErrorStatus es = obj->dxfOutFields(&out);
  if (const AcDbDxfKeptGroups* kept = acdbDxfKeptGroups(obj); kept != nullptr && es == Acad::eOk) {
    kept->writeInto(text, from, out);
  }
  return es;
}

// Writes objects to the DXF text; the first object that cannot write its data is kept
// with the reason, and nothing more is written after it.
struct ObjectWriter {
  ObjectWriter(AcDbDxfTextWriter& out, std::string& text) : out(out), text(text) {}

  void operator()(const AcDbObject* obj) {
    if (failure != Acad::eOk) return;
    const size_t from = text.size();
    out.writeString(0, acdbDxfTypeOf(obj).c_str());
    failure = WriteFields(obj, out, text);
    if (failure == Acad::eOk && layouts != nullptr) layouts->addEntries(obj, text, from);
    if (failure == Acad::eOk) return;
    std::wstring message = out.errorMessage();
    if (!message.empty() && message.front() == L'\n') message.erase(0, 1);
    why = L"the object " + obj->objectId().handle().text() + L" could not be written: " +
          (message.empty() ? std::wstring(acadErrorStatusText(failure)) : message);
  }

  AcDbDxfTextWriter& out;
  std::string& text;
  const AcDbDxfMissingLayouts* layouts = nullptr;  // not owned; null while none are due
  Acad::ErrorStatus failure = Acad::eOk;
  std::wstring why;
};

bool IsCustom(const AcRxClass* cls) { return !cls->isBuiltin() && *cls->dxfName() != L'\0'; }

// A class of the CLASSES section.
struct DxfClass {
  std::wstring dxfName;
  std::wstring appName;
  Adesk::Int32 proxyFlags = 0;
  bool entity = false;
};

// The CLASS entries, as the file read held them, of the types of the records kept whole
// that no class here writes: an application's objects read without it, say.
void WriteKeptClasses(const AcDbDatabase& db, const std::vector<AcDbObjectId>& ids,
                      const std::map<std::wstring, DxfClass>& written, AcDbDxfTextWriter& out) {
  const AcDbDxfKeptGroups* classes = acdbDxfClassGroups(&db);
  if (classes == nullptr) return;
  std::set<std::wstring> types;
  for (const AcDbObjectId& id : ids) {
    const AcDbObject* obj = id.isErased() ? nullptr : id.stub()->object;
    if (AcDbDxfRecordEntity::cast(obj) != nullptr || AcDbDxfRecordObject::cast(obj) != nullptr) {
      types.insert(acdbDxfTypeOf(obj));
    }
  }
  for (const auto& [name, cls] : written) types.erase(cls.dxfName);
  // Each entry: its "0 CLASS" group, then its own up to the next.
  for (size_t at = 0; at < classes->size();) {
    size_t end = at + 1;
    while (end < classes->size() && classes->code(end) != 0) ++end;
    std::wstring dxfName;
    for (size_t k = at + 1; k < end; ++k) {
      if (classes->code(k) == 1) dxfName = classes->value(k);
    }
    if (types.erase(dxfName) != 0) {
      for (size_t k = at; k < end; ++k) out.writeRaw(classes->code(k), out.encode(classes->value(k)));
    }
    at = end;
  }
}

}  // namespace

Acad::ErrorStatus WriteDxfFile(const std::wstring& path, AcDbDatabase& db, int precision, std::wstring& error,
                               AcDbDxfVersion version) {
  if (Acad::ErrorStatus es = CheckClassesLoaded(db, error); es != Acad::eOk) return es;
  std::string text;
  const AcDbDxfEncoding encoding = version >= AcDbDxfVersion::kR2007 ? AcDbDxfEncoding::kUtf8 : AcDbDxfEncoding::kAnsi1252;
  AcDbDxfTextWriter out(&db, text, encoding);
  ObjectWriter writeObject(out, text);
  const std::vector<AcDbObjectId> ids = db.objectIds();
  acgiPrepareDrawings(ids, kAcGiSaveWorldDrawForProxy);
  // BLOCK and ENDBLK need handles of their own: they get numbers above the seed.
  Adesk::UInt64 extra = db.handseed().value();

  out.writeRaw(999, "cadhost");
  out.writeRaw(0, "SECTION");
  out.writeRaw(2, "HEADER");
  out.writeRaw(9, "$ACADVER");
  out.writeRaw(1, acdbDxfVersionText(version));
  out.writeRaw(9, "$DWGCODEPAGE");
  out.writeRaw(3, "ANSI_1252");
  out.writeRaw(9, "$HANDSEED");
  const size_t seedAt = text.size();
  out.writeRaw(5, "0000000000000000");
  if (const AcDbDxfKeptGroups* header = acdbDxfHeaderGroups(&db); header != nullptr) {
    bool version = false;
    for (size_t k = 0; k < header->size(); ++k) {
      if (header->code(k) == 9) version = header->value(k) == L"$ACADVER";
      if (!version) out.writeRaw(header->code(k), out.encode(header->value(k)));
    }
  }
  out.writeRaw(0, "ENDSEC");

  // Classes of the applications, each once and by name, for the objects the drawing
  // holds: those of registered classes, and the original classes of proxies, which name
  // theirs by its place here. A proxy knows no more of its class than the name.
  std::map<std::wstring, DxfClass> custom;
  for (const AcDbObjectId& id : ids) {
    if (id.isErased()) continue;
    const AcDbObject* obj = id.stub()->object;
    const AcRxClass* cls = obj->isA();
    if (IsCustom(cls)) {
      custom[cls->name()] = {cls->dxfName(), cls->appName(), cls->proxyFlags(), cls->isDerivedFrom(AcDbEntity::desc())};
    } else if (const std::wstring name = acdbStoredClassName(obj); name != cls->name()) {
      custom.try_emplace(name, DxfClass{name, L"", 0, AcDbEntity::cast(obj) != nullptr});
    }
  }
  out.writeRaw(0, "SECTION");
  out.writeRaw(2, "CLASSES");
  std::map<std::wstring, int> classNumbers;
  for (const auto& [name, cls] : custom) {
    classNumbers.emplace(name, static_cast<int>(classNumbers.size()));
    out.writeRaw(0, "CLASS");
    out.writeString(1, cls.dxfName);
    out.writeString(2, name);
    out.writeString(3, cls.appName);
    out.writeInt32(90, cls.proxyFlags);
    out.writeInt16(280, 0);
    out.writeInt16(281, cls.entity ? 1 : 0);
  }
  out.setClassNumbers(std::move(classNumbers));
  WriteKeptClasses(db, ids, custom, out);
  out.writeRaw(0, "ENDSEC");

  out.writeRaw(0, "SECTION");
  out.writeRaw(2, "TABLES");
  const AcDbDatabase::Root tables[] = {AcDbDatabase::kViewportTable, AcDbDatabase::kLinetypeTable,
                                      AcDbDatabase::kLayerTable,    AcDbDatabase::kTextStyleTable,
                                      AcDbDatabase::kViewTable,     AcDbDatabase::kUCSTable,
                                      AcDbDatabase::kRegAppTable,   AcDbDatabase::kDimStyleTable,
                                      AcDbDatabase::kBlockTable};
  const char* tableNames[] = {"VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS", "APPID", "DIMSTYLE", "BLOCK_RECORD"};
  for (size_t t = 0; t < std::size(tables); ++t) {
    AcDbSymbolTable* table = nullptr;
    if (acdbOpenObject(table, db.rootId(tables[t]), AcDb::kForRead) != Acad::eOk) continue;
    out.writeRaw(0, "TABLE");
    out.writeRaw(2, tableNames[t]);
    table->dxfOutFields(&out);
    if (tables[t] == AcDbDatabase::kDimStyleTable) out.writeRaw(100, "AcDbDimStyleTable");
    for (const AcDbObjectId& rid : table->recordIds()) {
      if (!rid.isValid() || rid.isErased()) continue;
      const AcDbObject* rec = rid.stub()->object;
      out.writeRaw(0, Utf8(table->recordDxfName()));
      if (tables[t] == AcDbDatabase::kDimStyleTable) {
        // Dimension styles carry their handle under 105; the rest of the record as usual.
        std::string part;
        AcDbDxfTextWriter sub(&db, part, encoding);
        WriteFields(rec, sub, part);
        if (part.rfind("  5\n", 0) == 0) part.replace(0, 4, "105\n");
        text += part;
      } else {
        WriteFields(rec, out, text);
      }
    }
    out.writeRaw(0, "ENDTAB");
    table->close();
  }
  out.writeRaw(0, "ENDSEC");

  AcDbBlockTable* blocks = nullptr;
  std::vector<AcDbObjectId> records;
  if (db.getSymbolTable(blocks, AcDb::kForRead) == Acad::eOk) {
    records = blocks->recordIds();
    blocks->close();
  }
  auto writeEntities = [&](const AcDbBlockTableRecord* btr) {
    for (const AcDbObjectId& eid : btr->entityIds()) {
      if (eid.isValid() && !eid.isErased()) writeObject(eid.stub()->object);
    }
  };
  out.writeRaw(0, "SECTION");
  out.writeRaw(2, "BLOCKS");
  for (const AcDbObjectId& rid : records) {
    if (!rid.isValid() || rid.isErased()) continue;
    const auto* btr = AcDbBlockTableRecord::cast(rid.stub()->object);
    if (btr == nullptr) continue;
    const std::string name = out.encode(btr->getName());
    const bool paper = btr->getName() == ACDB_PAPER_SPACE;
    out.writeRaw(0, "BLOCK");
    out.writeAcDbHandle(5, AcDbHandle(extra++));
    out.writeObjectId(330, rid);
    out.writeRaw(100, "AcDbEntity");
    if (paper) out.writeInt16(67, 1);
    out.writeRaw(8, "0");
    out.writeRaw(100, "AcDbBlockBegin");
    out.writeRaw(2, name);
    out.writeInt16(70, btr->isAnonymous() ? 1 : 0);
    out.writePoint3d(10, btr->origin(), precision);
    out.writeRaw(3, name);
    out.writeRaw(1, "");
    if (!InEntitiesSection(*btr)) writeEntities(btr);
    out.writeRaw(0, "ENDBLK");
    out.writeAcDbHandle(5, AcDbHandle(extra++));
    out.writeObjectId(330, rid);
    out.writeRaw(100, "AcDbEntity");
    if (paper) out.writeInt16(67, 1);
    out.writeRaw(8, "0");
    out.writeRaw(100, "AcDbBlockEnd");
  }
  out.writeRaw(0, "ENDSEC");

  out.writeRaw(0, "SECTION");
  out.writeRaw(2, "ENTITIES");
  for (const AcDbObjectId& rid : records) {
    if (!rid.isValid() || rid.isErased()) continue;
    const auto* btr = AcDbBlockTableRecord::cast(rid.stub()->object);
    if (btr != nullptr && InEntitiesSection(*btr)) writeEntities(btr);
  }
  out.writeRaw(0, "ENDSEC");

  // Objects: the named-objects dictionary first, then every other non-entity object
  // that is not a table or a record.
  out.writeRaw(0, "SECTION");
  out.writeRaw(2, "OBJECTS");
  const AcDbDxfMissingLayouts layouts(db, extra);
  writeObject.layouts = &layouts;
  const AcDbObjectId nod = db.namedObjectsDictionaryId();
  if (nod.isValid()) writeObject(nod.stub()->object);
  for (const AcDbObjectId& id : ids) {
    const AcDbObject* obj = id.stub()->object;
    if (id == nod || id.isErased() || AcDbEntity::cast(obj) != nullptr || AcDbSymbolTable::cast(obj) != nullptr ||
        AcDbSymbolTableRecord::cast(obj) != nullptr) {
      continue;
    }
    writeObject(obj);
  }
  layouts.writeObjects(out);
  out.writeRaw(0, "ENDSEC");
  out.writeRaw(0, "EOF");

  char seed[17];
  std::snprintf(seed, sizeof seed, "%016llX", static_cast<unsigned long long>(extra));
  text.replace(seedAt + 4, 16, seed);
  if (writeObject.failure != Acad::eOk) {
    error = writeObject.why;
    return writeObject.failure;
  }
  return WriteFileSafely(path, text, error);
}

namespace {

// Splits the text into groups up to its EOF group (what follows it is no part of the
// drawing). False with the reason when a code line is no number, a value cannot be read
// as its code's kind (DXFOUT would write it back, and other programs refuse the whole
// file over it), or the text ends before its EOF: a file cut short.
bool Tokenize(const std::string& text, std::vector<AcDbDxfGroup>& groups, std::wstring& why) {
  // Two lines a group: counted first, so the groups are placed once and never moved. The
  // groups view the text, which the caller keeps while it reads them.
  groups.reserve(groups.size() + static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) / 2 + 1);
  const std::string_view all(text);
  size_t pos = 0;
  auto line = [&](std::string_view& out) {
    if (pos >= all.size()) return false;
    size_t end = all.find('\n', pos);
    if (end == std::string_view::npos) end = all.size();
    out = all.substr(pos, end - pos);
    if (!out.empty() && out.back() == '\r') out.remove_suffix(1);
    pos = end + 1;
    return true;
  };
  const auto quoted = [](std::string_view value) {
    return L"\"" + acut_detail::Utf8ToWide(value.substr(0, 40)) + (value.size() > 40 ? L"...\"" : L"\"");
  };
  std::string_view code, value;
  Adesk::UInt32 number = 1;
  for (; line(code); number += 2) {
    const size_t first = code.find_first_not_of(' ');
    int c = 0;
    bool numeric = first != std::string_view::npos;
    for (size_t i = first; numeric && i < code.size(); ++i) {
      numeric = code[i] >= '0' && code[i] <= '9' && c <= 100000;
      if (numeric) c = c * 10 + (code[i] - '0');
    }
    if (!numeric) {
      why = number == 1 ? L"not a DXF file (line 1 is no group code)"
                        : L"damaged DXF file (line " + std::to_wstring(number) + L" is no group code: " + quoted(code) + L")";
      return false;
    }
    if (!line(value)) break;
    if (c == 999) continue;  // comments carry nothing
    if (!AcDbDxfTextReader::readsAsItsKind(c, value)) {
      why = L"damaged DXF file (line " + std::to_wstring(number + 1) + L": " + quoted(value) +
            L" is no value of group code " + std::to_wstring(c) + L")";
      return false;
    }
    groups.push_back({c, value, number});
    if (c == 0 && value == "EOF") return true;
  }
  if (all.empty()) {
    why = L"not a DXF file (the file is empty)";
    return false;
  }
  // The last line the file holds, and whether the cut fell inside it.
  const bool inside = all.back() != '\n';
  const auto last = static_cast<Adesk::UInt32>(std::count(all.begin(), all.end(), '\n') + (inside ? 1 : 0));
  why = L"the file is cut short: it " + std::wstring(inside ? L"stops inside line " : L"ends after line ") +
        std::to_wstring(last) + L", before its EOF group";
  return false;
}

// The file's version and text encoding, from its header: UTF-8 from version AC1021 on, the drawing's
// code page before. Only Windows-1252 is known here; a file of another code page is
// read as Windows-1252, and one line says so.
AcDbDxfEncoding EncodingOf(const std::vector<AcDbDxfGroup>& groups, std::string& version) {
  std::string codePage;
  for (size_t i = 0; i + 1 < groups.size(); ++i) {
    if (groups[i].code == 0 && groups[i].value == "ENDSEC") break;
    if (groups[i].code != 9) continue;
    if (groups[i].value == "$ACADVER") version = std::string(groups[i + 1].value);
    if (groups[i].value == "$DWGCODEPAGE") codePage = std::string(groups[i + 1].value);
  }
  // Versions are "AC" and four digits, so they compare as texts.
  if (version.size() == 6 && version.compare(0, 2, "AC") == 0 && version >= "AC1021") return AcDbDxfEncoding::kUtf8;
  std::string upper = codePage;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (!upper.empty() && upper != "ANSI_1252") {
    acutPrintf(L"\nDXFIN: code page %ls is read as ANSI_1252\n", acut_detail::Utf8ToWide(codePage).c_str());
  }
  return AcDbDxfEncoding::kAnsi1252;
}

// The subclass markers the readers of the modeled types expect, which R12 files do
// not carry; none for the other types.
const std::vector<const char*>* SubclassMarkers(std::string_view type) {
  static const std::map<std::string, std::vector<const char*>, std::less<>> kMarkers = {
      {"LINE", {"AcDbEntity", "AcDbLine"}},
      {"CIRCLE", {"AcDbEntity", "AcDbCircle"}},
      {"ARC", {"AcDbEntity", "AcDbCircle", "AcDbArc"}},
      {"TEXT", {"AcDbEntity", "AcDbText"}},
      {"INSERT", {"AcDbEntity", "AcDbBlockReference"}},
      {"LAYER", {"AcDbSymbolTableRecord", "AcDbLayerTableRecord"}},
      {"LTYPE", {"AcDbSymbolTableRecord", "AcDbLinetypeTableRecord"}},
      {"STYLE", {"AcDbSymbolTableRecord", "AcDbTextStyleTableRecord"}},
      {"VPORT", {"AcDbSymbolTableRecord", "AcDbViewportTableRecord"}},
      {"APPID", {"AcDbSymbolTableRecord", "AcDbRegAppTableRecord"}},
      {"DIMSTYLE", {"AcDbSymbolTableRecord", "AcDbDimStyleTableRecord"}},
      {"UCS", {"AcDbSymbolTableRecord", "AcDbUCSTableRecord"}},
      {"VIEW", {"AcDbSymbolTableRecord", "AcDbViewTableRecord"}}};
  const auto it = kMarkers.find(type);
  return it != kMarkers.end() ? &it->second : nullptr;
}

// The groups[first, last) of a record of an R12 file with the subclass markers of its
// type: the first after the handle, the others before the first group that is not
// common entity data.
std::vector<AcDbDxfGroup> WithSubclassMarkers(const std::vector<AcDbDxfGroup>& groups, size_t first, size_t last,
                                              const std::vector<const char*>& markers) {
  const std::set<int> common = {5, 105, 330, 6, 8, 48, 60, 62, 67, 370};
  std::vector<AcDbDxfGroup> out;
  out.reserve(last - first + markers.size());
  size_t i = first;
  while (i < last && (groups[i].code == 5 || groups[i].code == 105)) out.push_back(groups[i++]);
  out.push_back({100, markers.front()});
  const bool entity = std::string_view(markers.front()) == "AcDbEntity";
  while (entity && i < last && common.count(groups[i].code) != 0) out.push_back(groups[i++]);
  for (size_t m = 1; m < markers.size(); ++m) out.push_back({100, markers[m]});
  out.insert(out.end(), groups.begin() + static_cast<long>(i), groups.begin() + static_cast<long>(last));
  return out;
}

// The header's variables (each a name group 9 and its values) as the database keeps
// them for DXFOUT: all but the code page and handle seed, which it writes itself. The
// version is kept as the one DXFOUT writes when it is asked for none, and is written
// as the version written.
void KeepHeaderVariables(AcDbDatabase& db, const std::vector<AcDbDxfGroup>& groups, size_t first, size_t last,
                         AcDbDxfEncoding encoding) {
  std::vector<AcDbDxfGroup> kept;
  bool own = true;
  for (size_t i = first; i < last; ++i) {
    if (groups[i].code == 9) own = groups[i].value == "$DWGCODEPAGE" || groups[i].value == "$HANDSEED";
    // Before the first variable stands the section's name.
    if (!own) kept.push_back(groups[i]);
  }
  acdbSetDxfHeaderGroups(&db, AcDbDxfKeptGroups::fromGroups(kept, 0, kept.size(), encoding));
}

bool IsSubEntity(std::string_view type) { return type == "VERTEX" || type == "ATTRIB" || type == "SEQEND"; }

// The highest handle of the file: of its objects (groups 5 and 105) and its seed (5).
Adesk::UInt64 HighestHandle(const std::vector<AcDbDxfGroup>& groups) {
  Adesk::UInt64 highest = 0;
  for (const AcDbDxfGroup& group : groups) {
    if (group.code != 5 && group.code != 105) continue;
    const AcDbHandle handle(acut_detail::Utf8ToWide(group.value).c_str());
    if (highest < handle.value()) highest = handle.value();
  }
  return highest;
}

// True when an entity's own groups[first, last) mark it as one of paper space (67 is 1),
// as R12 files, which give entities no owner, keep paper space in ENTITIES.
bool InPaperSpace(const std::vector<AcDbDxfGroup>& groups, size_t first, size_t last) {
  for (size_t k = first; k < last; ++k) {
    if (groups[k].code != 67) continue;
    short space = 0;
    return AcDbDxfTextReader::readInt16(groups[k].value, space) && space == 1;
  }
  return false;
}

// The block record of the name, made when the table lacks it. R12 names the layouts
// $MODEL_SPACE and $PAPER_SPACE.
AcDbObjectId BlockNamed(AcDbDatabase& db, std::wstring name) {
  if (name == L"$MODEL_SPACE") name = ACDB_MODEL_SPACE;
  if (name == L"$PAPER_SPACE") name = ACDB_PAPER_SPACE;
  AcDbBlockTable* blocks = nullptr;
  AcDbObjectId id;
  if (db.getSymbolTable(blocks, AcDb::kForWrite) != Acad::eOk) return id;
  if (blocks->getAt(name.c_str(), id) != Acad::eOk) {
    auto* record = new AcDbBlockTableRecord;
    record->setName(name.c_str());
    if (blocks->add(id, record) == Acad::eOk) {
      record->close();
    } else {
      delete record;
    }
  }
  blocks->close();
  return id;
}

// The block's base point is held by its BLOCK entry (group 10), not by its record:
// it goes to the record the entry names as owner (group 330), or to the given one.
Acad::ErrorStatus ReadBlockOrigin(AcDbDatabase& db, const std::vector<AcDbDxfGroup>& groups, size_t from, size_t to,
                                  AcDbObjectId owner, std::wstring& message) {
  AcDbDxfTextReader reader(&db, groups, from, to);
  AcGePoint3d origin;
  for (;;) {
    resbuf rb;
    const Acad::ErrorStatus es = reader.readItem(&rb);
    if (es == Acad::eEndOfObject) break;
    if (es != Acad::eOk) {
      message = reader.errorMessage();
      return es;
    }
    if (rb.restype == 10) origin.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
    if (rb.restype == 330 && owner.isNull()) acdbGetObjectId(owner, rb.resval.rlname);
  }
  AcDbBlockTableRecord* record = nullptr;
  if (acdbOpenObject(record, owner, AcDb::kForWrite) != Acad::eOk) return Acad::eOk;
  record->setOrigin(origin);
  record->close();
  return Acad::eOk;
}

// Objects whose owner is not in the file, or is not a container of their kind, are kept
// rather than lost: entities in model space, anything else without an owner. The roots
// are the only objects that rightly have none. One line names them all.
void KeepUnplaced(AcDbDatabase& db, const std::vector<AcDbObjectId>& unplaced) {
  std::set<AcDbObjectId> roots;
  for (int r = 0; r < AcDbDatabase::kRootCount; ++r) roots.insert(db.rootId(static_cast<AcDbDatabase::Root>(r)));
  AcDbObjectId modelSpace;
  const AcDbObjectId blockTable = db.blockTableId();
  if (auto* blocks = blockTable.isValid() ? AcDbBlockTable::cast(blockTable.stub()->object) : nullptr) {
    blocks->getAt(ACDB_MODEL_SPACE, modelSpace);
  }
  auto* model = modelSpace.isValid() ? AcDbBlockTableRecord::cast(modelSpace.stub()->object) : nullptr;
  std::wstring entities, others;
  for (const AcDbObjectId& id : unplaced) {
    if (roots.count(id) != 0) continue;
    AcDbObject* obj = id.stub()->object;
    if (model != nullptr && AcDbEntity::cast(obj) != nullptr) {
      model->appendEntityId(id);
      obj->setOwnerId(modelSpace);
      entities += L" " + id.handle().text();
    } else {
      obj->setOwnerId(AcDbObjectId());
      others += L" " + id.handle().text();
    }
  }
  if (entities.empty() && others.empty()) return;
  std::wstring line = L"\nDXFIN: owner not in the file;";
  if (!entities.empty()) line += L" entities placed in model space:" + entities + L";";
  if (!others.empty()) line += L" objects kept without an owner:" + others + L";";
  line.pop_back();
  acutPrintf(L"%ls\n", line.c_str());
}

// The file's groups as the ranges the reader takes them in: the sections in file order,
// but the blocks and entities after every other section, so that an entity finds the
// objects it names by handle (a product its definition) read already. A range begins
// at its SECTION group; groups before the first section and after the last end are
// ranges of their own.
std::vector<std::pair<size_t, size_t>> ReadingOrder(const std::vector<AcDbDxfGroup>& groups) {
  std::vector<std::pair<size_t, size_t>> first, last;
  size_t from = 0;
  bool late = false;
  for (size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].code != 0) continue;
    if (groups[i].value == "SECTION") {
      if (i > from) (late ? last : first).emplace_back(from, i);
      from = i;
      late = i + 1 < groups.size() && groups[i + 1].code == 2 &&
              (groups[i + 1].value == "BLOCKS" || groups[i + 1].value == "ENTITIES");
    } else if (groups[i].value == "ENDSEC") {
      (late ? last : first).emplace_back(from, i + 1);
      from = i + 1;
      late = false;
    }
  }
  if (from < groups.size()) (late ? last : first).emplace_back(from, groups.size());
  first.insert(first.end(), last.begin(), last.end());
  return first;
}

// The proxy graphics an application's entity carried in its common data (92, then the
// 310 chunks after it) of groups[first, last), in the drawing file's form; empty when it
// carried none or they cannot be read.
std::string CarriedProxyGraphics(const std::vector<AcDbDxfGroup>& groups, size_t first, size_t last) {
  bool common = false;
  for (size_t i = first; i < last; ++i) {
    if (groups[i].code == AcDb::kDxfSubclass) common = groups[i].value == "AcDbEntity";
    if (groups[i].code != 92 || !common) continue;
    std::string bytes;
    for (size_t k = i + 1; k < last && groups[k].code == 310; ++k) {
      if (!acdbAppendBinaryChunk(groups[k].value, bytes)) return {};
    }
    AcGiGeometryRecorder recording;
    return acgiDecodeDxfProxyGraphics(bytes, recording) ? acgiEncodeProxyGraphics(recording) : std::string();
  }
  return {};
}

// A proxy of the record's class, owned by the caller.
AcDbObject* NewProxy(const AcDbDxfProxyData& data, bool entity) {
  if (entity) {
    auto* proxy = new AcDbProxyEntity;
    proxy->record().setOriginalClassName(data.className);
    proxy->setProxyGraphics(data.graphics);
    return proxy;
  }
  auto* proxy = new AcDbProxyObject;
  proxy->record().setOriginalClassName(data.className);
  return proxy;
}

// The object a proxy record of this host stands for: one of its class when an
// application registered it, else a proxy again. Owned by the caller.
AcDbObject* MakeProxied(const AcDbDxfProxyData& data, bool entity) {
  auto* cls = AcRxClass::cast(acrxClassDictionary->at(data.className.c_str()));
  AcRxObject* made = cls != nullptr && cls->isDerivedFrom(AcDbObject::desc()) ? cls->create() : nullptr;
  if (auto* obj = AcDbObject::cast(made); obj != nullptr && (AcDbEntity::cast(obj) != nullptr) == entity) return obj;
  delete made;
  return NewProxy(data, entity);
}

// Reads the proxy record's items into the object bound to id, as the drawing reader
// does. An object of the class that cannot read them whole gives way to a proxy, so
// nothing of the record is lost; obj and id are then the proxy's (obj null when it
// could not be bound).
Acad::ErrorStatus ReadProxied(AcDbDatabase& db, const AcDbDxfProxyData& data, const AcDbHandle& handle,
                              AcDbObjectId& id, AcDbObject*& obj) {
  auto read = [&](AcDbObject* target) {
    AcDbDwgByteFiler in(AcDb::kFileFiler, &db, data.items);
    const Acad::ErrorStatus es = target->dwgInFields(&in);
    const Acad::ErrorStatus status = es != Acad::eOk ? es : in.filerStatus();
    return status == Acad::eOk && !in.atEnd() ? Acad::eMakeMeProxy : status;
  };
  Acad::ErrorStatus es = read(obj);
  if (es != Acad::eOk && AcDbProxyEntity::cast(obj) == nullptr && AcDbProxyObject::cast(obj) == nullptr) {
    const bool entity = AcDbEntity::cast(obj) != nullptr;
    db.unbindObject(id);
    obj = NewProxy(data, entity);
    if (db.bindObject(obj, handle, id) != Acad::eOk) {
      obj = nullptr;  // the database deleted it
      return Acad::eDuplicateKey;
    }
    es = read(obj);
  } else if (es == Acad::eOk && !data.graphics.empty() && AcDbProxyEntity::cast(obj) == nullptr) {
    if (auto* restored = AcDbEntity::cast(obj); restored != nullptr) restored->keepReadProxyGraphics(data.graphics);
  }
  return es;
}

}  // namespace

Acad::ErrorStatus ReadDxfFile(const std::wstring& path, AcDbDatabase& db, std::wstring& error) {
  std::string text;
  if (Acad::ErrorStatus es = ReadWholeFile(path, text, error); es != Acad::eOk) return es;
  // Binary DXF begins with its sentinel line; this host reads the text form only.
  if (text.rfind("AutoCAD Binary DXF", 0) == 0) {
    error = path + L": binary DXF is not read (only ASCII DXF)";
    return Acad::eNotADrawingFile;
  }
  std::vector<AcDbDxfGroup> groups;
  if (std::wstring why; !Tokenize(text, groups, why)) {
    error = path + L": " + why;
    return groups.empty() ? Acad::eNotADrawingFile : Acad::eFileInternalErr;
  }
  std::string version;
  const AcDbDxfEncoding encoding = EncodingOf(groups, version);
  // Subclass markers came with R13 (AC1012); a file without a version (an ENTITIES
  // section alone) has them or not.
  const bool unmarked = version.empty() ? std::none_of(groups.begin(), groups.end(),
                                                       [](const AcDbDxfGroup& g) { return g.code == 100; })
                                        : version < "AC1012";
  Adesk::UInt64 nextHandle = HighestHandle(groups) + 1;
  db.disableUndoRecording(true);
  AcRxDictionary* classes = acrxClassDictionary;
  std::map<std::string, const AcRxClass*, std::less<>> byDxfName;
  for (const auto& key : classes->keys()) {
    auto* cls = AcRxClass::cast(classes->at(key.c_str()));
    if (cls == nullptr || *cls->dxfName() == L'\0') continue;
    // create() is only probed for a creator: the probe object is not kept.
    if (AcRxObject* probe = cls->create(); probe != nullptr) {
      delete probe;
      byDxfName.emplace(Utf8(cls->dxfName()), cls);
    }
  }
  // Splines and hatches are kept whole: one of another writer carries knots, control
  // points and flags, or edge paths, gradients and seed points, that the host's fit-point
  // spline and polyline-loop hatch do not model.
  byDxfName.erase("SPLINE");
  byDxfName.erase("HATCH");
  // An INSERT is arrayed when its own groups come under AcDbMInsertBlock.
  byDxfName["INSERT"] = AcDbBlockReference::desc();
  std::string section, tableName;
  std::set<std::string> sections;
  // The C++ names of the CLASSES section's classes, in order: proxies name theirs by place.
  std::vector<std::wstring> classNames;
  // The CLASS entries whole, each from its "0 CLASS" group, for the records kept whole.
  std::vector<AcDbDxfGroup> classGroups;
  // The table and block being read, for files that give no owners.
  AcDbObjectId currentTable, currentBlock;
  // The defaults for what the file lacks, with handles above all of the file's.
  auto fillMissing = [&] {
    db.setHandseed(AcDbHandle(nextHandle));
    db.buildDefaultDrawing();
    nextHandle = db.handseed().value();
  };
  AcDbDxfNamedRecords named(db, fillMissing, nextHandle);
  // Records join their tables and entities their blocks as soon as both are read, so
  // that a later object can find a record by name (a block reference its block); an
  // owner that comes later in the file is linked at the end, in file order.
  std::vector<std::pair<AcDbObjectId, AcDbObjectId>> pending;
  // The objects read as their classes, whose references are checked at the end.
  std::vector<DxfReadObject> read;
  // Places the object in its owner: false while the owner is not read (yet), and for a
  // record or entity whose owner is no table or block.
  auto link = [](AcDbObjectId id, AcDbObjectId owner) {
    AcDbObject* ownerObj = owner.isValid() ? owner.stub()->object : nullptr;
    AcDbObject* obj = id.stub()->object;
    if (ownerObj == nullptr) return false;
    if (AcDbSymbolTableRecord::cast(obj) != nullptr) {
      auto* table = AcDbSymbolTable::cast(ownerObj);
      if (table != nullptr) table->appendRecordId(id);
      return table != nullptr;
    }
    if (AcDbEntity::cast(obj) != nullptr) {
      auto* btr = AcDbBlockTableRecord::cast(ownerObj);
      if (btr != nullptr) btr->appendEntityId(id);
      return btr != nullptr;
    }
    return true;
  };
  for (const auto& [spanFrom, spanTo] : ReadingOrder(groups)) {
    for (size_t i = spanFrom; i < spanTo;) {
      if (groups[i].code != 0) {
        error = path + L": damaged DXF file (group " + std::to_wstring(groups[i].code) + L" outside an object)";
        return Acad::eFileInternalErr;
      }
      size_t end = i + 1;
      while (end < groups.size() && groups[end].code != 0) ++end;
      const std::string_view type = groups[i].value;
      // Sub-entities (a polyline's vertices, a block reference's attributes) follow their
      // entity up to a SEQEND: the whole is kept as one record. The entity's own groups
      // end at ownEnd.
      const size_t ownEnd = end;
      const bool withFollowers = end < groups.size() && IsSubEntity(groups[end].value);
      if (withFollowers) {
        while (end < groups.size() && !(groups[end].code == 0 && groups[end].value == "SEQEND")) ++end;
        if (end == groups.size()) {
          error = path + L": damaged DXF file (sub-entities of a \"" + acut_detail::Utf8ToWide(type) +
                  L"\" without their SEQEND)";
          return Acad::eFileInternalErr;
        }
        ++end;
        while (end < groups.size() && groups[end].code != 0) ++end;
      }
      auto find = [&](int code) -> const std::string_view* {
        for (size_t k = i + 1; k < ownEnd; ++k) {
          if (groups[k].code == code) return &groups[k].value;
        }
        return nullptr;
      };
      if (type == "SECTION") {
        const std::string_view* name = find(2);
        section = name != nullptr ? *name : "";
        sections.insert(section);
        if (section == "HEADER") KeepHeaderVariables(db, groups, i + 1, end, encoding);
      } else if (type == "TABLE" && section == "TABLES") {
        const std::string_view* name = find(2);
        tableName = name != nullptr ? *name : "";
        if (tableName == "DIMSTYLE") {
          // Only the table's own common groups; the extra subclass is not ours to keep.
        }
      }
      if (type == "BLOCK" && section == "BLOCKS") {
        // Without block records (R12) the block entry is the block: its record is made
        // here, and the entities up to its ENDBLK go into it.
        currentBlock = AcDbObjectId();
        if (find(330) == nullptr) {
          const std::string_view* name = find(2);
          fillMissing();
          currentBlock = BlockNamed(db, name != nullptr ? acut_detail::Utf8ToWide(*name) : L"");
        }
        std::wstring message;
        if (Acad::ErrorStatus es = ReadBlockOrigin(db, groups, i + 1, end, currentBlock, message); es != Acad::eOk) {
          error = path + L": a block could not be read: " + message;
          return es;
        }
      }
      if (type == "ENDBLK") currentBlock = AcDbObjectId();
      if (type == "CLASS" && section == "CLASSES") {
        const std::string_view* name = find(2);
        classNames.push_back(name != nullptr ? AcDbDxfTextWriter::decodeText(*name, encoding) : L"");
        classGroups.insert(classGroups.end(), groups.begin() + static_cast<long>(i),
                           groups.begin() + static_cast<long>(end));
      }
      const bool skip = type == "SECTION" || type == "ENDSEC" || type == "ENDTAB" || type == "EOF" ||
                        type == "BLOCK" || type == "ENDBLK" || type == "CLASS" || section == "HEADER" ||
                        section == "CLASSES";
      if (!skip) {
        std::string key(type);
        if (type == "TABLE") {
          key = tableName == "BLOCK_RECORD" ? "BLOCK_TABLE" : tableName;
        }
        const AcRxClass* cls = nullptr;
        if (type == "TABLE") {
          static const std::map<std::string, std::wstring> kTables = {
              {"VPORT", L"AcDbViewportTable"}, {"LTYPE", L"AcDbLinetypeTable"}, {"LAYER", L"AcDbLayerTable"},
              {"STYLE", L"AcDbTextStyleTable"}, {"VIEW", L"AcDbViewTable"},      {"UCS", L"AcDbUCSTable"},
              {"APPID", L"AcDbRegAppTable"},    {"DIMSTYLE", L"AcDbDimStyleTable"},
              {"BLOCK_RECORD", L"AcDbBlockTable"}};
          auto t = kTables.find(tableName);
          if (t != kTables.end()) cls = AcRxClass::cast(classes->at(t->second.c_str()));
        } else if (!withFollowers) {
          auto c = byDxfName.find(type);
          if (c != byDxfName.end()) cls = c->second;
          const auto marker = [&](std::string_view name) {
            return std::any_of(groups.begin() + static_cast<long>(i) + 1, groups.begin() + static_cast<long>(ownEnd),
                               [&](const AcDbDxfGroup& g) { return g.code == AcDb::kDxfSubclass && g.value == name; });
          };
          if (type == "INSERT" && marker("AcDbMInsertBlock")) cls = AcDbMInsertBlock::desc();
        }
        // A proxy of this host gives its record back to its class (or a proxy again).
        AcDbDxfProxyData proxyData;
        const bool proxied = (type == "ACAD_PROXY_ENTITY" || type == "ACAD_PROXY_OBJECT") && !withFollowers &&
                             acdbReadDxfProxy(groups, i + 1, ownEnd, classNames, proxyData);
        // A type no class here models is kept whole; a table must be one of the known.
        bool kept = cls == nullptr && type != "TABLE" && !proxied;
        if (kept) {
          cls = section == "ENTITIES" || section == "BLOCKS" ? AcDbDxfRecordEntity::desc()
                                                            : AcDbDxfRecordObject::desc();
        }
        if (cls == nullptr && !proxied) {
          error = path + L": the DXF file holds a table \"" + acut_detail::Utf8ToWide(tableName) +
                  L"\" that this host does not know";
          return Acad::eWrongObjectType;
        }
        // Dimension styles carry their handle under 105: their 5 is a setting.
        const std::string_view* handleText = type == "DIMSTYLE" ? find(105) : find(5);
        if (handleText == nullptr) handleText = find(105);
        // Writers of early versions leave out handles (R12 table headers, files without
        // $HANDLING): such objects get new ones above every handle of the file.
        const AcDbHandle handle = handleText != nullptr ? AcDbHandle(acut_detail::Utf8ToWide(*handleText).c_str())
                                                        : AcDbHandle(nextHandle++);
        // Makes, binds and reads the object: of the class, or kept whole as a record.
        AcDbObjectId id;
        AcDbObject* obj = nullptr;
        std::wstring failure;
        const auto readAs = [&](const AcRxClass* as, bool whole) {
          AcRxObject* made = proxied && !whole ? MakeProxied(proxyData, type == "ACAD_PROXY_ENTITY") : as->create();
          obj = AcDbObject::cast(made);
          if (whole) {
            if (auto* entity = AcDbDxfRecordEntity::cast(obj); entity != nullptr) {
              entity->data().assign(type, groups, i + 1, end, encoding);
            }
            if (auto* object = AcDbDxfRecordObject::cast(obj); object != nullptr) {
              object->data().assign(type, groups, i + 1, end, encoding);
            }
          }
          // bindObject frees the object it refuses; a made object of another kind is ours.
          if (obj == nullptr) delete made;
          if (obj == nullptr || db.bindObject(obj, handle, id) != Acad::eOk) {
            obj = nullptr;
            failure = path + L": damaged DXF file (object of type \"" + acut_detail::Utf8ToWide(type) +
                      L"\" without a valid handle)";
            return Acad::eFileInternalErr;
          }
          // A kept entity's common data (its layer) is read too.
          static const std::vector<const char*> kEntityMarker = {"AcDbEntity"};
          const std::vector<const char*>* markers = !unmarked              ? nullptr
                                                    : !whole                ? SubclassMarkers(type)
                                                    : AcDbEntity::cast(obj) ? &kEntityMarker
                                                                            : nullptr;
          const std::vector<AcDbDxfGroup> marked =
              markers != nullptr ? WithSubclassMarkers(groups, i + 1, ownEnd, *markers) : std::vector<AcDbDxfGroup>();
          const std::vector<AcDbDxfGroup>& source = markers != nullptr ? marked : groups;
          const size_t from = markers != nullptr ? 0 : i + 1, to = markers != nullptr ? marked.size() : ownEnd;
          AcDbDxfTextReader reader(&db, source, from, to, encoding);
          reader.setNamedRecords(&named);
          const Acad::ErrorStatus es =
              proxied && !whole ? ReadProxied(db, proxyData, handle, id, obj) : obj->dxfInFields(&reader);
          if (obj == nullptr) {
            failure = path + L": damaged DXF file (handle " + handle.text() + L" used twice)";
            return es;
          }
          // What an object of the host's kinds does not model stays with it; a kept
          // record holds every group already.
          // A record the entity keeps unread keeps the picture it came with.
          auto* application = AcDbEntity::cast(obj);
          if (es == Acad::eOk && !proxied && !whole && application != nullptr && !application->isA()->isBuiltin()) {
            if (std::string graphics = CarriedProxyGraphics(groups, i + 1, ownEnd); !graphics.empty()) {
              application->keepReadProxyGraphics(std::move(graphics));
            }
          }
          if (es == Acad::eOk && !proxied && !whole) {
            acdbSetDxfKeptGroups(
                obj, AcDbDxfKeptGroups::fromRecord(source, from, to, reader.keptGroups(), reader.position(), encoding));
          }
          obj->downgradeOpen();
          obj->close();
          if (es != Acad::eOk) {
            std::wstring reason = proxied ? std::wstring(acadErrorStatusText(es)) : reader.errorMessage();
            if (!reason.empty() && reason.front() == L'\n') reason.erase(0, 1);
            if (reason.rfind(L"Error: ", 0) == 0) reason.erase(0, 7);
            if (reason.empty()) reason = acadErrorStatusText(es);
            if (const AcDbDxfGroup* bad = reader.badGroup(); bad != nullptr && bad->line != 0) {
              reason += L" (line " + std::to_wstring(bad->line) + L")";
            }
            failure = L"object " + handle.text() + L" (line " + std::to_wstring(groups[i].line) +
                      L") could not be read: " + reason;
          }
          return es;
        };
        Acad::ErrorStatus es = readAs(cls, kept);
        if (es != Acad::eOk && obj != nullptr && type != "TABLE" && AcDbSymbolTableRecord::cast(obj) == nullptr) {
          // One object whose groups contradict what its kind models is refused as that
          // kind, not the file: it is kept whole as it was read, and written back so.
          acutPrintf(L"\nDXFIN: %ls %ls; it is kept as it was read\n", acut_detail::Utf8ToWide(type).c_str(),
                     failure.c_str());
          const bool entity = AcDbEntity::cast(obj) != nullptr;
          db.unbindObject(id);
          kept = true;
          es = readAs(entity ? AcDbDxfRecordEntity::desc() : AcDbDxfRecordObject::desc(), true);
        }
        if (es != Acad::eOk || obj == nullptr) {
          error = obj == nullptr ? failure : path + L": " + failure;
          return es != Acad::eOk ? es : Acad::eFileInternalErr;
        }
        if (!kept && !proxied) read.push_back({id, i, ownEnd, end});
        // The owner: the first 330 outside a 102 group.
        AcDbObjectId owner;
        int depth = 0;
        for (size_t k = i + 1; k < ownEnd; ++k) {
          if (groups[k].code == 102) depth += groups[k].value == "}" ? -1 : 1;
          if (groups[k].code == 330 && depth == 0) {
            const AcDbHandle h(acut_detail::Utf8ToWide(groups[k].value).c_str());
            if (!h.isNull()) db.getAcDbObjectId(owner, true, h);
            break;
          }
        }
        // Records and entities of writers that give no owners (R12) belong to the table
        // or block they stand in.
        if (owner.isNull() && section == "TABLES" && AcDbSymbolTableRecord::cast(obj) != nullptr) owner = currentTable;
        const bool ownerless = owner.isNull() && AcDbEntity::cast(obj) != nullptr;
        if (ownerless && section == "BLOCKS") owner = currentBlock;
        if (ownerless && section == "ENTITIES") {
          fillMissing();
          owner = BlockNamed(db, InPaperSpace(groups, i + 1, ownEnd) ? ACDB_PAPER_SPACE : ACDB_MODEL_SPACE);
        }
        obj->setOwnerId(owner);
        if (!owner.isValid() || !link(id, owner)) pending.emplace_back(id, owner);
        if (type == "TABLE") {
          static const std::map<std::string, AcDbDatabase::Root> kRoots = {
              {"VPORT", AcDbDatabase::kViewportTable}, {"LTYPE", AcDbDatabase::kLinetypeTable},
              {"LAYER", AcDbDatabase::kLayerTable},    {"STYLE", AcDbDatabase::kTextStyleTable},
              {"VIEW", AcDbDatabase::kViewTable},      {"UCS", AcDbDatabase::kUCSTable},
              {"APPID", AcDbDatabase::kRegAppTable},   {"DIMSTYLE", AcDbDatabase::kDimStyleTable},
              {"BLOCK_RECORD", AcDbDatabase::kBlockTable}};
          db.setRootId(kRoots.at(tableName), id);
          currentTable = id;
        } else if (section == "OBJECTS" && db.namedObjectsDictionaryId().isNull() && type == "DICTIONARY") {
          db.setRootId(AcDbDatabase::kNamedObjects, id);
        }
      }
      i = end;
    }
  }
  if (sections.count("TABLES") == 0 && sections.count("ENTITIES") == 0) {
    error = path + L": damaged DXF file (neither tables nor entities)";
    return Acad::eFileInternalErr;
  }
  // What the file does not hold (all tables of an ENTITIES-only file, the block records
  // and objects of R12) comes from the default drawing.
  fillMissing();
  std::vector<AcDbObjectId> unplaced;
  for (const auto& [id, owner] : pending) {
    if (!link(id, owner)) unplaced.push_back(id);
  }
  KeepUnplaced(db, unplaced);
  CheckDxfReferences(db, read, groups, encoding);
  acdbSetDxfClassGroups(&db, AcDbDxfKeptGroups::fromGroups(classGroups, 0, classGroups.size(), encoding));
  // New objects take handles above those kept inside records too.
  db.setHandseed(AcDbHandle(nextHandle));
  db.disableUndoRecording(false);
  if (const std::wstring made = named.summary(); !made.empty()) acutPrintf(L"\n%ls\n", made.c_str());
  return Acad::eOk;
}

}  // namespace acdb_detail

namespace {

struct DxfRelease {
  AcDbDxfVersion version;
  const wchar_t* name;
  const char* text;
};
constexpr DxfRelease kReleases[] = {
    {AcDbDxfVersion::kR2000, L"R2000", "AC1015"}, {AcDbDxfVersion::kR2004, L"R2004", "AC1018"},
    {AcDbDxfVersion::kR2007, L"R2007", "AC1021"}, {AcDbDxfVersion::kR2010, L"R2010", "AC1024"},
    {AcDbDxfVersion::kR2013, L"R2013", "AC1027"}, {AcDbDxfVersion::kR2018, L"R2018", "AC1032"}};

}  // namespace

bool acdbDxfVersionNamed(const std::wstring& name, AcDbDxfVersion& version) {
  std::wstring upper = name;
  for (wchar_t& c : upper) c = static_cast<wchar_t>(std::towupper(c));
  for (const DxfRelease& release : kReleases) {
    if (upper == release.name) {
      version = release.version;
      return true;
    }
  }
  return false;
}

const char* acdbDxfVersionText(AcDbDxfVersion version) {
  for (const DxfRelease& release : kReleases) {
    if (release.version == version) return release.text;
  }
  return kReleases[0].text;
}

AcDbDxfVersion acdbDxfVersionRead(const AcDbDatabase& db) {
  const AcDbDxfKeptGroups* header = acdbDxfHeaderGroups(&db);
  for (size_t k = 0; header != nullptr && k + 1 < header->size(); ++k) {
    if (header->code(k) != 9 || header->value(k) != L"$ACADVER") continue;
    const std::string read = acut_detail::WideToUtf8(header->value(k + 1));
    // Versions are "AC" and four digits, so they compare as texts.
    AcDbDxfVersion version = kReleases[0].version;
    for (const DxfRelease& release : kReleases) {
      if (read.size() == 6 && read.compare(0, 2, "AC") == 0 && read >= release.text) version = release.version;
    }
    return version;
  }
  return kReleases[0].version;
}

Acad::ErrorStatus acdbDxfOutVersion(AcDbDatabase& db, const std::wstring& fileName, AcDbDxfVersion version,
                                    std::wstring& error) {
  return acdb_detail::WriteDxfFile(fileName, db, 16, error, version);
}
