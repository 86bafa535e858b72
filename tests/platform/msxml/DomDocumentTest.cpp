/*
 * Checks a DOM document from the outside: creating it, loading it from text or file, reading and
 * changing its tree, and saving it back to bytes. Tests start from a fresh document with
 * asynchronous loading switched off, so a load's result can be read as soon as the call returns.
 * Failed loads return false and leave a code in the parse error, while refused tree changes and
 * saves raise an error code, which Raised hands back for comparison. Files go into a temporary
 * folder for each test. The one state that outlasts a test is the class registration switch, which
 * must be on again before the next test creates a document.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DomTestSupport.h"
#include "msxml/msxml.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

// Uses EXPECT because gtest's ASSERT macros return without a value and so do not compile in a
// function that returns one. A failed creation is therefore recorded, but the lines after it still
// run.
IXMLDOMDocumentPtr NewDocument() {
  IXMLDOMDocumentPtr doc;
  EXPECT_EQ(doc.CreateInstance(L"msxml2.domdocument"), S_OK);
  doc->Putasync(false);
  return doc;
}

using dom_test::Raised;

// Cuts each wide character down to one char, which is exact for ASCII only. That is enough for
// printing paths and for finding an ASCII word in a text.
std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// The class name is matched without regard to case and with or without a version suffix, as the
// spellings here and in NewDocument show.
TEST(DomDocument, IsCreatedByItsClassNameOnly) {
  IXMLDOMDocumentPtr doc;
  EXPECT_EQ(doc.CreateInstance(L"Msxml2.DOMDocument.6.0"), S_OK);
  EXPECT_TRUE(doc);
  // A failed creation also empties the pointer, which held a document from the successful call
  // before it.
  EXPECT_EQ(doc.CreateInstance(L"msxml2.saxreader"), REGDB_E_CLASSNOTREG);
  EXPECT_FALSE(doc);
  SetDOMDocumentClassRegistered(false);
  EXPECT_EQ(doc.CreateInstance(L"msxml2.domdocument"), REGDB_E_CLASSNOTREG);
  // Must be undone here: with the class left unregistered, each later test in the same process
  // would fail to create its document.
  SetDOMDocumentClassRegistered(true);
  // Registering the class again does not refill the pointer. It is still empty from the failed
  // creation, so a call through it raises E_POINTER.
  EXPECT_EQ(Raised([&] { doc->GetdocumentElement(); }), E_POINTER);
}

TEST(DomDocument, LoadedTextShowsDeclarationElementsAndAttributes) {
  auto doc = NewDocument();
  ASSERT_TRUE(doc->loadXML(
      L"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
      L"<Root kind=\"a\">\n  <Name>x<b>y</b>z</Name>\n  <!--c-->\n  <Value> 2 </Value>\n</Root>\n"));
  EXPECT_EQ(doc->GetparseError()->GeterrorCode(), 0);

  IXMLDOMNodePtr first = doc->GetfirstChild();
  EXPECT_EQ(first->GetnodeName(), L"xml");
  // The value is what follows the target name inside the declaration, without the "<?xml " and
  // "?>" around it.
  EXPECT_EQ(first->GetnodeValue(), L"version=\"1.0\" encoding=\"ISO-8859-1\"");

  IXMLDOMElementPtr root = doc->GetdocumentElement();
  EXPECT_EQ(root->GetnodeName(), L"Root");
  // An element has no value at all, which is told apart from an empty string by the optional.
  EXPECT_FALSE(root->GetnodeValue().has_value());
  EXPECT_EQ(root->GetparentNode()->GetnodeName(), L"#document");
  EXPECT_FALSE(doc->GetparentNode());

  // White space between elements is not kept; white space inside a text is.
  IXMLDOMNodePtr name = root->GetfirstChild();
  EXPECT_EQ(name->GetnodeName(), L"Name");
  // The text of an element joins the texts of everything below it in document order: "x", then "y"
  // from within b, then "z".
  EXPECT_EQ(name->Gettext(), L"xyz");
  EXPECT_EQ(name->GetfirstChild()->GetnodeName(), L"#text");
  EXPECT_EQ(name->GetfirstChild()->GetnodeValue(), L"x");
  // The line break and indentation between Name and the comment made no node, so the comment is
  // the very next sibling.
  IXMLDOMNodePtr comment = name->GetnextSibling();
  EXPECT_EQ(comment->GetnodeName(), L"#comment");
  IXMLDOMNodePtr value = comment->GetnextSibling();
  EXPECT_EQ(value->Gettext(), L" 2 ");
  EXPECT_FALSE(value->GetnextSibling());

  IXMLDOMNamedNodeMapPtr attributes = root->Getattributes();
  EXPECT_EQ(attributes->getNamedItem(L"kind")->GetnodeValue(), L"a");
  EXPECT_EQ(attributes->getNamedItem(L"kind")->Gettext(), L"a");
  // Attribute names are case-sensitive, and a name that is not there gives an empty pointer
  // instead of an error.
  EXPECT_FALSE(attributes->getNamedItem(L"Kind"));
  EXPECT_FALSE(name->GetfirstChild()->Getattributes());
}

TEST(DomDocument, FailedLoadsReportAParseErrorAndLeaveTheDocumentEmpty) {
  TempDir dir;
  auto doc = NewDocument();
  // A good load comes first, so that the missing document element further down proves that a
  // failed load discards the old tree.
  ASSERT_TRUE(doc->loadXML(L"<a/>"));
  EXPECT_FALSE(doc->loadXML(L"<a><b></a>"));
  EXPECT_NE(doc->GetparseError()->GeterrorCode(), 0);
  EXPECT_FALSE(doc->GetparseError()->Getreason().empty());
  EXPECT_FALSE(doc->GetdocumentElement());
  EXPECT_FALSE(doc->loadXML(L""));
  EXPECT_NE(doc->GetparseError()->GeterrorCode(), 0);

  EXPECT_FALSE(doc->load((dir / "missing.xml").wstring()));
  EXPECT_NE(doc->GetparseError()->GeterrorCode(), 0);
  // Only local files are read.
  EXPECT_FALSE(doc->load(L"http://127.0.0.1:9/a.xml"));
  EXPECT_EQ(doc->GetparseError()->GeterrorCode(), static_cast<LONG>(E_ACCESSDENIED));
}

TEST(DomDocument, LoadsFilesByPathWithEitherSlashOrAsFileUrl) {
  TempDir dir;
  // The byte E9 is é in ISO-8859-1 but malformed as UTF-8 when followed by "<", so the file loads
  // correctly only if its declaration is obeyed.
  WriteFileBytes(dir / "d.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xE9</r>");
  std::wstring path = (dir / "d.xml").wstring();
  std::wstring backslashed = path;
  for (auto& c : backslashed) c = c == L'/' ? L'\\' : c;
  // A path that starts with a slash yields three slashes after "file:", the usual form with an
  // empty host.
  for (const std::wstring& url : {path, backslashed, L"file://" + path}) {
    auto doc = NewDocument();
    ASSERT_TRUE(doc->load(url)) << Narrow(url);
    EXPECT_EQ(doc->GetdocumentElement()->Gettext(), L"\u00E9");
  }
}

// The writer's sequence: a document from a declaration and an empty root, elements
// appended, the declaration swapped for a UTF-8 one, saved.
TEST(DomDocument, BuildsAndSavesInTheEncodingOfItsDeclaration) {
  TempDir dir;
  auto doc = NewDocument();
  ASSERT_TRUE(doc->loadXML(L"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Store/>\n"));
  IXMLDOMNodePtr root = doc->GetdocumentElement();
  // With a null reference node, insertBefore adds at the end, just as appendChild does.
  IXMLDOMNodePtr a = root->insertBefore(doc->createNode(NODE_ELEMENT, L"a", L""), nullptr);
  a->Puttext(L"x < & y");
  IXMLDOMNodePtr b = root->appendChild(doc->createNode(NODE_ELEMENT, L"b", L""));
  // One character that ISO-8859-1 has and two that it lacks, the last of them beyond the 16-bit
  // range, so that both ways of writing show up in the saved files.
  b->Puttext(L"\u00E9\u20AC\U0001F600");
  EXPECT_EQ(a->GetparentNode()->GetnodeName(), L"Store");

  const auto latin = dir / "latin.xml";
  doc->save(latin.wstring());
  // é fits the declared encoding and becomes the single byte E9. The other two become decimal
  // references: U+20AC is 8364 and U+1F600 is 128512.
  EXPECT_EQ(ReadFileBytes(latin),
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
            "<Store><a>x &lt; &amp; y</a><b>\xE9&#8364;&#128512;</b></Store>\n");

  IXMLDOMNodePtr declaration = doc->GetfirstChild();
  // The new declaration goes in while the old one is still a child, because insertBefore raises
  // E_INVALIDARG for a reference that is not a child. For a moment the document holds two
  // declarations, which has to be allowed.
  doc->insertBefore(
      doc->createProcessingInstruction(L"xml", L"version=\"1.0\" encoding=\"UTF-8\""),
      declaration);
  doc->removeChild(declaration);
  const auto utf8 = dir / "utf8.xml";
  doc->save(utf8.wstring());
  // The same tree now gives UTF-8 bytes and no character references, so the encoding is taken from
  // the declaration present at the time of saving.
  EXPECT_EQ(ReadFileBytes(utf8),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Store><a>x &lt; &amp; y</a><b>\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80</b></Store>\n");

  auto back = NewDocument();
  ASSERT_TRUE(back->load(utf8.wstring()));
  EXPECT_EQ(back->GetdocumentElement()->GetfirstChild()->GetnextSibling()->Gettext(),
            L"\u00E9\u20AC\U0001F600");
}

// Two codes are told apart: E_FAIL where the tree or the XML rules forbid the result, and
// E_INVALIDARG where an argument is null, belongs to another document or is not a child of the
// node called.
TEST(DomDocument, RefusesNodesThatCannotGoWhereTheyAreInserted) {
  auto doc = NewDocument();
  ASSERT_TRUE(doc->loadXML(L"<r><c/></r>"));
  IXMLDOMNodePtr root = doc->GetdocumentElement();
  IXMLDOMNodePtr child = root->GetfirstChild();
  // A second document element.
  EXPECT_EQ(Raised([&] { doc->appendChild(doc->createNode(NODE_ELEMENT, L"s", L"")); }), E_FAIL);
  // An element under itself or its own child.
  EXPECT_EQ(Raised([&] { child->appendChild(root); }), E_FAIL);
  // A reference that is no child, a node of another document, no node at all.
  EXPECT_EQ(Raised([&] { root->insertBefore(doc->createNode(NODE_ELEMENT, L"n", L""), root); }),
            E_INVALIDARG);
  auto other = NewDocument();
  EXPECT_EQ(Raised([&] { root->appendChild(other->createNode(NODE_ELEMENT, L"n", L"")); }),
            E_INVALIDARG);
  EXPECT_EQ(Raised([&] { root->appendChild(nullptr); }), E_INVALIDARG);
  // An element is not its own child, so it cannot be removed through itself.
  EXPECT_EQ(Raised([&] { root->removeChild(root); }), E_INVALIDARG);
  // Names that are no XML names, node types not made here, values of elements.
  EXPECT_EQ(Raised([&] { doc->createNode(NODE_ELEMENT, L"1st", L""); }), E_FAIL);
  EXPECT_EQ(Raised([&] { doc->createNode(NODE_ELEMENT, L"a b", L""); }), E_FAIL);
  // Text nodes come from loading or from Puttext, not from createNode.
  EXPECT_EQ(Raised([&] { doc->createNode(NODE_TEXT, L"t", L""); }), E_NOTIMPL);
  EXPECT_EQ(Raised([&] { root->PutnodeValue(L"v"); }), E_FAIL);
  // The declaration only opens a document.
  EXPECT_EQ(Raised([&] { root->appendChild(doc->createProcessingInstruction(L"xml", L"")); }),
            E_FAIL);
}

TEST(DomDocument, RemovedAndReplacedNodesStayUsable) {
  auto doc = NewDocument();
  ASSERT_TRUE(doc->loadXML(L"<r><a>1</a><b>2</b><a>3</a></r>"));
  IXMLDOMNodePtr root = doc->GetdocumentElement();
  IXMLDOMNodePtr first = root->GetfirstChild();
  IXMLDOMNodePtr removed = root->removeChild(first);
  EXPECT_EQ(removed->Gettext(), L"1");
  EXPECT_FALSE(removed->GetparentNode());
  EXPECT_EQ(root->GetfirstChild()->GetnodeName(), L"b");
  // Appending puts the removed node last, so the children now read b, the second a, the first a:
  // "2", "3", "1".
  root->appendChild(removed);
  EXPECT_EQ(root->Gettext(), L"231");

  // Replacing an element's content leaves references to the old content valid.
  IXMLDOMNodePtr oldText = root->GetfirstChild()->GetfirstChild();
  root->Puttext(L"new");
  EXPECT_EQ(oldText->GetnodeValue(), L"2");
  EXPECT_EQ(root->Gettext(), L"new");
  EXPECT_EQ(root->GetfirstChild()->GetnodeName(), L"#text");

  // The removed document element can be replaced by another.
  doc->removeChild(root);
  EXPECT_FALSE(doc->GetdocumentElement());
  doc->appendChild(doc->createNode(NODE_ELEMENT, L"fresh", L""));
  EXPECT_EQ(doc->GetdocumentElement()->GetnodeName(), L"fresh");
  doc.Release();
  EXPECT_EQ(root->Gettext(), L"new");  // the node keeps its document alive
}

TEST(DomDocument, AttributeValuesAreSetButNeverCreated) {
  auto doc = NewDocument();
  ASSERT_TRUE(doc->loadXML(L"<r id=\"1\"/>"));
  IXMLDOMNodePtr id = doc->GetdocumentElement()->Getattributes()->getNamedItem(L"id");
  // The value is plain text, not markup: the ampersand and the quote are stored as given and read
  // back unescaped.
  id->PutnodeValue(L"a&b\"");
  EXPECT_EQ(id->GetnodeValue(), L"a&b\"");
  // An attribute belongs to its element but is not a child of it, so it reports neither a parent
  // nor a sibling.
  EXPECT_FALSE(id->GetparentNode());
  EXPECT_FALSE(id->GetnextSibling());
  EXPECT_FALSE(doc->GetdocumentElement()->Getattributes()->getNamedItem(L"other"));
}

TEST(DomDocument, SaveRefusesWhatItCannotWriteAndKeepsTheOldFile) {
  TempDir dir;
  const auto target = dir / "keep.xml";
  WriteFileBytes(target, "old");
  auto doc = NewDocument();
  // The unknown encoding does not stop loadXML, whose input is already decoded characters. It
  // matters only when save has to turn the tree into bytes.
  ASSERT_TRUE(doc->loadXML(L"<?xml version=\"1.0\" encoding=\"no-such-code\"?><r/>"));
  EXPECT_EQ(Raised([&] { doc->save(target.wstring()); }), E_FAIL);
  // The refused save must not have truncated or replaced the target.
  EXPECT_EQ(ReadFileBytes(target), "old");
  EXPECT_EQ(Raised([&] { doc->save((dir / "no" / "such" / "dir.xml").wstring()); }), E_FAIL);
  EXPECT_EQ(Raised([&] { doc->save(L"http://127.0.0.1:9/x.xml"); }), E_ACCESSDENIED);
}

// A save killed part-way leaves its temporary file; the next save of the target removes
// it, and leaves its own nowhere.
TEST(DomDocument, SaveRemovesWhatKilledEarlierSavesOfTheTargetLeftBehind) {
  TempDir dir;
  const auto target = dir / "out.xml";
  // Stands for an interrupted save: the target's name with ".tmp" and a number added, holding
  // markup that breaks off.
  WriteFileBytes(dir / "out.xml.tmp2000000000", "<r");
  auto doc = NewDocument();
  ASSERT_TRUE(doc->loadXML(L"<r/>"));
  doc->save(target.wstring());
  EXPECT_NE(ReadFileBytes(target).find("<r/>"), std::string::npos);
  // The folder may hold nothing but the target, so both the stale temporary file and the one made
  // by this save must be gone.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) EXPECT_EQ(entry.path().filename(), "out.xml");
}

TEST(DomDocument, NeverExpandsExternalEntitiesNorLoadsExternalDtds) {
  TempDir dir;
  WriteFileBytes(dir / "secret.txt", "SECRET");
  WriteFileBytes(dir / "secret.dtd", "<!ENTITY leak \"SECRET\">");
  // Joining an empty name adds the trailing separator, so file names can be appended directly in
  // the markup below.
  const std::string base = (dir.path() / "").string();
  // Four ways to refer to outside content: a general entity, a parameter entity that would declare
  // another, an external DTD, and an entity behind an http address.
  const std::string cases[] = {
      "<!DOCTYPE r [<!ENTITY e SYSTEM \"" + base + "secret.txt\">]><r>&e;</r>",
      "<!DOCTYPE r [<!ENTITY % p SYSTEM \"" + base + "secret.dtd\"> %p;]><r>&leak;</r>",
      "<!DOCTYPE r SYSTEM \"" + base + "secret.dtd\"><r>&leak;</r>",
      "<!DOCTYPE r [<!ENTITY e SYSTEM \"http://127.0.0.1:9/x\">]><r>&e;</r>",
  };
  for (const std::string& text : cases) {
    WriteFileBytes(dir / "in.xml", text);
    auto doc = NewDocument();
    const bool loaded = doc->load((dir / "in.xml").wstring());
    // A refused load is as acceptable as one that leaves the reference unexpanded. What counts is
    // that the file's content never appears in the text.
    if (loaded) {
      EXPECT_EQ(Narrow(doc->GetdocumentElement()->Gettext()).find("SECRET"), std::string::npos)
          << text;
    }
    // The same markup goes in as text too, because loadXML is a separate way in. The system
    // identifiers hold the folder's full path, so they name the same files here.
    auto fromText = NewDocument();
    if (fromText->loadXML(std::wstring(text.begin(), text.end()))) {
      EXPECT_EQ(Narrow(fromText->GetdocumentElement()->Gettext()).find("SECRET"),
                std::string::npos)
          << text;
    }
  }
}

}  // namespace
