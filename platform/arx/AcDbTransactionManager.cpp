#include "arx/AcDbTransactionManager.h"

#include "arx/AcDbDatabase.h"
#include "arx/AcDbObject.h"

AcTransaction* AcDbTransactionManager::startTransaction() {
  // An object already open for write in an enclosing transaction is recorded again at
  // its next change, so that aborting the new transaction can put back that change too.
  for (const auto& transaction : active_) {
    for (AcDbObject* obj : transaction->held_) {
      if (obj->isWriteEnabled()) obj->undoRecorded_ = false;
    }
  }
  AcDbUndoLog& log = database_->undoLog();
  log.setRecordingForced(true);
  active_.push_back(std::unique_ptr<AcTransaction>(new AcTransaction(log.mark())));
  return active_.back().get();
}

AcDbObject* AcDbTransactionManager::held(AcDbObjectId id) const {
  for (const auto& transaction : active_) {
    for (AcDbObject* obj : transaction->held_) {
      if (obj->objectId() == id) return obj;
    }
  }
  return nullptr;
}

Acad::ErrorStatus AcDbTransactionManager::getObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                                    bool openErased) {
  obj = nullptr;
  if (active_.empty()) return Acad::eNoActiveTransactions;
  if (id.isNull()) return Acad::eNullObjectId;
  if (id.database() != database_) return Acad::eWrongDatabase;
  if (AcDbObject* known = held(id); known != nullptr) {
    if (known->isErased() && !openErased) return Acad::eWasErased;
    if (mode == AcDb::kForWrite && !known->isWriteEnabled()) {
      if (Acad::ErrorStatus es = known->upgradeOpen(); es != Acad::eOk) return es;
    }
    obj = known;
    return Acad::eOk;
  }
  AcDbObject* opened = nullptr;
  if (Acad::ErrorStatus es = acdbOpenObject(opened, id, mode, openErased); es != Acad::eOk) return es;
  active_.back()->held_.push_back(opened);
  obj = opened;
  return Acad::eOk;
}

void AcDbTransactionManager::closeAll(std::vector<AcDbObject*>& objects) {
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) (*it)->close();
  objects.clear();
}

// After the outermost transaction the undo log records only as undo recording says.
void AcDbTransactionManager::finishLast() { database_->undoLog().setRecordingForced(!active_.empty()); }

Acad::ErrorStatus AcDbTransactionManager::endTransaction() {
  if (active_.empty()) return Acad::eNoActiveTransactions;
  std::unique_ptr<AcTransaction> ended = std::move(active_.back());
  active_.pop_back();
  if (!active_.empty()) {
    auto& outer = active_.back()->held_;
    outer.insert(outer.end(), ended->held_.begin(), ended->held_.end());
    return Acad::eOk;
  }
  closeAll(ended->held_);
  // Records kept only for an abort have no use once the outermost transaction ended.
  AcDbUndoLog& log = database_->undoLog();
  if (!log.recordingRequested()) log.dropAfter(ended->mark_);
  finishLast();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTransactionManager::abortTransaction() {
  if (active_.empty()) return Acad::eNoActiveTransactions;
  AcTransaction& aborted = *active_.back();
  database_->undoLog().rollBackTo(aborted.mark_, [this](AcDbObjectId id) { return held(id); });
  closeAll(aborted.held_);
  active_.pop_back();
  finishLast();
  return Acad::eOk;
}
