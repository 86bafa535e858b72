#include "api/ExchangeExports.h"

#include <string>
#include <vector>

#include "api/ExportTexts.h"
#include "api/exchange/PartsExport.h"
#include "api/exchange/ProjectSettingsExport.h"
#include "api/exchange/PxProjectImport.h"
#include "arx/AcApDocManager.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbRollBack.h"
#include "arx/AcUt.h"
#include "arx/AcUtText.h"
#include "host/MvAcTableWriteBack.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "system/edit/ModelCheck.h"
#include "win/WinCodePage.h"

namespace {

// The document of the database: the open one holding it, or the current one for the
// working database when no open document holds it.
AcApDocument* DocumentOf(AcDbDatabase* database) {
  AcApDocManager* manager = acDocManagerPtr();
  if (manager == nullptr) return nullptr;
  if (AcApDocument* open = manager->document(database)) return open;
  return database == acdbHostApplicationServices()->workingDatabase() ? manager->curDocument() : nullptr;
}

// Writes the file of the caller's path through write(hostPath, failure); a path that
// names no file, or a file that could not be written, is said with its reason.
template <class Write>
bool WriteExportFile(const wchar_t* path, Write write) {
  std::string hostPath;
  std::string reason;
  if (ExportFilePath(path, hostPath, reason) && write(hostPath, reason)) return true;
  acutPrintf(L"\nCannot write %ls: %ls\n", path != nullptr ? path : L"", acut_detail::Utf8ToWide(reason).c_str());
  return false;
}

// Whether each product of the table was given its entity (its handle) by the write.
bool EveryProductHasAnEntity(const MvProductTable& table) {
  for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
    const MvProduct* product = it.ReadCurrentProduct();
    if (product != nullptr && !product->deleted && product->handle.IsNull()) return false;
  }
  return true;
}

}  // namespace

extern "C" {

bool AeroduxModelCheck(const void* /*unused*/, const wchar_t* reportPath, const wchar_t* category,
                       int /*unusedFlags*/) {
  return WriteExportFile(reportPath, [category](const std::string& hostPath, std::string& failure) {
    MvProductTable table;
    MvAcFillTableFromModelSpace(&table);
    ModelCheckIssueList issues;
    return RunModelCheck(issues, &table, hostPath, ExportNarrowText(category), &failure);
  });
}

bool AeroduxModelExport(AcDbDatabase* database, const wchar_t* path) {
  return WriteExportFile(path, [database](const std::string& hostPath, std::string& failure) {
    return ExportPartsXml(database, hostPath, &failure);
  });
}

bool AeroduxProjectSettingsExport(const wchar_t* path) {
  return WriteExportFile(path, [](const std::string& hostPath, std::string& failure) {
    return ExportProjectSettingsXml(hostPath, &failure);
  });
}

int AeroduxInsertProductsFromPXProject(AcDbDatabase* database, const wchar_t* json) {
  if (database == nullptr) database = acdbHostApplicationServices()->workingDatabase();
  if (database == nullptr) return 0;
  MvProductTable table;
  std::vector<std::string> refusals;
  // Straight to UTF-8: a text the drawing's code page cannot hold is refused by the
  // import, never turned into '?' on the way to it.
  const int count = ImportPxProjectUtf8(win::WideToUtf8(json ? json : L""), table, &refusals);
  for (const std::string& line : refusals) acutPrintf(L"\n%ls", win::AnsiToWide(line).c_str());
  if (!refusals.empty()) acutPrintf(L"\n");
  if (count == 0) return 0;
  AcApDocument* document = DocumentOf(database);
  if (acDocManagerPtr() == nullptr || acDocManagerPtr()->lockDocument(document, AcAp::kWrite) != Acad::eOk) {
    acutPrintf(L"\nThe drawing's document cannot be locked for the products of the project\n");
    return 0;
  }
  // A product whose entity cannot be made takes back those written before it.
  AcDbRollBack rollBack(*database);
  UpdateEntitiesFromTable(&table, database, false, nullptr);
  const bool written = EveryProductHasAnEntity(table);
  rollBack.keepIf(written);
  if (!written) acutPrintf(L"\nThe products of the project cannot all be added to the drawing; none is inserted\n");
  acDocManagerPtr()->unlockDocument(document);
  return written ? count : 0;
}

}  // extern "C"
