/*
 * Moves products between a component file and a product table, and derives passwords from texts
 * with a keyed hash. Reading checks tag and version, takes the maker, hands the products to the
 * table one at a time and ends with the scope list; writing puts out the same sequence, so both
 * sides must change together. The public file operations share one filer and one status, and
 * failures go through Fail, which abandons the filer. Maker and scope persist between calls: a
 * read replaces the maker but adds to the scope, and a later write uses both.
 */
#include "product/MvComponentFileManager.h"

#include <memory>
#include <vector>

#include "product/MvProductFileRecord.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "settings/MvInstallation.h"
#include "settings/MvRegistryAccess.h"
#include "util/MvSipHash.h"

namespace {
constexpr char kPasswordKeyValue[] = "PasswordKey";
constexpr char kBuiltInPasswordKey[] = "Mervik AeroduxEnabler component library";
constexpr std::size_t kPasswordLength = 8;
constexpr char kPasswordDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Spreads a key text of any length over the 128-bit key of the hash.
MvSipHash::Key KeyOf(const std::string& text) {
  static constexpr MvSipHash::Key kLow = {0x4d, 0x76, 0x43, 0x6f, 0x6d, 0x70, 0x6f, 0x6e,
                                          0x65, 0x6e, 0x74, 0x4b, 0x65, 0x79, 0x30, 0x31};
  static constexpr MvSipHash::Key kHigh = {0x4d, 0x76, 0x43, 0x6f, 0x6d, 0x70, 0x6f, 0x6e,
                                           0x65, 0x6e, 0x74, 0x4b, 0x65, 0x79, 0x30, 0x32};
  MvSipHash::Key key{};
  // The two fixed keys differ only in their last byte, which gives two separate 64-bit hashes of
  // the same text, one for each half of the result.
  const std::uint64_t words[] = {MvSipHash::Hash(kLow, text), MvSipHash::Hash(kHigh, text)};
  // Bytes are taken from the low end by shifting, so the key does not depend on the machine's byte
  // order: byte 9 is bits 8 to 15 of the second word.
  for (std::size_t i = 0; i < key.size(); ++i)
    key[i] = static_cast<std::uint8_t>(words[i / 8] >> (8 * (i % 8)));
  return key;
}

std::string PasswordKey() {
  const std::string stored = ReadRegistryStringLM(MvInstallation::RegLoc(), kPasswordKeyValue, false);
  return stored.empty() ? std::string(kBuiltInPasswordKey) : stored;
}
}  // namespace

MvComponentFileManager::MvComponentFileManager(const MvComponentFileManager& other)
    : maker(other.maker), scope(other.scope), table(other.table), status(other.status) {}

MvComponentFileManager& MvComponentFileManager::operator=(const MvComponentFileManager& other) {
  if (this == &other) return *this;
  // This manager's own file is closed before it takes over the other's state. The table pointer is
  // shared afterwards, so both managers add to the same table.
  filer.Close();
  maker = other.maker;
  scope = other.scope;
  table = other.table;
  status = other.status;
  return *this;
}

bool MvComponentFileManager::Fail(MvDef::ErrorStatus reason) {
  // The status kept is the one Abandon returns. The constant false lets callers fail and return in
  // one statement.
  status = MvProductFileRecord::Abandon(filer, reason);
  return false;
}

std::string MvComponentFileManager::Shift(const std::string& text, int amount) {
  std::string shifted = text;
  // The sum is formed as an int and cut back to a byte, so it wraps: 0xF0 plus 0x2B gives 0x1B,
  // and 0x1B minus 0x2B gives 0xF0 again. Shifting by the negative amount therefore restores any
  // byte.
  for (char& c : shifted) c = static_cast<char>(static_cast<unsigned char>(c) + amount);
  return shifted;
}

int MvComponentFileManager::GetFileVersion(std::string fileName) {
  status = MvDef::eOk;
  if (filer.SetFileName(fileName.c_str(), MvFileFiler::eRead) != MvDef::eOk) {
    Fail(filer.Status());
    return -1;
  }
  std::string tag;
  if (filer.ReadItem(&tag) != MvDef::eOk || tag != kTag) {
    Fail(MvDef::eRecordRefused);
    return -2;
  }
  int version = 0;
  const bool read = filer.ReadItem(&version) == MvDef::eOk;
  if (!read) {
    Fail(MvDef::eFilerError);
    return -1;
  }
  // The version is returned without a range check, so a caller can also learn of one that
  // ReadAllProducts would refuse.
  filer.Close();
  return version;
}

bool MvComponentFileManager::ReadAllProducts(std::string fileName) {
  int count = 0;
  return ReadAllProducts(std::move(fileName), count);
}

bool MvComponentFileManager::ReadAllProducts(std::string fileName, int& count) {
  count = 0;
  status = MvDef::eOk;
  if (filer.SetFileName(fileName.c_str(), MvFileFiler::eRead) != MvDef::eOk) return Fail(filer.Status());
  std::string tag;
  if (filer.ReadItem(&tag) != MvDef::eOk || tag != kTag) return Fail(MvDef::eRecordRefused);
  int version = 0;
  if (filer.ReadItem(&version) != MvDef::eOk || version < kOldestVersion || version > kVersion)
    return Fail(MvDef::eRecordRefused);
  std::string stored;
  if (filer.ReadItem(&stored) != MvDef::eOk) return Fail(MvDef::eFilerError);
  // The maker is replaced before any product is read, so it stays replaced when a later step
  // fails.
  maker = Shift(stored, -kMakerShift);

  int stated = 0;
  const bool untilEnd = version == kOldestVersion;
  // For the oldest version the count must not even be read, since the first product starts at this
  // point.
  if (!untilEnd && (filer.ReadItem(&stated) != MvDef::eOk || stated < 0)) return Fail(MvDef::eRecordRefused);
  int read = 0;
  if (!ReadProducts(stated, untilEnd, read)) return false;
  // Set before the scope is read, so a failure in ReadScope still leaves the number of products
  // taken.
  count = read;

  if (maker != kSpecialMaker && version == kVersion) return ReadScope();
  scope.push_back(kAllScope);
  filer.Close();
  return true;
}

bool MvComponentFileManager::ReadProducts(int count, bool untilEnd, int& read) {
  for (read = 0; untilEnd || read < count;) {
    std::unique_ptr<MvProduct> product;
    const MvProductFileRecord::ReadResult result = MvProductFileRecord::Read(filer, product);
    // Version 2 files hold no count: their products run to the end of the file. A file
    // that ends before its stated count has lost products, which is no success.
    if (result == MvProductFileRecord::eEnd && untilEnd) return true;
    if (result != MvProductFileRecord::eRead) return Fail(MvProductFileRecord::StatusOf(result));
    // The deleted mark follows the record in the file, so it has to be read before the next
    // product can be.
    if (filer.ReadItem(&product->deleted) != MvDef::eOk) return Fail(MvDef::eFilerError);
    ProductReaded(product.release());
    ++read;
  }
  return true;
}

bool MvComponentFileManager::ReadScope() {
  int stated = 0;
  if (filer.ReadItem(&stated) != MvDef::eOk || stated < 1) return Fail(MvDef::eRecordRefused);
  // The texts are collected apart and appended only when all of them are read, so a failure
  // halfway leaves the scope list as it was.
  std::vector<std::string> texts;
  for (int i = 0; i < stated; ++i) {
    std::string text;
    if (filer.ReadItem(&text) != MvDef::eOk) return Fail(MvDef::eFilerError);
    texts.push_back(std::move(text));
  }
  scope.insert(scope.end(), texts.begin(), texts.end());
  filer.Close();
  return true;
}

void MvComponentFileManager::ProductReaded(MvProduct* product) {
  std::unique_ptr<MvProduct> owned(product);
  if (owned && table) table->AddProduct(owned.release());
}

bool MvComponentFileManager::WriteAllProducts(std::string fileName, const char* productMaker) {
  status = MvDef::eOk;
  if (!table) return Fail(MvDef::eInvalidArgument);
  // A maker's file without a scope list could not be read back.
  if (maker != kSpecialMaker && scope.empty()) return Fail(MvDef::eRecordRefused);
  std::vector<MvProductId> ids;
  // All refusals come before the file is opened and before any product gets a new maker.
  if (MvProductFileRecord::CollectWritable(*table, ids) != MvDef::eOk) return Fail(MvDef::eRecordRefused);
  if (filer.SetFileName(fileName.c_str(), MvFileFiler::eWrite) != MvDef::eOk) return Fail(filer.Status());
  status = MvProductFileRecord::Commit(filer, [&] {
    filer.WriteItem(kTag);
    filer.WriteItem(kVersion);
    filer.WriteItem(Shift(maker, kMakerShift));
    filer.WriteItem(static_cast<int>(ids.size()));
    for (const MvProductId& id : ids) WriteProduct(table->GetProduct(id), productMaker);
    // Leaves only the lambda: a special maker's file ends after its products, as ReadAllProducts
    // expects, and Commit carries on.
    if (maker == kSpecialMaker) return;
    filer.WriteItem(static_cast<int>(scope.size()));
    for (const std::string& text : scope) filer.WriteItem(text);
  });
  return status == MvDef::eOk;
}

void MvComponentFileManager::WriteProduct(MvProduct* product, const char* productMaker) {
  if (!product) return;
  // The check precedes the change of maker, so a refused product keeps its old one.
  if (MvProductFileRecord::CheckWritable(*product) != MvDef::eOk) throw MvDef::eRecordRefused;
  if (productMaker) product->maker = productMaker;
  MvProductFileRecord::Write(filer, *product);
  filer.WriteItem(product->deleted);
}

std::string MvComponentFileManager::Password(std::string text) {
  std::uint64_t hash = MvSipHash::Hash(KeyOf(PasswordKey()), text);
  // The terminating zero is not a digit, so the radix is 37 - 1 = 36.
  constexpr std::uint64_t kRadix = sizeof kPasswordDigits - 1;
  std::string password;
  for (std::size_t i = 0; i < kPasswordLength; ++i) {
    // Digits come out lowest first and are always eight: a hash of 75, which is 2 * 36 + 3, would
    // give "32000000". Changing the digit table, the length or the key changes the passwords.
    password += kPasswordDigits[hash % kRadix];
    hash /= kRadix;
  }
  return password;
}
