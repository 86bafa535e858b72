// Output streams into one container of the host's working database (a symbol table, a
// block table record or a dictionary), named by its object id. A stream owns nothing but
// the id and keeps no container open between operations; streams live as local
// variables. New entities are written through BlockTableRecordOStream::AppendEntity.
//
// Host failures are thrown as the host's error text (the wide text of
// acadErrorStatusText, a const wchar_t*); the ArxStruct::Open forms never throw.
#pragma once

#include <string>

#include "arx/AcApDocManager.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDictionary.h"
#include "arx/AcDbEntity.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbLinetypeTable.h"
#include "arx/AcDbNamedTables.h"
#include "arx/AcDbTextStyleTable.h"
#include "util/ArxObjectHolder.h"

// Container tags.
struct BlockTable {};
struct BlockTableRecord {};
struct Dictionary {};
struct DimStyleTable {};
struct LayerTable {};
struct LinetypeTable {};
struct RegAppTable {};
struct TextStyleTable {};
struct UCSTable {};
struct ViewTable {};
struct ViewportTable {};

// The host's table type of a table tag.
template <class Tag>
struct ArxTableOf;
template <> struct ArxTableOf<BlockTable> { using type = AcDbBlockTable; };
template <> struct ArxTableOf<DimStyleTable> { using type = AcDbDimStyleTable; };
template <> struct ArxTableOf<LayerTable> { using type = AcDbLayerTable; };
template <> struct ArxTableOf<LinetypeTable> { using type = AcDbLinetypeTable; };
template <> struct ArxTableOf<RegAppTable> { using type = AcDbRegAppTable; };
template <> struct ArxTableOf<TextStyleTable> { using type = AcDbTextStyleTable; };
template <> struct ArxTableOf<UCSTable> { using type = AcDbUCSTable; };
template <> struct ArxTableOf<ViewTable> { using type = AcDbViewTable; };
template <> struct ArxTableOf<ViewportTable> { using type = AcDbViewportTable; };

namespace arx_stream_detail {
// The host's working database; throws the host's text for eNoDatabase without one.
AcDbDatabase& WorkingDatabase();
[[noreturn]] void Throw(Acad::ErrorStatus status);
// The working database's table open for read (the caller closes it), or null.
template <class Table>
Table* OpenTable() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  Table* table = nullptr;
  if (db == nullptr || db->getSymbolTable(table, AcDb::kForRead) != Acad::eOk) return nullptr;
  return table;
}
}  // namespace arx_stream_detail

// The polymorphic root of the family for a tag.
template <class Tag>
class ArxStruct {
 public:
  virtual ~ArxStruct() = default;
  // The tag's table of the working database, open for read (the caller closes it), or
  // null on any failure.
  static typename ArxTableOf<Tag>::type* Open() {
    return arx_stream_detail::OpenTable<typename ArxTableOf<Tag>::type>();
  }
};

template <>
class ArxStruct<BlockTableRecord> {
 public:
  virtual ~ArxStruct() = default;
  // The working database's block table record of the name (erased ones excluded), open
  // for read (the caller closes it), or null.
  static AcDbBlockTableRecord* Open(const wchar_t* name);
};

template <>
class ArxStruct<Dictionary> {
 public:
  virtual ~ArxStruct() = default;
  // The dictionary itself when given, else the working database's named-objects
  // dictionary open for read (the caller closes it), or null.
  static AcDbDictionary* Open(AcDbDictionary* dictionary);
};

template <class Tag>
class ArxOStream : public ArxStruct<Tag> {
 public:
  ~ArxOStream() override = default;
  // Which names of the container the stream is for: all.
  virtual const wchar_t* NameFilter() const { return L"*"; }
  AcDbObjectId Id() const { return id; }

 protected:
  explicit ArxOStream(AcDbObjectId container) : id(container) {}

  AcDbObjectId id;  // the container
};

// A stream into one of the symbol tables of the working database.
template <class Tag>
class ArxTableOStream : public ArxOStream<Tag> {
 public:
  ArxTableOStream() : ArxOStream<Tag>(TableId()) {}

 private:
  static AcDbObjectId TableId() {
    ArxObjectHolder<typename ArxTableOf<Tag>::type> table;
    const Acad::ErrorStatus es = arx_stream_detail::WorkingDatabase().getSymbolTable(table.slot(), AcDb::kForRead);
    if (es != Acad::eOk) arx_stream_detail::Throw(es);
    return table->objectId();
  }
};

using BlockTableOStream = ArxTableOStream<BlockTable>;
using DimStyleTableOStream = ArxTableOStream<DimStyleTable>;
using LayerTableOStream = ArxTableOStream<LayerTable>;
using LinetypeTableOStream = ArxTableOStream<LinetypeTable>;
using RegAppTableOStream = ArxTableOStream<RegAppTable>;
using TextStyleTableOStream = ArxTableOStream<TextStyleTable>;
using UCSTableOStream = ArxTableOStream<UCSTable>;
using ViewTableOStream = ArxTableOStream<ViewTable>;
using ViewportTableOStream = ArxTableOStream<ViewportTable>;

// A stream into a named block table record of the working database ("*Model_Space", a
// block's name); a name that is not there throws the host's text for eKeyNotFound.
class BlockTableRecordOStream : public ArxOStream<BlockTableRecord> {
 public:
  explicit BlockTableRecordOStream(const wchar_t* name);

  // Appends the held entity to the record inside a transaction of the current document
  // and gives the stream. On a host failure the transaction is aborted and the host's
  // text thrown; without a current document the text of eNoDocument is thrown and
  // nothing is appended. The entity stays in the holder: once appended, its release
  // closes it; an entity whose append failed is deleted by that release.
  // One form serves the holders of every entity type (entities, block references,
  // polylines).
  template <class Entity>
  BlockTableRecordOStream& AppendEntity(ArxObjectHolder<Entity>& entity) {
    return Append(entity.get());
  }

 private:
  BlockTableRecordOStream& Append(AcDbEntity* entity);
};

// A stream into a dictionary given by its id.
class DictionaryOStream : public ArxOStream<Dictionary> {
 public:
  explicit DictionaryOStream(AcDbObjectId dictionary) : ArxOStream<Dictionary>(dictionary) {}
  const wchar_t* NameFilter() const override { return filter.c_str(); }

 private:
  std::wstring filter = L"*";
};

// The id of the block table record of the name (narrow text, code page 1252) in the
// database, erased records excluded; throws the host's text on a host failure
// (eKeyNotFound for a missing name).
AcDbObjectId GetSymbolTableRecordId(AcDbDatabase* database, const char* name);

// The transaction manager of the host's current document, or null without one.
AcTransactionManager* CurrentTransactionManager();
