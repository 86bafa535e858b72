// Per-document data of an application: a document-manager reactor that keeps one T per
// document, made with T's default constructor at the first access for that document and
// deleted when the host destroys the document. It registers with the document manager
// when it is made and unregisters when it is destroyed, if the manager still exists then.
// The records are owned here.
#pragma once

#include <map>
#include <memory>

#include "arx/AcApDocManager.h"

template <class T>
class AsdkDataManager : public AcApDocManagerReactor {
 public:
  AsdkDataManager() {
    if (AcApDocManager* manager = acDocManager) manager->addReactor(this);
  }
  ~AsdkDataManager() override {
    if (AcApDocManager* manager = acDocManager) manager->removeReactor(this);
  }
  AsdkDataManager(const AsdkDataManager&) = delete;
  AsdkDataManager& operator=(const AsdkDataManager&) = delete;

  void documentToBeDestroyed(AcApDocument* document) override { records_.erase(document); }

  // The record of the document, made when it has none.
  T& docData(AcApDocument* document) {
    std::unique_ptr<T>& record = records_[document];
    if (record == nullptr) record = std::make_unique<T>();
    return *record;
  }
  // The record of the current document. Without any document (no working database) the
  // record of the null document serves.
  T& docData() { return docData(acDocManager != nullptr ? acDocManager->curDocument() : nullptr); }
  // Whether the document has a record yet.
  bool hasData(const AcApDocument* document) const { return records_.count(document) != 0; }
  size_t dataCount() const { return records_.size(); }

 private:
  std::map<const AcApDocument*, std::unique_ptr<T>> records_;
};
