/*
 * Marks a place in the undo log on construction and ends once, by keeping the changes or replaying
 * back to the mark; a null db_ then makes later calls do nothing.
 */
#include "arx/AcDbRollBack.h"

#include "arx/AcDbDatabase.h"

AcDbRollBack::AcDbRollBack(AcDbDatabase& db)
    : db_(&db), mark_(db.undoLog().mark()), forcing_(!db.undoLog().enabled()) {
  if (forcing_) db.undoLog().keepRecording(true);
}

AcDbRollBack::~AcDbRollBack() { rollBack(); }

void AcDbRollBack::keep() {
  if (db_ == nullptr) return;
  AcDbUndoLog& log = db_->undoLog();
  // log.enabled() is asked only after finish() has withdrawn this object's own request to record.
  const bool forced = forcing_;
  finish();
  // Still needed by an enclosing rollback or transaction, or by UNDO when it records.
  if (forced && !log.enabled()) log.dropAfter(mark_);
}

void AcDbRollBack::rollBack() {
  if (db_ == nullptr) return;
  AcDbTransactionManager* transactions = db_->transactionManager();
  db_->undoLog().rollBackTo(mark_, [transactions](AcDbObjectId id) { return transactions->held(id); });
  finish();
}

void AcDbRollBack::finish() {
  if (forcing_) db_->undoLog().keepRecording(false);
  db_ = nullptr;
}
