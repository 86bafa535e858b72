/*
 * Finds, extends, lists and copies a tree of nested dictionaries in the drawing's named-object
 * dictionary that ends in definition leaves. Getting or adding an entry goes through one template,
 * for levels and leaves alike. Listing descends from the root and gathers ids, while copying
 * climbs the owners of a leaf to learn its keys and then replays them downward in the destination.
 * Objects are handed on open, so the root look-up and the copy close a parent as soon as they are
 * done with its child entry.
 */
#include "dyngeom/MvAcDynamicGeometryTree.h"

#include <algorithm>
#include <memory>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbDictionary.h"
#include "dyngeom/DynamicGeometryDictionary.h"
#include "dyngeom/DynamicGeometryLeaf.h"
#include "util/ArxObjectHolder.h"

namespace {

// The entry of class T under key, open for write, or a new T added there.
template <class T>
T* GetOrAdd(AcDbDictionary* parent, const std::wstring& key, T* (*make)()) {
  if (parent == nullptr) return nullptr;
  AcDbObjectId id;
  if (parent->getAt(key.c_str(), id) == Acad::eOk) {
    T* found = nullptr;
    // An entry of another class fails the typed open and gives null; it is neither replaced nor
    // overwritten.
    return acdbOpenObject(found, id, AcDb::kForWrite) == Acad::eOk ? found : nullptr;
  }
  T* made = make();
  if (made == nullptr) return nullptr;
  if (parent->setAt(key.c_str(), made, id) != Acad::eOk) {
    // The dictionary did not take the object, so it still belongs to this function.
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

namespace {

// Depth-first walk that ignores whatever is neither a leaf nor a dictionary that opens.
void CollectLeaves(AcDbObjectId levelId, std::vector<AcDbObjectId>& leaves) {
  ArxObjectHolder<DynamicGeometryDictionary> level;
  if (acdbOpenObject(level.slot(), levelId, AcDb::kForRead) != Acad::eOk) return;
  std::vector<AcDbObjectId> entries;
  std::unique_ptr<AcDbDictionaryIterator> it(level->newIterator());
  for (; it != nullptr && !it->done(); it->next()) entries.push_back(it->objectId());
  // Closes the level before descending, which is why the ids were gathered first: no iterator or
  // open dictionary spans the recursion.
  level = nullptr;
  for (const AcDbObjectId& id : entries) {
    if (id.isErased()) continue;
    // Tells a leaf by the class of the object in memory, without opening it; anything else is
    // tried as a further level.
    if (acdbIsCustomObject(id) && DynamicGeometryLeaf::cast(id.stub()->object) != nullptr) {
      leaves.push_back(id);
    } else {
      CollectLeaves(id, leaves);
    }
  }
}

// The levels from the root down to the leaf, each with its key in its parent (the
// root's in the named-object dictionary); false when the leaf is in no tree.
struct Level {
  AcDbObjectId id;
  std::wstring key;
};
bool PathOf(AcDbObjectId leaf, std::vector<Level>& path) {
  AcDbDatabase* database = leaf.database();
  if (database == nullptr) return false;
  const AcDbObjectId named = database->namedObjectsDictionaryId();
  AcDbObjectId child = leaf;
  // The bound of 64 ends the climb if the owners form a loop; child then differs from named and
  // the result is false.
  for (int depth = 0; depth < 64 && child != named; ++depth) {
    AcDbObject* object = child.isValid() ? child.stub()->object : nullptr;
    ArxObjectHolder<AcDbDictionary> parent;
    if (object == nullptr || acdbOpenObject(parent.slot(), object->ownerId(), AcDb::kForRead) != Acad::eOk) return false;
    std::wstring key;
    if (parent->nameAt(child, key) != Acad::eOk) return false;
    path.push_back({child, key});
    child = parent->objectId();
  }
  std::reverse(path.begin(), path.end());
  // At least two entries are needed, the root and the leaf. A leaf P under level L gives root, L,
  // P after the reversal.
  return child == named && path.size() >= 2 && path.front().key == kDynamicGeometryRootKey;
}

}  // namespace

std::vector<AcDbObjectId> MvAcDynamicGeometryLeaves(AcDbDatabase* database) {
  std::vector<AcDbObjectId> leaves;
  AcDbDictionary* named = nullptr;
  if (database == nullptr || database->getNamedObjectsDictionary(named, AcDb::kForRead) != Acad::eOk) return leaves;
  AcDbObjectId root;
  const bool found = named->getAt(kDynamicGeometryRootKey, root) == Acad::eOk;
  named->close();
  if (found) CollectLeaves(root, leaves);
  return leaves;
}

AcDbObjectId MvAcCopyDynamicGeometryLeaf(AcDbObjectId leaf, AcDbDatabase* destination,
                                         std::vector<std::pair<AcDbObjectId, AcDbObjectId>>& mapped) {
  std::vector<Level> path;
  if (destination == nullptr || !PathOf(leaf, path)) return AcDbObjectId::kNull;
  AcDbDictionary* parent = nullptr;
  if (destination->getNamedObjectsDictionary(parent, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId::kNull;
  // Stops short of the last entry, which is the leaf: a path of three makes two levels here.
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    // Must be asked before the level is fetched, since afterwards the key exists either way. Only
    // a newly made level takes the source's title; an existing one keeps its own.
    const bool made = !parent->has(path[i].key.c_str());
    DynamicGeometryDictionary* level = MvAcGetOrAddDynamicGeometryDictionary(parent, path[i].key);
    parent->close();
    if (level == nullptr) return AcDbObjectId::kNull;
    ArxObjectHolder<DynamicGeometryDictionary> source;
    if (made && acdbOpenObject(source.slot(), path[i].id, AcDb::kForRead) == Acad::eOk) {
      level->SetTitle(source->GetTitle());
    }
    mapped.emplace_back(path[i].id, level->objectId());
    parent = level;
  }
  const std::wstring& key = path.back().key;
  AcDbObjectId copied;
  if (parent->getAt(key.c_str(), copied) == Acad::eOk) {
    // Only a leaf of the destination stands for the source's leaf: another object under
    // its key (a level, say) leaves the copy unbound, as a failed look-up does.
    ArxObjectHolder<DynamicGeometryLeaf> held;
    if (acdbOpenObject(held.slot(), copied, AcDb::kForRead) != Acad::eOk) copied = AcDbObjectId::kNull;
  } else {
    ArxObjectHolder<DynamicGeometryLeaf> source;
    std::unique_ptr<DynamicGeometryLeaf> copy;
    if (acdbOpenObject(source.slot(), leaf, AcDb::kForRead) == Acad::eOk) {
      AcRxObject* made = source->clone();
      copy.reset(DynamicGeometryLeaf::cast(made));
      // When the clone is no leaf the cast gives null and copy holds nothing, so the clone is
      // freed here.
      if (copy == nullptr) delete made;
    }
    // Once added, the dictionary owns the copy, so it is released and only closed; on failure copy
    // still owns it and deletes it.
    if (copy != nullptr && parent->setAt(key.c_str(), copy.get(), copied) == Acad::eOk) {
      copy.release()->close();
    } else {
      copied = AcDbObjectId::kNull;
    }
  }
  parent->close();
  // The pairs of the levels already passed stay in mapped even when the leaf itself gives null.
  if (copied.isNull()) return copied;
  mapped.emplace_back(leaf, copied);
  return copied;
}
