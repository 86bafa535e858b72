/*
 * Runs the DOM wrapper on small in-memory texts and checks which node a plain-name selection
 * returns, which expressions it refuses and what typed value a node gives. The fixture enters COM
 * before each test and leaves it afterwards, because a document cannot be created on a thread
 * outside COM. Load and TypedText check their own steps with non-fatal expectations, so a failure
 * there is reported while the test goes on.
 */
#include <gtest/gtest.h>

#include <string>

#include "DomTestSupport.h"
#include "msxml/msxml.h"
#include "win/WinComApartment.h"

namespace {

using dom_test::Raised;

// A document made from its class, as the room exchange makes it.
IXMLDOMDocumentPtr Load(const std::wstring& text) {
  IXMLDOMDocumentPtr doc;
  EXPECT_EQ(doc.CreateInstance(CLSID_DOMDocument), S_OK);
  doc->Putasync(false);
  EXPECT_TRUE(doc->loadXML(text));
  return doc;
}

std::wstring TypedText(const IXMLDOMNodePtr& node) {
  const _variant_t value = node->GetnodeTypedValue();
  EXPECT_EQ(value.vt, VT_BSTR);
  // The length is taken from the BSTR and not from a terminator, so a text with an embedded null
  // would be compared whole.
  return value.vt == VT_BSTR ? std::wstring(value.bstrVal, SysStringLen(value.bstrVal)) : L"";
}

class DomSelection : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(CoInitialize(nullptr), S_OK); }
  void TearDown() override { CoUninitialize(); }
};

}  // namespace

TEST_F(DomSelection, DocumentClassIsCreatedInComOnly) {
  IXMLDOMDocumentPtr doc;
  EXPECT_EQ(doc.CreateInstance(CLSID_DOMDocument), S_OK);
  EXPECT_TRUE(doc);
  const CLSID other{0x2933BF90, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x61}};
  // A refused class also empties the pointer: doc still held the document created above and is
  // null afterwards.
  EXPECT_EQ(doc.CreateInstance(other), REGDB_E_CLASSNOTREG);
  EXPECT_FALSE(doc);
  SetDOMDocumentClassRegistered(false);
  EXPECT_EQ(doc.CreateInstance(CLSID_DOMDocument), REGDB_E_CLASSNOTREG);
  // Must be switched on again here, as the next check and the other tests create documents from
  // this class.
  SetDOMDocumentClassRegistered(true);
  // Leaves the fixture's COM initialisation early; the CoInitialize at the end restores it, so
  // that TearDown has one to undo.
  CoUninitialize();
  EXPECT_EQ(doc.CreateInstance(CLSID_DOMDocument), CO_E_NOTINITIALIZED);
  ASSERT_EQ(CoInitialize(nullptr), S_OK);
}

// The exchange file puts CR LF before every tag; its walk from child to sibling relies on
// these line breaks not becoming nodes of their own.
TEST_F(DomSelection, SelectsTheFirstChildElementOfAPlainName) {
  auto doc = Load(L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Spaces>\r\n<Space id=\"0\">\r\n<Name>a</Name>"
                  L"\r\n<Name>b</Name>\r\n<x:Zone xmlns:x=\"urn:x\">n</x:Zone>\r\n</Space>\r\n<Space id=\"1\">"
                  L"\r\n</Space>\r\n</Spaces>");
  const IXMLDOMNodePtr spaces = doc->selectSingleNode(L"Spaces");
  ASSERT_TRUE(spaces);
  EXPECT_EQ(spaces->GetnodeName(), L"Spaces");
  const IXMLDOMNodePtr first = spaces->GetfirstChild();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetnodeName(), L"Space");
  ASSERT_TRUE(first->GetnextSibling());
  EXPECT_EQ(first->GetnextSibling()->GetnodeName(), L"Space");
  EXPECT_FALSE(first->GetnextSibling()->GetnextSibling());

  EXPECT_EQ(TypedText(first->selectSingleNode(L"Name")), L"a");
  EXPECT_FALSE(first->selectSingleNode(L"Zone"));  // only an element in no namespace matches
  EXPECT_FALSE(first->selectSingleNode(L"name"));
  EXPECT_FALSE(doc->selectSingleNode(L"Space"));  // children only, not descendants
  EXPECT_TRUE(spaces->hasChildNodes());
  EXPECT_FALSE(first->GetnextSibling()->hasChildNodes());
}

TEST_F(DomSelection, OtherSelectionExpressionsAreRefused) {
  auto doc = Load(L"<Spaces><Space/></Spaces>");
  // An expression outside the supported form raises E_NOTIMPL, while a plain name without a match
  // returns a null node, so a caller can tell the two apart.
  for (const wchar_t* query : {L"", L"//Space", L"Spaces/Space", L"x:Spaces", L"Spaces[1]", L"*", L"1Spaces"})
    EXPECT_EQ(Raised([&] { doc->selectSingleNode(query); }), E_NOTIMPL) << query;
}

TEST_F(DomSelection, TypedValueOfAnUntypedElementIsItsText) {
  auto doc = Load(L"<Space><Name>R&amp;D <b>1</b></Name><Empty/></Space>");
  const IXMLDOMNodePtr space = doc->selectSingleNode(L"Space");
  // The text is gathered from all descendants with entities resolved: "R&D " from the element
  // itself, then "1" from the nested b.
  EXPECT_EQ(TypedText(space->selectSingleNode(L"Name")), L"R&D 1");
  EXPECT_EQ(TypedText(space->selectSingleNode(L"Empty")), L"");
  EXPECT_FALSE(space->selectSingleNode(L"Empty")->hasChildNodes());
  // The document node has no typed value and gives VT_NULL, unlike the empty element above, which
  // gives a BSTR of length zero.
  EXPECT_EQ(doc->GetnodeTypedValue().vt, VT_NULL);
}
