// The XML text output: the encoding of values, names written as given, number texts and
// line ends in the file.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "filing/XmlTextOutput.h"
#include "filing/MvSafeTextFile.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::TempDir;

// Values are bytes of the ANSI code page; the expected texts are UTF-8.
struct EncodingCase {
  std::string value;
  std::string written;
};

class XmlEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(XmlEncoding, ElementsAndAttributesCarryTheEncodedValue) {
  std::ostringstream element;
  XmlWriteElement(element, "n", GetParam().value);
  EXPECT_EQ(element.str(), "\n<n>" + GetParam().written + "</n>");
  std::ostringstream attribute;
  XmlWriteAttribute(attribute, "n", GetParam().value);
  EXPECT_EQ(attribute.str(), " n=\"" + GetParam().written + "\"");
}

// Byte 80 is the euro sign in the ANSI code page, and 81 passes through as U+0081. The control
// characters 00, 01 and 1F are dropped, while tab, carriage return and line feed stay. The literal
// with 01 is split because a hex escape would take the "b" as a further digit, and the length 5
// keeps the zero byte inside the text.
INSTANTIATE_TEST_SUITE_P(
    Values, XmlEncoding,
    ::testing::Values(EncodingCase{"A&B <x>", "A&amp;B &lt;x&gt;"}, EncodingCase{"it's \"q\"", "it&apos;s &quot;q&quot;"},
                      EncodingCase{"\xFC", "\xC3\xBC"}, EncodingCase{"\x80", "\xE2\x82\xAC"},
                      EncodingCase{"\x81", "\xC2\x81"}, EncodingCase{"a\x01" "b", "ab"},
                      EncodingCase{std::string("a\0b\x1F" "c", 5), "abc"}, EncodingCase{"a\tb\r\nc", "a\tb\r\nc"},
                      EncodingCase{"", ""}));

// Names are not escaped, so a caller has to pass valid XML names itself.
TEST(XmlText, NamesAreWrittenAsGiven) {
  std::ostringstream out;
  XmlWriteElement(out, "a&b", "v");
  XmlWriteAttribute(out, "c<d", "w");
  EXPECT_EQ(out.str(), "\n<a&b>v</a&b> c<d=\"w\"");
}

TEST(XmlText, EscapingFollowsTheConversionSoSequencesStayWhole) {
  EXPECT_EQ(XmlEncodeText("\xE4&\xE9"), "\xC3\xA4&amp;\xC3\xA9");
  EXPECT_EQ(ToUtf8("plain ASCII"), "plain ASCII");
  // XmlEscape takes text that is UTF-8 already and leaves bytes such as C3 A4 whole.
  EXPECT_EQ(XmlEscape("\xC3\xA4<"), "\xC3\xA4&lt;");
}

struct NumberCase {
  double value;
  int digits;
  const char* text;
};

class XmlNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(XmlNumber, ElementAndAttributeTexts) {
  std::ostringstream element;
  XmlWriteElementDouble(element, "v", GetParam().value, GetParam().digits);
  EXPECT_EQ(element.str(), std::string("\n<v>") + GetParam().text + "</v>");
  std::ostringstream attribute;
  XmlWriteAttributeDouble(attribute, "v", GetParam().value, GetParam().digits);
  EXPECT_EQ(attribute.str(), std::string(" v=\"") + GetParam().text + "\"");
}

// A value that rounds to a whole number loses its decimals: 12.00004 at four digits is 12.
// Otherwise trailing zeros stay, as in 12.5000. A tiny negative value keeps its sign as -0, and
// 3000000000, above the signed 32-bit range, is written with decimals though it is whole.
INSTANTIATE_TEST_SUITE_P(Values, XmlNumber,
                         ::testing::Values(NumberCase{12.00004, 4, "12"}, NumberCase{12.5, 4, "12.5000"},
                                           NumberCase{-1234.56789, 4, "-1234.5679"}, NumberCase{0.25, 0, "0"},
                                           NumberCase{-0.00001, 4, "-0"},
                                           NumberCase{3000000000.0, 4, "3000000000.0000"}));

// A line feed gains a carriage return even where one stands before it, so the break after "y" ends
// up with two. Breaks come before elements, so none closes the file.
TEST(XmlText, LineBreaksReachTheFileAsCrLfWithoutAFinalOne) {
  TempDir dir;
  const std::string path = (dir / "out.xml").string();
  MvSafeTextFile file(path);
  file.Stream() << "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
  XmlWriteElement(file.Stream(), "a", "x\ny\r\nz");
  file.Stream() << "\n<p";
  XmlWriteAttribute(file.Stream(), "b", "1\n2");
  file.Stream() << "/>";
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(ReadFileBytes(path),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<a>x\r\ny\r\r\nz</a>\r\n<p b=\"1\r\n2\"/>");
}

}  // namespace
