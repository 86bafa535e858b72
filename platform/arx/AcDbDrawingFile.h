// Inside the host library: our drawing file and the safe writing of host files. The
// format is described in DrawingFormat.md beside this header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "arx/Acad.h"

class AcDbDatabase;
class AcDbDwgByteFiler;

namespace acdb_detail {

// Reads a drawing file into an empty database. On failure the database may hold part
// of the file: the caller discards it. error gets a clear message.
Acad::ErrorStatus ReadDrawingFile(const std::wstring& path, AcDbDatabase& db, std::wstring& error);
// Writes the database's drawing file safely, as WriteFileSafely does, the image going
// to the temporary file as it is made.
Acad::ErrorStatus WriteDrawingFile(const std::wstring& path, const AcDbDatabase& db, std::wstring& error);
// The whole file image of the database. When an object fails to write its record, the
// answer is that object's status, with the object named in error, and the image is
// incomplete; so for an object whose class is not loaded (eWrongObjectType).
Acad::ErrorStatus DrawingFileBytes(const AcDbDatabase& db, std::string& bytes, std::wstring& error);
// The file image of a database whose objects all write their records.
std::string DrawingFileBytes(const AcDbDatabase& db);
// Reads a drawing from its file image.
Acad::ErrorStatus ReadDrawingBytes(std::string_view bytes, AcDbDatabase& db, std::wstring& error);

// eOk when every object of the database has its class registered. An object whose
// application was unloaded has none and cannot be written: eWrongObjectType, with the
// object named in error.
Acad::ErrorStatus CheckClassesLoaded(const AcDbDatabase& db, std::wstring& error);

// Writes bytes to a temporary file beside the target and renames it over the target
// only when every write succeeded; otherwise removes the temporary file and leaves the
// target as it was.
Acad::ErrorStatus WriteFileSafely(const std::wstring& path, std::string_view bytes, std::wstring& error);
// The whole file; eFileNotFound or eFileAccessErr with the reason in error.
Acad::ErrorStatus ReadWholeFile(const std::wstring& path, std::string& bytes, std::wstring& error);

// The proxy graphics of a record as the drawing file holds them: a uint32 byte count,
// then, when it is not 0, a bytes item of that length. Reading answers false for a
// count beyond the filer's read limit or bytes that cannot be read.
void WriteProxyGraphics(AcDbDwgByteFiler& record, const std::string& graphics);
bool ReadProxyGraphics(AcDbDwgByteFiler& in, std::string& graphics);

// CRC-32 (the polynomial 0xEDB88320 of zip and PNG). With before, the CRC-32 of the
// bytes that came first: the CRC of a text taken in pieces is that of the whole text.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t before = 0);

}  // namespace acdb_detail
