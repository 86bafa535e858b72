// Why a plain exported function failed, said on the host's command line as one line, so
// that a caller's user reads the cause and not only the false result: a handle that
// names no product entity, a text the drawing's code page cannot hold.
#pragma once

#include <string>

class AcDbDatabase;

// Says why the handle text names no product entity of the database (null: the working
// database): no handle, no such object, an erased object, an object of another kind, an
// entity without a product.
void SayNoProductEntity(AcDbDatabase* database, const std::string& handle);

// The caller's text in the ANSI code page; false, with a line naming what the text is
// for, when the code page cannot hold it whole (it would be stored changed).
bool ExportHeldText(const wchar_t* text, const char* what, std::string& narrow);
