// Inside the host library: ASCII DXF files of a database (HEADER, CLASSES with the
// applications' classes, TABLES, BLOCKS, ENTITIES, OBJECTS).
#pragma once

#include <string>

#include "arx/AcDbDxfVersion.h"
#include "arx/Acad.h"

class AcDbDatabase;

namespace acdb_detail {
Acad::ErrorStatus WriteDxfFile(const std::wstring& path, AcDbDatabase& db, int precision, std::wstring& error,
                               AcDbDxfVersion version = AcDbDxfVersion::kR2000);
// Reads a DXF file written by this host into an empty database (the caller discards
// the database on failure).
Acad::ErrorStatus ReadDxfFile(const std::wstring& path, AcDbDatabase& db, std::wstring& error);
}  // namespace acdb_detail
