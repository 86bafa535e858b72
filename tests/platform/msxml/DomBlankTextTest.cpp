// Which white space a loaded document keeps, however the parser hands its texts over
// (in pieces at references and at its buffer's end), from a text and from a file alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "msxml/msxml.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

std::string Narrow(const std::wstring& w) {
  std::string narrow;
  for (wchar_t c : w) narrow += c < 0x80 ? static_cast<char>(c) : '?';
  return narrow;
}

// The node and what lies below it, in short: an element as name(children), a text in
// quotes, a comment !, a CDATA section [text], an entity reference &name.
std::string Outline(const IXMLDOMNodePtr& node) {
  switch (node->GetnodeType()) {
    case NODE_TEXT:
      return "'" + Narrow(node->GetnodeValue().value_or(L"")) + "'";
    case NODE_COMMENT:
      return "!";
    case NODE_CDATA_SECTION:
      return "[" + Narrow(node->GetnodeValue().value_or(L"")) + "]";
    case NODE_ENTITY_REFERENCE:
      return "&" + Narrow(node->GetnodeName());
    default:
      break;
  }
  std::string outline = Narrow(node->GetnodeName()) + "(";
  for (IXMLDOMNodePtr child = node->GetfirstChild(); child; child = child->GetnextSibling()) outline += Outline(child);
  return outline + ")";
}

struct BlankCase {
  const char* what;
  std::string xml;
  std::string outline;  // of the document element
};

std::vector<BlankCase> BlankCases() {
  const std::string blanks(1000, ' ');
  return {
      {"indentation", "<r>\r\n  <a/>\r\n\t<b>\n  </b>\r\n</r>", "r(a()b())"},
      {"blanks through character references", "<r>  &#32;&#x9;&#xD;  <a/></r>", "r(a())"},
      {"blanks around an entity text", "<r>  &amp;  <a/></r>", "r('  &  'a())"},
      {"blanks ending or starting a text", "<r>x  <a/>  y</r>", "r('x  'a()'  y')"},
      {"blanks beside a comment", "<r> <!--c--> </r>", "r(!)"},
      {"a text inside lines", "<r>\r\n x\r\n</r>", "r('\n x\n')"},
      {"blanks longer than a parser buffer", "<r>" + blanks + "<a/>" + blanks + "</r>", "r(a())"},
      {"blanks longer than a parser buffer before a text", "<r>" + blanks + "x</r>", "r('" + blanks + "x')"},
      {"a CDATA section of blanks", "<r><![CDATA[ ]]> </r>", "r([ ])"},
      {"xml:space", "<r xml:space=\"preserve\"> <a> </a><b xml:space=\"default\"> <c> </c></b></r>",
       "r(' 'a(' ')b(c()))"},
      {"xsl:text", "<r xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"> <xsl:text> </xsl:text><x> </x></r>",
       "r(xsl:text(' ')x())"},
      {"an entity's content", "<!DOCTYPE r [<!ENTITY e \" <b/> \">]><r> &e; </r>", "r(&e)"},
  };
}

TEST(DomBlankText, IsLeftOutWhereverTheParserSplitsIt) {
  TempDir dir;
  for (const BlankCase& c : BlankCases()) {
    IXMLDOMDocumentPtr fromText;
    ASSERT_EQ(fromText.CreateInstance(L"msxml2.domdocument"), S_OK);
    ASSERT_TRUE(fromText->loadXML(std::wstring(c.xml.begin(), c.xml.end()))) << c.what;
    EXPECT_EQ(Outline(fromText->GetdocumentElement()), c.outline) << c.what << " (text)";

    WriteFileBytes(dir / "blank.xml", c.xml);
    IXMLDOMDocumentPtr fromFile;
    ASSERT_EQ(fromFile.CreateInstance(L"msxml2.domdocument"), S_OK);
    ASSERT_TRUE(fromFile->load((dir / "blank.xml").wstring())) << c.what;
    EXPECT_EQ(Outline(fromFile->GetdocumentElement()), c.outline) << c.what << " (file)";
  }
}

// The file is read in pieces; its declaration is still found at its start, in either
// width, and the whole of it is read.
TEST(DomBlankText, FilesShowTheirDeclarationAndEveryRecord) {
  TempDir dir;
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<r>\r\n <a>x</a>\r\n</r>")) {
    utf16 += c;
    utf16 += '\0';
  }
  std::string large = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n<r>";
  for (int i = 0; i < 20000; ++i) large += "\r\n  <a n=\"" + std::to_string(i) + "\">\xE9</a>";
  large += "\r\n</r>\r\n";
  const struct {
    std::string bytes;
    std::wstring declaration;
    std::size_t records;
  } cases[] = {
      {utf16, L"version=\"1.0\" encoding=\"UTF-16\"", 1},
      {large, L"version=\"1.0\" encoding=\"ISO-8859-1\"", 20000},
  };
  for (const auto& c : cases) {
    WriteFileBytes(dir / "d.xml", c.bytes);
    IXMLDOMDocumentPtr doc;
    ASSERT_EQ(doc.CreateInstance(L"msxml2.domdocument"), S_OK);
    ASSERT_TRUE(doc->load((dir / "d.xml").wstring()));
    EXPECT_EQ(doc->GetfirstChild()->GetnodeName(), L"xml");
    EXPECT_EQ(doc->GetfirstChild()->GetnodeValue(), c.declaration);
    std::size_t records = 0;
    IXMLDOMNodePtr last;
    for (IXMLDOMNodePtr a = doc->GetdocumentElement()->GetfirstChild(); a; a = a->GetnextSibling()) {
      ++records;
      last = a;
    }
    EXPECT_EQ(records, c.records);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->GetnodeName(), L"a");
  }
}

// A folder is no document, and neither is a name that is not there; both are reported by
// the name asked for.
TEST(DomBlankText, FoldersAndMissingFilesAreNotFound) {
  TempDir dir;
  for (const std::wstring& url : {dir.path().wstring(), (dir / "missing.xml").wstring()}) {
    IXMLDOMDocumentPtr doc;
    ASSERT_EQ(doc.CreateInstance(L"msxml2.domdocument"), S_OK);
    ASSERT_TRUE(doc->loadXML(L"<a/>"));
    EXPECT_FALSE(doc->load(url));
    EXPECT_EQ(doc->GetparseError()->GeterrorCode(), static_cast<LONG>(0x800C0006u));
    EXPECT_EQ(doc->GetparseError()->Geturl(), url);
    EXPECT_FALSE(doc->GetdocumentElement());
  }
}

}  // namespace
