// The symbol tables of a database (blocks, layers, linetypes, text styles, UCSs, views,
// viewports, dimension styles, registered applications): each table owns its named
// records; names compare without regard to case; iterators skip erased records unless
// asked not to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "arx/AcDbObject.h"
#include "arx/AcResBuf.h"

namespace acdb_detail {
// Whether two names name one record of a table: letters compare without case.
bool SameSymbolName(std::wstring_view a, std::wstring_view b);
}  // namespace acdb_detail

class AcDbSymbolTableRecord;
class AcDbSymbolTableIterator;

class AcDbSymbolTable : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbSymbolTable)

  // The record of the name: eKeyNotFound when there is none (erased ones count only
  // with getErasedRecord).
  Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbObjectId& recordId, bool getErasedRecord = false) const;
  Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                          bool openErasedRecord = false) const;
  bool has(const ACHAR* name) const;
  bool has(AcDbObjectId id) const;
  // Adds a new record (the table must be open for write and in a database); the
  // record joins the database, the table owns it and it stays open for write.
  // eDuplicateRecordName for a name in use, eInvalidSymbolTableName for a bad name,
  // eWrongObjectType for a record of another table.
  Acad::ErrorStatus add(AcDbSymbolTableRecord* record);
  Acad::ErrorStatus add(AcDbObjectId& recordId, AcDbSymbolTableRecord* record);
  // An iterator over the records (the caller deletes it).
  Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning = true,
                                bool skipDeleted = true) const;

  const std::vector<AcDbObjectId>& recordIds() const { return records_; }
  // For the file readers: links an object read with this table as owner.
  void appendRecordId(AcDbObjectId id);

  // The DXF name of the table's records ("LAYER", ...).
  virtual const ACHAR* recordDxfName() const = 0;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  virtual bool acceptsRecord(const AcDbSymbolTableRecord* record) const = 0;

 private:
  std::vector<AcDbObjectId> records_;  // in the order they were added
};

class AcDbSymbolTableRecord : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbSymbolTableRecord)

  // The name stays owned by the record.
  Acad::ErrorStatus getName(const ACHAR*& name) const {
    name = name_.c_str();
    return Acad::eOk;
  }
  const std::wstring& getName() const { return name_; }
  // eInvalidSymbolTableName for an empty name or one with < > / \ " : ; ? , | = `.
  Acad::ErrorStatus setName(const ACHAR* name);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  static bool isValidName(const std::wstring& name);

 protected:
  // The own part of a record class in DXF: its subclass marker, name (2) and flags (70),
  // then the fields of readField. Reading passes each other group to readDxfField, with
  // the filer that reads it, through which a field finds the record it names.
  Acad::ErrorStatus writeDxfHeader(AcDbDxfFiler* filer, const ACHAR* subclass) const;
  Acad::ErrorStatus readDxfRecord(AcDbDxfFiler* filer, const ACHAR* subclass);
  virtual void readDxfField(AcDbDxfFiler* filer, const resbuf& item) {}
  void setNameUnchecked(const std::wstring& name) { name_ = name; }

 private:
  friend class AcDbSymbolTable;
  std::wstring name_;
};

class AcDbSymbolTableIterator {
 public:
  AcDbSymbolTableIterator(const AcDbSymbolTable* table, bool atBeginning, bool skipDeleted);
  virtual ~AcDbSymbolTableIterator() = default;

  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const { return index_ < 0 || index_ >= static_cast<int>(ids_.size()); }
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
  Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                              bool openErasedRecord = false) const;

 private:
  void skip(bool forward, bool skipDeleted);
  std::vector<AcDbObjectId> ids_;  // a copy: the table may change while iterating
  int index_ = 0;
};

// The typed members every table has for its own record and iterator class.
template <class Record, class Iterator>
class AcDbTypedSymbolTable : public AcDbSymbolTable {
 public:
  using AcDbSymbolTable::add;
  using AcDbSymbolTable::getAt;
  using AcDbSymbolTable::newIterator;
  Acad::ErrorStatus getAt(const ACHAR* entryName, Record*& record, AcDb::OpenMode mode,
                          bool openErasedRecord = false) const {
    record = nullptr;
    AcDbObjectId id;
    if (Acad::ErrorStatus es = getAt(entryName, id, openErasedRecord); es != Acad::eOk) return es;
    return acdbOpenObject(record, id, mode, openErasedRecord);
  }
  Acad::ErrorStatus newIterator(Iterator*& iterator, bool atBeginning = true, bool skipDeleted = true) const {
    iterator = new Iterator(this, atBeginning, skipDeleted);
    return Acad::eOk;
  }

 protected:
  bool acceptsRecord(const AcDbSymbolTableRecord* record) const override {
    return Record::cast(record) != nullptr;
  }
};

template <class Record>
class AcDbTypedSymbolTableIterator : public AcDbSymbolTableIterator {
 public:
  using AcDbSymbolTableIterator::AcDbSymbolTableIterator;
  using AcDbSymbolTableIterator::getRecord;
  Acad::ErrorStatus getRecord(Record*& record, AcDb::OpenMode mode, bool openErasedRecord = false) const {
    record = nullptr;
    AcDbObjectId id;
    if (Acad::ErrorStatus es = getRecordId(id); es != Acad::eOk) return es;
    return acdbOpenObject(record, id, mode, openErasedRecord);
  }
};

// Declares a table class and its iterator over a record class declared before.
#define ACDB_DECLARE_SYMBOL_TABLE(PREFIX)                                                       \
  class AcDb##PREFIX##TableIterator : public AcDbTypedSymbolTableIterator<AcDb##PREFIX##TableRecord> { \
   public:                                                                                      \
    using AcDbTypedSymbolTableIterator::AcDbTypedSymbolTableIterator;                           \
  };                                                                                            \
  class AcDb##PREFIX##Table                                                                     \
      : public AcDbTypedSymbolTable<AcDb##PREFIX##TableRecord, AcDb##PREFIX##TableIterator> {   \
    ACRX_DECLARE_MEMBERS(AcDb##PREFIX##Table)                                                   \
    const ACHAR* recordDxfName() const override;                                                \
  };
