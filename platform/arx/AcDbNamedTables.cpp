/*
 * Defines five kinds of symbol table whose records add no fields of their own to
 * AcDbSymbolTableRecord. One macro writes out the factories, class registration and DXF methods
 * for a record and its table, so a change to it reaches all five. On output the base class's
 * groups come first and the subclass header follows; on input readDxfRecord is given the same
 * marker.
 */
#include "arx/AcDbNamedTables.h"

#include "arx/AcRxClass.h"

// Defines a name-only record and its table: DXF name, subclass marker and the common
// record filing.
#define ACDB_DEFINE_NAMED_RECORD(PREFIX, DXFNAME)                                                   \
  namespace {                                                                                       \
  AcRxObject* New##PREFIX##Record() { return new AcDb##PREFIX##TableRecord; }                       \
  AcRxObject* New##PREFIX##Table() { return new AcDb##PREFIX##Table; }                              \
  }                                                                                                 \
  ACRX_DEFINE_BUILTIN_MEMBERS(AcDb##PREFIX##TableRecord, AcDbSymbolTableRecord, DXFNAME,           \
                              New##PREFIX##Record)                                                  \
  ACRX_DEFINE_BUILTIN_MEMBERS(AcDb##PREFIX##Table, AcDbSymbolTable, L"TABLE", New##PREFIX##Table)   \
  const ACHAR* AcDb##PREFIX##Table::recordDxfName() const { return DXFNAME; }                       \
  Acad::ErrorStatus AcDb##PREFIX##TableRecord::dxfOutFields(AcDbDxfFiler* filer) const {            \
    if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer); es != Acad::eOk) return es; \
    return writeDxfHeader(filer, L"AcDb" #PREFIX "TableRecord");                                    \
  }                                                                                                 \
  Acad::ErrorStatus AcDb##PREFIX##TableRecord::dxfInFields(AcDbDxfFiler* filer) {                   \
    return readDxfRecord(filer, L"AcDb" #PREFIX "TableRecord");                                     \
  }

// The first argument builds the class names and the marker, the second is the name used in DXF.
// This line defines AcDbUCSTableRecord and AcDbUCSTable with the marker "AcDbUCSTableRecord". The
// two can differ, as with Viewport and "VPORT".
ACDB_DEFINE_NAMED_RECORD(UCS, L"UCS")
ACDB_DEFINE_NAMED_RECORD(View, L"VIEW")
ACDB_DEFINE_NAMED_RECORD(Viewport, L"VPORT")
ACDB_DEFINE_NAMED_RECORD(DimStyle, L"DIMSTYLE")
ACDB_DEFINE_NAMED_RECORD(RegApp, L"APPID")
