// The owning container of products: a balanced tree of records keyed by MvProductId,
// ids given out from 1 by a counter that only Clear resets. The table owns every
// product it holds and deletes them when cleared with true or destroyed; RemoveProduct
// and ReplaceProduct hand the product taken out to the caller. Null products and the
// null id are refused.
//
// A table made by Share is a copy that costs what it changes: it holds another table's
// products, borrowed, until one is asked for to be changed (GetProduct, the iterator's
// GetCurrentProduct), which then gets its own clone, made as Set would have made it;
// ReadProduct and ReadCurrentProduct read without cloning. The shared table must stay
// as it is while the sharing lasts (Detach ends it).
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
  // Makes this table the copy of other that Set makes, ids, lastId, deletion marks and
  // the order of a walk alike, but sharing other's products until they are asked for to
  // be changed. As Set, false with this table keeping its own products when a product of
  // other could not be cloned (it holds what its record cannot carry).
  bool Share(MvProductTable* other);
  // Gives every product still shared its own clone; false, the others cloned, when one
  // cannot be cloned.
  bool Detach();
  // A deep copy, owned by the caller; null when a product cannot be cloned.
  MvProductTable* Clone();
  MvProductTableRecord* GetRecord(const MvProductId& id) const;
  // The product of the id, to be changed: a shared one is cloned first; null without one
  // (or when the clone cannot be made).
  MvProduct* GetProduct(const MvProductId& id) const;
  // The product of the id, shared or not, only to be read; null without one.
  const MvProduct* ReadProduct(const MvProductId& id) const;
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
  static std::unique_ptr<MvProduct> CloneProduct(const MvProduct& product);
  // The record's product cloned in place of the shared one, as Set clones it; false
  // when it cannot be cloned.
  static bool Own(MvProductTableRecord& record);
  // The products of other in the order Set takes them (the products there, not clones).
  static std::vector<const MvProduct*> ProductsToCopy(const MvProductTable& other);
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

  // The product the table holds now under the current record's id, or null; to be
  // changed (see MvProductTable::GetProduct).
  MvProduct* GetCurrentProduct() const { return table->GetProduct(GetCurrent().id); }
  // The same only to be read (see MvProductTable::ReadProduct).
  const MvProduct* ReadCurrentProduct() const { return table->ReadProduct(GetCurrent().id); }

 private:
  const MvProductTable* table;
};
