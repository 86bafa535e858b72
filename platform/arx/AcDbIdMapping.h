// The record of a clone operation: which source object became which destination
// object. Pairs are kept in the order they were assigned; assigning a key again
// replaces its pair in place.
#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "arx/AcDb.h"
#include "arx/AcDbObjectId.h"
#include "arx/Acad.h"

class AcDbDatabase;

class AcDbIdPair {
 public:
  AcDbIdPair() = default;
  AcDbIdPair(AcDbObjectId key, AcDbObjectId value, bool isCloned, bool isPrimary = false, bool isOwnerXlated = true)
      : key_(key), value_(value), cloned_(isCloned), primary_(isPrimary), ownerXlated_(isOwnerXlated) {}

  AcDbObjectId key() const { return key_; }
  AcDbObjectId value() const { return value_; }
  // The value is a clone made by this operation (its pointers are translated), not an
  // object the destination held already.
  bool isCloned() const { return cloned_; }
  // The key was one of the objects asked for, not taken along with one.
  bool isPrimary() const { return primary_; }
  // The value's owner is already the right one; otherwise the translation stage sets it
  // to the translation of the key's owner.
  bool isOwnerXlated() const { return ownerXlated_; }
  void setKey(AcDbObjectId key) { key_ = key; }
  void setValue(AcDbObjectId value) { value_ = value; }
  void setIsCloned(bool isCloned) { cloned_ = isCloned; }
  void setIsPrimary(bool isPrimary) { primary_ = isPrimary; }
  void setIsOwnerXlated(bool isOwnerXlated) { ownerXlated_ = isOwnerXlated; }

 private:
  AcDbObjectId key_;
  AcDbObjectId value_;
  bool cloned_ = false;
  bool primary_ = false;
  bool ownerXlated_ = true;
};

class AcDbIdMapping {
 public:
  AcDbIdMapping() = default;
  AcDbIdMapping(const AcDbIdMapping&) = delete;
  AcDbIdMapping& operator=(const AcDbIdMapping&) = delete;

  // eNullObjectId for a pair without key.
  Acad::ErrorStatus assign(const AcDbIdPair& pair);
  // Fills the pair of pair.key(); false (pair unchanged) when the key has none.
  bool compute(AcDbIdPair& pair) const;
  Acad::ErrorStatus destDb(AcDbDatabase*& db) const {
    db = destDb_;
    return Acad::eOk;
  }
  Acad::ErrorStatus setDestDb(AcDbDatabase* db) {
    destDb_ = db;
    return Acad::eOk;
  }
  Acad::ErrorStatus origDb(AcDbDatabase*& db) const {
    db = origDb_;
    return Acad::eOk;
  }
  AcDb::DeepCloneType deepCloneContext() const { return context_; }
  AcDb::DuplicateRecordCloning duplicateRecordCloning() const { return drc_; }

  // True when id is the value of a pair marked cloned.
  bool isClone(AcDbObjectId id) const { return clones_.count(id.stub()) != 0; }
  size_t size() const { return pairs_.size(); }
  const AcDbIdPair& at(size_t index) const { return pairs_[index]; }

  // Set by the database operation that starts the clone.
  void begin(AcDbDatabase* origDb, AcDbDatabase* destDb, AcDb::DeepCloneType context,
             AcDb::DuplicateRecordCloning drc);

 private:
  std::vector<AcDbIdPair> pairs_;
  std::unordered_map<const AcDbStub*, size_t> index_;
  std::unordered_set<const AcDbStub*> clones_;
  AcDbDatabase* origDb_ = nullptr;  // not owned
  AcDbDatabase* destDb_ = nullptr;  // not owned
  AcDb::DeepCloneType context_ = AcDb::kDcCopy;
  AcDb::DuplicateRecordCloning drc_ = AcDb::kDrcNotApplicable;
};

// Walks the pairs in the order they were assigned.
class AcDbIdMappingIter {
 public:
  explicit AcDbIdMappingIter(const AcDbIdMapping& map) : map_(map) {}
  Acad::ErrorStatus start() {
    index_ = 0;
    return Acad::eOk;
  }
  bool getMap(AcDbIdPair& pair) const {
    if (done()) return false;
    pair = map_.at(index_);
    return true;
  }
  bool next() {
    if (!done()) ++index_;
    return !done();
  }
  bool done() const { return index_ >= map_.size(); }

 private:
  const AcDbIdMapping& map_;
  size_t index_ = 0;
};
