// Puts a drawing back as it was when an operation that has begun to change it fails:
// from the making of the object on, the changes of the drawing its undo log records are
// replayed backwards unless keep() is called: what was changed gets its state back,
// what was added is erased (and so not saved), and the drawing's file is the same as
// before, the handle seed aside. A drawing that records no undo records for the
// rollback alone while it lasts; one that does keeps its own choices of what not to
// record (a layer's colour the module sets). Rollbacks nest, within each other and
// within transactions.
#pragma once

#include "arx/AcDbUndoLog.h"

class AcDbDatabase;

class AcDbRollBack {
 public:
  explicit AcDbRollBack(AcDbDatabase& db);
  AcDbRollBack(const AcDbRollBack&) = delete;
  AcDbRollBack& operator=(const AcDbRollBack&) = delete;
  ~AcDbRollBack();

  // The changes stand; records made only for the rollback are dropped.
  void keep();
  // The changes are taken back now (every object they touched must be closed, or held
  // by a transaction).
  void rollBack();
  // keep() when the operation succeeded, rollBack() when it did not.
  void keepIf(bool succeeded) { succeeded ? keep() : rollBack(); }
  // The drawing has gone (its document was closed): there is nothing to keep or roll back.
  void forget() { db_ = nullptr; }

 private:
  void finish();

  AcDbDatabase* db_;  // not owned; null once kept or rolled back
  AcDbUndoLog::Mark mark_;
  bool forcing_;  // recording only for the rollback
};
