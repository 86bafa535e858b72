/*
 * Files one product at a time, its class name first, so that reading can create the right object
 * before filling its fields. Failures arrive in two ways, as a status thrown by the product or as
 * one held by the filer, and reading checks both. Writing tests the product before anything goes
 * out.
 */
#include "product/MvProductFileRecord.h"

#include <string>

#include "filing/MvFileFiler.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"

MvProductFileRecord::ReadResult MvProductFileRecord::Read(MvFileFiler& filer,
                                                          std::unique_ptr<MvProduct>& product) {
  product.reset();
  if (filer.AtEnd()) return eEnd;
  std::string className;
  if (filer.ReadClassHeader(className) != MvDef::eOk) return eFailed;
  // The new product stays in this local owner until the end, so every early return frees it.
  std::unique_ptr<MvProduct> read(MvClassFamily::Create<MvProduct>(className.c_str()));
  if (!read) return eUnknownClass;
  try {
    read->InFields(&filer);
  } catch (const MvDef::ErrorStatus&) {
    return eRefused;
  }
  // A failed value can show in the filer's status alone, without an exception.
  if (filer.Status() != MvDef::eOk) return eFailed;
  product = std::move(read);
  return eRead;
}

MvDef::ErrorStatus MvProductFileRecord::CheckWritable(const MvProduct& product) {
  const MvObjectClass* cls = product.IsA();
  // The name must lead back to this very class object, since reading finds the class by name
  // alone.
  if (!cls || MvObjectClass::Get(cls->GetName().c_str()) != cls) return MvDef::eRecordRefused;
  return product.CheckWritable();
}

void MvProductFileRecord::Write(MvFileFiler& filer, MvProduct& product) {
  if (CheckWritable(product) != MvDef::eOk) throw MvDef::eRecordRefused;
  filer.WriteClassHeader(product.IsA()->GetName());
  product.OutFields(&filer);
}

MvDef::ErrorStatus MvProductFileRecord::CollectWritable(const MvProductTable& table,
                                                        std::vector<MvProductId>& ids) {
  ids.clear();
  for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
    const MvProduct* product = it.GetCurrentProduct();
    if (!product) continue;
    if (CheckWritable(*product) != MvDef::eOk) return MvDef::eRecordRefused;
    ids.push_back(it.GetCurrent().id);
  }
  return MvDef::eOk;
}

MvDef::ErrorStatus MvProductFileRecord::Abandon(MvFileFiler& filer, MvDef::ErrorStatus reason) {
  // Taken before Discard, so the answer does not depend on what discarding does to the status.
  const MvDef::ErrorStatus failed = filer.Status();
  filer.Discard();
  return failed != MvDef::eOk ? failed : reason;
}

void MvProductFileRecord::Discard(MvFileFiler& filer) { filer.Discard(); }

MvDef::ErrorStatus MvProductFileRecord::Close(MvFileFiler& filer) {
  filer.Close();
  // Asked after Close, so a failure while closing is reported too.
  return filer.Status();
}
