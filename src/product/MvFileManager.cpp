/*
 * Moves the products of a table to and from one binary stream, with MvProductFileRecord handling
 * each product's record. Writing collects and sorts the ids before the file is opened; reading
 * takes entries until the end and hands each product to the table. Both leave their outcome in the
 * shared status.
 */
#include "product/MvFileManager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "product/MvProductFileRecord.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"

// Returns false in every case, so callers can record the reason and leave in one statement.
bool MvFileManager::Fail(MvDef::ErrorStatus reason) {
  status = MvProductFileRecord::Abandon(filer, reason);
  return false;
}

bool MvFileManager::WriteAllProducts(std::string fileName) {
  status = MvDef::eOk;
  if (!table) return Fail(MvDef::eInvalidArgument);
  std::vector<MvProductId> ids;
  // Done before the filer gets the file name, so a refused product stops the write with the target
  // untouched.
  if (MvProductFileRecord::CollectWritable(*table, ids) != MvDef::eOk) return Fail(MvDef::eRecordRefused);
  std::sort(ids.begin(), ids.end());
  if (filer.SetFileName(fileName.c_str(), MvFileFiler::eWrite) != MvDef::eOk) return Fail(filer.Status());
  status = MvProductFileRecord::Commit(filer, [&] {
    filer.WriteItem(kTag);
    filer.WriteItem(kVersion);
    for (const MvProductId& id : ids) WriteProduct(table->GetProduct(id));
  });
  return status == MvDef::eOk;
}

void MvFileManager::WriteProduct(MvProduct* product) {
  if (!product) return;
  MvProductFileRecord::Write(filer, *product);
  // The deleted mark and then the id follow the record; ReadAllProducts relies on this order.
  filer.WriteItem(product->deleted);
  filer.WriteULong(product->GetId().Data());
}

bool MvFileManager::ReadAllProducts(std::string fileName) {
  status = MvDef::eOk;
  if (filer.SetFileName(fileName.c_str(), MvFileFiler::eRead) != MvDef::eOk) return Fail(filer.Status());
  std::string tag;
  if (filer.ReadItem(&tag) != MvDef::eOk || tag != kTag) return Fail(MvDef::eRecordRefused);
  int version = 0;
  // Only a higher number is refused: 2 fails, 1 is read.
  if (filer.ReadItem(&version) != MvDef::eOk || version > kVersion) return Fail(MvDef::eRecordRefused);
  for (;;) {
    std::unique_ptr<MvProduct> product;
    const MvProductFileRecord::ReadResult result = MvProductFileRecord::Read(filer, product);
    // With no count in the file, the end met where an entry would start is the normal way out.
    if (result == MvProductFileRecord::eEnd) break;
    if (result != MvProductFileRecord::eRead) return Fail(MvProductFileRecord::StatusOf(result));
    std::uint32_t id = 0;
    filer.ReadItem(&product->deleted);
    if (filer.ReadULong(&id) != MvDef::eOk) return Fail(MvDef::eFilerError);
    // Must precede the hand-over, because ProductReaded takes the table key from the product
    // itself.
    product->GetId().Set(id);
    ProductReaded(product.release());
  }
  filer.Close();
  return true;
}

void MvFileManager::ProductReaded(MvProduct* product) {
  std::unique_ptr<MvProduct> owned(product);
  if (!owned || !table) return;
  const MvProductId id = owned->GetId();
  // Ownership is given up only once the table has accepted the product; otherwise the pointer
  // deletes it on return.
  if (table->AddRecord(owned.get(), id)) owned.release();
}
