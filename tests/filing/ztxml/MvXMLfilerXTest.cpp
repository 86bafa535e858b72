/*
 * Documents are built by the writer and read by the loader through the same exchange calls, mostly
 * in memory. Both keep a current element that Enter and Leave move, and values go to or come from
 * that element. The loader removes what it has read, so repeated reads walk through elements of
 * the same name and the child count shows what is left. Many tests therefore check the return
 * value, the target variable and the remaining children together.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "filing/MvXMLfilerXLoader.h"
#include "filing/MvXMLfilerXMarkState.h"
#include "filing/MvXMLfilerXWriter.h"

namespace {

// The record of the filer's own edge cases: root R, a string s and a double d.
std::string WriteRecord() {
  MvXMLfilerXWriter writer;
  EXPECT_TRUE(writer.SetRootName("R"));
  // The call returns true although the value is dropped, so its result does not show whether
  // anything was written.
  double lost = 7;
  EXPECT_TRUE(writer.ExchangeDouble(lost, "lost"));  // no current element yet: lost
  std::string s = "v";
  double d = 0.1;
  // This exchange makes R the current element, which is why d, unlike the number before it, ends
  // up as its attribute.
  EXPECT_TRUE(writer.ExchangeValue(s, "s"));
  EXPECT_TRUE(writer.ExchangeDouble(d, "d"));
  std::string text;
  EXPECT_TRUE(writer.GetDocumentText(text));
  return text;
}

TEST(MvXMLfilerX, ModesAndTheInertBase) {
  MvXMLfilerX base;
  MvXMLfilerXLoader loader;
  MvXMLfilerXWriter writer;
  EXPECT_EQ(base.GetMode(), 3);
  EXPECT_EQ(loader.GetMode(), 1);
  EXPECT_EQ(writer.GetMode(), 2);
  std::string value = "x";
  double d = 1;
  EXPECT_FALSE(base.Enter("a"));
  EXPECT_FALSE(base.Leave("a"));
  EXPECT_FALSE(base.Skip("a"));
  EXPECT_FALSE(base.ReadValue("a", value));
  EXPECT_FALSE(base.WriteValue("a", value, nullptr, nullptr));
  // The plain base reports success for a string exchange but failure for a double, and it changes
  // nothing in either case.
  EXPECT_TRUE(base.ExchangeValue(value, "a"));
  EXPECT_FALSE(base.ExchangeDouble(d, "a"));
  EXPECT_TRUE(base.IsEmpty());
  EXPECT_FALSE(base.Save("never.xml"));
  EXPECT_FALSE(loader.LoadTransformed("a.xml", "b.xsl"));
}

TEST(MvXMLfilerX, WriterPutsNumbersOnTheElementAndStringsBelowIt) {
  EXPECT_EQ(WriteRecord(), "<R d=\"0.1\"><s>v</s></R>");
}

TEST(MvXMLfilerX, LoaderConsumesWhatItReads) {
  MvXMLfilerXLoader loader;
  ASSERT_TRUE(loader.LoadText(WriteRecord().c_str()));
  EXPECT_EQ(loader.GetCurrentName(), "R");
  // Only child elements count. The attribute d is not included, so the single child is s.
  EXPECT_EQ(loader.GetChildCount(), 1);
  std::string s;
  EXPECT_TRUE(loader.ExchangeValue(s, "s"));
  EXPECT_EQ(s, "v");
  // With s consumed, a second read must fail and leave the variable alone.
  s = "untouched";
  EXPECT_FALSE(loader.ExchangeValue(s, "s"));
  EXPECT_EQ(s, "untouched");
  double d = 0;
  EXPECT_TRUE(loader.ExchangeDouble(d, "d"));
  EXPECT_DOUBLE_EQ(d, 0.1);
  EXPECT_EQ(loader.GetChildCount(), 0);
}

TEST(MvXMLfilerX, NamesMatchByTheElementsLengthIgnoringCase) {
  MvXMLfilerXLoader loader;
  // Only as many characters are compared as the element name has. For "names" the first four match
  // Name, so that element is taken first, and once it is gone the next read reaches Names.
  loader.LoadText("<r><Name>1</Name><Names>2</Names><x/></r>");
  std::string value;
  EXPECT_TRUE(loader.ExchangeValue(value, "names"));
  EXPECT_EQ(value, "1");  // "Name" bears "names"
  EXPECT_TRUE(loader.ExchangeValue(value, "NAMES"));
  EXPECT_EQ(value, "2");
  EXPECT_FALSE(loader.Enter("y"));
  // The element x is one character long, so any wanted name beginning with x enters it.
  EXPECT_TRUE(loader.Enter("xylophone"));
  EXPECT_EQ(loader.GetCurrentName(), "x");
  EXPECT_FALSE(loader.Leave("y"));
  EXPECT_TRUE(loader.Leave("x"));
  EXPECT_EQ(loader.GetCurrentName(), "r");
  // Four characters of Name are compared, and "Nam" has only three, so there is no match.
  loader.LoadText("<r><Name/></r>");
  EXPECT_FALSE(loader.Enter("Nam"));  // a wanted name shorter than the element's
}

TEST(MvXMLfilerX, ReadingTakesAChildElementOrAnAttribute) {
  MvXMLfilerXLoader loader;
  // The value n is an attribute and m a child element with blanks around its number, and the same
  // call must read both.
  loader.LoadText("<r n=\"3\" e=\"\" t=\"a &amp; b\"><m> 12 </m></r>");
  std::uint32_t n = 0;
  std::uint32_t m = 0;
  std::uint32_t e = 9;
  EXPECT_TRUE(loader.ExchangeUnsigned(n, "n"));
  EXPECT_TRUE(loader.ExchangeUnsigned(m, "m"));
  // An empty value counts as a failed read, so e keeps its 9 through all three refused calls.
  EXPECT_FALSE(loader.ExchangeUnsigned(e, "e"));  // present but empty
  EXPECT_FALSE(loader.ExchangeUnsigned(e, "missing"));
  EXPECT_FALSE(loader.ExchangeUnsigned(e, nullptr));
  EXPECT_EQ(n, 3u);
  EXPECT_EQ(m, 12u);
  EXPECT_EQ(e, 9u);
  std::string t;
  EXPECT_TRUE(loader.ExchangeValue(t, "t"));
  EXPECT_EQ(t, "a & b");
}

TEST(MvXMLfilerX, NumberTexts) {
  MvXMLfilerXWriter writer;
  writer.SetRootName("R");
  writer.Enter("e");
  double a = 0.1;
  double b = 1234567;
  double c = 100;
  std::uint32_t u = 4000000000u;
  std::vector<double> list = {1, 2.5, 3};
  writer.ExchangeDouble(a, "a");
  writer.ExchangeDouble(b, "b");
  // Without a name the type name "double" serves as the attribute name.
  writer.ExchangeDouble(c);
  writer.ExchangeUnsigned(u, "u");
  // A list of numbers is written as one child element with semicolons between the values, not as
  // an attribute.
  writer.ExchangeDoubleList(list, "l");
  writer.Leave("e");
  std::string text;
  writer.GetDocumentText(text);
  EXPECT_EQ(text,
            "<R><e a=\"0.1\" b=\"1.23457e+06\" double=\"100\" u=\"4000000000\"><l>1;2.5;3</l></e></R>");

  MvXMLfilerXLoader loader;
  loader.LoadText(text.c_str());
  ASSERT_TRUE(loader.Enter("e"));
  // The 9 stays at the front because reading adds to the list.
  std::vector<double> read = {9};
  EXPECT_TRUE(loader.ExchangeDoubleList(read, "l"));
  EXPECT_EQ(read, (std::vector<double>{9, 1, 2.5, 3}));
  // A missing list still returns true, so a caller cannot tell from the result that it was absent.
  EXPECT_TRUE(loader.ExchangeDoubleList(read, "l"));  // gone: nothing added
  EXPECT_EQ(read.size(), 4u);
}

TEST(MvXMLfilerX, StringMapWithDefaultKey) {
  MvXMLfilerX::StringMap map;
  MvXMLfilerXLoader loader;
  loader.LoadText("<r><c>only text</c></r>");
  // The element has no key attribute. With a non-null last argument its text is filed under "COM";
  // with null, as in the next case, it is left out of the map.
  EXPECT_TRUE(loader.ExchangeStringMap(map, "c", "key", "yes"));
  EXPECT_EQ(map, (MvXMLfilerX::StringMap{{"COM", "only text"}}));

  map.clear();
  loader.LoadText("<r><c>only text</c></r>");
  EXPECT_TRUE(loader.ExchangeStringMap(map, "c", "key", nullptr));
  EXPECT_TRUE(map.empty());

  // The first value of a repeated key stays, so a keeps 1. Neither the element without a key nor
  // the later z gets into the map, although the default key is switched on.
  loader.LoadText("<r><c key=\"a\">1</c><c key=\"b\">2</c><c key=\"a\">3</c><c>x</c><c key=\"z\">4</c></r>");
  EXPECT_TRUE(loader.ExchangeStringMap(map, "c", "key", "yes"));
  EXPECT_EQ(map, (MvXMLfilerX::StringMap{{"a", "1"}, {"b", "2"}}));
}

TEST(MvXMLfilerX, StringMapsRoundTrip) {
  const MvXMLfilerX::StringMap original = {{"k1", "v 1"}, {"k<2>", "v&2"}};
  MvXMLfilerXWriter writer;
  writer.SetRootName("R");
  auto map = original;
  // ExchangeStringMap writes its elements straight into the current one, so the test provides the
  // enclosing element itself.
  writer.Enter("one");
  EXPECT_TRUE(writer.ExchangeStringMap(map, "c", "key", nullptr));
  writer.Leave("one");
  EXPECT_TRUE(writer.ExchangeStringMap2(map, "p", "key", "value"));
  EXPECT_TRUE(writer.ExchangeStringMapElement(map, "outer", "q", "k", "v"));
  std::string text;
  writer.GetDocumentText(text);
  // The three layouts are: key as attribute with the value as text, both as attributes, and both
  // as attributes inside an outer element. Markup characters are escaped in attributes as well as
  // in text.
  EXPECT_EQ(text,
            "<R><one><c key=\"k1\">v 1</c><c key=\"k&lt;2&gt;\">v&amp;2</c></one>"
            "<p key=\"k1\" value=\"v 1\"/><p key=\"k&lt;2&gt;\" value=\"v&amp;2\"/>"
            "<outer><q k=\"k1\" v=\"v 1\"/><q k=\"k&lt;2&gt;\" v=\"v&amp;2\"/></outer></R>");

  MvXMLfilerXLoader loader;
  loader.LoadText(text.c_str());
  MvXMLfilerX::StringMap first;
  MvXMLfilerX::StringMap second;
  MvXMLfilerX::StringMap third;
  ASSERT_TRUE(loader.Enter("one"));
  EXPECT_TRUE(loader.ExchangeStringMap(first, "c", "key", nullptr));
  EXPECT_TRUE(loader.Leave("one"));
  EXPECT_TRUE(loader.ExchangeStringMap2(second, "p", "key", "value"));
  EXPECT_TRUE(loader.ExchangeStringMapElement(third, "outer", "q", "k", "v"));
  EXPECT_EQ(first, original);
  EXPECT_EQ(second, original);
  EXPECT_EQ(third, original);
  // The outer element went with the first read, so asking again fails.
  EXPECT_FALSE(loader.ExchangeStringMapElement(third, "outer", "q", "k", "v"));
  // The element "one" was entered and left, not read by name, and it is gone too.
  EXPECT_EQ(loader.GetChildCount(), 0);
}

TEST(MvXMLfilerX, TextContentIsWrittenAndRead) {
  MvXMLfilerXWriter writer;
  writer.SetRootName("R");
  std::string lost = "no element";
  // A root name alone does not give the writer a current element, so the text has nowhere to go
  // until Enter is called.
  EXPECT_FALSE(writer.ExchangeText(lost));
  writer.Enter("t");
  std::string text = "line 1\nline 2 & more";
  EXPECT_TRUE(writer.ExchangeText(text));
  writer.Leave("t");
  std::string xml;
  writer.GetDocumentText(xml);
  // The line break is written as a character reference, and reading it back restores the plain
  // line break.
  EXPECT_EQ(xml, "<R><t>line 1&#xA;line 2 &amp; more</t></R>");

  MvXMLfilerXLoader loader;
  loader.LoadText(xml.c_str());
  ASSERT_TRUE(loader.Enter("t"));
  std::string read;
  EXPECT_TRUE(loader.ExchangeText(read));
  EXPECT_EQ(read, text);
}

TEST(MvXMLfilerX, TextSetterAndSecondStringExchange) {
  MvXMLfilerXWriter writer;
  EXPECT_FALSE(writer.SetText("no element"));
  writer.SetRootName("R");
  writer.Enter("t");
  EXPECT_TRUE(writer.SetText("first"));
  // A second call replaces the first text, while exchanged elements are added one after another.
  EXPECT_TRUE(writer.SetText("a < b"));  // replaces
  writer.Leave("t");
  std::string value = "v";
  EXPECT_TRUE(writer.ExchangeString(value));  // default name as ExchangeValue's
  EXPECT_TRUE(writer.ExchangeString(value, "named"));
  std::string xml;
  writer.GetDocumentText(xml);
  EXPECT_EQ(xml, "<R><t>a &lt; b</t><string>v</string><named>v</named></R>");

  MvXMLfilerXLoader loader;
  loader.LoadText(xml.c_str());
  std::string read;
  EXPECT_TRUE(loader.ExchangeString(read, "named"));
  EXPECT_EQ(read, "v");
  read.clear();
  EXPECT_FALSE(loader.ExchangeString(read, "named"));  // consumed
  EXPECT_EQ(read, "");
}

TEST(MvXMLfilerX, MarkStateKeepsItsOwnCopyOfTheName) {
  MvXMLfilerXWriter writer;
  writer.SetRootName("R");
  char name[] = "inner";
  {
    MvXMLfilerXMarkState mark(&writer, name);
    EXPECT_TRUE(mark.entered);
    // The buffer changes while the mark is alive. A mark holding only the pointer would try to
    // leave "other", which does not match, and inner would remain the current element.
    std::strcpy(name, "other");
  }
  EXPECT_EQ(writer.GetCurrentName(), "R");  // left by its own name
  {
    // A null name enters nothing, so the destructor must not leave R either.
    MvXMLfilerXMarkState none(&writer, nullptr);
    EXPECT_FALSE(none.entered);
  }
  EXPECT_EQ(writer.GetCurrentName(), "R");
}

TEST(MvXMLfilerX, MarkForAnAbsentElementLeavesNothing) {
  MvXMLfilerXLoader loader;
  ASSERT_TRUE(loader.LoadText("<R><x/></R>"));
  ASSERT_EQ(loader.GetCurrentName(), "R");
  {
    // Compared over the one character of "R", the name "Rows" also fits the current element. A
    // mark that left without checking whether it had entered could step out of the root.
    MvXMLfilerXMarkState mark(&loader, "Rows");  // "R" begins "Rows"
    EXPECT_FALSE(mark.entered);
  }
  EXPECT_EQ(loader.GetCurrentName(), "R");
}

TEST(MvXMLfilerX, FreshWriterRefusesValuesWithoutAnElement) {
  // Each call gets a writer of its own, so that none can rely on a state set up by the one before.
  MvXMLfilerXWriter values;
  EXPECT_FALSE(values.WriteValue("s", "v", "a", "1"));
  MvXMLfilerXWriter pairs;
  EXPECT_FALSE(pairs.WriteAttributePair("p", "x", "1", "y", "2"));
  MvXMLfilerXWriter exchanged;
  std::string s = "v";
  EXPECT_FALSE(exchanged.ExchangeValue(s, "s"));
}

TEST(MvXMLfilerX, FirstChildNameAndDocumentText) {
  MvXMLfilerXLoader loader;
  // With nothing loaded the name is an empty string.
  EXPECT_EQ(loader.GetFirstChildName(), "");
  loader.LoadText("<?xml version=\"1.0\"?><r><a/><b/></r>");
  EXPECT_EQ(loader.GetFirstChildName(), "a");
  ASSERT_TRUE(loader.Enter("a"));
  EXPECT_EQ(loader.GetFirstChildName(), "b");  // no children: the next sibling
  std::string text;
  // This gives the current element only, while GetDocumentText gives the whole document with its
  // declaration, wherever the current element is.
  EXPECT_TRUE(loader.GetNodeText(text));
  EXPECT_EQ(text, "<a/>");
  EXPECT_TRUE(loader.GetDocumentText(text));
  EXPECT_EQ(text, "<?xml version=\"1.0\" ?><r><a/><b/></r>");

  // Text without an element leaves the document empty, and later reads fail without changing their
  // targets.
  loader.LoadText("just text, no element");
  EXPECT_TRUE(loader.IsEmpty());
  EXPECT_FALSE(loader.GetNodeText(text));
  std::string value = "untouched";
  EXPECT_FALSE(loader.ExchangeValue(value, "a"));
  EXPECT_EQ(value, "untouched");
  EXPECT_TRUE(loader.LoadText(nullptr));
}

// A record of the list exchanges: one text, refused when it is "bad".
struct ListItem : MvObject {
  std::string v;
  // The value is exchanged before the check, so a refused record has already been read or written
  // when the list learns of it.
  bool Serialize(MvXMLfilerX* filer) {
    filer->ExchangeValue(v, "v");
    return v != "bad";
  }
};

std::vector<std::string> Texts(const std::vector<ListItem>& items) {
  std::vector<std::string> texts;
  for (const ListItem& item : items) texts.push_back(item.v);
  return texts;
}

TEST(MvXMLfilerX, RecordListsReserveAppendAndDropFailedItems) {
  MvXMLfilerXLoader loader;
  // The last record holds v as an attribute, which a string read accepts like a child element.
  loader.LoadText("<r><i><v>a</v></i><x/><i><v>bad</v></i><i v=\"c\"/></r>");
  std::vector<ListItem> items(1);
  items[0].v = "kept";
  EXPECT_TRUE(loader.ExchangeVector(items, "i"));
  EXPECT_EQ(Texts(items), (std::vector<std::string>{"kept", "a", "c"}));
  // Space is reserved for all children of the current element, x included, and not just for those
  // that match.
  EXPECT_GE(items.capacity(), 5u);  // one held and four children
  // The refused record is missing from the vector, but its element was consumed like the others.
  EXPECT_EQ(loader.GetChildCount(), 1);  // only <x/> is left

  loader.LoadText("<r><w><i v=\"1\"/></w></r>");
  // A missing outer element is reported as a failure and leaves the vector with its three items.
  EXPECT_FALSE(loader.ExchangeVectorElement(items, "missing", "i"));
  EXPECT_EQ(items.size(), 3u);
  EXPECT_TRUE(loader.ExchangeVectorElement(items, "w", "i"));
  EXPECT_EQ(items.back().v, "1");
}

TEST(MvXMLfilerX, RecordListsAreWrittenUntilARecordFails) {
  std::vector<ListItem> items(3);
  items[0].v = "a";
  items[1].v = "bad";
  items[2].v = "c";
  MvXMLfilerXWriter writer;
  writer.SetRootName("R");
  // Without an outer name the element is called "vector". Writing stops after the refused record:
  // a and bad remain in the document, and c is never written.
  EXPECT_FALSE(writer.ExchangeVectorElement(items, nullptr, "i"));
  items[1].v = "b";
  // The outer element was closed despite the failure, so w becomes a sibling of vector and is not
  // nested in it.
  EXPECT_TRUE(writer.ExchangeVectorElement(items, "w", "i"));
  std::vector<ListItem> none;
  // An empty list succeeds and still writes its outer element.
  EXPECT_TRUE(writer.ExchangeVectorElement(none, "empty", "i"));
  std::string text;
  writer.GetDocumentText(text);
  EXPECT_EQ(text,
            "<R><vector><i><v>a</v></i><i><v>bad</v></i></vector>"
            "<w><i><v>a</v></i><i><v>b</v></i><i><v>c</v></i></w><empty/></R>");
}

}  // namespace
