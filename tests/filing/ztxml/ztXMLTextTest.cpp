/*
 * These tests check the two text conversions on their own, without a tree. Escaping replaces the
 * five special characters and turns every kind of line break into one line feed reference;
 * unescaping decodes entities and numeric references and leaves what it does not recognise as it
 * stands. The two undo each other except that the kind of line break is lost.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing/ztxml/ztXMLText.h"

namespace {

struct TextCase {
  std::string in;
  std::string out;
};

TEST(ztXMLText, Escape) {
  const std::vector<TextCase> cases = {
      {"plain", "plain"},
      {"<", "&lt;"},
      {">&\"'", "&gt;&amp;&quot;&apos;"},
      {"a\r\nb", "a&#xA;b"},
      {"a\n\nb", "a&#xA;&#xA;b"},  // each line feed is a line break of its own
      {"a\rb", "a&#xA;b"},
      {"\r\r\n", "&#xA;&#xA;"},
      {"\n\r\n", "&#xA;&#xA;"},
      {std::string("\0\x7f\xe9", 3), std::string("\0\x7f\xe9", 3)},
      {"", ""},
  };
  for (const TextCase& c : cases) {
    // The old content shows that the result replaces the string instead of being appended, even
    // when the input is empty.
    std::string out = "stale";
    EXPECT_TRUE(ztXML::EscapeText(c.in, out));
    EXPECT_EQ(out, c.out) << c.in;
  }
}

TEST(ztXMLText, Unescape) {
  // Only the low 8 bits of a number are kept: 321 - 256 = 65, which is A. Decoding is a single
  // pass, so an escaped ampersand followed by "lt;" does not turn into a bracket.
  const std::vector<TextCase> cases = {
      {"&lt;&gt;", "<>"},
      {"&amp;&apos;&quot;", "&'\""},
      {"&#65;", "A"},
      {"&#x41;", "A"},
      {"&#X41;", std::string(1, '\0')},  // upper-case X reads as decimal: no number
      {"&#65", "&#65"},
      {"&#65 b;", "&#65 b;"},
      {"&#;", ""},
      {"&#321;", "A"},  // low 8 bits
      {"&#99999999999999999999999;", "\xff"},  // (10^23 - 1) mod 256
      {"&#233;", "\xe9"},
      {"&#65;&#66;", "AB"},
      {"&amp;lt;", "&lt;"},
      {"&foo;", "&foo;"},
      {"&", "&"},
      {"a&", "a&"},
      {"&#", "&#"},
      {"&#xA;", "\n"},
  };
  for (const TextCase& c : cases) {
    std::string out = "stale";
    EXPECT_TRUE(ztXML::UnescapeText(c.in, out));
    EXPECT_EQ(out, c.out) << c.in;
  }
}

TEST(ztXMLText, UnescapeUndoesEscapeUpToLineBreaks) {
  const std::string in = "a<b>&c\"d'e\nf\tg";
  std::string escaped;
  std::string back;
  ztXML::EscapeText(in, escaped);
  ztXML::UnescapeText(escaped, back);
  EXPECT_EQ(back, in);
  // A carriage return with its line feed is one break, so two characters come back as one.
  ztXML::EscapeText(std::string("x\r\ny"), escaped);
  ztXML::UnescapeText(escaped, back);
  EXPECT_EQ(back, "x\ny");
}

}  // namespace
