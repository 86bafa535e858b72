// Transactions of a database (the current document's through AcApDocument). Objects got
// through a transaction stay open until the transaction ends: ending the outermost one
// closes them; ending a nested one hands them to the enclosing one. Aborting a
// transaction puts back every object changed in it, through the records of the
// database's undo log made since it started (kept also while undo recording is off),
// erases the objects added in it and closes what it opened.
//
// Asking any active transaction for an object it already holds gives the same pointer;
// asking for write what is held for read upgrades the opening.
#pragma once

#include <memory>
#include <vector>

#include "arx/AcDb.h"
#include "arx/AcDbObjectId.h"
#include "arx/AcDbUndoLog.h"
#include "arx/Acad.h"

class AcDbDatabase;
class AcDbObject;

// One active transaction; objects are got through the manager.
class AcTransaction {
 public:
  AcTransaction(const AcTransaction&) = delete;
  AcTransaction& operator=(const AcTransaction&) = delete;

 private:
  friend class AcDbTransactionManager;
  explicit AcTransaction(const AcDbUndoLog::Mark& mark) : mark_(mark) {}

  AcDbUndoLog::Mark mark_;         // where the undo log stood at the start
  std::vector<AcDbObject*> held_;  // open objects, owned by the database
};

class AcDbTransactionManager {
 public:
  explicit AcDbTransactionManager(AcDbDatabase* database) : database_(database) {}
  AcDbTransactionManager(const AcDbTransactionManager&) = delete;
  AcDbTransactionManager& operator=(const AcDbTransactionManager&) = delete;

  // Starts a transaction nested in the active ones; it belongs to the manager.
  AcTransaction* startTransaction();
  // eNoActiveTransactions when none is active.
  Acad::ErrorStatus endTransaction();
  Acad::ErrorStatus abortTransaction();
  int numActiveTransactions() const { return static_cast<int>(active_.size()); }

  // The object of the id in the top transaction: eNoActiveTransactions, eNullObjectId,
  // eWrongDatabase for an object of another database, otherwise the statuses of
  // acdbOpenObject (eWasErased unless openErased) or of upgrading an opening.
  Acad::ErrorStatus getObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false);

 private:
  friend class AcDbRollBack;
  // The open object of the id when an active transaction holds it, else null.
  AcDbObject* held(AcDbObjectId id) const;
  void closeAll(std::vector<AcDbObject*>& objects);
  void finishLast();

  AcDbDatabase* database_;  // not owned; the database owns the manager
  std::vector<std::unique_ptr<AcTransaction>> active_;
};

// The host spells the document's manager so.
using AcTransactionManager = AcDbTransactionManager;
