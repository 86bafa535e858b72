// The layer template: parsing layer-name patterns, the layer names of products and the
// template file against bytes written out by hand, round trips and damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dataproduct/VGenericProduct.h"
#include "filing/MvFileFiler.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "room_text/MvLayerTemplate.h"
#include "room_text/MvSubClasses.h"
#include "RoomTextTestSupport.h"
#include "support/Bytes.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::Bytes;
using aerodux::test::ReadFileBytes;
using aerodux::test::WriteFileBytes;

using room_text_test::Make;

// Checks the layer template from parsing a pattern, through the layer name it gives a product, to
// writing and reading the template file. Tests fill patterns with Parse and take names from
// GetLayerName, mostly for the shared straight. Fixture supplies file bytes built independently of
// the writer, and State condenses a template into one string, so a test can tell whether a read
// changed it.
class LayerTemplate : public ::testing::Test {
 protected:
  // Runs once before the first test, with the classes built before their hierarchy.
  static void SetUpTestSuite() {
    MvBuildAllClasses();
    MvObjectClass::BuildHierarchy();
  }
  // The system name is what the variable SYSTEM puts into a layer name, as in "K-KX1".
  LayerTemplate() : straight(Make("VCircStraight")) { straight->systemName = "KX1"; }

  std::string Path(const char* name) const { return (dir / name).string(); }
  // A failed ASSERT leaves only this helper, so the calling test goes on with whatever was parsed.
  static void Parse(MvLayerPattern* pattern, const std::string& expression) {
    int position = 0;
    ASSERT_EQ(pattern->ParseExpression(expression, position), MvTextPattern::Parsed);
  }
  // The patterns with their expressions and the text of SUPPLY under SYSTYPE: what a
  // file carries.
  static std::string State(MvLayerTemplate& t) {
    std::string state;
    for (const auto& [name, pattern] : t.GetPatterns()) state += name + "=" + pattern.GetExpression() + ";";
    const MvVariable* systype = t.GetVariableManager().GetVariable("SYSTYPE");
    // A missing variable or value gives "-", and the variable count that follows reveals added or
    // lost variables.
    state += systype != nullptr && systype->values.count("SUPPLY") ? systype->values.at("SUPPLY") : "-";
    return state + std::to_string(t.GetVariableManager().GetVariables().size());
  }
  // A template of the straights' pattern, a pattern of the abstract VProduct and of the
  // variables SYSTYPE only, with one replacement text, written out by hand.
  static Bytes Fixture(int version = 1) {
    Bytes b;
    // After the tag and the version come the number of patterns, 2, and the number of variables,
    // 1.
    b.String("MvLaTemp").Int(version).Int(2).Int(1);
    // A pattern is its name, its item count and then the items, each a kind followed by a text: 1
    // for plain text, 0 for a variable.
    b.String("VCircStraight").Int(2).Int(1).String("K-").Int(0).String("SYSTEM");
    // This entry lies before the variables, so a reader that drops it still has to consume its
    // bytes to find SYSTYPE.
    b.String("VProduct").Int(1).Int(7).String("P");
    b.String("SYSTYPE").Int(1).String("SUPPLY").String("Tilluft");
    return b;
  }

  aerodux::test::TempDir dir;
  std::unique_ptr<MvProduct> straight;
};

TEST_F(LayerTemplate, ParseExpression) {
  struct Case {
    std::string text;
    int status;
    int position;  // -1: left as the caller set it
    std::vector<std::pair<bool, std::string>> items;  // variable?, text
  };
  // The position ends on the last character read: 10 is the closing quote of the 11 characters in
  // "K-'SYSTYPE'". Items found before an error are kept, as "K-" is for the unclosed quote, and an
  // empty text leaves the position alone.
  const std::vector<Case> cases = {
      {"K-'SYSTYPE'", 2, 10, {{false, "K-"}, {true, "SYSTYPE"}}},
      {"K-'SYSTYPE'-x", 2, 12, {{false, "K-"}, {true, "SYSTYPE"}, {false, "-x"}}},
      {"ab''", 0, 3, {{false, "ab"}}},
      {"K-'SYS", 1, 5, {{false, "K-"}}},
      {"", 2, -1, {}},
  };
  for (const Case& c : cases) {
    MvLayerPattern pattern;
    // An item from before shows that parsing replaces the old contents, even for an empty text.
    pattern.AddString("old");
    int position = -1;
    EXPECT_EQ(pattern.ParseExpression(c.text, position), c.status) << c.text;
    EXPECT_EQ(position, c.position) << c.text;
    ASSERT_EQ(pattern.GetItems().size(), c.items.size()) << c.text;
    for (size_t i = 0; i < c.items.size(); ++i) {
      EXPECT_EQ(MvTextPattern::IsVariable(*pattern.GetItems()[i]), c.items[i].first) << c.text;
      EXPECT_EQ(pattern.GetItems()[i]->GetText(), c.items[i].second) << c.text;
    }
    // After an error the pattern holds just the part before it, so the expression can match the
    // text only on success.
    if (c.status == 2) {
      EXPECT_EQ(pattern.GetExpression(), c.text);
    }
  }
}

TEST_F(LayerTemplate, InvalidCharactersBecomeUnderscoresAndLongNamesAreCut) {
  MvLayerTemplate t;
  // The six codes from C4 on are single bytes that a layer name may keep. The space, slash and dot
  // added below become one underscore each.
  const std::string kept = "$-_09azAZ\xC4\xC5\xD6\xE4\xE5\xF6";
  t.AddPattern("VCircStraight")->AddString(kept + " /.");
  EXPECT_EQ(t.GetLayerName(straight.get(), 1), kept + "___");
  t.AddPattern("VCircStraight")->Clear();
  t.AddPattern("VCircStraight")->AddString(std::string(300, 'a'));
  EXPECT_EQ(t.GetLayerName(straight.get(), 1), std::string(255, 'a'));
  // The cast to unsigned char makes a failure print a code from 0 to 255, since plain char may be
  // negative.
  for (const char ch : std::string("\xC3\xD7\xE6 ./"))
    EXPECT_FALSE(MvLayerTemplate::IsValidLayerChar(ch)) << static_cast<int>(static_cast<unsigned char>(ch));
}

TEST_F(LayerTemplate, LayerNamesOfPatternsAndFallbacks) {
  MvLayerTemplate t;
  // The second argument of GetLayerName decides what DISPLAY yields: PLANE for 1 and TEXT for 5.
  // For 6 the filled Textline pattern takes over from the class's own.
  Parse(t.AddPattern("VCircStraight"), "K-'DISPLAY'");
  t.AddPattern("Text");  // stored empty: the class's own pattern holds
  t.AddPattern("VRectStraight");
  Parse(t.AddPattern("Textline"), "L-'SYSTEM'");
  EXPECT_EQ(t.GetLayerName(straight.get(), 1), "K-PLANE");
  EXPECT_EQ(t.GetLayerName(straight.get(), 5), "K-TEXT");
  EXPECT_EQ(t.GetLayerName(straight.get(), 6), "L-KX1");
  // A pattern that is stored but empty gives the fixed undefined name, unlike a class without a
  // pattern, which gives its own name.
  EXPECT_EQ(t.GetLayerName(Make("VRectStraight").get(), 1), "AERODUX Undefined Layer");
  // No pattern under the class: the name as it is.
  EXPECT_EQ(t.GetLayerName(Make("VTerminal").get(), 1), "VTerminal");
  auto generic = Make("VGenericProduct");
  // A generic product is looked up by its product type, not its class. Without a pattern the type
  // comes back unaltered, with its space and dot.
  VGenericProduct::Cast(generic.get())->productType = "My pump.x";
  EXPECT_EQ(t.GetLayerName(generic.get(), 1), "My pump.x");
  Parse(t.AddPattern("My pump.x"), "G 'SYSTEM'");
  // The space turns into an underscore and the system name adds nothing.
  EXPECT_EQ(t.GetLayerName(generic.get(), 1), "G_");
  // FindPattern treats an empty pattern as absent, while GetPatternNames still lists it.
  EXPECT_EQ(t.FindPattern("Text"), nullptr);
  EXPECT_NE(t.FindPattern("Textline"), nullptr);
  std::set<std::string> names;
  t.GetPatternNames(names);
  EXPECT_EQ(names, (std::set<std::string>{"My pump.x", "Text", "Textline", "VCircStraight", "VRectStraight"}));
}

// The test installation has no sub class file: defaults give no patterns.
TEST_F(LayerTemplate, WithoutTheSubClassFileEveryClassKeepsItsName) {
  MvLayerTemplate t;
  EXPECT_EQ(t.GetLayerName(straight.get(), 1), "VCircStraight");
  EXPECT_TRUE(t.GetPatterns().empty());
  EXPECT_TRUE(t.GetVariableManager().GetVariables().empty());
}

// A class the sub class file maps to sub classes has no pattern of its own: its name
// comes back as it is, while the sub classes and the unmapped classes get empty patterns.
TEST_F(LayerTemplate, AClassMappedToSubClassesKeepsItsName) {
  std::filesystem::create_directories(dir / "Db");
  MvSubClasses subClasses;
  subClasses.records = {{"VCircStraight", "Spiro"}, {"VCircStraight", "Flex duct"}};
  MvFileFiler filer;
  ASSERT_EQ(filer.SetFileName((dir / "Db" / "subClasses.qpd").string().c_str(), MvFileFiler::eWrite), MvDef::eOk);
  subClasses.OutFields(&filer);
  // The file has to be closed before the template reads it, and the status is checked after that
  // so that a failed write shows here.
  filer.Close();
  ASSERT_EQ(filer.Status(), MvDef::eOk);
  // Points the installation at the temporary directory, and has to be set before the template is
  // created.
  aerodux::test::ScopedEnv install("CADHOST_INSTALL", dir.path().string());
  MvLayerTemplate t;
  EXPECT_EQ(t.GetLayerName(straight.get(), 1), "VCircStraight");
  EXPECT_EQ(t.GetLayerName(Make("VRectStraight").get(), 1), "AERODUX Undefined Layer");
  std::set<std::string> names;
  t.GetPatternNames(names);
  for (const char* name : {"Spiro", "Flex duct", "Text", "Textline", "VRectStraight"}) {
    EXPECT_EQ(names.count(name), 1u) << name;
  }
  // The name must be absent: an empty pattern would have given the undefined layer name instead.
  EXPECT_EQ(names.count("VCircStraight"), 0u);
  EXPECT_FALSE(t.GetVariableManager().GetVariables().empty());
}

TEST_F(LayerTemplate, TheHandWrittenFileReadsAndAbstractClassesAreDropped) {
  WriteFileBytes(Path("l.lay"), Fixture().data);
  MvLayerTemplate t;
  ASSERT_TRUE(t.ReadFileData(Path("l.lay")));
  // The file brings one variable, yet the count after reading has to equal that of a new template.
  const size_t builtIn = MvLayerTemplate().GetVariableManager().GetVariables().size();
  EXPECT_EQ(State(t), "VCircStraight=K-'SYSTEM';Tilluft" + std::to_string(builtIn));
  EXPECT_EQ(t.GetLayerName(straight.get(), 1), "K-KX1");
}

TEST_F(LayerTemplate, WriteReadWriteGivesTheSameBytes) {
  MvLayerTemplate t;
  Parse(t.AddPattern("VCircStraight"), "K-'DISPLAY'-x");
  t.AddPattern("Text");
  t.GetVariableManager().AddVarValue("SYSTYPE", "SUPPLY", "Tilluft");
  ASSERT_TRUE(t.WriteFileData(Path("a.lay")));
  MvLayerTemplate read;
  ASSERT_TRUE(read.ReadFileData(Path("a.lay")));
  EXPECT_EQ(State(read), State(t));
  ASSERT_TRUE(read.WriteFileData(Path("b.lay")));
  EXPECT_EQ(ReadFileBytes(Path("b.lay")), ReadFileBytes(Path("a.lay")));
  // The head of the file as written out by hand.
  Bytes head;
  head.String("MvLaTemp").Int(1).Int(2).Int(static_cast<int>(t.GetVariableManager().GetVariables().size()));
  // Patterns are written in name order, so Text comes first although it was added second. The
  // three items are "K-", DISPLAY and "-x", and the compared head ends after the second.
  head.String("Text").Int(0).String("VCircStraight").Int(3).Int(1).String("K-").Int(0).String("DISPLAY");
  EXPECT_EQ(ReadFileBytes(Path("a.lay")).substr(0, head.data.size()), head.data);
  EXPECT_FALSE(t.WriteFileData((dir / "missing" / "c.lay").string()));
}

TEST_F(LayerTemplate, RefusedFilesLeaveTheTemplateUnchanged) {
  MvLayerTemplate t;
  // The fixture has no pattern for this class, so even a partly applied read would change State.
  Parse(t.AddPattern("VRectStraight"), "R'SYSTEM'");
  const std::string before = State(t);
  const std::string whole = Fixture().data;
  // Cuts the file after every possible length short of the whole, so a read may change the
  // template only once everything has been read.
  for (size_t size = 0; size < whole.size(); ++size) {
    WriteFileBytes(Path("cut.lay"), whole.substr(0, size));
    EXPECT_FALSE(t.ReadFileData(Path("cut.lay"))) << size;
    ASSERT_EQ(State(t), before) << size;
  }
  // A different version, a different tag, and a count of a million patterns with no data behind
  // it.
  for (const Bytes& refused : {Fixture(2), Bytes().String("MvTeTemp").Int(1).Int(0).Int(0),
                               Bytes().String("MvLaTemp").Int(1).Int(1000000).Int(0)}) {
    WriteFileBytes(Path("refused.lay"), refused.data);
    EXPECT_FALSE(t.ReadFileData(Path("refused.lay")));
    EXPECT_EQ(State(t), before);
  }
  EXPECT_FALSE(t.ReadFileData(Path("none.lay")));
}

}  // namespace
