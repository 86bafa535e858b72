// Product stream files: every product of a product table in one binary file, each with
// its class, record, deleted mark and id, and back into a table.
//
// Layout: the tag "MvFileStream", the Int version 1, then one entry per product in
// ascending id order until the end of the file: the class header (the registered class
// name), the product's record, the deleted mark (Boolean), the id (ULong). There is no
// count and no end mark.
//
// The manager refers to the table (not owned, may be null) and owns its filer. Products
// read go to the table under the ids they were written with; the table then owns them.
// A product the table does not take (no table, or the id is taken) is deleted.
#pragma once

#include <string>

#include "filing/MvDef.h"
#include "filing/MvFileFiler.h"

class MvProduct;
class MvProductTable;

class MvFileManager {
 public:
  static constexpr const char* kTag = "MvFileStream";
  static constexpr int kVersion = 1;

  explicit MvFileManager(MvProductTable* table = nullptr) : table(table) {}
  MvFileManager(const MvFileManager&) = delete;
  MvFileManager& operator=(const MvFileManager&) = delete;

  // Writes every product of the table into the file. False when there is no table, the
  // file cannot be written, or a product holds what its record reader would refuse; the
  // target is then left as it was (the file is replaced only when all was written).
  bool WriteAllProducts(std::string fileName);
  // Reads the file's products into the table. False for a file that cannot be opened,
  // has another tag or a newer version (the table unchanged), and for a record that
  // cannot be read whole: an unknown class, a record its product refuses, a file that
  // ends inside an entry. The products read before such a record stay in the table.
  bool ReadAllProducts(std::string fileName);

  // Writes one entry through the open filer. Throws MvDef::ErrorStatus eRecordRefused,
  // writing nothing, for a product its reader would refuse.
  void WriteProduct(MvProduct* product);
  // Hands a product read to the table under its own id; takes ownership, and deletes
  // the product when there is no table or the id is taken.
  void ProductReaded(MvProduct* product);

  // Why the last read or write failed: the filer's status (3, 53, 123), eRecordRefused
  // for a product refused or a file of another tag or version, eInvalidArgument for a
  // write without a table; eOk after a success.
  MvDef::ErrorStatus Status() const { return status; }

 private:
  bool Fail(MvDef::ErrorStatus reason);

  MvProductTable* table;
  MvFileFiler filer;
  MvDef::ErrorStatus status = MvDef::eOk;
};
