#include "api/PartFieldExports.h"

#include <memory>
#include <string>

#include "api/ExportTexts.h"
#include "api/PartQuery.h"
#include "product/MvProduct.h"

namespace {

ExportResultTexts gFieldString;
ExportResultTexts gFieldStringDb;

bool FieldDouble(AcDbDatabase* database, const wchar_t* handle, const wchar_t* path, double* value) {
  PartQuery query(database);
  const std::unique_ptr<MvProduct> part(query.GetPart(ExportNarrowText(handle)));
  if (!part || !value) return false;
  return query.QueryPartDouble(part.get(), ExportNarrowText(path), *value);
}

bool FieldString(ExportResultTexts& texts, AcDbDatabase* database, const wchar_t* handle, const wchar_t* path,
                 const wchar_t** text) {
  if (!text) return false;
  *text = texts.empty;
  PartQuery query(database);
  const std::unique_ptr<MvProduct> part(query.GetPart(ExportNarrowText(handle)));
  if (!part) return false;
  std::string narrow;
  const bool answer = query.QueryPartString(part.get(), ExportNarrowText(path), narrow);
  return texts.Deliver(narrow, text) && answer;
}

bool FieldVector(AcDbDatabase* database, const wchar_t* handle, const wchar_t* path, double* x, double* y,
                 double* z) {
  PartQuery query(database);
  const std::unique_ptr<MvProduct> part(query.GetPart(ExportNarrowText(handle)));
  if (!part || !x || !y || !z) return false;
  double vx = 0.0, vy = 0.0, vz = 0.0;
  const bool answer = query.QueryPartVector(part.get(), ExportNarrowText(path), vx, vy, vz);
  *x = vx;
  *y = vy;
  *z = vz;
  return answer;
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
