// The groups of one part of an object's DXF data, kept in memory: read from a host DXF
// filer up to the next subclass marker (group 100) or the end of the object, handed
// out again through MvAcDxfRecordReader, and written back to a DXF filer as they were.
//
// A product entity reads its product record through it, so that a record it cannot
// interpret is kept whole and written back unchanged at the next save.
//
// A record kept from one kind of file goes into the other kind as a carrier that no
// product class reads, so that it comes back whole from there (DXF -> drawing -> DXF,
// drawing -> DXF -> drawing): in a drawing file the carrier of DXF groups is the class
// name kDxfCarrier, the group count (uint32), then per group its code (int16) and its
// value (a string, a double, a 3D point, an int64, or a soft pointer); in DXF the
// carrier of a drawing file's stored items is the text group 1 kDrawingCarrier, then the
// items in binary chunks (310).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "arx/AcDb.h"
#include "arx/AcDbDxfFiler.h"
#include "arx/AcDbObjectId.h"

class AcDbDatabase;
class AcDbDwgFiler;

class MvAcDxfRecord {
 public:
  // Appends the filer's groups up to (not including) the next group 100 or the end of
  // the object. Gives the filer's status.
  Acad::ErrorStatus ReadFrom(AcDbDxfFiler* filer);
  // Writes the groups in their order, each with its own code. Gives the filer's status.
  Acad::ErrorStatus WriteTo(AcDbDxfFiler* filer) const;
  bool IsEmpty() const { return groups.empty(); }
  void Clear() { groups.clear(); }

  static constexpr const ACHAR* kDxfCarrier = L"MvAcKeptDxfRecord";
  static constexpr const ACHAR* kDrawingCarrier = L"MvAcKeptDrawingRecord";
  // The carrier of these groups, as a drawing file's items.
  Acad::ErrorStatus WriteCarrier(AcDbDwgFiler* filer) const;
  // Takes the groups from a drawing file's stored items when they are such a carrier
  // (true); false, the record unchanged, for any other items.
  bool ReadCarrier(std::string_view items, AcDbDatabase* database);
  // Writes the carrier of a drawing file's stored items.
  static Acad::ErrorStatus WriteDrawingCarrier(AcDbDxfFiler* filer, std::string_view items);
  // The stored items when these groups are such a carrier (true); false otherwise.
  bool ReadDrawingCarrier(std::string& items) const;

 private:
  friend class MvAcDxfRecordReader;
  struct Group {
    short code = 0;
    AcDb::DwgDataType type = AcDb::kDwgNull;
    double reals[3] = {0, 0, 0};
    Adesk::Int64 integer = 0;
    std::wstring text;
    AcDbObjectId id;
  };
  std::vector<Group> groups;
};

// A DXF reader over the groups of a record (which must outlive it). It reads, gives
// one group back, tests subclass markers and keeps its own error status and message;
// it writes nothing.
class MvAcDxfRecordReader : public AcDbDxfFiler {
 public:
  MvAcDxfRecordReader(const MvAcDxfRecord& record, AcDbDatabase* database) : record(record), database_(database) {}

  AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
  AcDbDatabase* database() const override { return database_; }
  // eEndOfObject after the last group.
  Acad::ErrorStatus readItem(resbuf* item) override;
  Acad::ErrorStatus pushBackItem() override;
  bool atEOF() override { return next >= record.groups.size(); }
  bool atSubclassData(const ACHAR* subClassName) override;
  // The whole text of the group read last, NUL characters included.
  const std::wstring* itemText() const override;

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  const MvAcDxfRecord& record;
  AcDbDatabase* database_;  // not owned
  size_t next = 0;
  size_t last = kNone;  // the group that pushBackItem gives back
};
