// Text patterns: parsing and unparsing expressions, the pattern record, copies, and the
// evaluation of a pattern into text rows by a text template whose variables answer
// through queries.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "filing/MvCopyFiler.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"
#include "room_text/MvTextPattern.h"
#include "room_text/MvTextTemplate.h"

namespace {

// The items of a pattern as (variable, text) pairs.
using Items = std::vector<std::pair<bool, std::string>>;

// Follows a pattern from its expression to its items, through a filer and copies, and on to the
// rows a text template makes of it. This function flattens the items to plain pairs, so that whole
// patterns compare by value although the items are held through pointers. Expressions put variable
// names between single quotes, and what stands outside them is literal text. The row tests give
// variables fixed answers, so the rows depend on the pattern and on what the list held before.
Items ItemsOf(const MvTextPattern& pattern) {
  Items items;
  for (const auto& item : pattern.GetItems()) items.emplace_back(MvTextPattern::IsVariable(*item), item->GetText());
  return items;
}

TEST(TextPattern, ParsingExpressions) {
  struct Case {
    const char* expression;
    MvTextPattern::ErrorStatus status;
    int position;  // -7: left as it was
    Items items;
  };
  // The position is the index of the last character read: 7 for the eight characters of 'LENGTH',
  // and 1 for '' where the second quote shows the name to be empty. Items finished before an error
  // stay, so a'b leaves "a" and drops the unclosed "b".
  const Case cases[] = {
      {"", MvTextPattern::Parsed, -7, {}},
      {"abc", MvTextPattern::Parsed, 2, {{false, "abc"}}},
      {"'LENGTH'", MvTextPattern::Parsed, 7, {{true, "LENGTH"}}},
      {"Flow: 'FLOW' 'FLOWUNIT'",
       MvTextPattern::Parsed,
       22,
       {{false, "Flow: "}, {true, "FLOW"}, {false, " "}, {true, "FLOWUNIT"}}},
      {"''", MvTextPattern::EmptyVariableName, 1, {}},
      {"a''", MvTextPattern::EmptyVariableName, 2, {{false, "a"}}},
      {"a'b", MvTextPattern::UnclosedVariable, 2, {{false, "a"}}},
      {"'", MvTextPattern::UnclosedVariable, 0, {}},
      {"'A''B'", MvTextPattern::Parsed, 5, {{true, "A"}, {true, "B"}}},
      {"'a b'\r\n", MvTextPattern::Parsed, 6, {{true, "a b"}, {false, "\r\n"}}},
  };
  for (const Case& c : cases) {
    MvTextPattern pattern;
    // Must be gone after the parse, even when the expression is empty or faulty.
    pattern.AddString("stale");
    int position = -7;
    EXPECT_EQ(pattern.ParseExpression(c.expression, position), c.status) << c.expression;
    EXPECT_EQ(position, c.position) << c.expression;
    EXPECT_EQ(ItemsOf(pattern), c.items) << c.expression;
    // After an error the items cover only part of the expression, so it cannot be rebuilt from
    // them.
    if (c.status == MvTextPattern::Parsed) {
      EXPECT_EQ(pattern.GetUnparsedExpression(), c.expression);
    }
  }
  // No escape: a quote in a literal does not parse back to the same items.
  MvTextPattern pattern;
  pattern.AddString("it's");
  EXPECT_EQ(pattern.GetUnparsedExpression(), "it's");
  int position = 0;
  EXPECT_EQ(pattern.ParseExpression(pattern.GetUnparsedExpression(), position), MvTextPattern::UnclosedVariable);
  // The item base answers no text.
  EXPECT_EQ(MvPatternItem("x").GetText(), "");
}

TEST(TextPattern, TheRecordAndCopies) {
  MvTextPattern pattern;
  pattern.name = "Kept";
  pattern.AddString("D=");
  pattern.AddVariable("DIAMETER");
  // An item with no text still counts as an item, in the record as in the copies.
  pattern.AddString("");
  MvCopyFiler filer;
  pattern.OutFields(&filer);
  // The record by hand: the count, then kind and text per item, with a kind of 7.
  filer.WriteItem(3);
  // A kind of 0 makes a variable; the 7 here and the 1 below both make literal text.
  filer.WriteItem(7);
  filer.WriteItem("seven");
  filer.WriteItem(0);
  filer.WriteItem("V");
  filer.WriteItem(1);
  filer.WriteItem("one");
  MvTextPattern read;
  read.name = "Own";
  // InFields replaces the items instead of adding to them. The name is not part of the record and
  // stays "Own".
  read.AddVariable("stale");
  EXPECT_EQ(read.InFields(&filer), MvDef::eOk);
  EXPECT_EQ(ItemsOf(read), ItemsOf(pattern));
  EXPECT_EQ(read.name, "Own");
  // Reads on from where the first record ended, so this works only if the first call took exactly
  // its own items.
  EXPECT_EQ(read.InFields(&filer), MvDef::eOk);
  EXPECT_EQ(ItemsOf(read), (Items{{false, "seven"}, {true, "V"}, {false, "one"}}));
  // A record cut short keeps what was read; a missing count reads as no items.
  filer.WriteItem(2);
  filer.WriteItem(0);
  filer.WriteItem("A");
  EXPECT_NE(read.InFields(&filer), MvDef::eOk);
  EXPECT_EQ(ItemsOf(read), (Items{{true, "A"}}));
  // Nothing is left to read, not even a count, and the "A" of the failed read before is dropped
  // too.
  EXPECT_NE(read.InFields(&filer), MvDef::eOk);
  EXPECT_TRUE(read.GetItems().empty());

  // A copy owns items of its own.
  auto source = std::make_unique<MvTextPattern>(pattern);
  MvTextPattern copy(*source);
  MvTextPattern assigned;
  assigned = *source;
  source.reset();
  for (const MvTextPattern* p : {&copy, &assigned}) {
    EXPECT_EQ(p->name, "Kept");
    EXPECT_EQ(ItemsOf(*p), (Items{{false, "D="}, {true, "DIAMETER"}, {false, ""}}));
  }
  // An assignment that cleared its target first would lose the items it is about to copy.
  assigned = assigned;
  EXPECT_EQ(assigned.GetItems().size(), 3u);
  assigned.Clear();
  EXPECT_EQ(assigned.name, "Kept");
  EXPECT_TRUE(assigned.GetItems().empty());
}

// Answers a fixed text for any product.
class FixedQuery : public MvVariableManagerQuery {
 public:
  explicit FixedQuery(std::string answer) : answer(std::move(answer)) {}
  // The product is not looked at, which lets the fixture evaluate patterns with a null product.
  std::string GetValue(MvProduct*) override { return answer; }
  std::string answer;
};

// Evaluates patterns with three known answers: an empty one, one with a line break inside and a
// plain one. The class hierarchy is built once for the suite, before the first fixture makes its
// text template.
class PatternRows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    MvBuildAllClasses();
    MvObjectClass::BuildHierarchy();
  }
  PatternRows() {
    MvVariableManager& manager = textTemplate.GetVariableManager();
    manager.AddQuery("EMPTY", new FixedQuery(""));
    manager.AddQuery("V", new FixedQuery("1\r\n2"));
    manager.AddQuery("W", new FixedQuery("w"));
  }
  static MvTextPattern Parse(const std::string& expression) {
    MvTextPattern pattern;
    int position = 0;
    EXPECT_EQ(pattern.ParseExpression(expression, position), MvTextPattern::Parsed) << expression;
    return pattern;
  }
  // Takes the rows by value and hands back the extended list, so a test can start from rows that
  // are already there.
  std::vector<std::string> Plain(const MvTextPattern& pattern, std::vector<std::string> rows = {}) {
    textTemplate.GetTextRows(nullptr, pattern, rows, MvVariableManager::kPlane);
    return rows;
  }
  std::pair<std::vector<std::string>, std::set<int>> Marked(const MvTextPattern& pattern,
                                                            std::vector<std::string> rows = {}) {
    std::set<int> marks;
    textTemplate.GetTextRows(nullptr, pattern, rows, marks, MvVariableManager::kSolid);
    return {rows, marks};
  }

  MvTextTemplate textTemplate;
};

TEST_F(PatternRows, ThePlainForm) {
  using Rows = std::vector<std::string>;
  // An empty answer becomes one blank here, which gives "w w" between two others. A break inside
  // an answer splits the row like one in the literal text: "X " joins the "1", and "2" gets its
  // own row. A break at the end opens no further row.
  const std::pair<const char*, Rows> cases[] = {
      {"'EMPTY'", {" "}},
      {"A\r\nB", {"A", "B"}},
      {"A\r\n", {"A"}},
      {"A\r\n\r\n\r\nB", {"A", "", "", "B"}},
      {"X 'V'", {"X 1", "2"}},
      {"'W''EMPTY''W'", {"w w"}},
  };
  for (const auto& [expression, rows] : cases) EXPECT_EQ(Plain(Parse(expression)), rows) << expression;
  EXPECT_EQ(textTemplate.GetVariableManager().displayType, MvVariableManager::kPlane);
  // "void" only into an empty list.
  EXPECT_EQ(Plain(MvTextPattern()), Rows{"void"});
  EXPECT_EQ(Plain(MvTextPattern(), {"kept"}), Rows{"kept"});
  // Each break closes a row, so one break gives one empty row and two give two. The list is then
  // no longer empty, and no "void" is added.
  EXPECT_EQ(Plain(Parse("\r\n")), Rows{""});
  EXPECT_EQ(Plain(Parse("\r\n\r\n")), (Rows{"", ""}));
}

TEST_F(PatternRows, TheMarkingForm) {
  using Rows = std::vector<std::string>;
  struct Case {
    const char* expression;
    Rows before;
    Rows rows;
    std::set<int> marks;
  };
  // Marks are the indices, in the whole list, of rows that hold a variable's text: behind two
  // older rows "X 1" and "2" are 2 and 3, while the literal "L" stays unmarked. An empty answer
  // adds nothing in this form, so an empty list gets a marked "void" and a filled one stays as it
  // was.
  const Case cases[] = {
      {"'EMPTY'", {}, {"void"}, {0}},
      {"A\r\nB", {}, {"A", "B"}, {}},
      {"A\r\n", {}, {"A"}, {}},
      {"X 'V'", {"r0", "r1"}, {"r0", "r1", "X 1", "2"}, {2, 3}},
      {"L\r\n'W'", {}, {"L", "w"}, {1}},
      {"'EMPTY'", {"r0"}, {"r0"}, {}},
  };
  for (const Case& c : cases) {
    const auto [rows, marks] = Marked(Parse(c.expression), c.before);
    EXPECT_EQ(rows, c.rows) << c.expression;
    EXPECT_EQ(marks, c.marks) << c.expression;
  }
  EXPECT_EQ(textTemplate.GetVariableManager().displayType, MvVariableManager::kSolid);
  // A break is one value's: a "\r" ending one item and a "\n" starting the next stay.
  MvTextPattern split;
  // Two calls are needed, since parsing "a\r\nb" would give a single literal with the break whole
  // inside it.
  split.AddString("a\r");
  split.AddString("\nb");
  EXPECT_EQ(Marked(split).first, Rows{"a\r\nb"});
  EXPECT_EQ(Marked(MvTextPattern(), {"kept"}).first, Rows{"kept"});
}

}  // namespace
