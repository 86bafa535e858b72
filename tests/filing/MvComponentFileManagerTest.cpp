/*
 * Checks how product files are read into a product table and written from it, including their
 * version, maker and scope. Input files are put together item by item with the binary filer, so
 * the reader is tested against the layout itself and not against what the manager writes. The
 * tests then look at the table, the maker and the scope list, which a manager keeps across several
 * reads. Later tests cover refused files, refused writes, copies and the password derived from a
 * maker text.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <list>
#include <memory>
#include <optional>

#include "ProductFileTestSupport.h"
#include "product/MvComponentFileManager.h"
#include "filing/MvFileFiler.h"
#include "settings/MvInstallation.h"
#include "settings/MvRegistryAccess.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;
using namespace product_files;
using Scope = std::list<std::string>;

// The stored form of a maker text: every byte shifted by the format's amount.
std::string Scrambled(const std::string& maker) {
  std::string bytes = maker;
  // The sum goes through unsigned char and is cut back to one byte, so values past 255 wrap around
  // instead of depending on the sign of char.
  for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) + MvComponentFileManager::kMakerShift);
  return bytes;
}

class MvComponentFileManagerTest : public ::testing::Test {
 protected:
  // Runs once before the first test, since reading a product creates it by the class name in its
  // header.
  static void SetUpTestSuite() { RegisterClasses(); }
  std::string Path(const std::string& name) const { return (dir / name).string(); }

  // A file written by hand through the binary filer: the header of the version, the
  // maker, the given ducts (with a product count from version 3) and, when given, the
  // scope count and texts.
  std::string HandBuilt(const std::string& name, int version, const std::string& maker,
                        const std::vector<double>& lengths, const std::vector<std::string>* scope,
                        std::optional<int> statedCount = std::nullopt) {
    const std::string path = Path(name);
    MvFileFiler filer;
    EXPECT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
    filer.WriteItem("MvProductFile");
    filer.WriteItem(version);
    filer.WriteItem(Scrambled(maker));
    // A version 2 file has no product count. The stated count can differ from the real one, which
    // lets a test build a file that promises more than it holds.
    if (version >= 3) filer.WriteItem(statedCount.value_or(static_cast<int>(lengths.size())));
    for (double length : lengths) {
      TestDuct duct;
      duct.length = length;
      filer.WriteClassHeader("TestDuct");
      duct.OutFields(&filer);
      // The mark follows the fields of its product: a length of 200 is stored as deleted, one of
      // 10 is not.
      filer.WriteItem(length > 100);  // the longer ducts carry the deleted mark
    }
    // A null scope writes nothing at all, while an empty one writes a count of 0; the reader is
    // tested with both.
    if (scope) {
      filer.WriteItem(static_cast<int>(scope->size()));
      for (const std::string& text : *scope) filer.WriteItem(text);
    }
    // Closed before the path goes back, because callers open the file straight away.
    filer.Close();
    EXPECT_EQ(filer.Status(), MvDef::eOk);
    return path;
  }

  static std::vector<double> Lengths(const MvProductTable& table) {
    std::vector<double> lengths;
    // Meant for tables that hold TestDuct products only; the lengths come in the order of the ids.
    for (std::uint32_t id : Ids(table)) lengths.push_back(TestDuct::Cast(table.GetProduct(Id(id)))->length);
    return lengths;
  }

  // The framework builds a new fixture object for each test, so files of one test never meet those
  // of another.
  TempDir dir;
};

TEST_F(MvComponentFileManagerTest, AVersionTwoFileRunsToItsEndAndHasTheScopeAll) {
  const std::string path = HandBuilt("v2.qcf", 2, "ACME", {10, 200}, nullptr);
  MvProductTable table;
  MvComponentFileManager manager(&table);
  // Starts at -1 so that a count the manager did not set would show.
  int count = -1;
  ASSERT_TRUE(manager.ReadAllProducts(path, count));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(manager.Manufacturer(), "ACME");
  EXPECT_EQ(manager.GetScope(), (Scope{"ALL"}));
  EXPECT_EQ(Lengths(table), (std::vector<double>{10, 200}));
  EXPECT_FALSE(table.GetProduct(Id(1))->deleted);
  EXPECT_TRUE(table.GetProduct(Id(2))->deleted);
}

TEST_F(MvComponentFileManagerTest, ASpecialFileIsWrittenWithoutScopeAndReadWithTheScopeAll) {
  // The writing manager holds a scope from a maker's file it read, then one of the
  // special maker.
  const std::vector<std::string> held = {"X"};
  MvProductTable table;
  MvComponentFileManager writer(&table);
  ASSERT_TRUE(writer.ReadAllProducts(HandBuilt("maker.qcf", 3, "ACME", {1}, &held)));
  ASSERT_TRUE(writer.ReadAllProducts(HandBuilt("special.qcf", 3, "SPECIAL", {2}, nullptr)));
  // The second read adds to the scope list instead of replacing it.
  EXPECT_EQ(writer.GetScope(), (Scope{"X", "ALL"}));
  const std::string path = Path("written.qcf");
  ASSERT_TRUE(writer.WriteAllProducts(path, nullptr));

  Bytes header;
  header.String("MvProductFile").Int(3).String(Scrambled("SPECIAL")).Int(2);
  // Only the start of the file is compared: tag, version 3, the shifted maker, and a count of 2
  // for the products of both reads.
  EXPECT_EQ(ReadFileBytes(path).substr(0, header.data.size()), header.data);

  MvProductTable back;
  MvComponentFileManager reader(&back);
  int count = 0;
  ASSERT_TRUE(reader.ReadAllProducts(path, count));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(reader.Manufacturer(), "SPECIAL");
  // X was in the writer's list but is gone here, which shows that a file of the special maker
  // carries no scope.
  EXPECT_EQ(reader.GetScope(), (Scope{"ALL"}));
  EXPECT_EQ(Lengths(back), (std::vector<double>{1, 2}));
}

TEST_F(MvComponentFileManagerTest, TwoReadsAppendTheirScopeListsAndTakeTheSecondMaker) {
  const std::vector<std::string> first = {"A", "B"};
  const std::vector<std::string> second = {"C"};
  MvProductTable table;
  MvComponentFileManager manager(&table);
  ASSERT_TRUE(manager.ReadAllProducts(HandBuilt("a.qcf", 3, "ACME", {1}, &first)));
  ASSERT_TRUE(manager.ReadAllProducts(HandBuilt("b.qcf", 3, "OTHER", {2, 3}, &second)));
  EXPECT_EQ(manager.GetScope(), (Scope{"A", "B", "C"}));
  EXPECT_EQ(manager.Manufacturer(), "OTHER");
  // The second file's products get the next free ids, so reading twice merges the files in one
  // table.
  EXPECT_EQ(Ids(table), (std::vector<std::uint32_t>{1, 2, 3}));

  // Written again, the maker's file carries the whole scope list.
  const std::string path = Path("again.qcf");
  ASSERT_TRUE(manager.WriteAllProducts(path, nullptr));
  // Without a table the read still succeeds and delivers maker and scope.
  MvComponentFileManager reader(nullptr);
  ASSERT_TRUE(reader.ReadAllProducts(path));
  EXPECT_EQ(reader.GetScope(), (Scope{"A", "B", "C"}));
  EXPECT_EQ(reader.Manufacturer(), "OTHER");
}

TEST_F(MvComponentFileManagerTest, TheVersionOfAFile) {
  const std::string catalogue = Path("products.qpd");
  WriteFileBytes(catalogue, Bytes().String("MvProductBuilder").Int(11).data);
  const std::string tagOnly = Path("tag.qcf");
  WriteFileBytes(tagOnly, Bytes().String("MvProductFile").data);
  MvComponentFileManager manager;
  // Two kinds of failure: -2 for a file with another tag, -1 for one that is missing or ends
  // before its version.
  EXPECT_EQ(manager.GetFileVersion(catalogue), -2);
  EXPECT_EQ(manager.GetFileVersion(Path("missing.qcf")), -1);
  EXPECT_EQ(manager.GetFileVersion(tagOnly), -1);
  EXPECT_EQ(manager.GetFileVersion(HandBuilt("v2.qcf", 2, "ACME", {}, nullptr)), 2);
  // The number is reported as it stands, with no check whether the reader would accept that
  // version.
  EXPECT_EQ(manager.GetFileVersion(HandBuilt("v7.qcf", 7, "ACME", {}, nullptr)), 7);
  // Asking for a version leaves the manager as it was, although the files above name another
  // maker.
  EXPECT_EQ(manager.Manufacturer(), "SPECIAL");
  EXPECT_TRUE(manager.GetScope().empty());
}

TEST_F(MvComponentFileManagerTest, FilesTheReaderRefuses) {
  const std::vector<std::string> none;
  const std::vector<std::string> scope = {"S"};
  struct Case {
    const char* name;
    std::string path;
    int count;  // what the count receives
    std::vector<double> kept;
  };
  std::string unknown = ReadFileBytes(HandBuilt("u.qcf", 3, "ACME", {1, 2}, &scope));
  // The second product's class header renamed to a class of the same length.
  unknown.replace(unknown.rfind("TestDuct"), 8, "NoSuchXX");
  WriteFileBytes(dir / "unknown.qcf", unknown);
  // A refused file can still leave products behind. The one that states two products but holds one
  // ends with a count of 0 and one product in the table, and an empty scope list fails only after
  // both products were read and counted.
  const Case cases[] = {
      {"version 1", HandBuilt("v1.qcf", 1, "ACME", {1}, nullptr), 0, {}},
      {"version 4", HandBuilt("v4.qcf", 4, "ACME", {1}, &scope), 0, {}},
      {"an empty scope list", HandBuilt("empty.qcf", 3, "ACME", {1, 2}, &none), 2, {1, 2}},
      {"no scope count", HandBuilt("noscope.qcf", 3, "ACME", {1}, nullptr), 1, {1}},
      {"fewer products than stated", HandBuilt("short.qcf", 3, "SPECIAL", {1}, nullptr, 2), 0, {1}},
      {"a negative product count", HandBuilt("negative.qcf", 3, "SPECIAL", {}, nullptr, -5), 0, {}},
      {"an unknown class", Path("unknown.qcf"), 0, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MvProductTable table;
    MvComponentFileManager manager(&table);
    int count = -1;
    EXPECT_FALSE(manager.ReadAllProducts(c.path, count));
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(Lengths(table), c.kept);
  }
}

TEST_F(MvComponentFileManagerTest, AMakerArgumentChangesEveryProduct) {
  MvProductTable table;
  TestDuct* first = Duct(1);
  TestDuct* second = Duct(2, true);
  table.AddProduct(first);
  table.AddProduct(second);
  MvComponentFileManager manager(&table);
  const std::string path = Path("made.qcf");
  // Changes the products in the table, not just the file, and reaches the deleted one too.
  ASSERT_TRUE(manager.WriteAllProducts(path, "NEWMAKER"));
  EXPECT_EQ(first->maker, "NEWMAKER");
  EXPECT_EQ(second->maker, "NEWMAKER");

  MvProductTable back;
  MvComponentFileManager reader(&back);
  ASSERT_TRUE(reader.ReadAllProducts(path));
  EXPECT_EQ(back.GetProduct(Id(1))->maker, "NEWMAKER");
  EXPECT_TRUE(back.GetProduct(Id(2))->deleted);
  // The argument goes to the products; the maker in the file's header stays that of the manager.
  EXPECT_EQ(reader.Manufacturer(), "SPECIAL");
}

TEST_F(MvComponentFileManagerTest, AProductWithTooManyConnectionsIsRefusedAndNothingChanges) {
  const std::string path = Path("kept.qcf");
  WriteFileBytes(path, "old");
  MvProductTable table;
  // Stands before the crowded product on purpose: if makers were changed before the check had
  // covered the whole table, this one would already be altered.
  TestDuct* plain = Duct(1);
  table.AddProduct(plain);
  TestDuct* crowded = Duct(2);
  for (int i = 0; i < 101; ++i) crowded->connections.Append(new MvProductConnection);
  table.AddProduct(crowded);
  MvComponentFileManager manager(&table);
  EXPECT_FALSE(manager.WriteAllProducts(path, "NEWMAKER"));
  EXPECT_EQ(manager.Status(), MvDef::eRecordRefused);
  EXPECT_EQ(ReadFileBytes(path), "old");
  // No half-written or temporary file may remain beside the old one.
  EXPECT_EQ(FolderNames(dir.path()), (std::vector<std::string>{"kept.qcf"}));
  EXPECT_EQ(plain->maker, "MERVIK");
}

TEST_F(MvComponentFileManagerTest, WritingWithoutATableOrAFolderFails) {
  MvComponentFileManager none;
  EXPECT_FALSE(none.WriteAllProducts(Path("x.qcf"), nullptr));
  EXPECT_EQ(none.Status(), MvDef::eInvalidArgument);
  MvProductTable table;
  MvComponentFileManager manager(&table);
  EXPECT_FALSE(manager.WriteAllProducts(Path("no-folder/x.qcf"), nullptr));
  EXPECT_EQ(manager.Status(), MvDef::eCannotOpen);
  // The failed writes leave nothing behind, and the missing folder is not created.
  EXPECT_TRUE(FolderNames(dir.path()).empty());
}

TEST_F(MvComponentFileManagerTest, ACopyTakesMakerScopeAndTable) {
  const std::vector<std::string> scope = {"S"};
  MvProductTable table;
  MvComponentFileManager manager(&table);
  ASSERT_TRUE(manager.ReadAllProducts(HandBuilt("a.qcf", 3, "ACME", {1}, &scope)));
  MvComponentFileManager copy(manager);
  EXPECT_EQ(copy.Manufacturer(), "ACME");
  EXPECT_EQ(copy.GetScope(), (Scope{"S"}));
  ASSERT_TRUE(copy.ReadAllProducts(HandBuilt("b.qcf", 3, "ACME", {2}, &scope)));
  // Product 2 was read through the copy yet lands beside product 1, so both managers work on the
  // same table.
  EXPECT_EQ(Ids(table), (std::vector<std::uint32_t>{1, 2}));
}

bool IsPasswordText(const std::string& text) {
  if (text.size() != 8) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c)) && !std::isupper(static_cast<unsigned char>(c))) return false;
  return true;
}

TEST_F(MvComponentFileManagerTest, APasswordIsAKeyedHashOfTheText) {
  const std::string builtIn = MvComponentFileManager::Password("ACME");
  EXPECT_TRUE(IsPasswordText(builtIn)) << builtIn;
  // The same text must give the same password on each call, so nothing random may enter.
  EXPECT_EQ(MvComponentFileManager::Password("ACME"), builtIn);
  EXPECT_NE(MvComponentFileManager::Password("ACMF"), builtIn);
  EXPECT_TRUE(IsPasswordText(MvComponentFileManager::Password("")));

  // The key is a setting of the installation; an empty one means the built-in key.
  ASSERT_EQ(WriteRegistryStringLM(MvInstallation::RegLoc(), "PasswordKey", "another key", false), 1);
  // The setting takes effect at the next call, so the key is not fixed at the first use.
  const std::string keyed = MvComponentFileManager::Password("ACME");
  EXPECT_TRUE(IsPasswordText(keyed));
  EXPECT_NE(keyed, builtIn);
  ASSERT_EQ(WriteRegistryStringLM(MvInstallation::RegLoc(), "PasswordKey", "", false), 1);
  EXPECT_EQ(MvComponentFileManager::Password("ACME"), builtIn);
}

}  // namespace
