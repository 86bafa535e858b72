/*
 * Checks the designation registry, a list of product records, together with its binary file. Int,
 * Str, RecordBytes and FileBytes spell out file images byte by byte, so that reader and writer are
 * both held to a layout that does not come from the registry itself. Tests put such an image into
 * a temporary folder, run the registry on it and compare the records through Rows. The class table
 * is built before the first test, because the registry finds kinds by class name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "product/MvLittFiler.h"
#include "object/MvBuildAllClasses.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

// A concrete air terminal and a concrete product of another kind.
constexpr char kTerminal[] = "VCircDiffusorCirc";
constexpr char kOther[] = "VCircBend";

// Lays a number out as four bytes, lowest first, whatever the byte order of the machine: 258
// becomes 02 01 00 00. The cast to unsigned comes before the shift so that a negative value keeps
// its bit pattern: -2 becomes FE FF FF FF.
std::string Int(std::int32_t value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
  return bytes;
}

// The stored length counts the closing zero byte: "S" is 02 00 00 00 53 00, and an empty text
// still takes five bytes, 01 00 00 00 00.
std::string Str(const std::string& text) { return Int(static_cast<std::int32_t>(text.size() + 1)) + text + '\0'; }

// The file bytes of one record of that version.
std::string RecordBytes(int version, const MvLittRecord& r) {
  std::string bytes = Str(r.className) + Str(r.supplier) + Str(r.description);
  // Version 3 puts the product code before the system class, not at the end, so the fields behind
  // the description cannot be found without knowing the version.
  if (version >= 3) bytes += Str(r.productCode);
  if (version >= 2) bytes += Int(r.systemClass);
  bytes += Str(r.littera);
  if (version >= 3) bytes += Str(r.litteraId);
  return bytes;
}

// A file of that version; the stored count is the number of records unless one is given.
std::string FileBytes(int version, const std::vector<MvLittRecord>& records, std::optional<int> count = {}) {
  // A count given by the caller replaces the true one, which lets a test write a header that
  // disagrees with the records behind it.
  std::string bytes = Str("MvLitt") + Int(version) + Int(count.value_or(static_cast<int>(records.size())));
  for (const MvLittRecord& r : records) bytes += RecordBytes(version, r);
  return bytes;
}

MvLittRecord Record(std::string className, std::string supplier, std::string description, std::string productCode,
                    int systemClass, std::string littera, std::string litteraId) {
  MvLittRecord r;
  r.className = std::move(className);
  r.supplier = std::move(supplier);
  r.description = std::move(description);
  r.productCode = std::move(productCode);
  r.systemClass = systemClass;
  r.littera = std::move(littera);
  r.litteraId = std::move(litteraId);
  return r;
}

// The fields of every record in order, as one comparable text per record.
std::vector<std::string> Rows(const MvLittFiler& registry) {
  std::vector<std::string> rows;
  for (const MvLittRecord& r : registry.GetRecords()) {
    rows.push_back(r.className + "|" + r.supplier + "|" + r.description + "|" + r.productCode + "|" +
                   std::to_string(r.systemClass) + "|" + r.littera + "|" + r.litteraId);
  }
  return rows;
}

class MvLittFilerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }

  std::string Path(const std::string& name = "litt.bin") const { return (folder / name).string(); }

  // GoogleTest makes a new fixture object for each test, so a file written by one test is not
  // found by the next.
  TempDir folder{"litt"};
};

// Class names match without regard to case. An unknown name, an empty one and the air terminal
// base class itself are all answered with "Other", so a caller gets no separate sign of a bad
// name.
TEST_F(MvLittFilerTest, FindsTheKindOfAClass) {
  EXPECT_EQ(MvLittFiler::FindType(kTerminal), "VTerminal");
  EXPECT_EQ(MvLittFiler::FindType("vcircdiffusorcirc"), "VTerminal");
  EXPECT_EQ(MvLittFiler::FindType(kOther), "Other");
  EXPECT_EQ(MvLittFiler::FindType("VTerminal"), "Other");  // not a concrete product
  EXPECT_EQ(MvLittFiler::FindType("NoSuchClass"), "Other");
  EXPECT_EQ(MvLittFiler::FindType(""), "Other");
}

// Version 1 stores no system class. An air terminal read from it becomes two records, 0 for supply
// and 1 for exhaust, while another product stays one record with 0: two records in the file, three
// in the registry. Texts keep the case they have in the file.
TEST_F(MvLittFilerTest, OldAirTerminalRecordsServeSupplyAndExhaust) {
  WriteFileBytes(Path(), FileBytes(1, {Record(kTerminal, "acme", "Round", "", 0, "T1", ""),
                                       Record(kOther, "ACME", "BEND", "", 0, "B1", "")}));
  MvLittFiler registry(Path());
  ASSERT_TRUE(registry.ReadFileData());
  EXPECT_EQ(Rows(registry), (std::vector<std::string>{
                                std::string(kTerminal) + "|acme|Round||0|T1|",
                                std::string(kTerminal) + "|acme|Round||1|T1|",
                                std::string(kOther) + "|ACME|BEND||0|B1|",
                            }));
}

TEST_F(MvLittFilerTest, VersionTwoHasNoProductCodes) {
  WriteFileBytes(Path(), FileBytes(2, {Record(kTerminal, "A", "R", "", 4, "T4", "")}));
  MvLittFiler registry(Path());
  ASSERT_TRUE(registry.ReadFileData());
  EXPECT_EQ(Rows(registry), (std::vector<std::string>{std::string(kTerminal) + "|A|R||4|T4|"}));
}

TEST_F(MvLittFilerTest, WritesVersionThreeAndReadsItBack) {
  MvLittFiler registry(Path());
  registry.AddLittera(kTerminal, "acme", "round", MvDef::eExhaust, "LT");
  // The first product code goes into the record AddLittera made, in the case it was given. The
  // second code needs a record of its own, which takes over the littera "LT" and holds the code in
  // capitals.
  registry.AddLittId(kTerminal, "acme", "round", "Code-1", MvDef::eExhaust, "ID1");
  registry.AddLittId(kTerminal, "acme", "round", "code-2", MvDef::eExhaust, "ID2");
  ASSERT_TRUE(registry.WriteFileData());
  EXPECT_EQ(ReadFileBytes(Path()),
            FileBytes(3, {Record(kTerminal, "ACME", "ROUND", "Code-1", 1, "LT", "ID1"),
                          Record(kTerminal, "ACME", "ROUND", "CODE-2", 1, "LT", "ID2")}));

  MvLittFiler again(Path());
  ASSERT_TRUE(again.ReadFileData());
  EXPECT_EQ(Rows(again), Rows(registry));
}

TEST_F(MvLittFilerTest, RefusesFilesItCannotRead) {
  // The last field is an empty littera id of five bytes. Cutting three leaves two bytes of its
  // length, so the "cut record" case ends inside a number.
  const std::string one = FileBytes(3, {Record(kOther, "S", "D", "", 0, "L", "")});
  struct Case {
    const char* what;
    std::string bytes;
    const char* supplier;  // of the one record left; null when the registry is emptied
  };
  // "KEPT" is the record held before the read, "S" the file's whole record.
  const Case cases[] = {
      {"wrong tag", Str("MvLitX") + Int(3) + Int(0), "KEPT"},
      {"newer version", FileBytes(4, {}), "KEPT"},
      {"no version", Str("MvLitt"), "KEPT"},
      {"no count", Str("MvLitt") + Int(3), nullptr},
      {"negative count", FileBytes(3, {}, -2), nullptr},
      {"count beyond the records", FileBytes(3, {Record(kOther, "S", "D", "", 0, "L", "")}, 1000000), "S"},
      {"cut record", one.substr(0, one.size() - 3), nullptr},
  };
  // What a failed read leaves depends on how far it got. A wrong tag or version is found before
  // the registry is touched, so the held record stays. From the count on the old record is gone,
  // and whole records read before the failure remain.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFileBytes(Path(), c.bytes);
    MvLittFiler registry(Path());
    registry.AddLittera(kOther, "kept", "kept", MvDef::eSupply, "K");
    EXPECT_FALSE(registry.ReadFileData());
    if (c.supplier == nullptr) {
      EXPECT_TRUE(registry.GetRecords().empty());
    } else {
      ASSERT_EQ(registry.GetRecords().size(), 1u);
      EXPECT_EQ(registry.GetRecords()[0].supplier, c.supplier);
    }
  }
  MvLittFiler missing(Path("missing.bin"));
  EXPECT_FALSE(missing.ReadFileData());
}

TEST_F(MvLittFilerTest, AFailedWriteKeepsTheFile) {
  MvLittFiler registry(Path());
  registry.AddLittera(kOther, "S", "D", MvDef::eSupply, "L");
  ASSERT_TRUE(registry.WriteFileData());
  const std::string before = ReadFileBytes(Path());

  // A text too long for any reader fails its write; nothing of the new file stays.
  registry.AddLittera(kOther, "S2", "D", MvDef::eSupply, std::string(2000000, 'x'));
  EXPECT_FALSE(registry.WriteFileData());
  EXPECT_EQ(ReadFileBytes(Path()), before);
  std::size_t files = 0;
  // Adds one for each regular file. A total of 1 means litt.bin is alone in the folder and the
  // failed write left no partial file beside it.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 1u);

  MvLittFiler nowhere((folder / "no" / "such" / "litt.bin").string());
  EXPECT_FALSE(nowhere.WriteFileData());
  MvLittFiler unnamed;
  EXPECT_FALSE(unnamed.WriteFileData());
}

TEST_F(MvLittFilerTest, LookupsLoadAnEmptyRegistryOnce) {
  WriteFileBytes(Path(), FileBytes(3, {Record(kOther, "ACME", "BEND", "", 0, "B", ""),
                                       Record(kOther, "ACME", "BEND", "C1", 0, "B", "I1")}));
  MvLittFiler registry(Path());
  std::string littera = "untouched";
  // An empty class name is turned down before the file is read: the registry stays empty and the
  // output keeps its text.
  EXPECT_FALSE(registry.FindLittera("", "acme", "bend", MvDef::eSupply, littera));
  EXPECT_EQ(littera, "untouched");
  EXPECT_TRUE(registry.GetRecords().empty());

  // The first usable lookup reads the file by itself; no ReadFileData call comes before it.
  EXPECT_TRUE(registry.FindLittera(kOther, "acme", "bend", MvDef::eSupply, littera));
  EXPECT_EQ(littera, "B");
  std::string id;
  EXPECT_TRUE(registry.FindLittera(kOther, "Acme", "Bend", "c1", MvDef::eSupply, id));
  EXPECT_EQ(id, "I1");
  // A lookup that ran and found nothing clears the output, unlike the one turned down above. Texts
  // must match whole: "ben" does not find "BEND".
  EXPECT_FALSE(registry.FindLittera(kOther, "acme", "bend", "c2", MvDef::eSupply, id));
  EXPECT_EQ(id, "");
  EXPECT_FALSE(registry.FindLittera(kOther, "acme", "ben", MvDef::eSupply, littera));
  EXPECT_EQ(littera, "");

  // Once the registry holds records, the file is not read again.
  WriteFileBytes(Path(), FileBytes(3, {}));
  // The file now holds no records, so this hit can come from memory alone.
  EXPECT_TRUE(registry.FindLittera(kOther, "acme", "bend", MvDef::eSupply, littera));
}

TEST_F(MvLittFilerTest, AnUnnamedRegistryKeepsWhatIsAdded) {
  MvLittFiler registry;
  std::string littera = "untouched";
  EXPECT_FALSE(registry.FindLittera(kOther, "s", "d", MvDef::eSupply, littera));
  EXPECT_EQ(littera, "untouched");
  // An empty littera is a valid value: the next lookup answers true with an empty text. The return
  // value, not the text, tells whether a record was found.
  registry.AddLittera(kOther, "s", "d", MvDef::eSupply, "");
  EXPECT_TRUE(registry.FindLittera(kOther, "S", "D", MvDef::eSupply, littera));
  EXPECT_EQ(littera, "");

  WriteFileBytes(Path(), FileBytes(3, {Record(kOther, "X", "Y", "", 0, "FROMFILE", "")}));
  // Naming a file later does not bring its records in. A lookup loads the file when the registry
  // is empty, and here it already holds one record.
  registry.SetFileName(Path());
  EXPECT_FALSE(registry.FindLittera(kOther, "x", "y", MvDef::eSupply, littera));
  EXPECT_EQ(registry.GetRecords().size(), 1u);
}

TEST_F(MvLittFilerTest, SystemClassesOfAirTerminals) {
  MvLittFiler registry;
  registry.AddLittera(kTerminal, "s", "d", MvDef::eSupply, "TS");
  registry.AddLittera(kTerminal, "s", "d", MvDef::eExhaust, "TE");
  // The system class is not part of the key for other products. The second call meets the first
  // record, so "OS" with system class 0 stays and "OE" is not stored.
  registry.AddLittera(kOther, "s", "d", MvDef::eSupply, "OS");
  registry.AddLittera(kOther, "s", "d", MvDef::eExhaust, "OE");
  EXPECT_EQ(Rows(registry), (std::vector<std::string>{
                                std::string(kTerminal) + "|S|D||0|TS|",
                                std::string(kTerminal) + "|S|D||1|TE|",
                                std::string(kOther) + "|S|D||0|OS|",
                            }));
  std::string littera;
  EXPECT_TRUE(registry.FindLittera(kTerminal, "s", "d", MvDef::eExhaust, littera));
  EXPECT_EQ(littera, "TE");
  // No record of that system class: the kind's record of another one.
  EXPECT_TRUE(registry.FindLittera(kTerminal, "s", "d", MvDef::eSmoke, littera));
  EXPECT_EQ(littera, "TS");

  // For an air terminal the system class does count in a removal, so the supply record stays.
  registry.DeleteLittera(kTerminal, "s", "d", MvDef::eExhaust);
  EXPECT_EQ(registry.GetRecords().size(), 2u);
  registry.DeleteLittera(kOther, "s", "d", MvDef::eSmoke);  // the system class plays no part
  EXPECT_EQ(registry.GetRecords().size(), 1u);
}

TEST_F(MvLittFilerTest, LitteraIdsFillTheKindsRecordFirst) {
  MvLittFiler registry;
  registry.AddLittera(kOther, "s", "d", MvDef::eSupply, "L");
  // Fills the record that has no product code yet. The next call repeats the code in other case
  // and changes nothing, "code2" adds a record that copies the littera "L", and supplier "t" has
  // no record to copy from, so its littera is empty.
  registry.AddLittId(kOther, "s", "d", "code1", MvDef::eSupply, "I1");
  registry.AddLittId(kOther, "s", "d", "CODE1", MvDef::eSupply, "again");
  registry.AddLittId(kOther, "s", "d", "code2", MvDef::eSupply, "I2");
  registry.AddLittId(kOther, "t", "d", "code3", MvDef::eSupply, "I3");
  EXPECT_EQ(Rows(registry), (std::vector<std::string>{
                                std::string(kOther) + "|S|D|code1|0|L|I1",
                                std::string(kOther) + "|S|D|CODE2|0|L|I2",
                                std::string(kOther) + "|T|D|CODE3|0||I3",
                            }));

  // The short removal takes the kind's littera and littera-id records alike.
  registry.DeleteLittera(kOther, "S", "D", MvDef::eSupply);
  EXPECT_EQ(Rows(registry), (std::vector<std::string>{std::string(kOther) + "|T|D|CODE3|0||I3"}));
}

TEST_F(MvLittFilerTest, DeletesEveryMatchingRecord) {
  WriteFileBytes(Path(), FileBytes(3, {Record(kOther, "S", "D", "C", 0, "L", "1"),
                                       Record(kOther, "s", "d", "c", 2, "L", "2"),
                                       Record(kOther, "S", "D", "E", 0, "L", "3")}));
  MvLittFiler registry(Path());
  ASSERT_TRUE(registry.ReadFileData());
  // Codes "C" and "c" match alike, and the system classes 0 and 2 play no part for this product,
  // so two of the three records go in one call.
  registry.DeleteLittera(kOther, "s", "d", "C", MvDef::eSupply);
  EXPECT_EQ(Rows(registry), (std::vector<std::string>{std::string(kOther) + "|S|D|E|0|L|3"}));
}

TEST_F(MvLittFilerTest, SortsByOneField) {
  struct Case {
    std::vector<std::string> litteras;
    std::vector<std::string> sorted;
  };
  // Empty texts come first. Texts that differ in case alone stand in groups, the one met first
  // leading: a, A, a, B, A gives a, a, A, A, B. The underscore (95) sorts before "a" (97) and "z",
  // as in lower case; against a capital Z (90) it would come last.
  const Case cases[] = {
      {{"b", "", "A", "a"}, {"", "A", "a", "b"}},
      {{"b", "", "a", "A"}, {"", "a", "A", "b"}},
      {{"a", "A", "a", "B", "A"}, {"a", "a", "A", "A", "B"}},
      {{"_", "Z", "a"}, {"_", "a", "Z"}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    MvLittFiler registry;
    int n = 0;
    // The suppliers s0, s1 and so on keep the records apart; with one supplier the later calls
    // would meet the first record.
    for (const std::string& littera : c.litteras) registry.AddLittera(kOther, "s" + std::to_string(n++), "d", MvDef::eSupply, littera);
    // Fields are numbered from 0 in record order: 1 is the supplier, 4 the system class, 5 the
    // littera.
    registry.Sort(5);
    std::vector<std::string> sorted;
    for (const MvLittRecord& r : registry.GetRecords()) sorted.push_back(r.littera);
    EXPECT_EQ(sorted, c.sorted);
  }

  MvLittFiler registry;
  registry.AddLittera(kTerminal, "x", "d", MvDef::eSmoke, "1");
  registry.AddLittera(kTerminal, "y", "d", MvDef::eSupply, "2");
  registry.AddLittera(kTerminal, "z", "d", MvDef::eSmoke, "3");
  registry.Sort(4);
  std::vector<std::string> bySystem;
  for (const MvLittRecord& r : registry.GetRecords()) bySystem.push_back(r.littera);
  // Records of equal system class keep their order, so "1" stays before "3".
  EXPECT_EQ(bySystem, (std::vector<std::string>{"2", "1", "3"}));
  registry.Sort(1);
  EXPECT_EQ(registry.GetRecords().front().supplier, "X");
  registry.Sort(99);  // by littera id: all empty, order kept
  EXPECT_EQ(registry.GetRecords().front().supplier, "X");
}

}  // namespace

// Nothing follows the counted records in a file this or an older version wrote: bytes
// there are damage or a newer writer's. The whole records stay, the read counts as
// failed, and one line says so.
TEST_F(MvLittFilerTest, BytesAfterTheLastRecordFailTheReadAndAreReported) {
  const std::string whole = FileBytes(3, {Record(kOther, "S", "D", "", 0, "L", "")});
  WriteFileBytes(Path(), whole + "X");
  MvLittFiler registry(Path());
  testing::internal::CaptureStdout();
  EXPECT_FALSE(registry.ReadFileData());
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("designation registry file " + Path() + " holds bytes after its last item"),
            std::string::npos) << printed;
  EXPECT_EQ(Rows(registry), std::vector<std::string>{std::string(kOther) + "|S|D||0|L|"});
  // Without the extra byte the same registry reads the file with true and prints nothing.
  WriteFileBytes(Path(), whole);
  testing::internal::CaptureStdout();
  EXPECT_TRUE(registry.ReadFileData());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}
