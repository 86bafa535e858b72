/*
 * Keeps products in a tree ordered by id, each in a record that either owns its product or borrows
 * it from another table. Set() and AddTable() copy products by cloning, while Share() borrows them
 * and delays the cloning until GetProduct() or Detach() needs an own copy. ReadProduct() hands out
 * the borrowed product itself, so it must not be changed through that pointer. Operations that
 * copy make their clones before touching the table, so a failed clone leaves it unchanged.
 * Connections name their partner by both id and handle, and the last two methods renew one from
 * the other.
 */
#include "product/MvProductTable.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "product/MvProduct.h"

// Set() only reads the other table, which makes the cast harmless. If a product cannot be cloned,
// the new table stays empty.
MvProductTable::MvProductTable(const MvProductTable& other) {
  Set(const_cast<MvProductTable*>(&other));
}

MvProductTable::~MvProductTable() { Clear(true); }

// The tree returns true when the id is already taken. The product then stays with the caller and
// its id is not touched.
MvProductTableRecord* MvProductTable::Insert(MvProduct* product, MvProductId id) {
  auto* item = new Comparable<MvProductTableRecord>(MvProductTableRecord(product, id));
  if (tree.Insert(item)) {
    delete item;
    return nullptr;
  }
  product->GetId() = id;
  return &item->GetItem();
}

MvProductId MvProductTable::AddProduct(MvProduct* product) {
  MvProductTableRecord* record = AddRecord(product);
  return record ? record->id : MvProductId();
}

MvProductTableRecord* MvProductTable::AddRecord(MvProduct* product) {
  if (!product) return nullptr;
  // Counts up even if products were removed, so an id is not given out again before Clear(): after
  // 5 is removed, the next is still 6.
  lastId.Increment();
  return Insert(product, lastId);
}

MvProductTableRecord* MvProductTable::AddRecord(MvProduct* product, MvProductId id) {
  if (!product || id.IsNull() || GetRecord(id)) return nullptr;
  MvProductTableRecord* record = Insert(product, id);
  // Keeps later ids above the one given: with the last id at 3, adding id 10 makes the next one
  // 11.
  if (lastId < id) lastId = id;
  return record;
}

// Adds clones of the other table's products under new ids. Nothing here rewrites the ids in their
// connections; UpdateProductIds() finds those again through the handles. With addAll false,
// products whose handle text is already held are skipped.
bool MvProductTable::AddTable(MvProductTable* other, bool addAll) {
  if (!other || other == this) return true;
  // The handle texts held here, collected once; products not drawn yet have no handle
  // text and are never the same product.
  std::unordered_set<std::string> held;
  if (!addAll) {
    for (MvProductTableIterator own(this); !own.Done(); own.Next()) {
      const MvProduct* p = own.ReadCurrentProduct();
      if (p && !p->handle.text.empty()) held.insert(p->handle.text);
    }
  }
  // Every copy is made before any is added: a product that cannot be copied leaves
  // this table as it was.
  std::vector<std::unique_ptr<MvProduct>> copies;
  for (MvProductTableIterator it(other); !it.Done(); it.Next()) {
    const MvProduct* product = it.ReadCurrentProduct();
    if (!product) continue;
    if (!addAll && held.count(product->handle.text) != 0) continue;
    std::unique_ptr<MvProduct> copy = CloneProduct(*product);
    if (!copy) return false;
    // Also catches repeats within the other table: of two products with the same handle text, only
    // the first is copied.
    if (!addAll && !copy->handle.text.empty()) held.insert(copy->handle.text);
    copies.push_back(std::move(copy));
  }
  for (std::unique_ptr<MvProduct>& copy : copies) AddProduct(copy.release());
  return true;
}

// With deleteProducts false the products live on and someone else must own them. Borrowed ones are
// not deleted in either case.
void MvProductTable::Clear(bool deleteProducts) {
  for (AvlTreeIterator<MvProductTableRecord> it(&tree); !it.Done(); it.Next()) {
    Comparable<MvProductTableRecord>* item = it.GetCurrentComp();
    if (!item) continue;
    if (deleteProducts && !item->GetItem().shared) delete item->GetItem().product;
    delete item;
  }
  tree.Clear();
  lastId.Reset();
}

std::vector<const MvProduct*> MvProductTable::ProductsToCopy(const MvProductTable& other) {
  std::vector<const MvProduct*> products;
  for (MvProductTableIterator it(&other); !it.Done(); it.Next()) {
    if (const MvProduct* product = it.ReadCurrentProduct()) products.push_back(product);
  }
  return products;
}

// Makes this table a full copy with the same ids, so connections between the products stay valid.
bool MvProductTable::Set(MvProductTable* other) {
  // Copying a table onto itself must not lose its products.
  if (!other || other == this) return true;
  // Every copy is made before this table lets its own products go.
  std::vector<std::unique_ptr<MvProduct>> copies;
  for (const MvProduct* product : ProductsToCopy(*other)) {
    std::unique_ptr<MvProduct> copy = CloneProduct(*product);
    if (!copy) return false;
    // The record does not hold the deleted mark or the product's own id, so the clone lacks both
    // until they are set here.
    copy->deleted = product->deleted;
    copy->id = product->id;
    copies.push_back(std::move(copy));
  }
  Clear(true);
  for (std::unique_ptr<MvProduct>& copy : copies) {
    // Read first, because release() empties the pointer and arguments have no fixed order of
    // evaluation.
    const MvProductId id = copy->id;
    Insert(copy.release(), id);
  }
  // Not the highest id held: if the other table has given out 9 but now ends at 7, the next id
  // must be 10 here too.
  lastId = other->lastId;
  return true;
}

// The other table must keep its products alive as long as they are borrowed here. Changes made to
// them there show here until this table has its own clone.
bool MvProductTable::Share(MvProductTable* other) {
  if (!other || other == this) return true;
  const std::vector<const MvProduct*> products = ProductsToCopy(*other);
  // What Set would fail to clone, found before anything is shared.
  for (const MvProduct* product : products) {
    if (product->CheckWritable() != MvDef::eOk) return false;
  }
  Clear(true);
  for (const MvProduct* product : products) {
    // Borrowed, never changed through this table: GetProduct clones it first.
    if (MvProductTableRecord* record = Insert(const_cast<MvProduct*>(product), product->id)) record->shared = true;
  }
  lastId = other->lastId;
  return true;
}

// Puts a clone in the record and leaves the borrowed product to its owner. On failure the record
// still borrows.
bool MvProductTable::Own(MvProductTableRecord& record) {
  std::unique_ptr<MvProduct> copy = CloneProduct(*record.product);
  if (!copy) return false;
  copy->deleted = record.product->deleted;
  copy->id = record.id;
  record.product = copy.release();
  record.shared = false;
  return true;
}

// Goes on after a failure, so false means that at least one product is still borrowed.
bool MvProductTable::Detach() {
  bool all = true;
  for (AvlTreeIterator<MvProductTableRecord> it(&tree); !it.Done(); it.Next()) {
    Comparable<MvProductTableRecord>* item = it.GetCurrentComp();
    if (item != nullptr && item->GetItem().shared && !Own(item->GetItem())) all = false;
  }
  return all;
}

std::vector<MvProductId> MvProductTable::IdsInOrder() const {
  // The tree is ordered by id: walked in order, it gives the ids ascending without the
  // iterator's snapshot of every record or a sort (the joins' checks ask once a try).
  std::vector<MvProductId> ids;
  // A lambda cannot name itself, so it is passed to itself for the recursion.
  const auto walk = [&ids](const auto& self, const AvlNode<MvProductTableRecord>* node) -> void {
    if (node == nullptr) return;
    self(self, node->GetSubtree(AvlNode<MvProductTableRecord>::kLesser));
    ids.push_back(node->GetItem()->GetItem().id);
    self(self, node->GetSubtree(AvlNode<MvProductTableRecord>::kGreater));
  };
  walk(walk, tree.GetRoot());
  return ids;
}

MvProductTable* MvProductTable::Clone() {
  auto copy = std::make_unique<MvProductTable>();
  return copy->Set(this) ? copy.release() : nullptr;
}

std::unique_ptr<MvProduct> MvProductTable::CloneProduct(const MvProduct& product) {
  // Cloning writes the product's record, which only reads the product.
  std::unique_ptr<MvObject> copy(const_cast<MvProduct&>(product).Clone());
  auto* typed = dynamic_cast<MvProduct*>(copy.get());
  if (!typed) return nullptr;
  // Gives up the first pointer before the second takes the object, so it has one owner.
  copy.release();
  return std::unique_ptr<MvProduct>(typed);
}

MvProductTableRecord* MvProductTable::GetRecord(const MvProductId& id) const {
  Comparable<MvProductTableRecord>* item = tree.Find(MvProductTableRecord(nullptr, id));
  return item ? &item->GetItem() : nullptr;
}

// Const, yet it may swap a borrowed product for a clone. A pointer obtained earlier from
// ReadProduct() then refers to the other table's product, not to this one's.
MvProduct* MvProductTable::GetProduct(const MvProductId& id) const {
  MvProductTableRecord* record = GetRecord(id);
  if (!record || (record->shared && !Own(*record))) return nullptr;
  return record->product;
}

const MvProduct* MvProductTable::ReadProduct(const MvProductId& id) const {
  const MvProductTableRecord* record = GetRecord(id);
  return record ? record->product : nullptr;
}

// Unlinks the record without deleting the product and without regard to borrowing; callers must
// settle ownership themselves.
bool MvProductTable::Take(MvProductId id, MvProduct** product) {
  Comparable<MvProductTableRecord>* item = tree.Remove(MvProductTableRecord(nullptr, id));
  if (!item) return false;
  *product = item->GetItem().product;
  delete item;
  return true;
}

// The product is not returned, so the caller needs its pointer from GetProduct() beforehand.
bool MvProductTable::RemoveProduct(MvProductId id) {
  // The caller takes the product: a shared one as its own clone.
  if (!GetProduct(id)) return false;
  MvProduct* product = nullptr;
  return Take(id, &product);
}

bool MvProductTable::DeleteProduct(MvProductId id) {
  const MvProductTableRecord* record = GetRecord(id);
  // Noted before Take() deletes the record that holds the flag.
  const bool shared = record != nullptr && record->shared;
  MvProduct* product = nullptr;
  if (!Take(id, &product)) return false;
  if (!shared) delete product;
  return true;
}

// On failure the new product remains the caller's.
bool MvProductTable::ReplaceProduct(MvProductId id, MvProduct* product) {
  if (!product || !GetRecord(id)) return false;
  // The product held goes to the caller (a shared one stays its own table's).
  MvProduct* held = nullptr;
  Take(id, &held);
  Insert(product, id);
  return true;
}

// Two passes: the handles of all products are collected first, since a connection may point to a
// product that comes later. A connection whose id is not found keeps its old handle.
void MvProductTable::UpdateHandles() {
  std::map<MvProductId, MvHandle> handles;
  for (MvProductTableIterator it(this); !it.Done(); it.Next())
    if (const MvProduct* p = it.GetCurrentProduct()) handles.emplace(p->id, p->handle);
  for (MvProductTableIterator it(this); !it.Done(); it.Next()) {
    MvProduct* p = it.GetCurrentProduct();
    if (!p) continue;
    for (int i = 0; i < p->connections.size(); ++i) {
      MvProductConnection* c = p->connections.GetAt(i);
      if (!c) continue;
      if (auto found = handles.find(c->otherProductId); found != handles.end())
        c->otherHandle = found->second;
    }
  }
}

// The reverse of UpdateHandles(). A connection whose handle is not found gets the null id, but one
// without handle text keeps the id it has. If two products share a handle, the first one met is
// used.
void MvProductTable::UpdateProductIds() {
  std::map<MvHandle, MvProductId> ids;
  for (MvProductTableIterator it(this); !it.Done(); it.Next())
    if (const MvProduct* p = it.GetCurrentProduct(); p && !p->handle.text.empty())
      ids.emplace(p->handle, p->id);
  for (MvProductTableIterator it(this); !it.Done(); it.Next()) {
    MvProduct* p = it.GetCurrentProduct();
    if (!p) continue;
    for (int i = 0; i < p->connections.size(); ++i) {
      MvProductConnection* c = p->connections.GetAt(i);
      if (!c || c->otherHandle.text.empty()) continue;
      auto found = ids.find(c->otherHandle);
      c->otherProductId = found == ids.end() ? MvProductId() : found->second;
    }
  }
}
