// The groups of a DXF record that the object read from it does not model (another
// program's lineweight, a group of a later version, extended data, a 102 group of an
// application), kept with the object so that DXFOUT writes them back where they stood:
// each after the last group before it that the object did read, found again among the
// groups the object writes by its code and how many of that code came before it. When
// the object no longer writes that group, the group read before it serves, and so on;
// extended data (from its first group, 1001) always ends the record. A text whose file
// escaped a caret that this host writes plain is marked (AcDbDxfTextWriter::
// kEscapedCaretsMark), and written with its carets escaped again. The drawing file keeps
// them with the object's record, and clones take them along.
//
// A database keeps the same way the header variables of the DXF file it was read from
// (but those DXFOUT writes itself): each variable's name group (9) and value groups.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "arx/AcDbDxfTextFiler.h"
#include "arx/AcDbXData.h"

class AcDbDatabase;
class AcDbDwgFiler;
class AcDbObject;

class AcDbDxfKeptGroups {
 public:
  // The groups[first, last) all kept, to be written in order; null when there are none.
  static std::unique_ptr<AcDbDxfKeptGroups> fromGroups(const std::vector<AcDbDxfGroup>& groups, size_t first,
                                                       size_t last, AcDbDxfEncoding encoding);
  // The kept ones of groups[first, last): those at the indices of kept (ascending,
  // within the range) and every group from readTo on; null when there are none.
  static std::unique_ptr<AcDbDxfKeptGroups> fromRecord(const std::vector<AcDbDxfGroup>& groups, size_t first,
                                                       size_t last, const std::vector<size_t>& kept, size_t readTo,
                                                       AcDbDxfEncoding encoding);

  bool empty() const { return groups_.empty(); }
  size_t size() const { return groups_.size(); }
  int code(size_t at) const { return groups_[at].code; }
  const std::wstring& value(size_t at) const { return groups_[at].value; }
  // Places the kept groups among the object's groups that the writer wrote into text
  // from the offset on (whole "code\nvalue\n" lines), in the writer's encoding.
  void writeInto(std::string& text, size_t from, const AcDbDxfTextWriter& writer) const;
  // Every kept group in order.
  void writeAll(AcDbDxfTextWriter& writer) const;
  // A copy for a clone in another drawing: without the groups that name objects by
  // handle (ids and 102 groups), which name nothing there. Null when nothing is left.
  std::unique_ptr<AcDbDxfKeptGroups> withoutReferences() const;
  // The extended data: every group from the first 1001 on.
  AcDbXDataGroups extendedData() const;
  // The kept groups (none when kept is null) with the extended data in place of theirs,
  // which DXFOUT writes at the record's end; null when no group is left.
  static std::unique_ptr<AcDbDxfKeptGroups> withExtendedData(const AcDbDxfKeptGroups* kept,
                                                             const AcDbXDataGroups& xdata);

  Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);
  Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;

 private:
  // A group the object read: its code and how many of that code it read up to it, from 1.
  struct Anchor {
    Adesk::Int16 code;
    Adesk::UInt32 count;
  };
  struct Group {
    Adesk::Int16 code;
    std::wstring value;
    Adesk::UInt32 after;  // how many of the read groups stood before it
  };
  // Writes again with its carets escaped each text the object read whose file escaped
  // them (a mark with its text after the group), while the object still writes it.
  void escapeReadCarets(std::string& text, size_t from, const AcDbDxfTextWriter& writer) const;

  std::vector<Anchor> read_;
  std::vector<Group> groups_;
};

// The groups kept with an object or a database, null when it has none. They are held
// for it in a table of the host library, which owns them until they are replaced or the
// object or database is deleted.
const AcDbDxfKeptGroups* acdbDxfKeptGroups(const AcDbObject* obj);
void acdbSetDxfKeptGroups(const AcDbObject* obj, std::unique_ptr<AcDbDxfKeptGroups> groups);
const AcDbDxfKeptGroups* acdbDxfHeaderGroups(const AcDbDatabase* db);
void acdbSetDxfHeaderGroups(const AcDbDatabase* db, std::unique_ptr<AcDbDxfKeptGroups> groups);
// The CLASS entries of the DXF file the database was read from, each its groups after
// a group 0 "CLASS": DXFOUT writes those of the records it kept whole.
const AcDbDxfKeptGroups* acdbDxfClassGroups(const AcDbDatabase* db);
void acdbSetDxfClassGroups(const AcDbDatabase* db, std::unique_ptr<AcDbDxfKeptGroups> groups);

namespace acdb_detail {
// Drops what the table holds for an object or database that is going.
void ForgetDxfKeptGroups(const void* holder);
// Gives what the table holds for one database to another that takes its contents.
void MoveDxfKeptGroups(const void* from, const void* to);
}  // namespace acdb_detail
