// The versions of DXF files the host writes: R2000 (AC1015, that of a new drawing) to R2018
// (AC1032). Texts are written in Windows-1252 with \U+ escapes up to R2004, in UTF-8
// from R2007 (AC1021) on.
#pragma once

#include <string>

#include "arx/Acad.h"

class AcDbDatabase;

enum class AcDbDxfVersion { kR2000, kR2004, kR2007, kR2010, kR2013, kR2018 };

// The version of a release name ("R2018", any case); false for a name that is none.
bool acdbDxfVersionNamed(const std::wstring& name, AcDbDxfVersion& version);
// The $ACADVER text of the version ("AC1015").
const char* acdbDxfVersionText(AcDbDxfVersion version);

// The version DXFOUT writes when it is asked for none: that of the DXF file the drawing
// was read from (kept with the header variables, also through SAVE and OPEN), the
// newest the host writes that is not newer for a version between them; R2000 for a new
// drawing and for a file older than R2000.
AcDbDxfVersion acdbDxfVersionRead(const AcDbDatabase& db);

// Writes the database as a DXF file of the version; the reason in error on failure.
Acad::ErrorStatus acdbDxfOutVersion(AcDbDatabase& db, const std::wstring& fileName, AcDbDxfVersion version,
                                    std::wstring& error);
