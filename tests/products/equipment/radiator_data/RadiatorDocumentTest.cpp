/*
 * Checks how radiator documents are created, saved and loaded as files. A tree is first built on a
 * free node; the document object, told its root element name and schema location beforehand, then
 * takes the tree over when it is created or saved. The saved files are checked as raw bytes,
 * because encoding and declaration would not show after parsing, and some are loaded again. Each
 * test that writes files uses its own temporary folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "msxml/CNodeException.h"
#include "msxml/msxml.h"
#include "products/equipment/radiator_data/CRadiatorDocument.h"
#include "products/equipment/radiator_data/CRadiatorDocumentType.h"
#include "products/equipment/radiator_data/CRadiatorFileListDocument.h"
#include "products/equipment/radiator_data/CRadiatorFileListType.h"
#include "products/equipment/radiator_data/RadiatorBindingSample.h"
#include "support/TestSupport.h"
#include "win/WinCodePage.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;
using radiator_binding_test::FailureOf;

CString PathText(const std::filesystem::path& path) { return CString(path.string()); }

// A radiator file list built before its document exists.
CRadiatorFileListType NewFileList() {
  // The free node belongs to no named document yet; its root name comes from the document object
  // later.
  CNode start;
  CRadiatorFileListType list(start, start.GetDOMNode());
  list.Addversion("1.0");
  list.AddRadiatorFile("Db\\Radiators.xml");
  // Byte E9 is an accented e in both the ANSI code page and ISO-8859-1, so the same byte can be
  // looked for in the saved file.
  list.AddRadiatorFile("Db\\Extra \xe9.xml");
  return list;
}

// Saves the document of `root` and gives the file's bytes, which xmllint must accept.
std::string SavedBytes(CSchemaDocument& document, const std::filesystem::path& path, CNode& root) {
  document.Save(PathText(path), root);
  // A tool other than the parser under test judges whether the file is well formed. The check does
  // not end the test, so the bytes are still returned for the later comparisons.
  const auto lint = RunProcess("/usr/bin/xmllint", {"--noout", path.string()});
  EXPECT_EQ(lint.exitCode, 0) << lint.output;
  return ReadFileBytes(path);
}

TEST(RadiatorDocument, CreationNeedsTheRootElementName) {
  CRadiatorFileListDocument document;
  CRadiatorFileListType list = NewFileList();
  EXPECT_EQ(FailureOf([&] { document.CreateDocument(list); }), "Call SetRootElementName first");
  TempDir folder;
  // Saving a tree that has no document creates one first, so it needs the root name as well and
  // fails before a file appears.
  EXPECT_EQ(FailureOf([&] { document.Save(PathText(folder / "list.xml"), list); }),
            "Call SetRootElementName first");
  EXPECT_FALSE(std::filesystem::exists(folder / "list.xml"));
  EXPECT_EQ(list.GetRadiatorFileCount(), 2) << "the tree is kept";
}

TEST(RadiatorDocument, ASavedListHasItsDeclarationAndSchemaLocation) {
  TempDir folder;
  const auto path = folder / "list.xml";
  CRadiatorFileListDocument document;
  // The empty namespace decides the attribute used for the schema: noNamespaceSchemaLocation here,
  // schemaLocation in the next test.
  document.SetRootElementName("", "RadiatorFileList");
  document.SetSchemaLocation("RadiatorFileList.xsd");
  CRadiatorFileListType list = NewFileList();
  const std::string bytes = SavedBytes(document, path, list);
  // Searching backwards from position 0 can match just at the start, so this asks whether the file
  // begins with the declaration.
  EXPECT_EQ(bytes.rfind("<?xml version='1.0' encoding='ISO-8859-1'?>", 0), 0u) << bytes;
  EXPECT_NE(bytes.find("<RadiatorFileList xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""),
            std::string::npos) << bytes;
  EXPECT_NE(bytes.find("xsi:noNamespaceSchemaLocation=\"RadiatorFileList.xsd\""), std::string::npos);
  EXPECT_NE(bytes.find("version=\"1.0\""), std::string::npos);
  EXPECT_NE(bytes.find("<RadiatorFile>Db\\Extra \xe9.xml</RadiatorFile>"), std::string::npos)
      << "written in ISO-8859-1";
  EXPECT_EQ(bytes.find("xsi:schemaLocation"), std::string::npos);

  // The list now lives in the document, and it reads back whole.
  EXPECT_EQ(list.GetDOMNode()->GetnodeName(), L"RadiatorFileList");
  // Loading returns the root node, which the typed list then wraps; the accented name must survive
  // the trip through the file.
  CNode loaded = document.Load(PathText(path));
  CRadiatorFileListType back(loaded, loaded.GetDOMNode());
  EXPECT_EQ(std::string(back.Getversion().operator CString()), "1.0");
  ASSERT_EQ(back.GetRadiatorFileCount(), 2);
  EXPECT_EQ(std::string(back.GetRadiatorFileAt(1).operator CString()), "Db\\Extra \xe9.xml");
}

TEST(RadiatorDocument, ANamespaceGoesWithTheLocationIntoSchemaLocation) {
  TempDir folder;
  const auto path = folder / "radiators.xml";
  CRadiatorDocument document;
  document.SetRootElementName("urn:radiators", "RadiatorDocument");
  document.SetSchemaLocation("Radiators.xsd");
  CNode start;
  CRadiatorDocumentType root(start, start.GetDOMNode());
  root.Addversion("600");
  // Creating the document ahead of the save makes root refer to the new, namespaced element, which
  // the next line reads.
  document.CreateDocument(root);
  EXPECT_EQ(root.GetDOMNode()->GetnamespaceURI(), L"urn:radiators");
  const std::string bytes = SavedBytes(document, path, root);
  // The value is a pair, namespace first and location second, parted by a blank: "urn:radiators
  // Radiators.xsd".
  EXPECT_NE(bytes.find("xsi:schemaLocation=\"urn:radiators Radiators.xsd\""), std::string::npos)
      << bytes;
  EXPECT_EQ(bytes.find("noNamespaceSchemaLocation"), std::string::npos);
}

TEST(RadiatorDocument, ALoadedDocumentGainsTheLocationItLacksOnSave) {
  TempDir folder;
  const auto path = folder / "list.xml";
  // The file has a version but no schema location, so the attribute found after saving can come
  // just from the settings below.
  WriteFileBytes(path, "<?xml version=\"1.0\"?>\n<RadiatorFileList version=\"2\"/>\n");
  CRadiatorFileListDocument document;
  document.SetRootElementName("", "RadiatorFileList");
  document.SetSchemaLocation("List.xsd");
  CNode root = document.Load(PathText(path));
  CRadiatorFileListType list(root, root.GetDOMNode());
  list.AddRadiatorFile("a.xml");
  // The same path is written again, so the file read back holds both the added entry and the
  // location.
  const std::string bytes = SavedBytes(document, path, root);
  EXPECT_NE(bytes.find("xsi:noNamespaceSchemaLocation=\"List.xsd\""), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("<RadiatorFile>a.xml</RadiatorFile>"), std::string::npos);
}

TEST(RadiatorDocument, ABrokenFileFailsWithTheParsersReason) {
  TempDir folder;
  const auto path = folder / "broken.xml";
  // The inner element is closed by the outer element's end tag, which no XML parser may accept.
  WriteFileBytes(path, "<RadiatorFileList><RadiatorFile>a</RadiatorFileList>");
  IXMLDOMDocumentPtr direct;
  ASSERT_EQ(direct.CreateInstance(L"Msxml2.DOMDocument.6.0"), S_OK);
  ASSERT_FALSE(direct->load(path.wstring()));
  // The reason is taken from the parser itself, so the test does not depend on its wording or
  // language.
  const std::wstring reason = direct->GetparseError()->Getreason();
  ASSERT_FALSE(reason.empty());

  CRadiatorFileListDocument document;
  // The parser gives wide text and the exception holds ANSI text, so the reason is converted
  // before comparing.
  EXPECT_EQ(FailureOf([&] { document.Load(PathText(path)); }), win::WideToAnsi(reason));
  // A missing file must fail with some message too; its wording is left open.
  EXPECT_NE(FailureOf([&] { document.Load(PathText(folder / "missing.xml")); }), "");
}

}  // namespace
