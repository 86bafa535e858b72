// Component product files: a library of ready-made products with the maker they belong
// to and a scope list of texts, read into and written from a product table.
//
// Layout: the tag "MvProductFile", the Int version (3 written; 2 and 3 read), the maker
// (String, every byte shifted by kMakerShift), then in version 3 the Int product count;
// the products, each a class header (the registered class name), the product's record
// and its deleted mark (Boolean), in version 2 up to the end of the file; then in
// version 3, unless the maker is "SPECIAL", the Int scope count (at least 1) and the
// scope texts.
//
// The manager refers to the table (not owned, may be null) and owns its filer; products
// read are given new ids by the table, which then owns them; without a table they are
// read, checked and deleted. Every operation closes its file before it returns, so a
// write has replaced its target (or failed, leaving the target) when it answers.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "filing/MvDef.h"
#include "filing/MvFileFiler.h"

class MvProduct;
class MvProductTable;

class MvComponentFileManager {
 public:
  static constexpr const char* kTag = "MvProductFile";
  static constexpr int kVersion = 3;
  static constexpr int kOldestVersion = 2;
  // The maker of special products, which belong to no catalogue maker; their files hold
  // no scope list and are read with the scope "ALL".
  static constexpr const char* kSpecialMaker = "SPECIAL";
  static constexpr const char* kAllScope = "ALL";
  // Added to every byte of the stored maker text, modulo 256.
  static constexpr std::uint8_t kMakerShift = 0x2B;

  explicit MvComponentFileManager(MvProductTable* table = nullptr) : table(table) {}
  // Copies and moves take the maker, the scope list and the table; the filer of each
  // manager is its own, and closed.
  MvComponentFileManager(const MvComponentFileManager& other);
  MvComponentFileManager& operator=(const MvComponentFileManager& other);

  // The version that follows the tag: -1 when the file cannot be opened or ends before
  // a version, -2 when its tag is not "MvProductFile". Reads nothing more.
  int GetFileVersion(std::string fileName);
  bool ReadAllProducts(std::string fileName);
  // Reads the file's products into the table, takes the file's maker and appends its
  // scope list ("ALL" for a special maker or a version-2 file). count gets the number
  // of products read, 0 when the reading fails before or among them. False for a file
  // that cannot be opened, of another tag or version, with a record that cannot be read
  // whole (an unknown class, a record its product refuses, a file ending inside it or
  // before the stored count of products), or without a readable scope list of at least
  // one text. The products read before a failure stay in the table.
  bool ReadAllProducts(std::string fileName, int& count);
  // Writes every product of the table, in version 3. A non-null maker becomes the
  // maker of every product first (the products themselves change); the file carries
  // the manager's own maker. False, with the target left as it was and no product
  // changed, when there is no table, a product holds what its reader would refuse, or
  // the manager's maker is not "SPECIAL" but it has no scope list to write; false when
  // the file cannot be written completely.
  bool WriteAllProducts(std::string fileName, const char* maker);
  // Writes one product entry through the open filer, storing a non-null maker in the
  // product first. Throws MvDef::ErrorStatus eRecordRefused, writing nothing and
  // changing nothing, for a product its reader would refuse.
  void WriteProduct(MvProduct* product, const char* maker);
  // Hands a product read to the table under a new id; takes ownership, and deletes the
  // product when there is no table.
  void ProductReaded(MvProduct* product);

  std::string Manufacturer() const { return maker; }
  // The scope texts of every file read so far, in reading order.
  const std::list<std::string>& GetScope() const { return scope; }

  // The eight-character password (digits and capital letters) of a text: a keyed hash
  // of it, under the key the installation's "PasswordKey" setting holds (the built-in
  // key when the setting is missing or empty).
  static std::string Password(std::string text);

  // Why the last operation failed: the filer's status (3, 53, 123), eRecordRefused for
  // content the reader refuses or a product the writer refuses, eInvalidArgument for a
  // write without a table; eOk after a success.
  MvDef::ErrorStatus Status() const { return status; }

 private:
  bool Fail(MvDef::ErrorStatus reason);
  // The products of a file: count of them (or up to the end of the file when
  // untilEnd); read counts those handed to the table.
  bool ReadProducts(int count, bool untilEnd, int& read);
  bool ReadScope();
  static std::string Shift(const std::string& text, int amount);

  std::string maker = kSpecialMaker;
  std::list<std::string> scope;
  MvProductTable* table;
  MvFileFiler filer;
  MvDef::ErrorStatus status = MvDef::eOk;
};
