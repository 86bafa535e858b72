#include "api/PartFieldExports.h"

#include <memory>
#include <string>

#include "api/PartQuery.h"
#include "product/MvProduct.h"
#include "win/WinCodePage.h"

namespace {

// The longest narrow text a text result holds.
constexpr std::size_t kMaxResultBytes = 500;
constexpr std::size_t kResultChars = 512;

// The texts of one text function: an empty text handed out on failure, and the result
// text, which the next call of the same function overwrites.
struct ResultTexts {
  wchar_t empty[kResultChars] = {};
  wchar_t result[kResultChars] = {};
};

// A caller's text in the ANSI code page; null reads as empty.
std::string Narrow(const wchar_t* text) { return text ? win::WideToAnsi(text) : std::string(); }

// Copies the narrow text into the result text and points text at it; false, text left on
// the empty text, when it is longer than a result holds.
bool Deliver(ResultTexts& texts, const std::string& narrow, const wchar_t** text) {
  if (narrow.size() > kMaxResultBytes) return false;
  // One wide character per byte of the code page, so the result fits.
  const std::wstring wide = win::AnsiToWide(narrow);
  texts.result[wide.copy(texts.result, kResultChars - 1)] = L'\0';
  *text = texts.result;
  return true;
}

ResultTexts gFieldString;
ResultTexts gFieldStringDb;

bool FieldDouble(AcDbDatabase* database, const wchar_t* handle, const wchar_t* path, double* value) {
  PartQuery query(database);
  const std::unique_ptr<MvProduct> part(query.GetPart(Narrow(handle)));
  if (!part || !value) return false;
  return query.QueryPartDouble(part.get(), Narrow(path), *value);
}

bool FieldString(ResultTexts& texts, AcDbDatabase* database, const wchar_t* handle, const wchar_t* path,
                 const wchar_t** text) {
  if (!text) return false;
  *text = texts.empty;
  PartQuery query(database);
  const std::unique_ptr<MvProduct> part(query.GetPart(Narrow(handle)));
  if (!part) return false;
  std::string narrow;
  const bool answer = query.QueryPartString(part.get(), Narrow(path), narrow);
  return Deliver(texts, narrow, text) && answer;
}

bool FieldVector(AcDbDatabase* database, const wchar_t* handle, const wchar_t* path, double* x, double* y,
                 double* z) {
  PartQuery query(database);
  const std::unique_ptr<MvProduct> part(query.GetPart(Narrow(handle)));
  if (!part || !x || !y || !z) return false;
  double vx = 0.0, vy = 0.0, vz = 0.0;
  const bool answer = query.QueryPartVector(part.get(), Narrow(path), vx, vy, vz);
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
