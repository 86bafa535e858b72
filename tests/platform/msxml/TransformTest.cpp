/*
 * Runs XSLT transforms through the DOM wrapper and compares the outcome with xsltproc, byte for
 * byte apart from the XML declaration. Every test writes its inputs into a temporary directory and
 * loads them through Load, since the style sheets and document() calls work on files. The other
 * tests pin the error codes: E_FAIL for a sheet that is broken or reaches for files or the
 * network, E_INVALIDARG for a missing argument and E_NOTIMPL for a transform started on an
 * element.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "msxml/msxml.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

// xsltproc from the PATH, as a full path for a process start without a shell.
std::string FindXsltproc() {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin");
  // Directories are tried in PATH order and the first hit wins; if none has the program, the
  // result is empty and the calling test stops with a message.
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const auto candidate = std::filesystem::path(dir) / "xsltproc";
    if (std::filesystem::exists(candidate)) return candidate.string();
  }
  return {};
}

IXMLDOMDocumentPtr Load(const std::filesystem::path& file) {
  IXMLDOMDocumentPtr doc;
  EXPECT_EQ(doc.CreateInstance(L"msxml2.domdocument"), S_OK);
  // With async off, load returns only once the document is complete, so its result can be checked
  // at once.
  doc->Putasync(false);
  EXPECT_TRUE(doc->load(file.wstring())) << file;
  return doc;
}

// Gives the error code of a transform whose output is thrown away. S_OK means that nothing was
// raised, so a transform that unexpectedly succeeds fails the caller's comparison.
HRESULT TransformRaises(const IXMLDOMDocumentPtr& data, const IXMLDOMDocumentPtr& style) {
  IXMLDOMDocumentPtr out;
  out.CreateInstance(L"msxml2.domdocument");
  try {
    data->transformNodeToObject(style, out);
  } catch (const _com_error& e) {
    return e.Error();
  }
  return S_OK;
}

// The names are listed in reverse order, so the merged result shows whether the style sheet's sort
// took effect.
constexpr const char* kList =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
    "<files>\n  <file name=\"b.xml\"/>\n  <file name=\"a.xml\"/>\n</files>\n";

// Merges the listed files, sorted by name, reading each with document().
constexpr const char* kMerge =
    "<?xml version=\"1.0\"?>\n"
    "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">\n"
    "  <xsl:strip-space elements=\"*\"/>\n"
    "  <xsl:template match=\"/files\">\n"
    "    <Merged count=\"{count(file)}\">\n"
    "      <xsl:for-each select=\"file\">\n"
    "        <xsl:sort select=\"@name\"/>\n"
    "        <xsl:copy-of select=\"document(@name)/part/*\"/>\n"
    "        <xsl:text> </xsl:text>\n"
    "      </xsl:for-each>\n"
    "      <Note>&lt;&amp;&gt; \xC3\xA9</Note>\n"
    "    </Merged>\n"
    "  </xsl:template>\n"
    "</xsl:stylesheet>\n";

TEST(Transform, ResultEqualsXsltproc) {
  const std::string xsltproc = FindXsltproc();
  ASSERT_FALSE(xsltproc.empty()) << "xsltproc not found";
  TempDir dir;
  WriteFileBytes(dir / "gen_files.xml", kList);
  WriteFileBytes(dir / "Gen_merge.xsl", kMerge);
  // The line breaks inside this part are white space only and are dropped by strip-space, while
  // the single space in the style sheet's xsl:text is kept.
  WriteFileBytes(dir / "a.xml", "<part>\n  <Item id=\"1\">one</Item>\n</part>\n");
  // The parts lie beside the list file because document(@name) gets an attribute node, and a
  // relative name is then resolved against the document that holds this node.
  WriteFileBytes(dir / "b.xml", "<part><Item id=\"2\">two &amp; more</Item><Other/></part>");

  const auto expectedFile = dir / "expected.xml";
  const auto run = RunProcess(xsltproc, {"-o", expectedFile.string(),
                                         (dir / "Gen_merge.xsl").string(),
                                         (dir / "gen_files.xml").string()});
  // Fatal, because without the reference file the comparisons below would mean nothing.
  ASSERT_EQ(run.exitCode, 0) << run.output;

  IXMLDOMDocumentPtr data = Load(dir / "gen_files.xml");
  IXMLDOMDocumentPtr style = Load(dir / "Gen_merge.xsl");
  IXMLDOMDocumentPtr result;
  ASSERT_EQ(result.CreateInstance(L"msxml2.domdocument"), S_OK);
  data->transformNodeToObject(style, result);
  ASSERT_TRUE(result->GetdocumentElement());
  EXPECT_EQ(result->GetdocumentElement()->GetnodeName(), L"Merged");

  // The output document holds the result tree; its file has no declaration of its own,
  // where xsltproc writes one.
  const auto actualFile = dir / "actual.xml";
  result->save(actualFile.wstring());
  std::string expected = ReadFileBytes(expectedFile);
  const std::string declaration = "<?xml version=\"1.0\"?>\n";
  // The declaration is verified before it is cut off; otherwise the erase could remove real
  // content from the expected text.
  ASSERT_EQ(expected.compare(0, declaration.size(), declaration), 0) << expected;
  expected.erase(0, declaration.size());
  EXPECT_EQ(ReadFileBytes(actualFile), expected);
  // Checks the merge itself, apart from the match with xsltproc: the item of a.xml comes first,
  // then one space, then the children of b.xml with nothing between them.
  EXPECT_NE(expected.find("<Item id=\"1\">one</Item> <Item id=\"2\">two &amp; more</Item><Other/>"),
            std::string::npos)
      << expected;

  // The inputs are left as they were.
  EXPECT_EQ(data->GetdocumentElement()->GetfirstChild()->GetnodeName(), L"file");
}

TEST(Transform, StyleSheetsMayNeitherWriteFilesNorUseTheNetwork) {
  TempDir dir;
  WriteFileBytes(dir / "d.xml", "<d/>");
  // The version is 1.1 because xsl:document, used by the first sheet, comes from the XSLT 1.1
  // draft.
  const std::string head =
      "<xsl:stylesheet version=\"1.1\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
      "<xsl:template match=\"/\">";
  const std::string tail = "</xsl:template></xsl:stylesheet>";
  const auto written = dir / "written.xml";
  WriteFileBytes(dir / "write.xsl",
                 head + "<xsl:document href=\"" + written.string() + "\"><w/></xsl:document><r/>" +
                     tail);
  // The target is on the local machine, so no outside host is contacted even if the ban on network
  // access should fail.
  WriteFileBytes(dir / "net.xsl",
                 head + "<r><xsl:copy-of select=\"document('http://127.0.0.1:9/x.xml')\"/></r>" +
                     tail);
  WriteFileBytes(dir / "import.xsl",
                 "<xsl:stylesheet version=\"1.0\" "
                 "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                 "<xsl:import href=\"http://127.0.0.1:9/x.xsl\"/></xsl:stylesheet>");
  // The select attribute is mandatory on xsl:value-of, so this sheet is well-formed XML but not a
  // valid style sheet.
  WriteFileBytes(dir / "broken.xsl", head + "<xsl:value-of/>" + tail);

  IXMLDOMDocumentPtr data = Load(dir / "d.xml");
  for (const char* name : {"write.xsl", "net.xsl", "import.xsl", "broken.xsl"}) {
    // Load expects each sheet to parse as XML, so the E_FAIL has to come from the transform and
    // not from loading.
    EXPECT_EQ(TransformRaises(data, Load(dir / name)), E_FAIL) << name;
  }
  // Checked separately, because an error alone would not prove that the file was not written
  // before it was raised.
  EXPECT_FALSE(std::filesystem::exists(written));
}

TEST(Transform, NeedsADocumentAStyleSheetAndAnOutput) {
  TempDir dir;
  WriteFileBytes(dir / "d.xml", "<d><e/></d>");
  // A sheet without templates is still valid, so the errors below come from the missing argument
  // or the wrong node and not from the sheet.
  WriteFileBytes(dir / "s.xsl",
                 "<xsl:stylesheet version=\"1.0\" "
                 "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"/>");
  IXMLDOMDocumentPtr data = Load(dir / "d.xml");
  IXMLDOMDocumentPtr style = Load(dir / "s.xsl");
  EXPECT_EQ(TransformRaises(data, nullptr), E_INVALIDARG);
  try {
    // TransformRaises cannot be used here, as it supplies an output document on every call.
    data->transformNodeToObject(style, nullptr);
    ADD_FAILURE();
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), E_INVALIDARG);
  }
  IXMLDOMDocumentPtr out;
  out.CreateInstance(L"msxml2.domdocument");
  try {
    data->GetdocumentElement()->transformNodeToObject(style, out);
    // Reached only if the call returns normally; without it a missing exception would let the test
    // pass.
    ADD_FAILURE();
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), E_NOTIMPL);
  }
}

}  // namespace
