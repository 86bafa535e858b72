/*
 * Checks that a product table survives being written to a file and read back, and what remains
 * when either step fails. The file starts with a tag and a version, followed by one entry for each
 * product in ascending id order: class name, the product's own fields, a deleted mark and the id.
 * Reading adds entries to the manager's table one by one up to the end of the file, and stops at
 * the first failure while keeping the products already added.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ProductFileTestSupport.h"
#include "filing/MvFileFiler.h"
#include "product/MvFileManager.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;
using namespace product_files;

class MvFileManagerTest : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite. Reading creates products from their stored
  // class names, so the classes must be registered by then.
  static void SetUpTestSuite() { RegisterClasses(); }
  std::string Path(const std::string& name) const { return (dir / name).string(); }

  // A file of three ducts written from a table that holds them under ids 3, 1 and 2.
  std::string WriteThree() {
    MvProductTable table;
    table.AddRecord(Duct(30), Id(3));
    // The second argument sets the deleted mark, which the tests expect on id 1 alone. Each length
    // is ten times the id, so a product filed under the wrong id is noticed.
    table.AddRecord(Duct(10, true), Id(1));
    table.AddRecord(Duct(20), Id(2));
    const std::string path = Path("three.mvs");
    MvFileManager manager(&table);
    // An ASSERT can't be used here because it returns without a value, and this helper returns the
    // path.
    EXPECT_TRUE(manager.WriteAllProducts(path));
    return path;
  }

  TempDir dir;
};

TEST_F(MvFileManagerTest, ProductsAreWrittenInIdOrderEachWithItsClassName) {
  const std::string path = WriteThree();
  MvFileFiler filer;
  ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
  std::string tag;
  int version = 0;
  filer.ReadItem(&tag);
  filer.ReadItem(&version);
  EXPECT_EQ(tag, "MvFileStream");
  EXPECT_EQ(version, 1);
  std::vector<std::uint32_t> ids;
  std::vector<double> lengths;
  // The header holds no number of entries, so the end of the file ends the loop. The ASSERTs
  // inside also protect it: after a failed read AtEnd can stay false, and the loop would not stop.
  while (!filer.AtEnd()) {
    std::string className;
    ASSERT_EQ(filer.ReadClassHeader(className), MvDef::eOk);
    EXPECT_EQ(className, "TestDuct");
    TestDuct duct;
    // The class reads its own fields, and the mark and id come straight after them. A field too
    // many or too few would shift both.
    duct.InFields(&filer);
    bool deleted = false;
    std::uint32_t id = 0;
    filer.ReadItem(&deleted);
    ASSERT_EQ(filer.ReadULong(&id), MvDef::eOk);
    ids.push_back(id);
    lengths.push_back(duct.length);
    EXPECT_EQ(deleted, id == 1);
  }
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 2, 3}));
  EXPECT_EQ(lengths, (std::vector<double>{10, 20, 30}));
}

TEST_F(MvFileManagerTest, AnEmptyTableGivesTheTagAndVersionOnly) {
  MvProductTable empty;
  const std::string path = Path("empty.mvs");
  MvFileManager writer(&empty);
  ASSERT_TRUE(writer.WriteAllProducts(path));
  EXPECT_EQ(ReadFileBytes(path), Bytes().String("MvFileStream").Int(1).data);
  MvProductTable table;
  MvFileManager reader(&table);
  EXPECT_TRUE(reader.ReadAllProducts(path));
  EXPECT_TRUE(Ids(table).empty());
}

TEST_F(MvFileManagerTest, ReadingKeepsClassesFieldsMarksAndIds) {
  const std::string path = WriteThree();
  MvProductTable table;
  MvFileManager manager(&table);
  ASSERT_TRUE(manager.ReadAllProducts(path));
  EXPECT_EQ(Ids(table), (std::vector<std::uint32_t>{1, 2, 3}));
  for (std::uint32_t id : {1u, 2u, 3u}) {
    auto* duct = TestDuct::Cast(table.GetProduct(Id(id)));
    ASSERT_NE(duct, nullptr) << id;
    EXPECT_EQ(duct->length, 10.0 * id);
    EXPECT_EQ(duct->deleted, id == 1);
    EXPECT_EQ(duct->GetId().Data(), id);
  }
  // Reading under given ids also brings the table's last id up to the highest one.
  EXPECT_EQ(table.GetLastId().Data(), 3u);
}

TEST_F(MvFileManagerTest, AnIdAlreadyInTheTableKeepsTheTablesProduct) {
  const std::string path = WriteThree();
  MvProductTable table;
  TestDuct* own = Duct(99);
  // The file's product 2 has length 20, so the 99 checked below shows which of the two was kept.
  // Such a clash is no failure: the other entries are still added and the call returns true.
  table.AddRecord(own, Id(2));
  MvFileManager manager(&table);
  EXPECT_TRUE(manager.ReadAllProducts(path));
  EXPECT_EQ(Ids(table), (std::vector<std::uint32_t>{1, 2, 3}));
  EXPECT_EQ(table.GetProduct(Id(2)), own);
  EXPECT_EQ(own->length, 99.0);
}

TEST_F(MvFileManagerTest, AnotherTagOrANewerVersionIsRefusedAtOnce) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Tag and version are cut off so that the first two cases carry intact entries and can fail only
  // because of their header.
  const std::string duct = ReadFileBytes(WriteThree()).substr(Bytes().String("MvFileStream").Int(1).data.size());
  const Case cases[] = {
      {"component tag", Bytes().String("MvProductFile").Int(1).Raw(duct).data},
      {"version 2", Bytes().String("MvFileStream").Int(2).Raw(duct).data},
      {"too short for the tag", std::string("\x0d\x00", 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(dir / "other.bin", c.bytes);
    MvProductTable table;
    // A product already in the table shows that a refused file neither adds to it nor empties it.
    table.AddRecord(Duct(1), Id(7));
    MvFileManager manager(&table);
    EXPECT_FALSE(manager.ReadAllProducts(Path("other.bin")));
    EXPECT_EQ(Ids(table), (std::vector<std::uint32_t>{7}));
  }
}

TEST_F(MvFileManagerTest, AnUnknownClassStopsTheReadingKeepingWhatWasRead) {
  std::string bytes = ReadFileBytes(WriteThree());
  // Only a class knows how to read its fields, so an unknown name leaves no way to find where the
  // next entry begins.
  bytes += Bytes().String("NoSuchProduct").Int(600).data;
  bytes += Bytes().String("TestDuct").data;  // never reached
  WriteFileBytes(dir / "unknown.mvs", bytes);
  MvProductTable table;
  MvFileManager manager(&table);
  EXPECT_FALSE(manager.ReadAllProducts(Path("unknown.mvs")));
  EXPECT_EQ(manager.Status(), MvDef::eRecordRefused);
  EXPECT_EQ(Ids(table), (std::vector<std::uint32_t>{1, 2, 3}));
}

TEST_F(MvFileManagerTest, AFileEndingInsideAnEntryIsAFailure) {
  const std::string bytes = ReadFileBytes(WriteThree());
  // Cut into the last id, then into the last product's record.
  for (std::size_t cut : {2u, 40u}) {
    SCOPED_TRACE(cut);
    // The id takes the last four bytes, so a cut of 2 splits it, and a cut of 40 goes past the id
    // and the four-byte mark into the fields. Either way product 3 is incomplete and is not added.
    WriteFileBytes(dir / "short.mvs", bytes.substr(0, bytes.size() - cut));
    MvProductTable table;
    MvFileManager manager(&table);
    EXPECT_FALSE(manager.ReadAllProducts(Path("short.mvs")));
    EXPECT_EQ(Ids(table), (std::vector<std::uint32_t>{1, 2}));
  }
}

TEST_F(MvFileManagerTest, ReadingWithoutATableReadsTheFileAndKeepsNothing) {
  // Without a table the entries are still read through, so the result tells whether the file can
  // be read. Writing without a table is refused instead.
  MvFileManager manager(nullptr);
  EXPECT_TRUE(manager.ReadAllProducts(WriteThree()));
  EXPECT_FALSE(manager.ReadAllProducts(Path("missing.mvs")));
  EXPECT_EQ(manager.Status(), MvDef::eCannotOpen);
}

TEST_F(MvFileManagerTest, WritingWithoutATableLeavesTheTargetAlone) {
  const std::string path = Path("kept.mvs");
  WriteFileBytes(path, "old");
  MvFileManager manager(nullptr);
  EXPECT_FALSE(manager.WriteAllProducts(path));
  EXPECT_EQ(ReadFileBytes(path), "old");
  // The folder listing shows that no temporary file was left behind either.
  EXPECT_EQ(FolderNames(dir.path()), (std::vector<std::string>{"kept.mvs"}));
}

TEST_F(MvFileManagerTest, AProductWithTooManyConnectionsIsRefusedBeforeAnythingIsWritten) {
  const std::string path = Path("kept.mvs");
  WriteFileBytes(path, "old");
  MvProductTable table;
  table.AddProduct(Duct(1));
  TestDuct* crowded = Duct(2);
  // The limit is 100 connections. An acceptable product is in the table as well, so the refusal
  // has to cover the table as a whole and not just skip one entry.
  for (int i = 0; i < 101; ++i) crowded->connections.Append(new MvProductConnection);
  table.AddProduct(crowded);
  MvFileManager manager(&table);
  EXPECT_FALSE(manager.WriteAllProducts(path));
  EXPECT_EQ(manager.Status(), MvDef::eRecordRefused);
  EXPECT_EQ(ReadFileBytes(path), "old");
  EXPECT_EQ(FolderNames(dir.path()), (std::vector<std::string>{"kept.mvs"}));

  // With 100 it is written and read back whole.
  crowded->connections.Remove(0);
  // The same manager is used again, so the status of the refused attempt must not block a later
  // write.
  ASSERT_TRUE(manager.WriteAllProducts(path));
  MvProductTable back;
  MvFileManager reader(&back);
  ASSERT_TRUE(reader.ReadAllProducts(path));
  EXPECT_EQ(back.GetProduct(crowded->GetId())->connections.size(), 100);
}

TEST_F(MvFileManagerTest, AFolderThatCannotBeWrittenGivesFalse) {
  MvProductTable table;
  table.AddProduct(Duct(1));
  MvFileManager manager(&table);
  EXPECT_FALSE(manager.WriteAllProducts(Path("no-folder/x.mvs")));
  // The status of the failed opening is passed on, which tells an unwritable folder from a refused
  // product.
  EXPECT_EQ(manager.Status(), MvDef::eCannotOpen);
}

}  // namespace
