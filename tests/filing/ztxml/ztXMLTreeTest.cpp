/*
 * These tests cover writing a tree and changing it: the compact and the indented form, attributes
 * and text, walking among siblings, and removing children. Trees come from ParseText and are then
 * altered through the node methods, and the result is mostly judged by its compact text. Nodes are
 * held by shared pointers, with a weak link back to the parent.
 */
#include <gtest/gtest.h>

#include <string>

#include "ztXMLTestUtil.h"

namespace {

using ztxml_test::AsElement;
using ztxml_test::Compact;
using ztxml_test::Indented;
using ztxml_test::ParseText;

// A document as the filer's writer builds one: declaration, root, a number attribute
// and a string child.
ztXML::Node::Ptr BuildRecord() {
  auto document = ParseText("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<R/>\n");
  auto root = ztXML::FirstElement(document);
  root->SetAttribute("d", "0.1");
  // AddElement answers the new child, so its text can be set in the same statement.
  ztXML::AddElement(root, std::string("s"))->SetText("v");
  return document;
}

TEST(ztXMLWrite, CompactTextIsOneLine) {
  auto document = BuildRecord();
  EXPECT_EQ(Compact(ztXML::FirstElement(document)), "<R d=\"0.1\"><s>v</s></R>");
  EXPECT_EQ(Compact(document),
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><R d=\"0.1\"><s>v</s></R>");
}

TEST(ztXMLWrite, IndentedTextGivesOneSpacePerLevel) {
  auto document = BuildRecord();
  ztXML::AddElement(ztXML::FirstElement(document), std::string("e"));
  // An element with text gets its end tag on a line of its own, so the added line break and blanks
  // become part of the text when read back. The compact form avoids this.
  EXPECT_EQ(Indented(document),
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n"
            " <R d=\"0.1\">\n"
            "  <s>v\n"
            "  </s>\n"
            "  <e/>\n"
            " </R>");
}

TEST(ztXMLWrite, ValuesAreWrittenEscaped) {
  auto document = ParseText("<a/>");
  auto a = ztXML::FirstElement(document);
  a->SetAttribute("k", "x\"<y>\r\n");
  a->SetText("1 & 2\n");
  // The setters take plain text and escape it. The carriage return and line feed become one
  // reference, so k reads back with a line feed only.
  EXPECT_EQ(Compact(a), "<a k=\"x&quot;&lt;y&gt;&#xA;\">1 &amp; 2&#xA;</a>");
  std::string back;
  auto reread = ztXML::FirstElement(ParseText(Compact(a)));
  ASSERT_TRUE(reread);
  EXPECT_TRUE(reread->GetText(back));
  EXPECT_EQ(back, "1 & 2\n");
  EXPECT_TRUE(reread->GetAttribute("k", back));
  EXPECT_EQ(back, "x\"<y>\n");
}

TEST(ztXMLWrite, TextAndChildrenTogetherDoNotReadBack) {
  auto document = ParseText("<a><b/></a>");
  auto a = ztXML::FirstElement(document);
  a->SetText("t");
  // Children are written before the text. The parser accepts no text after a child element, so a
  // node should hold only one of the two if it is to be read again.
  EXPECT_EQ(Compact(a), "<a><b/>t</a>");
  EXPECT_FALSE(ztXML::FirstElement(ParseText(Compact(a))));
}

TEST(ztXMLTree, AttributesMatchNamesExactly) {
  auto a = ztXML::FirstElement(ParseText("<a Key=\"1\" key=\"2\" key=\"3\"/>"));
  std::string value = "untouched";
  EXPECT_FALSE(a->GetAttribute("KEY", value));
  EXPECT_EQ(value, "untouched");
  EXPECT_TRUE(a->GetAttribute("key", value));
  EXPECT_EQ(value, "2");
  // With duplicate names both reading and setting use the first exact match, here the second
  // attribute; the third stays as it was. A name not found is added at the end.
  EXPECT_TRUE(a->SetAttribute("key", "4"));
  EXPECT_EQ(Compact(a), "<a Key=\"1\" key=\"4\" key=\"3\"/>");
  EXPECT_TRUE(a->SetAttribute("new", "5"));
  EXPECT_EQ(Compact(a), "<a Key=\"1\" key=\"4\" key=\"3\" new=\"5\"/>");
}

TEST(ztXMLTree, OtherKindsHaveNoTextOrAttributes) {
  auto document = ParseText("<!--c--><a/>");
  const auto& comment = document->children.at(0);
  std::string text = "untouched";
  // Nodes without text or attributes answer false and leave the caller's string alone, so a
  // default put there beforehand survives.
  EXPECT_FALSE(comment->GetText(text));
  EXPECT_FALSE(comment->SetText("x"));
  EXPECT_FALSE(comment->GetAttribute("x", text));
  EXPECT_FALSE(comment->SetAttribute("x", "y"));
  EXPECT_EQ(text, "untouched");
  EXPECT_EQ(document->GetType(), ztXML::kDocumentType);
}

TEST(ztXMLTree, SiblingsChildrenAndFirstElement) {
  auto document = ParseText("<?pi x='1'?><!--c--><r><a/><b/><c/></r>");
  auto root = ztXML::FirstElement(document);
  ASSERT_TRUE(root);
  EXPECT_EQ(root->name, "r");
  auto a = root->GetChild(0);
  EXPECT_EQ(ztXML::NextSibling(a)->name, "b");
  // The end of the list, an index past it and a null node all give a null pointer, which lets
  // loops end without a count.
  EXPECT_FALSE(ztXML::NextSibling(root->GetChild(2)));
  EXPECT_FALSE(root->GetChild(3));
  EXPECT_FALSE(ztXML::NextSibling(ztXML::Node::Ptr()));
  root->RemoveChild(a);
  EXPECT_FALSE(ztXML::NextSibling(a));  // no longer in its parent's list
  EXPECT_FALSE(ztXML::FirstElement(ParseText("<!--only a comment-->")));
}

TEST(ztXMLTree, RemoveChildKeepsTheCursorOnItsChild) {
  auto root = ztXML::FirstElement(ParseText("<r><a/><b/><c/></r>"));
  auto a = root->GetChild(0);
  auto c = root->GetChild(2);
  // Removing c at index 2 leaves the cursor at 2, now the end of a list of two. Removing a at
  // index 0 shifts b down, so the cursor drops to 1 and is still just behind b. Without that step
  // a loop that removes while it walks would skip a child.
  root->childCursor = 2;
  root->RemoveChild(c);  // at the cursor: stays
  EXPECT_EQ(root->childCursor, 2u);
  root->RemoveChild(a);  // before the cursor: moves back
  EXPECT_EQ(root->childCursor, 1u);
  root->RemoveChild(a);  // no longer there: nothing happens
  EXPECT_EQ(root->childCursor, 1u);
  ASSERT_EQ(root->children.size(), 1u);
  EXPECT_EQ(root->children[0]->name, "b");
}

TEST(ztXMLTree, SubtreeOutlivesItsDocumentWhileHeld) {
  ztXML::Node::Ptr b;
  {
    auto document = ParseText("<r><b>t</b></r>");
    b = ztXML::FirstElement(document)->GetChild(0);
  }
  // Holding a child does not hold the document: the parent is gone, so code going upwards must
  // check the locked pointer.
  EXPECT_FALSE(b->parent.lock());
  EXPECT_EQ(Compact(b), "<b>t</b>");
}

TEST(ztXMLTree, AddElementAndNodeToTextNeedANode) {
  EXPECT_FALSE(ztXML::AddElement(ztXML::Node::Ptr(), std::string("x")));
  std::string text = "untouched";
  EXPECT_FALSE(ztXML::NodeToText(ztXML::Node::Ptr(), text));
  EXPECT_EQ(text, "untouched");
}

}  // namespace
