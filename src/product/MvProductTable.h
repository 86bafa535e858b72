// The owning container of products: a balanced tree of records keyed by MvProductId,
// ids given out from 1 by a counter that only Clear resets. The table owns every
// product it holds and deletes them when cleared with true or destroyed; RemoveProduct
// and ReplaceProduct hand the product taken out to the caller. Null products and the
// null id are refused.
#pragma once

#include <memory>
#include <vector>

#include "product/AvlTree.h"
#include "product/AvlTreeIterator.h"
#include "product/MvProductTableRecord.h"

class MvProductTable {
 public:
  MvProductTable() = default;
  // A copy as Set makes it; empty when a product of other cannot be cloned.
  MvProductTable(const MvProductTable& other);
  MvProductTable& operator=(const MvProductTable&) = delete;
  virtual ~MvProductTable();

  // Takes product under a new id; the null id (nothing taken) for a null product.
  MvProductId AddProduct(MvProduct* product);
  // As AddProduct, answering the stored record; null for a null product.
  MvProductTableRecord* AddRecord(MvProduct* product);
  // Takes product under id; null (nothing taken) when id is null or taken, or product
  // is null.
  MvProductTableRecord* AddRecord(MvProduct* product, MvProductId id);
  // Adds clones of the other table's products under new ids. Unless addAll, a product
  // whose non-empty handle text is already held by a product here is skipped. All or
  // nothing: false, with this table unchanged, when a product cannot be cloned.
  bool AddTable(MvProductTable* other, bool addAll);
  void Clear(bool deleteProducts);
  // Makes this table a deep copy of other, ids, lastId and deletion marks kept. All or
  // nothing: false, with this table keeping its own products, when a product of other
  // cannot be cloned, so a restored snapshot never comes back with products missing.
  bool Set(MvProductTable* other);
  // A deep copy, owned by the caller; null when a product cannot be cloned.
  MvProductTable* Clone();
  MvProductTableRecord* GetRecord(const MvProductId& id) const;
  MvProduct* GetProduct(const MvProductId& id) const;
  // Takes the product out without deleting it: the caller owns it then.
  bool RemoveProduct(MvProductId id);
  bool DeleteProduct(MvProductId id);
  // Puts product under an id in the table; the product held there before goes to the
  // caller (fetch it with GetProduct first).
  bool ReplaceProduct(MvProductId id, MvProduct* product);
  int Height() const { return tree.Height(); }
  // Connections take the handles of the products their ids name.
  void UpdateHandles();
  // Connections with a handle text take the id of the product holding that handle, or
  // the null id when no product here does.
  void UpdateProductIds();

  // The ids of the products in ascending order, as they are when a walk begins (the
  // iterator goes in tree order).
  std::vector<MvProductId> IdsInOrder() const;

  const MvProductId& GetLastId() const { return lastId; }
  const AvlTree<MvProductTableRecord>& GetTree() const { return tree; }

 private:
  MvProductTableRecord* Insert(MvProduct* product, MvProductId id);
  // The product's clone as a product, owned by the caller; null when it cannot be made.
  static std::unique_ptr<MvProduct> CloneProduct(MvProduct& product);
  // Removes the record item of id, handing its product out; false when there is none.
  bool Take(MvProductId id, MvProduct** product);

  MvProductId lastId;
  AvlTree<MvProductTableRecord> tree;
};

// Walks a snapshot of the table in tree pre-order.
class MvProductTableIterator : public AvlTreeIterator<MvProductTableRecord> {
 public:
  explicit MvProductTableIterator(const MvProductTable* table)
      : AvlTreeIterator<MvProductTableRecord>(&table->GetTree()), table(table) {}

  // The product the table holds now under the current record's id, or null.
  MvProduct* GetCurrentProduct() const { return table->GetProduct(GetCurrent().id); }

 private:
  const MvProductTable* table;
};
