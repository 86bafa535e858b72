// A database's undo log: groups of records, one group per host command. A record is
// the whole state of an object before its first change in the group (replayed through
// dwgInFields), a partial record written by the object itself through its undo filer
// (replayed through applyPartialUndo), or the creation of an object (undone by erasing
// it). Undoing a group replays its records in reverse order with recording switched
// off.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arx/AcDbDwgByteFiler.h"

class AcDbObject;

class AcDbUndoLog {
 public:
  explicit AcDbUndoLog(AcDbDatabase* database) : database_(database) {}

  bool enabled() const { return (enabled_ || forced_ || keeps_ > 0) && !replaying_; }
  // Whether undo recording is switched on (without the records kept for transactions).
  bool recordingRequested() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // While transactions are active, changes are recorded also with undo recording off,
  // so that an aborted transaction can put them back.
  void setRecordingForced(bool forced) { forced_ = forced; }
  // While an operation that may have to be rolled back runs (AcDbRollBack), changes are
  // recorded also with undo recording off; such spans nest.
  void keepRecording(bool keep) { keeps_ += keep ? 1 : -1; }

  // A place in the log: the records after it can be rolled back or dropped.
  struct Mark {
    size_t groups = 0;
    size_t records = 0;  // in the last group
    bool open = false;
  };
  Mark mark() const;
  // Replays the records after the mark in reverse order and removes them. held gives
  // the object of an id when its opener (a transaction) still has it open; the record
  // is then applied to it in place instead of opening it again.
  void rollBackTo(const Mark& mark, const std::function<AcDbObject*(AcDbObjectId)>& held);
  // Removes the records after the mark without replaying them.
  void dropAfter(const Mark& mark);

  // Starts a group named after the command; records outside a group go into an
  // unnamed one of their own.
  void beginGroup(const std::wstring& name);
  // Ends the open group; an empty group is dropped.
  void endGroup();
  size_t groupCount() const { return groups_.size(); }
  // Undoes the last group; false when there is none. name gets the group's name.
  bool undoLastGroup(std::wstring* name = nullptr);
  void clear() {
    groups_.clear();
    states_.clear();
  }

  void recordCreated(AcDbObjectId id);
  // Records the object's whole state unless the open group holds it already, or its
  // creation, from after the last mark: a later record would only repeat the state replay ends on, and an
  // object opened once per change (the block an import appends to, entity by entity)
  // would cost its whole state each time.
  void recordState(const AcDbObject* obj);
  // The filer of a new partial record of the object (owned by the log).
  AcDbDwgFiler* partialFiler(AcDbObjectId id);

 private:
  enum class Kind { kCreated, kState, kPartial };
  struct Record {
    Kind kind;
    AcDbObjectId id;
    bool erased = false;
    std::unique_ptr<AcDbDwgByteFiler> filer;  // the recorded items
  };
  struct Group {
    std::wstring name;
    std::vector<Record> records;
  };
  // Where an object's state (or creation) record stands in the log: its group (counted
  // from 1), its record and the mark generation it was taken in.
  struct StatePlace {
    size_t group = 0;
    size_t record = 0;
    size_t generation = 0;
  };
  bool holdsState(const AcDbObject* obj) const;
  Group& current();
  void replay(Record& record, AcDbObject* held = nullptr);
  void apply(Record& record, AcDbObject* obj);
  // Removes the records after the mark, handing each to visit (last first).
  void unwind(const Mark& mark, const std::function<void(Record&)>& visit);

  AcDbDatabase* database_;  // not owned; the database owns the log
  std::vector<Group> groups_;
  bool open_ = false;
  bool enabled_ = true;
  bool replaying_ = false;
  bool forced_ = false;
  int keeps_ = 0;
  std::map<AcDbObjectId, StatePlace> states_;
  // Raised by every mark, so records after a mark are never taken as the state before it.
  mutable size_t generation_ = 0;
};
