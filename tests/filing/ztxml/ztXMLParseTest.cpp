/*
 * These tests fix how the parser turns text into a tree, including where it is more lenient or
 * stricter than standard XML. Most of them parse a whole string with ParseText and look at the
 * children of the document. A node that fails is left out and reading goes on behind its start, so
 * many failure tests check what is absent instead of an error result. Texts and attribute values
 * are kept raw in the tree and are decoded only by the getters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ztXMLTestUtil.h"

namespace {

using ztxml_test::AsElement;
using ztxml_test::Compact;
using ztxml_test::ParseText;

TEST(ztXMLParse, BareElementForms) {
  // Blanks alone between the tags count as no content, and blanks before the first node are
  // skipped.
  for (const char* text : {"<a/>", "<a />", "<a></a>", "<a>  </a>", " \t\r\n<a/>"}) {
    SCOPED_TRACE(text);
    auto document = ParseText(text);
    ASSERT_EQ(document->children.size(), 1u);
    const auto* a = AsElement(document->children[0]);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetType(), ztXML::kElementType);
    EXPECT_EQ(a->name, "a");
    EXPECT_TRUE(a->attributes.empty());
    EXPECT_TRUE(a->children.empty());
    EXPECT_EQ(a->text, "");
  }
}

TEST(ztXMLParse, TextKeepsTrailingBlanksAndMarkup) {
  struct Case {
    const char* xml;
    const char* text;
  };
  // Blanks before the text are dropped and those after it stay. Once the content starts with
  // something other than markup, everything up to the end tag is text, so the b element in the
  // second case makes no child.
  for (const Case& c : std::vector<Case>{{"<a>  x y  </a>", "x y  "},
                                         {"<a>x<b/></a>", "x<b/>"},
                                         {"<a>1 &lt; 2</a>", "1 &lt; 2"},
                                         {"<a>12.5\r\n  </a>", "12.5\r\n  "}}) {
    SCOPED_TRACE(c.xml);
    auto document = ParseText(c.xml);
    ASSERT_EQ(document->children.size(), 1u);
    const auto* a = AsElement(document->children[0]);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text, c.text);
    EXPECT_TRUE(a->children.empty());
  }
}

TEST(ztXMLParse, MalformedElementsFail) {
  // End tags must match exactly: another case, a blank before the closing bracket or another name
  // fails the element. Text after a child element fails it too, as in the first case.
  for (const char* text :
       {"<a><b/>x</a>", "<a>1</A>", "<a>1</a >", "<a>", "<a", "<", "<a b='1'", "<a <b/>", "<a>x",
        "<a><b></a>", "<a b=\"1", "<a/ x", "<a><b/></a", "<a><b/></x>"}) {
    SCOPED_TRACE(text);
    // Reading goes on after the failed node (at "<b/>" in "<a <b/>"), but "a" is left out.
    auto document = ParseText(text);
    // The number of children is not checked, because an inner element such as b may be kept at the
    // top level once its outer element has failed.
    for (const auto& child : document->children) EXPECT_NE(child->name, "a");
  }
}

TEST(ztXMLParse, ChildrenKeepOrderAndKnowTheirParent) {
  auto document = ParseText("<r k=\"1\">\n <a/>\n <!--c-->\n <b>t</b>\n</r>");
  auto root = ztXML::FirstElement(document);
  ASSERT_TRUE(root);
  // The link to the parent is weak and has to be locked, so children do not keep their parent
  // alive.
  EXPECT_EQ(root->parent.lock(), document);
  // The blanks and line breaks between the children make no nodes, but the comment takes a place
  // in the list, so a child's index is not its number among the elements.
  ASSERT_EQ(root->children.size(), 3u);
  EXPECT_EQ(root->children[0]->name, "a");
  EXPECT_EQ(root->children[1]->GetType(), ztXML::kCommentType);
  EXPECT_EQ(root->children[2]->name, "b");
  for (const auto& child : root->children) EXPECT_EQ(child->parent.lock(), root);
  const auto* element = AsElement(root);
  ASSERT_EQ(element->attributes.size(), 1u);
  EXPECT_EQ(element->attributes[0]->parent.lock(), root);
  EXPECT_EQ(element->text, "");
}

TEST(ztXMLParse, BlanksAroundEqualsSplitTheAttribute) {
  auto document = ParseText("<a x = \"v\"/>");
  const auto* element = AsElement(document->children.at(0));
  ASSERT_NE(element, nullptr);
  // The name x ends at the blank, which gives an attribute without a value. The equals sign then
  // starts a second attribute with an empty name, whose value is v.
  ASSERT_EQ(element->attributes.size(), 2u);
  EXPECT_EQ(element->attributes[0]->name, "x");
  EXPECT_EQ(element->attributes[0]->value, "");
  EXPECT_EQ(element->attributes[1]->name, "");
  EXPECT_EQ(element->attributes[1]->value, "v");
}

TEST(ztXMLParse, AttributeValuesStayAsWritten) {
  auto document = ParseText("<a p='say \"hi\"' q=\"&lt;\" r s=x\"y\"/>");
  const auto* a = AsElement(document->children.at(0));
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->attributes.size(), 4u);
  // Single quotes around the value let it hold double quotes.
  EXPECT_EQ(a->attributes[0]->value, "say \"hi\"");
  EXPECT_EQ(a->attributes[1]->value, "&lt;");
  std::string decoded;
  EXPECT_TRUE(a->GetAttribute("q", decoded));
  // GetAttribute decodes into the caller's string; the stored value keeps its entity.
  EXPECT_EQ(decoded, "<");
  EXPECT_EQ(a->attributes[2]->name, "r");
  EXPECT_EQ(a->attributes[2]->value, "");
  // Without a quote after "=" the value lies between the next two double quotes.
  EXPECT_EQ(a->attributes[3]->value, "y");
  // Written back between double quotes, the first value no longer reads back the same.
  auto reread = ParseText(Compact(document->children[0]));
  const auto* b = AsElement(reread->children.at(0));
  ASSERT_NE(b, nullptr);
  // The value goes out with its inner quotes unescaped, so the reader meets a closing quote before
  // "hi".
  EXPECT_NE(b->attributes[0]->value, "say \"hi\"");
}

TEST(ztXMLParse, DeclarationIsAProcessingInstruction) {
  auto document = ParseText("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<R/>");
  ASSERT_EQ(document->children.size(), 2u);
  const auto& pi = document->children[0];
  EXPECT_EQ(pi->GetType(), ztXML::kProcessInstrType);
  EXPECT_EQ(pi->name, "xml");
  std::string value;
  EXPECT_TRUE(pi->GetAttribute("version", value));
  EXPECT_EQ(value, "1.0");
  EXPECT_TRUE(pi->GetAttribute("encoding", value));
  EXPECT_EQ(value, "ISO-8859-1");
  // The writer puts a blank before the closing mark even though the source had none, so a
  // declaration is not reproduced byte for byte.
  EXPECT_EQ(Compact(pi), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>");
  // The declaration is the first child of the document, so code looking for the root must use
  // FirstElement and not child 0.
  EXPECT_EQ(ztXML::FirstElement(document)->name, "R");
}

TEST(ztXMLParse, CommentKeepsItsTextWithoutLeadingBlanks) {
  auto document = ParseText("<!--x--><!--  y z -->");
  ASSERT_EQ(document->children.size(), 2u);
  EXPECT_EQ(document->children[0]->name, "x");
  EXPECT_EQ(document->children[1]->name, "y z ");
  // The writer adds one blank after the opening mark. The parser drops leading blanks, so this
  // does not add up over repeated reading and writing.
  EXPECT_EQ(Compact(document->children[0]), "<!-- x-->");
  // The closing mark must be unbroken; with a blank inside it the comment counts as unclosed.
  EXPECT_TRUE(ParseText("<!-- never closed -- >")->children.empty());
  EXPECT_TRUE(ParseText("<!-")->children.empty());
}

TEST(ztXMLParse, UnclosedCommentsAreLeftOutAndReadingGoesOn) {
  auto document = ParseText("<!--a<!--b--><!--<r/><!--d");
  // The first comment runs to the first closing mark and swallows the second opening. The third
  // opening has no closing mark after it, so only the opening is skipped and r is read as an
  // element. The last opening is dropped with its rest.
  ASSERT_EQ(document->children.size(), 2u);
  EXPECT_EQ(document->children[0]->name, "a<!--b");
  EXPECT_EQ(document->children[1]->name, "r");
  // The same inside an element: the unclosed opening before the end tag of r must not swallow that
  // tag, or r itself would fail and s would not be its sibling.
  auto nested = ParseText("<r><!--<!--x--><a/><!--</r><s/>");
  ASSERT_EQ(nested->children.size(), 2u);
  const auto& r = nested->children[0];
  ASSERT_EQ(r->children.size(), 2u);
  EXPECT_EQ(r->children[0]->name, "<!--x");
  EXPECT_EQ(r->children[1]->name, "a");
  EXPECT_EQ(nested->children[1]->name, "s");
}

// Every unclosed comment used to search to the end of the text again: 50,000 of them
// took seconds. Knowing that no closing follows makes the parse linear. The time is
// compared with that of an eighth of the comments, so a slow or busy machine (or a
// sanitizer build) slows both alike: linear work takes about 8 times as long, the old
// search 64 times.
TEST(ztXMLParse, ManyUnclosedCommentsParseInLinearTime) {
  const auto fastestParse = [](int comments) {
    std::string text;
    for (int i = 0; i < comments; ++i) text += "<!--";
    text += "<r/>";
    // The fastest of three runs counts, since other load on the machine can only make a run
    // slower.
    auto fastest = std::chrono::steady_clock::duration::max();
    for (int run = 0; run < 3; ++run) {
      const auto start = std::chrono::steady_clock::now();
      auto document = ParseText(text);
      fastest = std::min(fastest, std::chrono::steady_clock::now() - start);
      EXPECT_EQ(document->children.size(), 1u);
      if (!document->children.empty()) {
        EXPECT_EQ(document->children[0]->name, "r");
      }
    }
    return fastest;
  };
  const auto eighth = fastestParse(6250);
  const auto whole = fastestParse(50000);
  // A factor of 24 lies between the 8 of linear work and the 64 of quadratic work, with threefold
  // room for noise. The 5 ms keep very short measurements from failing by chance.
  EXPECT_LT(whole, 24 * eighth + std::chrono::milliseconds(5));
}

TEST(ztXMLParse, DeclarationTokensAndSubset) {
  auto document =
      ParseText("<!DOCTYPE r SYSTEM \"r.dtd\" [ <!ELEMENT r (#PCDATA)> ]>\n<r>x</r>");
  ASSERT_EQ(document->children.size(), 2u);
  const auto* dtd = dynamic_cast<const ztXML::DTD*>(document->children[0].get());
  ASSERT_NE(dtd, nullptr);
  EXPECT_EQ(dtd->name, "DOCTYPE");
  // A quoted token keeps its quotes, so it can be written back as it was.
  EXPECT_EQ(dtd->tokens, (std::vector<std::string>{"r", "SYSTEM", "\"r.dtd\""}));
  ASSERT_EQ(dtd->children.size(), 1u);
  const auto* inner = dynamic_cast<const ztXML::DTD*>(dtd->children[0].get());
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->name, "ELEMENT");
  // The group in parentheses is read over but not kept. Writing the declaration therefore loses
  // it, as the compact text below shows.
  EXPECT_EQ(inner->tokens, (std::vector<std::string>{"r"}));
  EXPECT_EQ(Compact(document->children[0]), "<!DOCTYPE r SYSTEM \"r.dtd\" [<!ELEMENT r >]>");
  EXPECT_EQ(ztXML::FirstElement(document)->name, "r");
}

TEST(ztXMLParse, MalformedDeclarationsFail) {
  // The cases cover characters not allowed between tokens, a quote, a parenthesis and a bracket
  // that are never closed, plain text inside the subset, and a declaration without an end.
  for (const char* text : {"<!DOCTYPE a=b>", "<!DOCTYPE a/b>", "<!DOCTYPE <a/>>", "<!DOCTYPE \"x>",
                           "<!DOCTYPE (x>", "<!DOCTYPE [<a/>", "<!DOCTYPE [x]>", "<!DOCTYPE"}) {
    SCOPED_TRACE(text);
    auto document = ParseText(text);
    for (const auto& child : document->children) EXPECT_NE(child->GetType(), ztXML::kDTDType);
  }
}

TEST(ztXMLParse, RestAfterTheLastNodeIsIgnored) {
  auto document = ParseText("<a/> junk <b/>");
  // Plain text between nodes ends the reading, so b is not reached. This differs from a failed
  // node, after which reading goes on.
  ASSERT_EQ(document->children.size(), 1u);
  EXPECT_EQ(document->children[0]->name, "a");
  EXPECT_TRUE(ParseText("no markup at all")->children.empty());
  EXPECT_TRUE(ParseText("")->children.empty());
}

TEST(ztXMLParse, StrayEndTagsAreNotKept) {
  auto document = ParseText("</x><a/>");
  ASSERT_EQ(document->children.size(), 1u);
  EXPECT_EQ(document->children[0]->name, "a");
}

TEST(ztXMLParse, NestingBeyondTheLimitFails) {
  auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<a>";
    text += "x";
    for (int i = 0; i < depth; ++i) text += "</a>";
    return text;
  };
  // The limit itself is still allowed. One level more leaves no element at all, not a tree cut off
  // at the limit.
  EXPECT_TRUE(ztXML::FirstElement(ParseText(nested(ztXML::kMaxNesting))));
  EXPECT_FALSE(ztXML::FirstElement(ParseText(nested(ztXML::kMaxNesting + 1))));
  // Parsing on afterwards is not affected by the failed attempt.
  EXPECT_TRUE(ztXML::FirstElement(ParseText(nested(3))));
}

TEST(ztXMLParse, DocumentParseReadsOneNode) {
  ztXML::Node::Ptr document = boost::make_shared<ztXML::Document>();
  const std::string text = "<a/><b/>";
  const char* cursor = text.data();
  EXPECT_TRUE(document->Parse(cursor, text.data() + text.size(), document));
  EXPECT_EQ(document->children.size(), 1u);
  // Parse takes one node and leaves the cursor at the start of the next, so a caller can go on
  // from there; ParseNodes is the call that reads them all.
  EXPECT_EQ(*cursor, '<');
  const std::string none = "x";
  cursor = none.data();
  EXPECT_FALSE(document->Parse(cursor, none.data() + 1, document));
}

}  // namespace
