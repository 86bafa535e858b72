// The plain exported functions of the exchange with the suite's other programs: the
// model check with its report, the model and project-settings exports as XML, and the
// insertion of the products of a product-selection project given as JSON text. Texts
// come as wide texts; a file path holding a character the ANSI code page lacks is
// refused (0, nothing written), so a path never names another file once converted.
#pragma once

class AcDbDatabase;

extern "C" {

// Runs the model check of the category ("1" to "5", "0" for "2" to "5"; any other text
// runs none) over model space of the working database and writes its report to the
// path. The first and last arguments play no part. False when the report could not be
// written.
bool AeroduxModelCheck(const void* unused, const wchar_t* reportPath, const wchar_t* category, int unusedFlags);
// Writes the model export "Parts" of the database (null: a document without parts);
// false when the file could not be written.
bool AeroduxModelExport(AcDbDatabase* database, const wchar_t* path);
// Writes the project-settings export; false when the file could not be written.
bool AeroduxProjectSettingsExport(const wchar_t* path);
// Reads the project text (converted to UTF-8, so that a text the drawing's code page
// cannot hold refuses its product instead of turning into '?') and writes its products
// into the database (null: the working database) as new entities under a write lock of
// its document. Each refusal (the text as a whole, or a product by its index and field)
// is one line on the command line; the products not refused are inserted all the same.
// The number of products inserted; 0, the database untouched, when the text yields
// none or the document cannot be locked.
int AeroduxInsertProductsFromPXProject(AcDbDatabase* database, const wchar_t* json);
}
