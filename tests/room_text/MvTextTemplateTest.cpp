// The text template: the pattern of each kind of product, the single-line text, the
// template file and the room text template file against bytes written out by hand,
// damaged and refused files, copies and moves.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "dataproduct/VGenericProduct.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "room_text/MvRoomTextTemplate.h"
#include "room_text/MvTextTemplate.h"
#include "RoomTextTestSupport.h"
#include "support/Bytes.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::Bytes;
using aerodux::test::ReadFileBytes;
using aerodux::test::WriteFileBytes;

using room_text_test::Make;

// Runs a text template from choosing a pattern for a product to writing, reading, copying and
// moving the whole. A product leads to a directive, the directive's link to a pattern name, and
// the name to the pattern. The tests compare templates through one string that State builds, and
// files through the bytes of Fixture, which FillAsFixture must match item by item. The classes are
// built once for the suite, before products are made by class name. Room text templates are tested
// at the end without this fixture.
class TextTemplate : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    MvBuildAllClasses();
    MvObjectClass::BuildHierarchy();
  }
  std::string Path(const char* name) const { return (dir / name).string(); }
  // The pattern names with their expressions, the links and the replacement text of
  // SUPPLY under SYSTYPE: what a file carries.
  static std::string State(MvTextTemplate& t) {
    std::string state;
    for (const auto& [name, pattern] : t.GetPatterns()) state += name + "=" + pattern.GetUnparsedExpression() + ";";
    for (const auto& [name, directive] : t.GetPatternLinks()) state += name + ">" + directive + ";";
    for (const auto& [directive, name] : t.GetDirectiveLinks()) state += directive + "<" + name + ";";
    const MvVariable* systype = t.GetVariableManager().GetVariable("SYSTYPE");
    // The "-" keeps a missing replacement text apart from an empty one.
    state += systype != nullptr && systype->values.count("SUPPLY") ? systype->values.at("SUPPLY") : "-";
    // The number of variables tells a template with its full set from one cut down to SYSTYPE.
    state += std::to_string(t.GetVariableManager().GetVariables().size());
    return state;
  }
  // The file of a template with two patterns, one link and of the variables SYSTYPE
  // only, with one replacement text, written out by hand.
  static Bytes Fixture(int version = 1) {
    Bytes b;
    // The three counts are patterns, variables and links, but the body below holds the links
    // before the variables.
    b.String("MvTeTemp").Int(version).Int(2).Int(1).Int(1);
    // A pattern is its name, its item count and then kind and text per item, with 1 for literal
    // text and 0 for a variable.
    b.String("Flow").Int(2).Int(1).String("q=").Int(0).String("FLOW");
    b.String("Size").Int(1).Int(0).String("DIAMETER");
    b.String("Size").String("Terminal");
    // A variable is its name, the number of its replacement texts and then pairs of value and
    // text.
    b.String("SYSTYPE").Int(1).String("SUPPLY").String("Tilluft");
    return b;
  }
  static void FillAsFixture(MvTextTemplate& t) {
    int position = 0;
    // With true a pattern that does not exist yet is made; with false the same call only looks.
    t.GetPattern("Flow", true)->ParseExpression("q='FLOW'", position);
    t.GetPattern("Size", true)->ParseExpression("'DIAMETER'", position);
    t.AddLink("Size", "Terminal");
    MvVariableManager& manager = t.GetVariableManager();
    // A new template brings its own variables, which would all go into the file. Dropping them
    // takes SYSTYPE away too, so it is added again before its text.
    manager.RemoveVariables();
    manager.AddVariable("SYSTYPE", true);
    manager.AddVarValue("SYSTYPE", "SUPPLY", "Tilluft");
  }

  aerodux::test::TempDir dir;
};

TEST_F(TextTemplate, TheDirectiveOfEachKindOfProduct) {
  MvTextTemplate t;
  for (const char* directive : {"Circular Straight", "Circular Damper", "Circular Silencer", "Rectangular Straight",
                                "Rectangular Damper", "Rectangular Silencer", "Flat Oval Straight", "Terminal",
                                "Other", "Radiator", "Coil", "Valve"}) {
    // The pattern's name repeats the directive, so the name found later tells which directive a
    // product was given.
    t.AddLink(std::string("P ") + directive, directive);
  }
  // The less obvious cases are the measure unit, which counts as a straight, the silencer between
  // rectangular and circular, which counts as circular, and the register section, which is a
  // terminal. The bend stands for products that fall to "Other".
  const std::pair<const char*, const char*> cases[] = {
      {"VCircStraight", "Circular Straight"},   {"VCircMeasureUnit", "Circular Straight"},
      {"VCircDamper", "Circular Damper"},       {"VCircSilencer", "Circular Silencer"},
      {"VCircBendSilencer", "Circular Silencer"}, {"VRectCircSilencer", "Circular Silencer"},
      {"VRectStraight", "Rectangular Straight"}, {"VRectDamper", "Rectangular Damper"},
      {"VRectSilencer", "Rectangular Silencer"}, {"VRectBendSilencer", "Rectangular Silencer"},
      {"VFlatOvalStraight", "Flat Oval Straight"}, {"VCircDiffusorCirc", "Terminal"},
      {"VRadiator", "Radiator"},                {"VCoil", "Coil"},
      {"VRegisterSection", "Terminal"},         {"VCircBend", "Other"},
  };
  for (const auto& [className, directive] : cases) {
    const auto product = Make(className);
    ASSERT_NE(product, nullptr) << className;
    const MvTextPattern* pattern = t.GetPattern(product.get());
    ASSERT_NE(pattern, nullptr) << className;
    EXPECT_EQ(pattern->name, std::string("P ") + directive) << className;
  }
  VGenericProduct generic;
  generic.productType = "Valve";
  ASSERT_NE(t.GetPattern(&generic), nullptr);
  EXPECT_EQ(t.GetPattern(&generic)->name, "P Valve");
  // A generic product uses its type text as the directive. An unknown or empty type gives no
  // pattern and does not fall back to "Other", although that is linked here.
  generic.productType = "Unlinked";
  EXPECT_EQ(t.GetPattern(&generic), nullptr);
  generic.productType.clear();
  EXPECT_EQ(t.GetPattern(&generic), nullptr);
  // The flow pattern hangs on the directive "Flowtext", which the loop above did not link.
  EXPECT_EQ(t.GetFlowPattern(), nullptr);
  EXPECT_EQ(t.GetPattern(nullptr), nullptr);
  // A directive without a link gives no pattern.
  MvTextTemplate unlinked;
  EXPECT_EQ(unlinked.GetPattern(Make("VCircBend").get()), nullptr);
}

TEST_F(TextTemplate, ALinkToAMissingPatternMakesItAndTheFileHoldsIt) {
  MvTextTemplate t;
  t.AddLink("Terminal text", "Terminal");
  t.AddLink("Flow text", "Flowtext");
  // AddLink stores names only. The lookup by name with false makes nothing, so this shows that the
  // pattern does not exist yet.
  EXPECT_EQ(t.GetPattern("Terminal text", false), nullptr);
  const auto terminal = Make("VCircDiffusorCirc");
  // Going through the link makes the missing pattern, empty and under the linked name. The flow
  // lookup below does the same, so the file written next holds two patterns.
  MvTextPattern* made = t.GetPattern(terminal.get());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name, "Terminal text");
  EXPECT_TRUE(made->GetItems().empty());
  EXPECT_EQ(t.GetFlowPattern()->name, "Flow text");
  ASSERT_TRUE(t.WriteFileData(Path("t.tpl")));
  MvTextTemplate read;
  ASSERT_TRUE(read.ReadFileData(Path("t.tpl")));
  EXPECT_NE(read.GetPattern("Terminal text", false), nullptr);
  // The names are added to the caller's set, so "before" has to remain.
  std::set<std::string> names = {"before"};
  read.GetPatternNames(names);
  EXPECT_EQ(names, (std::set<std::string>{"before", "Flow text", "Terminal text"}));
}

TEST_F(TextTemplate, TheSingleLineTextOfAProductsClass) {
  MvTextTemplate t;
  const auto straight = Make("VCircStraight");
  EXPECT_EQ(t.GetTextName(straight.get(), MvVariableManager::kSolid), "");
  t.GetVariableManager().AddVarValue("SYSTYPE", "SUPPLY", "Tilluft");
  // Without patterns the replacement texts stay (the template is not reset).
  EXPECT_EQ(t.GetTextName(straight.get(), MvVariableManager::kSolid), "");
  EXPECT_EQ(t.GetVariableManager().GetVariable("SYSTYPE")->values.at("SUPPLY"), "Tilluft");
  int position = 0;
  // The single-line text goes by a pattern named after the product's class, not by a directive's
  // link.
  t.GetPattern("VCircStraight", true)->ParseExpression("'DISPLAY''CUSTOM_STRING'\r\n'CLASS'", position);
  t.AddLink("Other", "Circular Straight");
  // The display type gives "SOLID", CUSTOM_STRING adds nothing, and the break stays inside the one
  // string instead of starting a row.
  EXPECT_EQ(t.GetTextName(straight.get(), MvVariableManager::kSolid), "SOLID\r\nVCircStraight");
  EXPECT_EQ(t.GetVariableManager().displayType, MvVariableManager::kSolid);
  // The measure unit shares the directive "Circular Straight", but no pattern carries its class
  // name, so its text is empty.
  EXPECT_EQ(t.GetTextName(Make("VCircMeasureUnit").get(), MvVariableManager::kSolid), "");
}

TEST_F(TextTemplate, TheFileIsTheFixtureAndReadsBack) {
  MvTextTemplate t;
  FillAsFixture(t);
  ASSERT_TRUE(t.WriteFileData(Path("t.tpl")));
  EXPECT_EQ(ReadFileBytes(Path("t.tpl")), Fixture().data);

  MvTextTemplate read;
  ASSERT_TRUE(read.ReadFileData(Path("t.tpl")));
  EXPECT_EQ(read.GetPattern("Flow", false)->GetUnparsedExpression(), "q='FLOW'");
  EXPECT_EQ(read.GetPattern("Size", false)->GetUnparsedExpression(), "'DIAMETER'");
  // The two maps hold the same link from either end, and a read has to fill both.
  EXPECT_EQ(read.GetPatternLinks().at("Size"), "Terminal");
  EXPECT_EQ(read.GetDirectiveLinks().at("Terminal"), "Size");
  // The variables are defined again; the file's replacement text is set.
  EXPECT_EQ(read.GetVariableManager().GetVariables().size(), 49u);
  EXPECT_EQ(read.GetVariableManager().GetVariable("SYSTYPE")->values.at("SUPPLY"), "Tilluft");
  // A written full template reads back the same.
  ASSERT_TRUE(read.WriteFileData(Path("again.tpl")));
  MvTextTemplate again;
  ASSERT_TRUE(again.ReadFileData(Path("again.tpl")));
  // The first file carried one variable and this one carries the full set, so the longer variable
  // part is tested here as well.
  EXPECT_EQ(State(again), State(read));
  // State leaves the directives out, so they are compared on their own, with those of a new
  // template.
  EXPECT_EQ(again.GetDirectives(), MvTextTemplate().GetDirectives());

  // Version 0 reads as 1; version 2 is refused.
  WriteFileBytes(Path("v0.tpl"), Fixture(0).data);
  MvTextTemplate zero;
  EXPECT_TRUE(zero.ReadFileData(Path("v0.tpl")));
  EXPECT_EQ(State(zero), State(read));
  WriteFileBytes(Path("v2.tpl"), Fixture(2).data);
  const std::string before = State(zero);
  EXPECT_FALSE(zero.ReadFileData(Path("v2.tpl")));
  EXPECT_EQ(State(zero), before);
  // The tag belongs to the room text template and the version is an accepted one, so the tag alone
  // causes the refusal.
  WriteFileBytes(Path("tag.tpl"), Bytes().String("MvRoomTe").Int(1).data);
  EXPECT_FALSE(zero.ReadFileData(Path("tag.tpl")));
  EXPECT_FALSE(zero.ReadFileData(Path("missing.tpl")));
  EXPECT_EQ(State(zero), before);
}

TEST_F(TextTemplate, ADamagedFileLeavesTheTemplateAsItWas) {
  MvTextTemplate t;
  int position = 0;
  // Pattern, link and replacement text all differ from the fixture's, so anything taken over from
  // a damaged file would change State.
  t.GetPattern("Own", true)->ParseExpression("own 'SYSTEM'", position);
  t.AddLink("Own", "Other");
  t.GetVariableManager().AddVarValue("SYSTYPE", "SUPPLY", "Zuluft");
  const std::string before = State(t);
  const std::string file = Fixture().data;
  // Tries each shorter length, from the empty file to one byte missing. The full length is left
  // out because it reads correctly.
  for (std::size_t cut = 0; cut < file.size(); ++cut) {
    WriteFileBytes(Path("cut.tpl"), file.substr(0, cut));
    EXPECT_FALSE(t.ReadFileData(Path("cut.tpl"))) << cut;
    // ASSERT, because once the template has changed, the remaining lengths would only repeat the
    // same failure.
    ASSERT_EQ(State(t), before) << cut;
  }
  // Counts beyond what the file holds, or negative, are refused before anything is read.
  for (const auto& [patterns, variables, links] : {std::tuple{1000000, 1, 1}, {-1, 1, 1}, {2, -1, 1}, {2, 1, -3}}) {
    Bytes b;
    b.String("MvTeTemp").Int(1).Int(patterns).Int(variables).Int(links);
    // Building the correct header once more gives its length. The rest of the fixture follows
    // unchanged, so only the counts are wrong.
    b.Raw(Fixture().data.substr(Bytes().String("MvTeTemp").Int(1).Int(2).Int(1).Int(1).data.size()));
    WriteFileBytes(Path("count.tpl"), b.data);
    EXPECT_FALSE(t.ReadFileData(Path("count.tpl"))) << patterns << " " << variables << " " << links;
    EXPECT_EQ(State(t), before);
  }
  // A write that cannot be made is reported.
  EXPECT_FALSE(t.WriteFileData((dir / "missing" / "t.tpl").string()));
}

TEST_F(TextTemplate, APatternLinkedFromTwoDirectivesKeepsItsFirstLinkThroughAFile) {
  Bytes b;
  // One pattern, no variables and two links.
  b.String("MvTeTemp").Int(1).Int(1).Int(0).Int(2);
  b.String("Shared").Int(0);
  b.String("Shared").String("Terminal").String("Shared").String("Other");
  WriteFileBytes(Path("two.tpl"), b.data);
  MvTextTemplate t;
  ASSERT_TRUE(t.ReadFileData(Path("two.tpl")));
  const auto terminal = Make("VCircDiffusorCirc");
  const auto other = Make("VCircBend");
  // Both directives lead to the same pattern object, not to two patterns of one name.
  EXPECT_EQ(t.GetPattern(terminal.get()), t.GetPattern("Shared", false));
  EXPECT_EQ(t.GetPattern(other.get()), t.GetPattern("Shared", false));
  ASSERT_TRUE(t.WriteFileData(Path("again.tpl")));
  MvTextTemplate again;
  ASSERT_TRUE(again.ReadFileData(Path("again.tpl")));
  EXPECT_NE(again.GetPattern(terminal.get()), nullptr);
  // Links by pattern name have room for one directive each, so the file written above kept
  // "Terminal" and lost "Other".
  EXPECT_EQ(again.GetPattern(other.get()), nullptr);
}

TEST_F(TextTemplate, CopiesAreWholeAndAMovedTemplateIsLeftEmpty) {
  MvTextTemplate t;
  FillAsFixture(t);
  // Made before the move, so that there is still a full template to compare the moved one with.
  MvTextTemplate copy(t);
  EXPECT_EQ(State(copy), State(t));
  MvTextTemplate moved(std::move(t));
  EXPECT_EQ(State(moved), State(copy));
  EXPECT_TRUE(t.GetPatterns().empty());  // NOLINT(bugprone-use-after-move): the moved-from state is the point
  EXPECT_TRUE(t.GetPatternLinks().empty());
  EXPECT_TRUE(t.GetDirectiveLinks().empty());
  // Even the built-in directives are gone, so a moved-from template is emptier than a new one.
  EXPECT_TRUE(t.GetDirectives().empty());
  MvTextTemplate assigned;
  assigned = std::move(copy);
  EXPECT_EQ(State(assigned), State(moved));
  EXPECT_TRUE(copy.GetPatterns().empty());  // NOLINT(bugprone-use-after-move)
  EXPECT_TRUE(copy.GetDirectives().empty());
}

TEST_F(TextTemplate, TheDirectivesAreTheBuiltInOnesAndTheInstallationsSubClasses) {
  const std::set<std::string> builtIn = {"Circular Straight", "Circular Damper", "Circular Silencer",
                                         "Rectangular Straight", "Rectangular Damper", "Rectangular Silencer",
                                         "Flat Oval Straight", "Terminal", "Other", "Flowtext", "Radiator", "Coil"};
  // An installation folder with nothing in it, so the built-in directives are all that can be
  // found.
  aerodux::test::TempDir install("text-install");
  {
    // The inner block ends this setting before the next one is made, so the two values of the
    // variable do not overlap.
    aerodux::test::ScopedEnv variable("CADHOST_INSTALL", install.path().string());
    EXPECT_EQ(MvTextTemplate().GetDirectives(), builtIn);  // no sub-class file
  }
  aerodux::test::ScopedEnv variable("CADHOST_INSTALL", std::string(AERODUX_DATA_DIR));
  std::set<std::string> withSample = builtIn;
  // One name for each of the four records in the sample sub-class file. What is added is the
  // sub-class name, such as "Fire Damper", not the class name.
  withSample.insert({"Fire Damper", "Iris Damper", "Ceiling Diffuser", "Baffle Silencer"});
  EXPECT_EQ(MvTextTemplate().GetDirectives(), withSample);
}

TEST(RoomTextTemplate, TheFileIsTheFixtureAndReadsBack) {
  aerodux::test::TempDir dir;
  const std::string path = (dir / "room.tpl").string();
  MvRoomTextTemplate t;
  EXPECT_TRUE(t.flag);
  EXPECT_EQ(t.numbers, (std::vector<int>{0, 1}));
  EXPECT_EQ(t.kinds, (std::vector<std::string>{"static", "static", "components", "flow"}));
  ASSERT_EQ(t.productClasses.size(), 9u);
  // All four fields are set to something other than their defaults, so a field that was not read
  // would show below.
  t.numbers = {7};
  t.productClasses = {"VTerminal", "VCircStraight"};
  t.kinds = {"flow"};
  t.flag = false;
  ASSERT_TRUE(t.WriteFileData(path));
  Bytes fixture;
  // Each list stands behind its own count, here one number, two classes and one kind, and the flag
  // comes last.
  fixture.String("MvRoomTe").Int(1).Int(1).Int(7).Int(2).String("VTerminal").String("VCircStraight");
  fixture.Int(1).String("flow").Bool(false);
  EXPECT_EQ(ReadFileBytes(path), fixture.data);

  MvRoomTextTemplate read;
  ASSERT_TRUE(read.ReadFileData(path));
  EXPECT_EQ(read.numbers, t.numbers);
  EXPECT_EQ(read.productClasses, t.productClasses);
  EXPECT_EQ(read.kinds, t.kinds);
  EXPECT_FALSE(read.flag);

  // Empty lists, and version 0, read; version 2 and damaged files leave it as it was.
  WriteFileBytes(path, Bytes().String("MvRoomTe").Int(0).Int(0).Int(0).Int(0).Bool(true).data);
  // The lists were filled by the read before, so their being empty now shows that a read replaces
  // them.
  ASSERT_TRUE(read.ReadFileData(path));
  EXPECT_TRUE(read.numbers.empty() && read.productClasses.empty() && read.kinds.empty());
  EXPECT_TRUE(read.flag);
  MvRoomTextTemplate kept;
  // Cuts at each length below the full one. The shortest loss takes bytes of the flag, after all
  // three lists have been read, and must still leave the defaults in place.
  for (std::size_t cut = 0; cut < fixture.data.size(); ++cut) {
    WriteFileBytes(path, fixture.data.substr(0, cut));
    EXPECT_FALSE(kept.ReadFileData(path)) << cut;
    EXPECT_EQ(kept.numbers, (std::vector<int>{0, 1})) << cut;
  }
  // Apart from the version this is the file with empty lists that was accepted above.
  WriteFileBytes(path, Bytes().String("MvRoomTe").Int(2).Int(0).Int(0).Int(0).Bool(true).data);
  EXPECT_FALSE(kept.ReadFileData(path));
  EXPECT_EQ(kept.kinds.size(), 4u);
  EXPECT_FALSE(kept.WriteFileData((dir / "missing" / "room.tpl").string()));

  // Copies list the same; a moved one is left empty.
  MvRoomTextTemplate copy(t);
  EXPECT_EQ(copy.productClasses, t.productClasses);
  EXPECT_EQ(copy.kinds, t.kinds);
  MvRoomTextTemplate moved(std::move(copy));
  EXPECT_EQ(moved.productClasses, t.productClasses);
  EXPECT_TRUE(copy.productClasses.empty());  // NOLINT(bugprone-use-after-move)
  // Fills a moved-from template again, which then lists the same classes as a new one.
  copy.CreateDefaults();
  EXPECT_EQ(copy.productClasses, MvRoomTextTemplate().productClasses);
}

}  // namespace
