// Exported maps of the class library, built on the balanced tree: drawing handle to
// product id (MvHandleMap) and product id to handle (MvProductIdMap). Each owns copies
// of the records it stores; a record whose key is present already is not stored. No
// code of the module uses them.
#pragma once

#include "product/AvlTree.h"
#include "product/AvlTreeIterator.h"
#include "product/MvHandle.h"
#include "product/MvProductId.h"

// A map record keyed by its Key field alone.
template <class Key, class Value>
class MvKeyedRecord {
 public:
  MvKeyedRecord() = default;
  MvKeyedRecord(Key key, Value value) : key(std::move(key)), value(std::move(value)) {}

  bool operator==(const MvKeyedRecord& other) const { return key == other.key; }
  bool operator!=(const MvKeyedRecord& other) const { return key != other.key; }
  bool operator<(const MvKeyedRecord& other) const { return key < other.key; }
  bool operator>(const MvKeyedRecord& other) const { return other.key < key; }

  Key key;
  Value value;
};

using MvHandleMapRecord = MvKeyedRecord<MvHandle, MvProductId>;
using MvProductIdMapRecord = MvKeyedRecord<MvProductId, MvHandle>;

template <class Record>
class MvKeyedMap {
 public:
  MvKeyedMap() = default;
  MvKeyedMap(const MvKeyedMap&) = delete;
  MvKeyedMap& operator=(const MvKeyedMap&) = delete;
  virtual ~MvKeyedMap() {
    for (AvlTreeIterator<Record> it(&tree); !it.Done(); it.Next()) delete it.GetCurrentComp();
  }

  // The stored record: the new copy, or the one already holding the key.
  Record* AddRecord(Record record) {
    auto* item = new Comparable<Record>(std::move(record));
    if (Comparable<Record>* held = tree.Insert(item)) {
      delete item;
      return &held->GetItem();
    }
    return &item->GetItem();
  }
  // The stored record of key, or null.
  Record* Find(const Record& key) const {
    Comparable<Record>* item = tree.Find(key);
    return item ? &item->GetItem() : nullptr;
  }
  const AvlTree<Record>& GetTree() const { return tree; }

 private:
  AvlTree<Record> tree;
};

class MvHandleMap : public MvKeyedMap<MvHandleMapRecord> {
 public:
  MvHandleMapRecord* GetRecord(MvHandle handle) const { return Find(MvHandleMapRecord(handle, {})); }
};

class MvProductIdMap : public MvKeyedMap<MvProductIdMapRecord> {
 public:
  // A copy of the id's record; an empty record (id 0, empty handle) when there is none.
  MvProductIdMapRecord GetRecord(const MvProductId& id) const {
    const MvProductIdMapRecord* found = Find(MvProductIdMapRecord(id, {}));
    return found ? *found : MvProductIdMapRecord();
  }
};
