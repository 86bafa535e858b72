/*
 * Pairs stay in one vector; index_ maps each key's stub to a position there, which stays valid
 * because pairs are never removed.
 */
#include "arx/AcDbIdMapping.h"

Acad::ErrorStatus AcDbIdMapping::assign(const AcDbIdPair& pair) {
  if (pair.key().isNull()) return Acad::eNullObjectId;
  auto [it, added] = index_.try_emplace(pair.key().stub(), pairs_.size());
  if (added) {
    pairs_.push_back(pair);
  } else {
    AcDbIdPair& old = pairs_[it->second];
    // A replaced clone leaves clones_ before the new value enters, or isClone would go on
    // reporting it.
    if (old.isCloned()) clones_.erase(old.value().stub());
    old = pair;
  }
  if (pair.isCloned() && !pair.value().isNull()) clones_.insert(pair.value().stub());
  return Acad::eOk;
}

bool AcDbIdMapping::compute(AcDbIdPair& pair) const {
  auto it = index_.find(pair.key().stub());
  if (it == index_.end()) return false;
  pair = pairs_[it->second];
  return true;
}

void AcDbIdMapping::begin(AcDbDatabase* origDb, AcDbDatabase* destDb, AcDb::DeepCloneType context,
                          AcDb::DuplicateRecordCloning drc) {
  origDb_ = origDb;
  destDb_ = destDb;
  context_ = context;
  drc_ = drc;
}
