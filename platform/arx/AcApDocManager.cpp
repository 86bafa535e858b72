#include "arx/AcApDocManager.h"

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"

AcDbDatabase* AcApDocument::database() const { return acdbHostApplicationServices()->workingDatabase(); }

AcTransactionManager* AcApDocument::transactionManager() const {
  AcDbDatabase* db = database();
  return db != nullptr ? db->transactionManager() : nullptr;
}

AcApDocManager* acDocManagerPtr() {
  static AcApDocManager manager;
  return &manager;
}

AcApDocument* AcApDocManager::curDocument() const {
  static AcApDocument document;
  return acdbHostApplicationServices()->workingDatabase() != nullptr ? &document : nullptr;
}

Acad::ErrorStatus AcApDocManager::sendStringToExecute(AcApDocument* document, const ACHAR* text, bool, bool, bool) {
  if (document == nullptr || text == nullptr) return Acad::eNoDatabase;
  for (const ACHAR* c = text; *c != L'\0'; ++c) {
    if (*c == L'\n') {
      pending_.push_back(std::move(partial_));
      partial_.clear();
    } else {
      partial_ += *c;
    }
  }
  return Acad::eOk;
}

std::optional<std::wstring> AcApDocManager::takePendingLine() {
  if (pending_.empty()) return std::nullopt;
  std::wstring line = std::move(pending_.front());
  pending_.pop_front();
  return line;
}
