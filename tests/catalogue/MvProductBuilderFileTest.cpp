/*
 * Feeds catalogue files built in memory to MvProductBuilder and checks what its tables hold
 * afterwards, for whole, older, refused, damaged and cut files. Most tests put a file together
 * from sections for a chosen version and pass it through ReadBytes; the cut files go to InFields
 * through a ByteFiler, with the result taken from GetReadStatus. The builder also fills the
 * MvProportions table it was given, so a test that needs a fresh start makes a new pair of both.
 * Tables outside the file's version, and those that Clear keeps, retain their earlier content,
 * which several tests show by filling the builder first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ByteFiler.h"
#include "CatalogueBytes.h"
#include "CatalogueTestBase.h"
#include "dataproduct/MvProductDefinition.h"
#include "filing/MvCopyFiler.h"
#include "joint/MvDimensionGroupManager.h"
#include "product/MvSetGroupManager.h"

namespace {

using catalogue_test::Bytes;
using catalogue_test::CatalogueFile;
using catalogue_test::SampleSections;
using Texts = std::vector<std::string>;
using Values = std::vector<double>;
using GroupInfo = MvProductBuilder::GroupInfo;
using MeasureInfo = MvProductBuilder::MeasureInfo;

// The (key, value) entries of a table of texts in the order a walk meets them: the flat
// tables of the catalogue compare with a map or multimap written out in the test.
template <class Table>
std::vector<std::pair<std::string, std::string>> Entries(const Table& table) {
  // Copying into a vector keeps the order among equal keys and lets containers of different types
  // be compared.
  return {table.begin(), table.end()};
}

class CatalogueFileTest : public CatalogueTest {
 protected:
  // The builder keeps a pointer to the inherited proportions table, which is constructed before it
  // and destroyed after it.
  MvProductBuilder builder{&proportions};
};

TEST_F(CatalogueFileTest, ReadsEveryTableOfAVersion11File) {
  const std::string file = CatalogueFile(11, SampleSections(11));
  ASSERT_EQ(ReadBytes(builder, file), MvDef::eOk);

  // Three product and size pairs follow below, so the count is not one of links: S100B is linked
  // to STR without being counted.
  EXPECT_EQ(builder.Count(), 2);
  EXPECT_EQ(builder.dimensionParams.at("B100-90"), (Values{100, 90}));
  EXPECT_EQ(builder.dimensionParams.at("S100"), (Values{100, 3000}));
  const std::multimap<std::string, std::string> links = {
      {"BEND", "B100-90"}, {"STR", "S100"}, {"STR", "S100B"}};
  EXPECT_EQ(Entries(builder.productDimensions), Entries(links));
  // The same links are held in both directions. A link entered in only one of the two tables would
  // make sizes findable from the product but not the reverse.
  const std::multimap<std::string, std::string> reversed = {
      {"B100-90", "BEND"}, {"S100", "STR"}, {"S100B", "STR"}};
  EXPECT_EQ(Entries(builder.dimensionProducts), Entries(reversed));
  EXPECT_EQ(builder.typeDescriptions.at("VCircBend"), "Bend");

  // VUnknown is no registered class, yet its record is kept like the other one. The fields left
  // empty in STR show that empty texts are read without shifting those that follow.
  const GroupInfo bend{"MvProduct", "Vexa", "Circular bend", false, 1, "MM", "B%d", "bend.png",
                       "MAKER", "A-1"};
  const GroupInfo straight{"VUnknown", "Vexa", "Straight", true, 0, "MF", "", "", "", ""};
  EXPECT_EQ(builder.groupInfos.at("BEND"), bend);
  EXPECT_EQ(builder.groupInfos.at("STR"), straight);
  const std::multimap<std::string, std::string> classProducts = {{"MvProduct", "BEND"},
                                                                 {"VUnknown", "STR"}};
  EXPECT_EQ(Entries(builder.classProducts), Entries(classProducts));
  // Only BEND, with priority 1, has its set listed here; STR has priority 0 and no entry.
  const std::multimap<std::string, std::string> prioritySets = {{"MvProduct", "Vexa"}};
  EXPECT_EQ(builder.prioritySets, prioritySets);
  // The patterns are a static table of MvProduct, not of the builder, so what one read registers
  // is visible to other builders too.
  EXPECT_EQ(MvProduct::productCodePatterns.at("BEND"), "B%d");

  EXPECT_EQ(builder.dimensionInsulations.at("S100"), (MvProductBuilder::DefaultInsulation{true, 50}));
  EXPECT_EQ(builder.setNames, (std::set<std::string>{"Vexa"}));
  EXPECT_EQ(builder.jointGroups.at("MM"), (Texts{"VCircMale", "VCircMale"}));
  EXPECT_EQ(builder.classMeasures.at("VCircBend"),
            (std::vector<MeasureInfo>{{"diameter", true}, {"angle", false}}));
  // The count is asserted first because the next line dereferences the pointer stored under that
  // key.
  ASSERT_EQ(builder.productDefinitions.count("GEN1"), 1u);
  EXPECT_EQ(builder.productDefinitions.at("GEN1")->Expressions, (Texts{"box(1,2,3)", "cyl(4)"}));

  ASSERT_EQ(builder.grillDimensions.size(), 1u);
  const MvGrillDimension& grill = *builder.grillDimensions[0];
  // Lengths, extra, height and width are compared in one list; a failure then shows all five
  // values together.
  EXPECT_EQ((Values{grill.length1, grill.length2, grill.extra, grill.height, grill.width}),
            (Values{300, 100, 5, 100, 300}));
  EXPECT_EQ(grill.name, "GR 300x100");
  EXPECT_TRUE(grill.flag);
  EXPECT_EQ(builder.valuePairs, (std::map<double, double>{{1.5, 2.5}}));
  EXPECT_EQ(Entries(builder.dimensionArtNrs),
            Entries(std::map<std::string, std::string>{{"B100-90", "1001"}, {"S100", "1002"}}));

  const MvDimensionGroup* group = builder.pDimensionGroups->GetGroup("FO");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetColumns(), (std::vector<Values>{{100, 300, 1200}}));
  const MvSetGroup& setGroup = builder.pSetGroups->GetGroups().at("Vexa");
  EXPECT_EQ((std::vector<std::string>{setGroup.firstText, setGroup.secondText, setGroup.thirdText}),
            (Texts{"first", "second", "third"}));
  EXPECT_TRUE(setGroup.option);
  EXPECT_EQ((Values{setGroup.insulationThickness, setGroup.liningThickness}), (Values{25, 0}));

  const MvProportionValues& p = proportions.Values();
  // Every value in the file is different, so two swapped fields cannot go unnoticed. The rising
  // numbers give the filed order: reserved2 holds 14 and reserved1 holds 15.
  EXPECT_EQ((Values{p.spigotAddition, p.rectBendStraight, p.rectBendRadius, p.reserved2,
                    p.reserved1, p.rectEndCapLength, p.rectConnectorLength,
                    p.rectConnectorThickness, p.rectStraightMinLength}),
            (Values{11, 12, 13, 14, 15, 16, 17, 18, 19}));
  // The numbers restart at 21 and then at 31 because the proportions are filed in three blocks, of
  // 9, 8 and 4 values, and the later blocks came with later versions.
  EXPECT_EQ((Values{p.foSharpBendAddition, p.foTeeBranchAddition, p.foExpTeeBranchAddition,
                    p.reserved3, p.foYOffset, p.foStraightMinLength, p.foConnectorLength,
                    p.foConnectorThickness}),
            (Values{21, 22, 23, 24, 25, 26, 27, 28}));
  EXPECT_EQ((Values{p.foFlangeLimit, p.reserved4, p.foFlangeCollar, p.foFlangeThickness}),
            (Values{31, 32, 33, 34}));
  EXPECT_EQ(proportions.CircMinLengths(), (std::map<double, double>{{100, 500}, {200, 1000}}));
  // The switch to the user's unit follows a complete read; the tests of refused and cut files
  // expect it to be off.
  EXPECT_TRUE(proportions.InUserUnit());
}

TEST_F(CatalogueFileTest, WritesTheBytesItRead) {
  const std::string file = CatalogueFile(11, SampleSections(11));
  ASSERT_EQ(ReadBytes(builder, file), MvDef::eOk);
  // Equal bytes prove more than equal tables: the order of the records, the counts and the version
  // written must match as well.
  EXPECT_EQ(WrittenBytes(builder), file);
}

// The file ends after its last item. Bytes after it (damage, or a newer writer) are left
// unread, the catalogue is read as without them, and one line says so.
TEST_F(CatalogueFileTest, BytesAfterTheLastItemAreLeftUnreadAndReported) {
  const std::string file = CatalogueFile(11, SampleSections(11));
  testing::internal::CaptureStdout();
  ASSERT_EQ(ReadBytes(builder, file + "more"), MvDef::eOk);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("catalogue file " + (dir / "in.qpd").string() + " holds bytes after its last item"),
            std::string::npos) << printed;
  // Counting the newlines catches a report that is printed more than once.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 2) << printed;
  EXPECT_EQ(WrittenBytes(builder), file);
  testing::internal::CaptureStdout();
  // The same builder then reads the undamaged file silently, so the report belongs to one read and
  // does not stick.
  ASSERT_EQ(ReadBytes(builder, file), MvDef::eOk);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// A catalogue with something in every table that a file may leave alone.
void Prefill(MvProductBuilder& builder) {
  // The OLD keys do not occur in the sample file, so a later check can tell an entry that was kept
  // from one that was read.
  builder.AddItem("OLD", "OLD 1", {1}, "old");
  builder.jointGroups["OLDJ"] = {"VCircMale"};
  builder.classMeasures["OLDC"] = {{"d", true}};
  builder.pDimensionGroups->AddGroup("OLDG");
  builder.pSetGroups->AddGroup("OLDS");
}

TEST_F(CatalogueFileTest, NewerVersionOrOtherHeaderChangesNothing) {
  Prefill(builder);
  // Comparing the written bytes before and after covers all filed tables at once, including those
  // not checked one by one below.
  const std::string before = WrittenBytes(builder);
  std::string newer = CatalogueFile(11, SampleSections(11));
  // The 21 bytes are a count of 4, the 16 letters of the name and a closing zero. Writing 12 into
  // the lowest byte of the version turns 11 into 12, one more than the reader accepts.
  newer[21] = 12;  // the version follows the 21 bytes of the header text
  EXPECT_EQ(ReadBytes(builder, newer), MvDef::eRecordRefused);
  std::string other = CatalogueFile(11, SampleSections(11));
  // Index 4 is the first letter of the name, just behind its count.
  other[4] = 'X';
  EXPECT_EQ(ReadBytes(builder, other), MvDef::eRecordRefused);
  Bytes negative;
  // After the version come six counts, the third of them negative. It must be refused before the
  // tables are emptied, or the old content checked below would be lost.
  negative.Text("MvProductBuilder").Int(11).Int(0).Int(0).Int(-1).Int(0).Int(0).Int(0);
  EXPECT_EQ(ReadBytes(builder, negative.str()), MvDef::eRecordRefused);

  EXPECT_EQ(builder.Count(), 1);
  EXPECT_EQ(builder.dimensionParams.at("OLD 1"), (Values{1}));
  EXPECT_EQ(builder.jointGroups.count("OLDJ"), 1u);
  EXPECT_EQ(WrittenBytes(builder), before);
  EXPECT_FALSE(proportions.InUserUnit());
}

// A dimension-group or set-group block of a later version, or with a negative group
// count, cannot be read past: the read stops there and the file is reported as refused.
TEST_F(CatalogueFileTest, RefusedGroupBlockRefusesTheFile) {
  const std::string file = CatalogueFile(11, SampleSections(11));
  // Each block's version and group count stand just before its first group's name.
  const std::size_t dimensionBlock = file.find(Bytes().Text("FO").str()) - 8;
  // The set name alone also occurs in the group records, so the search includes the text that
  // follows it in the set-group block. Subtracting 8 steps back over the two four-byte numbers.
  const std::size_t setBlock = file.find(Bytes().Text("Vexa").Text("first").str()) - 8;
  const struct {
    std::size_t at;
    int value;
  } cases[] = {{dimensionBlock, 2}, {dimensionBlock + 4, -1}, {setBlock, 2}, {setBlock + 4, -1}};
  // Each change replaces four bytes by four, so the offsets found above stay valid. A new table
  // and builder per case keep one refusal from hiding another.
  for (const auto& c : cases) {
    std::string changed = file;
    changed.replace(c.at, 4, Bytes().Int(c.value).str());
    MvProportions table("SE");
    MvProductBuilder read(&table);
    EXPECT_EQ(ReadBytes(read, changed), MvDef::eRecordRefused) << c.at << " " << c.value;
    EXPECT_TRUE(read.jointGroups.empty()) << c.at;
    EXPECT_FALSE(table.InUserUnit()) << c.at;
  }
}

TEST_F(CatalogueFileTest, Version1LeavesLaterTablesAndProportions) {
  // The content entered here separates two effects: what the read clears and what it leaves
  // because version 1 has no such table.
  Prefill(builder);
  ASSERT_EQ(ReadBytes(builder, CatalogueFile(1, SampleSections(1))), MvDef::eOk);

  // Two and not three: the old size is gone, since the read clears the sizes before it fills them.
  EXPECT_EQ(builder.Count(), 2);
  EXPECT_EQ(builder.jointGroups, (std::map<std::string, Texts>{{"OLDJ", {"VCircMale"}}}));
  EXPECT_EQ(builder.classMeasures.count("OLDC"), 1u);
  EXPECT_NE(builder.pDimensionGroups->GetGroup("OLDG"), nullptr);
  EXPECT_EQ(builder.pDimensionGroups->GetGroup("FO"), nullptr);
  EXPECT_NE(builder.pSetGroups->GetGroup("OLDS"), nullptr);
  // These three are empty because nothing was in them before, not because version 1 files carry
  // them.
  EXPECT_TRUE(builder.productDefinitions.empty());
  EXPECT_TRUE(builder.grillDimensions.empty());
  EXPECT_TRUE(builder.valuePairs.empty());
  // Article numbers are kept by Clear, and a version 1 file has none of its own.
  EXPECT_EQ(Entries(builder.dimensionArtNrs), Entries(std::map<std::string, std::string>{{"OLD 1", "old"}}));

  // From the joint group on, the fields are empty: they came with version 3 or later.
  const GroupInfo bend{"MvProduct", "Vexa", "Circular bend", false, 1, "", "", "", "", ""};
  EXPECT_EQ(builder.groupInfos.at("BEND"), bend);
  // The empty pattern is registered for the registered product class only.
  EXPECT_EQ(MvProduct::productCodePatterns, (MvObject::PatternMap{{"BEND", ""}}));

  const MvProportionValues defaults;
  // The first proportions block is in every version, so its 11 comes from the file, while the
  // values of the second and third blocks keep their defaults.
  EXPECT_EQ(proportions.Values().spigotAddition, 11.0);
  EXPECT_EQ(proportions.Values().foSharpBendAddition, defaults.foSharpBendAddition);
  EXPECT_EQ(proportions.Values().foFlangeLimit, defaults.foFlangeLimit);
  EXPECT_EQ(proportions.Values().foFlangeCollar, defaults.foFlangeCollar);
}

// Each item appears from its version on; a file of any older version reads whole.
TEST_F(CatalogueFileTest, ItemsFollowTheirVersions) {
  // Version 0 is included as the lowest one. A failed read ends the whole test, because the table
  // checks below would mean nothing after it.
  for (int version = 0; version <= 11; ++version) {
    MvProportions table("SE");
    MvProductBuilder read(&table);
    ASSERT_EQ(ReadBytes(read, CatalogueFile(version, SampleSections(version))), MvDef::eOk)
        << version;
    const GroupInfo& bend = read.groupInfos.at("BEND");
    // Each row pairs the version that brought an item with whether the item was found. A picture,
    // for example, must be absent after reading version 5 and present from version 6 on.
    const struct {
      int since;
      bool present;
      const char* item;
    } items[] = {
        {2, read.pDimensionGroups->GetGroup("FO") != nullptr, "dimension groups"},
        {2, table.Values().foSharpBendAddition == 21, "second proportions block"},
        {3, !read.jointGroups.empty() && !read.classMeasures.empty(), "joints and measures"},
        {3, !bend.jointGroupName.empty(), "joint group of a record"},
        {4, !read.productDefinitions.empty(), "definitions"},
        {5, !bend.codePattern.empty(), "code pattern"},
        {6, !bend.picture.empty(), "picture"},
        {7, !read.pSetGroups->GetGroups().empty(), "set groups"},
        {7, !read.grillDimensions.empty(), "grilles"},
        {7, table.Values().foFlangeLimit == 31, "third proportions block"},
        {8, !read.valuePairs.empty(), "value pairs"},
        {9, !read.dimensionArtNrs.empty(), "article numbers"},
        {10, !bend.maker.empty(), "maker"},
        {11, !bend.artNr.empty(), "article number of a record"},
    };
    // Both directions are tested. Reading an item too early would take the bytes of the next one
    // and shift everything behind it.
    for (const auto& item : items)
      EXPECT_EQ(item.present, version >= item.since) << item.item << " in version " << version;
  }
}

TEST_F(CatalogueFileTest, RepeatedGroupIdTakesTheLaterFieldsAndKeepsBothClassLinks) {
  catalogue_test::Sections s;
  // The count must agree with the number of records appended below, since the reader relies on it
  // to know where the section ends.
  s.counts[3] = 2;
  catalogue_test::GroupRecord(s.records[3], 11, "G", "C1", false, 1, "S1", "first", "J1", "p1",
                              "x1", "m1", "a1");
  catalogue_test::GroupRecord(s.records[3], 11, "G", "C2", true, 0, "S2", "second", "J2", "p2",
                              "x2", "m2", "a2");
  ASSERT_EQ(ReadBytes(builder, CatalogueFile(11, s)), MvDef::eOk);
  ASSERT_EQ(builder.groupInfos.size(), 1u);
  // GroupInfo has the code pattern before the picture, while the record helper takes the picture
  // first; hence "x2" stands before "p2" here.
  EXPECT_EQ(builder.groupInfos.at("G"),
            (GroupInfo{"C2", "S2", "second", true, 0, "J2", "x2", "p2", "m2", "a2"}));
  const std::multimap<std::string, std::string> classProducts = {{"C1", "G"}, {"C2", "G"}};
  EXPECT_EQ(Entries(builder.classProducts), Entries(classProducts));
  // The set of the first record stays listed under C1, although the group itself now names C2 and
  // S2.
  EXPECT_EQ(builder.prioritySets, (std::multimap<std::string, std::string>{{"C1", "S1"}}));
}

// Records of classes mixed in the file: each class's links in file order, the classes in
// name order; a file cut inside a record keeps the links of the records before it.
TEST_F(CatalogueFileTest, ClassLinksOfMixedRecordsComeInClassOrder) {
  // Equal classes are kept apart on purpose: links appended in plain file order would start with
  // VRectBend instead of VCircBend.
  const char* const classes[] = {"VRectBend", "VCircBend", "VRectBend", "VCircStraight", "VCircBend"};
  catalogue_test::Sections s;
  s.counts[3] = 5;
  // Holds the running length of the section after each record, so recordEnds[3] is the end of the
  // fourth record measured from the start of the section.
  std::vector<std::size_t> recordEnds;
  for (int i = 0; i < 5; ++i) {
    catalogue_test::GroupRecord(s.records[3], 11, "G" + std::to_string(i), classes[i], false, 0, "S", "d", "J",
                                "p", "x", "m", "a");
    recordEnds.push_back(s.records[3].str().size());
  }
  const std::multimap<std::string, std::string> all = {{"VCircBend", "G1"}, {"VCircBend", "G4"},
                                                       {"VCircStraight", "G3"}, {"VRectBend", "G0"},
                                                       {"VRectBend", "G2"}};
  const std::string file = CatalogueFile(11, s);
  ASSERT_EQ(ReadBytes(builder, file), MvDef::eOk);
  EXPECT_EQ(Entries(builder.classProducts), Entries(all));

  // Cut one byte short of the fourth record's end: three records are whole.
  const std::size_t recordsStart = file.find(std::string("G0")) - 4;
  MvProportions table("SE");
  MvProductBuilder part(&table);
  // The search for the id lands on its letters, and going back 4 bytes over the count gives the
  // start of the records. Adding recordEnds[3] - 1 leaves the fourth record one byte short.
  ByteFiler filer(file.substr(0, recordsStart + recordEnds[3] - 1));
  part.InFields(&filer);
  // The read fails, but the class links of the three whole records must still be entered. If they
  // were stored only after a complete section, the groups would be there without their links.
  EXPECT_NE(part.GetReadStatus(), MvDef::eOk);
  const std::multimap<std::string, std::string> three = {{"VCircBend", "G1"}, {"VRectBend", "G0"},
                                                         {"VRectBend", "G2"}};
  EXPECT_EQ(Entries(part.classProducts), Entries(three));
  EXPECT_EQ(part.groupInfos.size(), 3u);
}

TEST_F(CatalogueFileTest, RepeatedKeysOfTheOtherTables) {
  catalogue_test::Sections s;
  s.counts[0] = 2;
  s.records[0].Text("D").Int(1).Double(1).Text("D").Int(1).Double(2);
  s.counts[4] = 2;
  s.records[4].Text("D").Bool(true).Double(10).Text("D").Bool(false).Double(20);
  ASSERT_EQ(ReadBytes(builder, CatalogueFile(11, s)), MvDef::eOk);
  // The two tables treat a repeated key differently: the sizes keep the first record, with 1, and
  // the insulations take the last, with 20.
  EXPECT_EQ(builder.dimensionParams.at("D"), (Values{1}));
  EXPECT_EQ(builder.dimensionInsulations.at("D"), (MvProductBuilder::DefaultInsulation{false, 20}));
}

// A repeated set name reads its second record into the group of the first: a text of
// count 1 (only the zero byte) becomes empty, one of count 0 keeps the first's text.
TEST_F(CatalogueFileTest, TextsOfCountOneAreEmptyAndOfCountZeroLeaveTheirTarget) {
  catalogue_test::Sections s;
  // The default section is replaced as a whole; the first number is then the version of the block
  // and the second its number of groups.
  s.setGroups = Bytes();
  s.setGroups.Int(1).Int(2);
  s.setGroups.Text("Vexa").Text("first").Text("second").Bool(true).Text("third").Double(25)
      .Double(5);
  // The first text has count 1 and holds just the zero byte. The second has count 0, so no bytes
  // follow it and the flag comes next.
  s.setGroups.Text("Vexa").Int(1).Raw(std::string(1, '\0')).Int(0).Bool(false).Text("other")
      .Double(30).Double(0);
  ASSERT_EQ(ReadBytes(builder, CatalogueFile(11, s)), MvDef::eOk);
  ASSERT_EQ(builder.pSetGroups->GetGroups().size(), 1u);
  const MvSetGroup& group = builder.pSetGroups->GetGroups().at("Vexa");
  EXPECT_EQ((Texts{group.firstText, group.secondText, group.thirdText}),
            (Texts{"", "second", "other"}));
  EXPECT_FALSE(group.option);
  // Numbers have no such exception: the filed 0 replaces the earlier 5.
  EXPECT_EQ((Values{group.insulationThickness, group.liningThickness}), (Values{30, 0}));
}

// Every entry of part is the entry of whole under the same key (as seen through view).
template <class Map, class View>
void ExpectWholeEntries(const Map& part, const Map& whole, const char* table, std::size_t size,
                        View view) {
  // The walk goes over the part only, so entries missing from it are allowed and foreign or
  // half-read ones are not.
  for (const auto& [key, value] : part) {
    const auto found = whole.find(key);
    // A failed assertion leaves this helper only; the calling test goes on with its next table.
    ASSERT_NE(found, whole.end()) << table << " " << key << " at " << size;
    EXPECT_EQ(view(value), view(found->second)) << table << " " << key << " at " << size;
  }
}

template <class Map>
void ExpectWholeEntries(const Map& part, const Map& whole, const char* table, std::size_t size) {
  // The values compare directly here. Tables of pointers or of groups need a view of their own,
  // since two reads create separate objects with different addresses.
  ExpectWholeEntries(part, whole, table, size, [](const auto& value) { return value; });
}

// A file cut anywhere fails, and what the tables then hold are whole records of the
// file: each entry equal to that of the whole file, each proportions block all file
// values or all defaults.
TEST_F(CatalogueFileTest, EveryShortenedFileFailsAndKeepsOnlyWholeRecords) {
  const std::string file = CatalogueFile(11, SampleSections(11));
  // The whole file is read once as the reference, through the same InFields call as the cut files,
  // so both sides are produced in the same way.
  MvProportions wholeTable("SE");
  MvProductBuilder whole(&wholeTable);
  ByteFiler wholeFiler(file);
  whole.InFields(&wholeFiler);
  ASSERT_EQ(whole.GetReadStatus(), MvDef::eOk);
  const MvProportionValues defaults = MvProportions("SE").Millimetres();
  const std::span<const MvProportions::FiledValue> filed = MvProportions::FiledValues();
  // The 21 filed values are split as the file splits them: 0 to 8, 9 to 16 and 17 to 20. The
  // bounds must follow any change in the order of FiledValues.
  const std::span<const MvProportions::FiledValue> blocks[] = {
      filed.subspan(0, 9), filed.subspan(9, 8), filed.subspan(17, 4)};
  const auto columns = [](const MvDimensionGroup& group) { return group.GetColumns(); };
  const auto expressions = [](const MvProductDefinition* definition) {
    return definition->Expressions;
  };
  const auto setGroup = [](const MvSetGroup& group) {
    return std::tuple(group.firstText, group.secondText, group.option, group.thirdText,
                      group.insulationThickness, group.liningThickness);
  };
  const auto grille = [](const MvGrillDimension& grill) {
    return std::tuple(grill.length1, grill.length2, grill.extra, grill.name, grill.flag,
                      grill.height, grill.width);
  };

  // The loop stops one byte short of the full size, since the complete file would succeed. Each
  // cut gets an empty table and builder, so nothing found afterwards can stem from an earlier
  // round.
  for (std::size_t size = 0; size < file.size(); ++size) {
    MvProportions table("SE");
    MvProductBuilder part(&table);
    ByteFiler filer(file.substr(0, size));
    part.InFields(&filer);
    EXPECT_NE(part.GetReadStatus(), MvDef::eOk) << size;
    // The unit must not be switched after a failed read, however late the cut is.
    EXPECT_FALSE(table.InUserUnit()) << size;

    ExpectWholeEntries(part.dimensionParams, whole.dimensionParams, "sizes", size);
    ExpectWholeEntries(part.groupInfos, whole.groupInfos, "groups", size);
    ExpectWholeEntries(part.dimensionInsulations, whole.dimensionInsulations, "insulations", size);
    ExpectWholeEntries(part.jointGroups, whole.jointGroups, "joint groups", size);
    ExpectWholeEntries(part.classMeasures, whole.classMeasures, "class measures", size);
    ExpectWholeEntries(part.productDefinitions, whole.productDefinitions, "definitions", size,
                       expressions);
    // The groups are compared by their columns, read through the view above.
    ExpectWholeEntries(part.pDimensionGroups->GetGroups(), whole.pDimensionGroups->GetGroups(),
                       "dimension groups", size, columns);
    ExpectWholeEntries(part.pSetGroups->GetGroups(), whole.pSetGroups->GetGroups(), "set groups",
                       size, setGroup);
    ExpectWholeEntries(table.CircMinLengths(), wholeTable.CircMinLengths(), "minimum lengths",
                       size);
    // Grilles have no key, so they are compared by index: the part must be a beginning of the
    // whole list. The size check keeps the index below within the reference.
    ASSERT_LE(part.grillDimensions.size(), whole.grillDimensions.size()) << size;
    for (std::size_t i = 0; i < part.grillDimensions.size(); ++i)
      EXPECT_EQ(grille(*part.grillDimensions[i]), grille(*whole.grillDimensions[i])) << size;

    for (const std::span<const MvProportions::FiledValue>& block : blocks) {
      int fromFile = 0;
      int asDefault = 0;
      for (const MvProportions::FiledValue& value : block) {
        // Each value is reached through its member pointer, so one loop serves all three blocks.
        // Both sides go through Millimetres, which keeps the unit setting out of the comparison.
        const double read = table.Millimetres().*value.member;
        fromFile += read == wholeTable.Millimetres().*value.member;
        asDefault += read == defaults.*value.member;
      }
      // A first block with 5 values from the file and 4 defaults would reach 9 in neither count
      // and fail. A filed value that happens to equal its default is counted on both sides and
      // does no harm.
      EXPECT_TRUE(fromFile == static_cast<int>(block.size()) ||
                  asDefault == static_cast<int>(block.size()))
          << block.front().name << " block at " << size;
    }
  }
}

TEST_F(CatalogueFileTest, MissingFileIsReportedAndChangesNothing) {
  Prefill(builder);
  EXPECT_EQ(builder.ReadFile((dir / "none.qpd").string()), MvDef::eCannotOpen);
  // The prefilled size is still there, so the file is opened before anything is cleared.
  EXPECT_EQ(builder.Count(), 1);
}

TEST_F(CatalogueFileTest, ClearKeepsTheTablesItDoesNotOwn) {
  ASSERT_EQ(ReadBytes(builder, CatalogueFile(11, SampleSections(11))), MvDef::eOk);
  builder.Clear();
  EXPECT_EQ(builder.Count(), 0);
  EXPECT_TRUE(builder.groupInfos.empty());
  EXPECT_TRUE(builder.productDefinitions.empty());
  // From here on the tables survive Clear. A file of an older version depends on that, because it
  // carries nothing to refill them with.
  EXPECT_EQ(builder.jointGroups.size(), 1u);
  EXPECT_EQ(builder.classMeasures.size(), 1u);
  EXPECT_EQ(builder.grillDimensions.size(), 1u);
  EXPECT_EQ(builder.dimensionInsulations.size(), 1u);
  EXPECT_NE(builder.pDimensionGroups->GetGroup("FO"), nullptr);
  EXPECT_EQ(builder.pSetGroups->GetGroups().size(), 1u);
}

TEST_F(CatalogueFileTest, ReadingTwiceDoesNotRepeatGrilleRecords) {
  const std::string file = CatalogueFile(11, SampleSections(11));
  ASSERT_EQ(ReadBytes(builder, file), MvDef::eOk);
  // Clear does not empty the grille list, so the second read itself must replace the records;
  // appending them would give 2 here and a longer file below.
  ASSERT_EQ(ReadBytes(builder, file), MvDef::eOk);
  EXPECT_EQ(builder.grillDimensions.size(), 1u);
  EXPECT_EQ(WrittenBytes(builder), file);
}

TEST_F(CatalogueFileTest, GrilleRecordRoundTripsThroughACopyFiler) {
  MvGrillDimension grill;
  grill.length1 = 1;
  grill.length2 = 2;
  grill.extra = 3;
  grill.name = "G";
  grill.flag = true;
  grill.height = 4;
  grill.width = 5;
  // The filer serves as writer and then as reader, with no call between the two, so the fields
  // must be read in exactly the order in which they were written.
  MvCopyFiler filer;
  grill.OutFields(&filer);
  MvGrillDimension back;
  // Unlike the builder, a grille record hands its status back directly from InFields.
  ASSERT_EQ(back.InFields(&filer), MvDef::eOk);
  EXPECT_EQ((Values{back.length1, back.length2, back.extra, back.height, back.width}),
            (Values{1, 2, 3, 4, 5}));
  EXPECT_EQ(back.name, "G");
  EXPECT_TRUE(back.flag);
}

}  // namespace
