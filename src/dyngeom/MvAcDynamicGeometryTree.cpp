#include "dyngeom/MvAcDynamicGeometryTree.h"

#include "arx/AcDbDatabase.h"
#include "arx/AcDbDictionary.h"
#include "dyngeom/DynamicGeometryDictionary.h"
#include "dyngeom/DynamicGeometryLeaf.h"

namespace {

// The entry of class T under key, open for write, or a new T added there.
template <class T>
T* GetOrAdd(AcDbDictionary* parent, const std::wstring& key, T* (*make)()) {
  if (parent == nullptr) return nullptr;
  AcDbObjectId id;
  if (parent->getAt(key.c_str(), id) == Acad::eOk) {
    T* found = nullptr;
    return acdbOpenObject(found, id, AcDb::kForWrite) == Acad::eOk ? found : nullptr;
  }
  T* made = make();
  if (made == nullptr) return nullptr;
  if (parent->setAt(key.c_str(), made, id) != Acad::eOk) {
    delete made;
    return nullptr;
  }
  return made;
}

DynamicGeometryDictionary* NewLevel() {
  auto* level = new DynamicGeometryDictionary;
  level->setTreatElementsAsHard(true);
  return level;
}

DynamicGeometryLeaf* NewLeaf() { return new DynamicGeometryLeaf; }

}  // namespace

DynamicGeometryDictionary* MvAcGetDynamicGeometryRoot(AcDbDatabase* database) {
  AcDbDictionary* named = nullptr;
  if (database == nullptr || database->getNamedObjectsDictionary(named, AcDb::kForWrite) != Acad::eOk) return nullptr;
  DynamicGeometryDictionary* root = MvAcGetOrAddDynamicGeometryDictionary(named, kDynamicGeometryRootKey);
  named->close();
  return root;
}

DynamicGeometryDictionary* MvAcGetOrAddDynamicGeometryDictionary(AcDbDictionary* parent, const std::wstring& key) {
  return GetOrAdd<DynamicGeometryDictionary>(parent, key, &NewLevel);
}

DynamicGeometryLeaf* MvAcGetOrAddDynamicGeometryLeaf(AcDbDictionary* parent, const std::wstring& key) {
  return GetOrAdd<DynamicGeometryLeaf>(parent, key, &NewLeaf);
}
