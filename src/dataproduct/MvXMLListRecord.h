// What the list records of the generic product data share: one list of records by
// value, filed as the record's only content, in the list element named after the
// record's registered class ("MvXMLJoints" holds "MvXMLJoint" elements, ...).
#pragma once

#include <vector>

#include "filing/MvXMLstorable.h"
#include "object/MvObjectClass.h"

template <class Item>
class MvXMLListRecord : public MvXMLstorable {
 public:
  bool Serialize(MvXMLfiler* filer) override {
    const MvObjectClass* cls = IsA();
    return MvXMLstorable::Serialize(filer) && cls != nullptr && filer->ExchangeVector(items, cls->GetName().c_str());
  }

  std::vector<Item> items;
};
