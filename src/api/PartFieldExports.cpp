/*
 * Answers requests for one field of a drawing entity's product through plain C functions, in pairs
 * with and without a database. Each entry point goes to a helper for numbers, texts or vectors,
 * which checks the out-pointers, builds a PartQuery, takes a copy of the product, asks for the
 * path and says a failure through Verdict. The copy is held in a unique_ptr, so it is freed on
 * every return.
 */
#include "api/PartFieldExports.h"

#include <memory>
#include <string>

#include "api/ExportRefusals.h"
#include "api/ExportTexts.h"
#include "api/PartQuery.h"
#include "arx/AcUt.h"
#include "product/MvProduct.h"
#include "win/WinCodePage.h"

namespace {

// One buffer for each text function, so a call of the Db form leaves the last text of the other
// form intact.
ExportResultTexts gFieldString;
ExportResultTexts gFieldStringDb;

// The copy of the product of the handle; null, with the reason said, when there is none.
MvProduct* PartOf(const PartQuery& query, AcDbDatabase* database, const wchar_t* handle) {
  const std::string narrow = ExportNarrowText(handle);
  // The copy passes to the caller, who must free it; the helpers below put it in a unique_ptr at
  // once.
  MvProduct* part = query.GetPart(narrow);
  if (!part) SayNoProductEntity(database, narrow);
  return part;
}

// A query's verdict, its failure said with the path and what it was to give.
bool Verdict(bool answer, const wchar_t* path, const wchar_t* kind) {
  if (!answer) acutPrintf(L"\nThe path %ls gives no %ls of the product\n", path ? path : L"", kind);
  return answer;
}

bool FieldDouble(AcDbDatabase* database, const wchar_t* handle, const wchar_t* path, double* value) {
  if (!value) return false;
  PartQuery query(database);
  const std::unique_ptr<MvProduct> part(PartOf(query, database, handle));
  if (!part) return false;
  return Verdict(query.QueryPartDouble(part.get(), ExportNarrowText(path), *value), path, L"number");
}

bool FieldString(ExportResultTexts& texts, AcDbDatabase* database, const wchar_t* handle, const wchar_t* path,
                 const wchar_t** text) {
  if (!text) return false;
  *text = texts.empty;
  PartQuery query(database);
  const std::unique_ptr<MvProduct> part(PartOf(query, database, handle));
  if (!part) return false;
  std::string narrow;
  const bool answer = query.QueryPartString(part.get(), ExportNarrowText(path), narrow);
  // The delivery comes before the verdict, so a text set by a query that answers false still
  // reaches the caller. A text that is too long returns here, and its own message takes the place
  // of the verdict's.
  if (!texts.Deliver(narrow, text)) {
    acutPrintf(L"\nThe text of the path is longer than %d bytes\n", static_cast<int>(ExportResultTexts::kMaxBytes));
    return false;
  }
  return Verdict(answer, path, L"text");
}

bool FieldVector(AcDbDatabase* database, const wchar_t* handle, const wchar_t* path, double* x, double* y,
                 double* z) {
  if (!x || !y || !z) return false;
  PartQuery query(database);
  const std::unique_ptr<MvProduct> part(PartOf(query, database, handle));
  if (!part) return false;
  // A query that fails leaves these zeros as they are, and the three lines after it copy them out
  // before the verdict is said.
  double vx = 0.0, vy = 0.0, vz = 0.0;
  const bool answer = query.QueryPartVector(part.get(), ExportNarrowText(path), vx, vy, vz);
  *x = vx;
  *y = vy;
  *z = vz;
  return Verdict(answer, path, L"point or vector");
}

}  // namespace

extern "C" {

bool AeroduxGetPartFieldDouble(const wchar_t* handle, const wchar_t* path, double* value) {
  return FieldDouble(nullptr, handle, path, value);
}

bool AeroduxGetPartFieldDoubleDb(AcDbDatabase* database, const wchar_t* handle, const wchar_t* path,
                                 double* value) {
  return FieldDouble(database, handle, path, value);
}

bool AeroduxGetPartFieldString(const wchar_t* handle, const wchar_t* path, const wchar_t** text) {
  return FieldString(gFieldString, nullptr, handle, path, text);
}

bool AeroduxGetPartFieldStringDb(AcDbDatabase* database, const wchar_t* handle, const wchar_t* path,
                                 const wchar_t** text) {
  return FieldString(gFieldStringDb, database, handle, path, text);
}

bool AeroduxGetPartFieldVector(const wchar_t* handle, const wchar_t* path, double* x, double* y, double* z) {
  return FieldVector(nullptr, handle, path, x, y, z);
}

bool AeroduxGetPartFieldVectorDb(AcDbDatabase* database, const wchar_t* handle, const wchar_t* path, double* x,
                                 double* y, double* z) {
  return FieldVector(database, handle, path, x, y, z);
}

}  // extern "C"
