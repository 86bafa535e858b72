// A product as the product files hold it: a class header with the name the class
// registry knows the product's class by, then the product's own record. What follows
// the record (the deleted mark, an id) differs between the files; each file manager
// files it itself. Also the one way those managers commit a file they write.
#pragma once

#include <memory>
#include <vector>

#include "filing/MvDef.h"
#include "product/MvProductId.h"

class MvFileFiler;
class MvProduct;
class MvProductTable;

class MvProductFileRecord {
 public:
  enum ReadResult {
    eEnd,           // the file ended cleanly where a record would begin
    eRead,          // a product was read
    eUnknownClass,  // the class header names no product class the registry can make
    eRefused,       // the product refused its record
    eFailed,        // a value could not be read (the filer's status tells why)
  };

  // Reads one class header and the record of a new product of that class. Only with
  // eRead does product receive the new product, owned by the caller; with every other
  // result it is left empty. A record without a length cannot be stepped over, so
  // anything but eRead ends the reading of the file.
  static ReadResult Read(MvFileFiler& filer, std::unique_ptr<MvProduct>& product);
  // The failure a result stands for: eRecordRefused for a class or record the reader
  // refuses, eFilerError for a file that ends or fails inside a record.
  static MvDef::ErrorStatus StatusOf(ReadResult result) {
    return result == eUnknownClass || result == eRefused ? MvDef::eRecordRefused : MvDef::eFilerError;
  }

  // eOk when the product can be written so that a reader gets it back: its class is
  // registered and it holds nothing its record reader refuses; eRecordRefused otherwise.
  static MvDef::ErrorStatus CheckWritable(const MvProduct& product);
  // Writes the class header and the product's record. Throws MvDef::ErrorStatus
  // eRecordRefused, before writing anything, when CheckWritable refuses the product.
  static void Write(MvFileFiler& filer, MvProduct& product);
  // The ids of the table's products in the table's order, when every product can be
  // written: eOk then, else eRecordRefused (ids then incomplete). Writers ask before
  // they open the file or change a product, so a refusal leaves everything as it was.
  static MvDef::ErrorStatus CollectWritable(const MvProductTable& table, std::vector<MvProductId>& ids);
  // Ends a failed operation: the open file is closed, a write abandoned (the target
  // kept). Answers the filer's status when the filer failed, else reason.
  static MvDef::ErrorStatus Abandon(MvFileFiler& filer, MvDef::ErrorStatus reason);

  // Runs write (the body of a file the filer has open for writing) and commits: the
  // target is replaced only when every value was written. Answers eOk then; the
  // refusal a product threw (the temporary file removed, the target unchanged); or the
  // filer's failure status. Any other exception discards the file and goes on.
  template <class Body>
  static MvDef::ErrorStatus Commit(MvFileFiler& filer, Body&& write);

 private:
  static void Discard(MvFileFiler& filer);
  static MvDef::ErrorStatus Close(MvFileFiler& filer);
};

template <class Body>
MvDef::ErrorStatus MvProductFileRecord::Commit(MvFileFiler& filer, Body&& write) {
  try {
    write();
  } catch (const MvDef::ErrorStatus& refused) {
    Discard(filer);
    return refused;
  } catch (...) {
    Discard(filer);
    throw;
  }
  return Close(filer);
}
