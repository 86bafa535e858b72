// The plain exported functions that read one field of the product behind a drawing entity
// by path (PartQuery.h), for the suite's other modules, which find them by their plain
// names. Texts come and go as wide texts in the ANSI code page's range; a handle is the
// entity's drawing handle as hexadecimal text.
//
// Each call resolves the handle afresh and answers on a copy of the entity's product.
// The forms without "Db", and a null database, use the host's working database. A text
// result is at most 500 narrow bytes and stays in a static text of its function until
// that function's next call; the out-pointer is set to an empty text first, so every
// failure leaves it there. A failure says its reason in one line on the command line
// (no product entity of the handle, a path that gives nothing of its family).
#pragma once

class AcDbDatabase;

extern "C" {

// The number at path; written only when the answer is true.
bool AeroduxGetPartFieldDouble(const wchar_t* handle, const wchar_t* path, double* value);
bool AeroduxGetPartFieldDoubleDb(AcDbDatabase* database, const wchar_t* handle, const wchar_t* path,
                                 double* value);
// The text at path; a text the query gives is delivered whatever its answer, unless it is
// longer than 500 bytes, which fails with the empty text.
bool AeroduxGetPartFieldString(const wchar_t* handle, const wchar_t* path, const wchar_t** text);
bool AeroduxGetPartFieldStringDb(AcDbDatabase* database, const wchar_t* handle, const wchar_t* path,
                                 const wchar_t** text);
// The point or vector at path; once the product is found, x, y and z are always written,
// (0, 0, 0) when the query fails.
bool AeroduxGetPartFieldVector(const wchar_t* handle, const wchar_t* path, double* x, double* y, double* z);
bool AeroduxGetPartFieldVectorDb(AcDbDatabase* database, const wchar_t* handle, const wchar_t* path, double* x,
                                 double* y, double* z);
}
