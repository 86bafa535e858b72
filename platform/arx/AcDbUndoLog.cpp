/*
 * Records object changes in groups and puts them back by replaying the records newest first.
 * Changes reach the log through recordCreated, recordState and partialFiler, while states_
 * remembers where an object's state already stands so that it isn't saved twice. A mark taken
 * earlier lets rollBackTo or dropAfter cut the log back to that point, and undoLastGroup takes
 * back a whole group. Recording is off during replay, so undoing adds no records.
 */
#include "arx/AcDbUndoLog.h"

#include "arx/AcDbDatabase.h"
#include "arx/AcDbObject.h"
#include "arx/AcRxClass.h"
#include "arx/AcRxDictionary.h"

namespace {

// A class address read back from an undo record is used only when it is one of the
// registered classes, so a damaged record can never make us call through a stray pointer.
AcRxClass* RegisteredClass(const void* address) {
  AcRxDictionary* classes = acrxClassDictionary;
  for (const auto& key : classes->keys()) {
    // The address is only compared, never followed; the pointer returned comes from the
    // dictionary.
    if (auto* cls = AcRxClass::cast(classes->at(key.c_str())); cls == address) return cls;
  }
  return nullptr;
}

}  // namespace

void AcDbUndoLog::beginGroup(const std::wstring& name) {
  endGroup();
  states_.clear();
  groups_.push_back(Group{name, {}});
  open_ = true;
}

void AcDbUndoLog::endGroup() {
  // Dropping an empty group keeps a command that changed nothing from using up an undo step.
  if (open_ && !groups_.empty() && groups_.back().records.empty()) groups_.pop_back();
  open_ = false;
  states_.clear();
}

// Opens an unnamed group when none is open. The reference holds only until groups_ next changes.
AcDbUndoLog::Group& AcDbUndoLog::current() {
  if (!open_ || groups_.empty()) {
    states_.clear();
    groups_.push_back(Group{});
    open_ = true;
  }
  return groups_.back();
}

void AcDbUndoLog::recordCreated(AcDbObjectId id) {
  if (!enabled()) return;
  // This must come before the place is stored: it may clear states_ and add the group that
  // groups_.size() then counts.
  Group& group = current();
  // Undoing the creation erases the object: no state of it before the group is needed.
  states_[id] = StatePlace{groups_.size(), group.records.size(), generation_};
  group.records.push_back(Record{Kind::kCreated, id, false, nullptr});
}

bool AcDbUndoLog::holdsState(const AcDbObject* obj) const {
  const auto found = states_.find(obj->objectId());
  // A mark raises generation_, so a state saved in generation 4 no longer counts in 5 and the next
  // change is recorded again.
  if (found == states_.end() || !open_ || found->second.group != groups_.size() ||
      found->second.generation != generation_) {
    return false;
  }
  // Records after a mark can be unwound: the place must still hold that record.
  const std::vector<Record>& records = groups_.back().records;
  // After an unwind the index may be past the end or belong to another object's record, hence the
  // checks of range, kind and id.
  return found->second.record < records.size() && records[found->second.record].kind != Kind::kPartial &&
         records[found->second.record].id == obj->objectId();
}

// Has to run before the object changes, since it saves the fields as they are now.
void AcDbUndoLog::recordState(const AcDbObject* obj) {
  if (!enabled() || holdsState(obj)) return;
  auto filer = std::make_unique<AcDbDwgByteFiler>(AcDb::kUndoFiler, database_);
  obj->dwgOutFields(filer.get());
  Group& group = current();
  states_[obj->objectId()] = StatePlace{groups_.size(), group.records.size(), generation_};
  group.records.push_back(Record{Kind::kState, obj->objectId(), obj->isErased(), std::move(filer)});
}

AcDbDwgFiler* AcDbUndoLog::partialFiler(AcDbObjectId id) {
  if (!enabled()) return nullptr;
  auto filer = std::make_unique<AcDbDwgByteFiler>(AcDb::kUndoFiler, database_);
  // Taken before the move; the filer itself stays put when its owner moves, so the pointer lasts
  // as long as the record.
  AcDbDwgFiler* result = filer.get();
  current().records.push_back(Record{Kind::kPartial, id, false, std::move(filer)});
  return result;
}

void AcDbUndoLog::replay(Record& record, AcDbObject* held) {
  if (held == nullptr) {
    AcDbObject* obj = nullptr;
    // Opened even if erased, because the record may be what brings the object back.
    if (acdbOpenObject(obj, record.id, AcDb::kForWrite, true) != Acad::eOk) return;
    apply(record, obj);
    obj->close();
  } else if (held->isWriteEnabled()) {
    apply(record, held);
  } else if (held->upgradeOpen() == Acad::eOk) {
    apply(record, held);
    // Returns the object to read mode, as its holder had it.
    held->downgradeOpen();
  }
}

void AcDbUndoLog::apply(Record& record, AcDbObject* obj) {
  switch (record.kind) {
    case Kind::kCreated:
      if (!obj->isErased()) obj->erase(true);
      break;
    case Kind::kState: {
      AcDbDwgByteFiler in(AcDb::kUndoFiler, database_, record.filer->bytes());
      obj->dwgInFields(&in);
      if (obj->isErased() != record.erased) obj->erase(record.erased);
      break;
    }
    case Kind::kPartial: {
      AcDbDwgByteFiler in(AcDb::kUndoFiler, database_, record.filer->bytes());
      // One record can hold several entries, each a class address followed by that class's data;
      // applyPartialUndo must read exactly its own part for the next address to be found.
      while (!in.atEnd() && in.filerStatus() == Acad::eOk) {
        const void* address = nullptr;
        if (in.readAddress(&address) != Acad::eOk) break;
        AcRxClass* cls = RegisteredClass(address);
        if (cls == nullptr || obj->applyPartialUndo(&in, cls) != Acad::eOk) break;
      }
      break;
    }
  }
}

AcDbUndoLog::Mark AcDbUndoLog::mark() const {
  ++generation_;
  return Mark{groups_.size(), groups_.empty() ? 0 : groups_.back().records.size(), open_};
}

// With a mark at 1 group and 2 records, and groups now holding 5 and 3, the second group is
// emptied and removed, then the first loses its last 3. The marked group itself stays.
void AcDbUndoLog::unwind(const Mark& mark, const std::function<void(Record&)>& visit) {
  bool popped = false;
  while (groups_.size() > mark.groups || (!groups_.empty() && groups_.size() == mark.groups)) {
    Group& group = groups_.back();
    const size_t keep = groups_.size() == mark.groups ? mark.records : 0;
    while (group.records.size() > keep) {
      // Visited before removal, since the record owns the bytes being replayed.
      visit(group.records.back());
      group.records.pop_back();
    }
    if (groups_.size() == mark.groups) break;
    groups_.pop_back();
    popped = true;
  }
  // If later groups were removed, the marked group becomes open or closed again as it was at the
  // mark.
  if (popped) open_ = mark.open;
}

void AcDbUndoLog::rollBackTo(const Mark& mark, const std::function<AcDbObject*(AcDbObjectId)>& held) {
  // Without this, changes made by the replay would append to the very records being unwound.
  replaying_ = true;
  unwind(mark, [&](Record& record) { replay(record, held(record.id)); });
  replaying_ = false;
}

// Objects keep their current values; only the means of undoing them goes.
void AcDbUndoLog::dropAfter(const Mark& mark) {
  unwind(mark, [](Record&) {});
}

bool AcDbUndoLog::undoLastGroup(std::wstring* name) {
  // Closing first drops an empty open group, so the group undone has records.
  endGroup();
  if (groups_.empty()) return false;
  Group group = std::move(groups_.back());
  groups_.pop_back();
  replaying_ = true;
  // Reverse order ends on the oldest state: a state followed by a partial record replays the
  // partial one first, then the full state.
  for (auto it = group.records.rbegin(); it != group.records.rend(); ++it) replay(*it);
  replaying_ = false;
  if (name != nullptr) *name = group.name;
  return true;
}
