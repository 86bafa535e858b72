// The designation registry: for each kind of product its littera (the designation text
// the drawing's texts show) and, for each product code of the kind, its littera id. The
// records are held in memory in registry order and filed in a binary file with the tag
// "MvLitt" (version 3 written; versions up to 3 read), through the binary file filer:
//
//   String "MvLitt", Int version, Int record count, then per record
//   String class name, String supplier, String description,
//   String product code (version 3 on), Int system class (version 2 on),
//   String littera, String littera id (version 3 on).
//
// Texts of a request and a record compare whole and without regard to case (ASCII
// letters); supplier, description and product code are upper-cased when a record is
// added. For an air-terminal class (FindType gives "VTerminal") the system class is part
// of the kind when records are added or removed.
//
// The file is read only by ReadFileData and by a lookup on an empty registry; it is
// written only by WriteFileData, which replaces the file only when every write
// succeeded. Used on the host's main thread.
#pragma once

#include <string>
#include <vector>

#include "product/MvLittRecord.h"
#include "settings/MvSystemClass.h"

class MvLittFiler {
 public:
  static constexpr int kVersion = 3;

  explicit MvLittFiler(std::string fileName = std::string());

  // Sets the file name only: the records stay and nothing is read.
  void SetFileName(std::string name);
  const std::string& GetFileName() const { return fileName; }
  const std::vector<MvLittRecord>& GetRecords() const { return records; }

  // Replaces the records by the file's. False, records unchanged, when the file cannot
  // be opened, is no registry file or is of a newer version; false with the registry
  // emptied when the record count cannot be read, and holding the whole records before
  // the first that cannot be read (nothing half-read is kept).
  bool ReadFileData();
  // Writes every record in registry order; false, with the file as it was, when the
  // file cannot be written in full.
  bool WriteFileData();

  // The littera of a kind, preferring a record of the same system class. Loads the file
  // first when the registry is empty. False with littera untouched for an empty class
  // name or a registry that is empty and cannot be loaded; false with littera emptied
  // when no record matches.
  bool FindLittera(const std::string& className, const std::string& supplier, const std::string& description,
                   MvDef::SystemClass systemClass, std::string& littera);
  // The littera id of a product code of a kind, as the other overload.
  bool FindLittera(const std::string& className, const std::string& supplier, const std::string& description,
                   const std::string& productCode, MvDef::SystemClass systemClass, std::string& litteraId);
  // Registers the kind with its littera unless it is registered already.
  void AddLittera(const std::string& className, const std::string& supplier, const std::string& description,
                  MvDef::SystemClass systemClass, const std::string& littera);
  // Registers the product code with its littera id unless it is registered already: the
  // kind's record without a product code takes it when there is one, else a new record
  // that carries the kind's littera is added.
  void AddLittId(const std::string& className, const std::string& supplier, const std::string& description,
                 const std::string& productCode, MvDef::SystemClass systemClass, const std::string& litteraId);
  // Removes every record of the product code of the kind.
  void DeleteLittera(const std::string& className, const std::string& supplier, const std::string& description,
                     const std::string& productCode, MvDef::SystemClass systemClass);
  // Removes every record of the kind, its littera ids included.
  void DeleteLittera(const std::string& className, const std::string& supplier, const std::string& description,
                     MvDef::SystemClass systemClass);

  // "VTerminal" when the name (in any case) is that of a concrete catalogue product class
  // that is an air terminal; "Other" for every other name.
  static std::string FindType(const std::string& className);

  // Orders the records by one field, ascending and without regard to case: 0 class name,
  // 1 supplier, 2 description, 3 product code, 4 system class (by number), 5 littera,
  // any other value littera id. Records with equal keys keep their order; keys that
  // differ only in case form groups of their own, the group met first placed first.
  void Sort(int field);

 private:
  // The records of the kind: texts matching, and (for an air terminal) the system class.
  struct Kind;
  // True when the registry holds records, loading the file first when it is empty.
  bool EnsureLoaded();
  // The first record of the kind, else the first whose texts match; null when none does.
  const MvLittRecord* FindRecord(const Kind& kind) const;
  // Removes every record of the kind (the system class counts for air terminals only).
  void DeleteRecords(const std::string& className, const std::string& supplier, const std::string& description,
                     const std::string* productCode, MvDef::SystemClass systemClass);

  std::vector<MvLittRecord> records;
  std::string fileName;
};
