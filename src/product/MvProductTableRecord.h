// One entry of a product table: the product (owned by the table, not by the record, or
// shared: another table's, borrowed until it is to be changed) and its id, the key.
// Records compare by id alone.
#pragma once

#include "product/MvProductId.h"

class MvProduct;

class MvProductTableRecord {
 public:
  MvProductTableRecord() = default;
  MvProductTableRecord(MvProduct* product, MvProductId id) : product(product), id(id) {}
  MvProductTableRecord(const MvProductTableRecord&) = default;
  MvProductTableRecord& operator=(const MvProductTableRecord&) = default;
  virtual ~MvProductTableRecord() = default;

  bool operator==(const MvProductTableRecord& other) const { return id == other.id; }
  bool operator!=(const MvProductTableRecord& other) const { return id != other.id; }
  bool operator<(const MvProductTableRecord& other) const { return id < other.id; }
  bool operator>(const MvProductTableRecord& other) const { return id > other.id; }

  MvProduct* product = nullptr;
  MvProductId id;
  bool shared = false;  // product is borrowed from the table this one shares (see MvProductTable::Share)
};
