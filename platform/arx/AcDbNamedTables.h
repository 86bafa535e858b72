// The tables whose records carry nothing the host uses but their names: UCSs, views,
// viewports, dimension styles and registered applications.
#pragma once

#include "arx/AcDbSymbolTable.h"

// Declares a record class that files only the common record data under its subclass.
#define ACDB_DECLARE_NAMED_RECORD(PREFIX)                                            \
  class AcDb##PREFIX##TableRecord : public AcDbSymbolTableRecord {                   \
    ACRX_DECLARE_MEMBERS(AcDb##PREFIX##TableRecord)                                  \
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;                     \
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;              \
  };                                                                                 \
  ACDB_DECLARE_SYMBOL_TABLE(PREFIX)

ACDB_DECLARE_NAMED_RECORD(UCS)
ACDB_DECLARE_NAMED_RECORD(View)
ACDB_DECLARE_NAMED_RECORD(Viewport)
ACDB_DECLARE_NAMED_RECORD(DimStyle)
ACDB_DECLARE_NAMED_RECORD(RegApp)

#undef ACDB_DECLARE_NAMED_RECORD
