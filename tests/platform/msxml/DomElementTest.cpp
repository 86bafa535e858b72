/*
 * Checks what nodes tell about themselves and how elements gain, lose and hand over attributes and
 * children. Each test parses a small document, changes it through element pointers and reads the
 * tree again. Many take a node pointer before the change and look through it afterwards, which
 * shows whether the node itself was kept, moved or copied. Refused changes are compared by the
 * error code they raise. The copy between documents is also saved and loaded again, since only
 * that shows whether its namespace declarations were written.
 */
#include <gtest/gtest.h>

#include <string>

#include "msxml/msxml.h"
#include "platform/msxml/DomTestSupport.h"
#include "support/TestSupport.h"

namespace {

using dom_test::Raised;

// An empty text means a document with nothing loaded, for tests that set options or load a file
// themselves. It is not passed on to loadXML, which reports an empty text as a failed load.
IXMLDOMDocumentPtr Loaded(const std::wstring& text) {
  IXMLDOMDocumentPtr doc;
  EXPECT_EQ(doc.CreateInstance(L"msxml2.domdocument.6.0"), S_OK);
  doc->Putasync(false);
  if (!text.empty()) {
    EXPECT_TRUE(doc->loadXML(text));
  }
  return doc;
}

// The marker for an absent attribute keeps it apart from one whose value is empty. The node must
// be an element, since other nodes may have no attribute map to ask.
std::wstring Attribute(const IXMLDOMNodePtr& element, const std::wstring& name) {
  IXMLDOMNodePtr attr = element->Getattributes()->getNamedItem(name);
  return attr ? attr->Gettext() : L"<none>";
}

TEST(DomElement, NodesTellTheirTypeNamespaceAndLocalName) {
  auto doc = Loaded(
      L"<?xml version=\"1.0\"?><r xmlns:p=\"urn:p\" a=\"1\" p:b=\"2\"><p:c>t</p:c><!--x--></r>");
  IXMLDOMElementPtr root = doc->GetdocumentElement();
  EXPECT_EQ(doc->GetnodeType(), NODE_DOCUMENT);
  EXPECT_EQ(doc->GetfirstChild()->GetnodeType(), NODE_PROCESSING_INSTRUCTION);
  // For the declaration the base name is its target, the same as its node name.
  EXPECT_EQ(doc->GetfirstChild()->GetbaseName(), L"xml");
  EXPECT_EQ(root->GetnodeType(), NODE_ELEMENT);
  // The root has no prefix, and only the prefix p is declared, so it is in no namespace.
  EXPECT_EQ(root->GetnamespaceURI(), L"");
  IXMLDOMNodePtr c = root->GetfirstChild();
  EXPECT_EQ(c->GetnodeName(), L"p:c");
  EXPECT_EQ(c->GetbaseName(), L"c");
  EXPECT_EQ(c->GetnamespaceURI(), L"urn:p");
  EXPECT_EQ(c->GetfirstChild()->GetnodeType(), NODE_TEXT);
  // A text node has the node name "#text" but no local name, so its base name is empty.
  EXPECT_EQ(c->GetfirstChild()->GetbaseName(), L"");
  EXPECT_EQ(c->GetnextSibling()->GetnodeType(), NODE_COMMENT);
  IXMLDOMNodePtr b = root->Getattributes()->getNamedItem(L"p:b");
  EXPECT_EQ(b->GetnodeType(), NODE_ATTRIBUTE);
  EXPECT_EQ(b->GetbaseName(), L"b");
  EXPECT_EQ(b->GetnamespaceURI(), L"urn:p");
  // By the XML namespace rules an attribute without a prefix is in no namespace, whatever its
  // element declares.
  EXPECT_EQ(root->Getattributes()->getNamedItem(L"a")->GetnamespaceURI(), L"");
}

// Building an element pointer from a node pointer asks whether the node is an element. The answer
// for a text node or an empty pointer is an empty pointer, not an error, so callers can test the
// result.
TEST(DomElement, AQueryForTheElementInterfaceIsEmptyOnOtherNodes) {
  auto doc = Loaded(L"<r>t</r>");
  IXMLDOMNodePtr root = doc->GetdocumentElement();
  EXPECT_TRUE(IXMLDOMElementPtr(root));
  EXPECT_FALSE(IXMLDOMElementPtr(root->GetfirstChild()));
  EXPECT_FALSE(IXMLDOMElementPtr(IXMLDOMNodePtr()));
}

TEST(DomElement, SetAttributeReplacesTheValueAndKeepsTheNode) {
  auto doc = Loaded(L"<r a=\"1\"/>");
  IXMLDOMElementPtr root = doc->GetdocumentElement();
  // Fetched before the change: reading "2" through it afterwards shows that the value was changed
  // in place and the attribute node was not exchanged for a new one.
  IXMLDOMNodePtr before = root->Getattributes()->getNamedItem(L"a");
  root->setAttribute(L"a", L"2");
  // The value is taken as plain text, so markup characters need no escaping and come back
  // unchanged.
  root->setAttribute(L"b", L"x<&\"y");
  EXPECT_EQ(before->Gettext(), L"2");
  EXPECT_EQ(Attribute(root, L"a"), L"2");
  EXPECT_EQ(Attribute(root, L"b"), L"x<&\"y");
}

TEST(DomElement, SetAttributeDeclaresAndUsesPrefixes) {
  auto doc = Loaded(L"<r><c/></r>");
  IXMLDOMElementPtr root = doc->GetdocumentElement();
  EXPECT_EQ(Raised([&] { root->setAttribute(L"q:a", L"v"); }), E_FAIL) << "q is not declared";
  // Setting an xmlns attribute declares the prefix for this element and those below it, which
  // makes the name refused just before usable.
  root->setAttribute(L"xmlns:q", L"urn:q");
  root->setAttribute(L"xmlns:q", L"urn:q");  // the same declaration again changes nothing
  // A prefix already declared on the element cannot be bound to another URI, since names that use
  // it would change their namespace.
  EXPECT_EQ(Raised([&] { root->setAttribute(L"xmlns:q", L"urn:other"); }), E_FAIL);
  IXMLDOMElementPtr child(root->GetfirstChild());
  // The child declares nothing itself; the prefix is looked up through its ancestors and found on
  // the root.
  child->setAttribute(L"q:a", L"v");  // declared above
  IXMLDOMNodePtr a = child->Getattributes()->getNamedItem(L"q:a");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->GetnamespaceURI(), L"urn:q");
  EXPECT_EQ(a->GetbaseName(), L"a");
  EXPECT_EQ(Raised([&] { root->setAttribute(L"1a", L"v"); }), E_FAIL);
}

TEST(DomElement, RemoveAttributeTakesOutOnlyThatOne) {
  auto doc = Loaded(L"<r a=\"1\" b=\"2\"/>");
  IXMLDOMElementPtr root = doc->GetdocumentElement();
  IXMLDOMNodePtr a = root->Getattributes()->getNamedItem(L"a");
  root->removeAttribute(L"a");
  // Removing a name that is not there does nothing and raises no error.
  root->removeAttribute(L"none");
  EXPECT_FALSE(root->Getattributes()->getNamedItem(L"a"));
  EXPECT_EQ(Attribute(root, L"b"), L"2");
  EXPECT_EQ(a->Gettext(), L"1") << "a removed attribute stays readable";
}

TEST(DomElement, FragmentsHoldNodesUntilTheyMove) {
  auto doc = Loaded(L"<r/>");
  // A fragment needs no name, so the empty one is accepted here, unlike for an element.
  IXMLDOMNodePtr fragment = doc->createNode(NODE_DOCUMENT_FRAGMENT, L"", L"");
  EXPECT_EQ(fragment->GetnodeType(), NODE_DOCUMENT_FRAGMENT);
  EXPECT_EQ(fragment->GetnodeName(), L"#document-fragment");
  IXMLDOMNodePtr e = fragment->appendChild(doc->createNode(NODE_ELEMENT, L"e", L""));
  EXPECT_EQ(e->GetparentNode()->GetnodeType(), NODE_DOCUMENT_FRAGMENT);
  EXPECT_EQ(fragment->GetfirstChild()->GetnodeName(), L"e");
  // Appending a node that already has a parent moves it: no removeChild call is needed, and the
  // fragment is left empty.
  doc->GetdocumentElement()->appendChild(e);
  EXPECT_EQ(e->GetparentNode()->GetnodeName(), L"r");
  EXPECT_FALSE(fragment->GetfirstChild());
}

TEST(DomElement, MoveContentTakesChildrenThenAttributesInOrder) {
  auto doc = Loaded(L"<r><s a=\"1\" b=\"2\"><x/>t<y/></s><d c=\"0\" a=\"old\"/></r>");
  IXMLDOMElementPtr root = doc->GetdocumentElement();
  IXMLDOMElementPtr s(root->GetfirstChild());
  IXMLDOMElementPtr d(s->GetnextSibling());
  IXMLDOMNodePtr x = s->GetfirstChild();
  // The children x, "t" and y go to d in that order. Of the attributes, a="1" takes the place of
  // d's a="old", b is added, and d's own c="0" stays.
  d->moveContentFrom(s);
  EXPECT_FALSE(s->GetfirstChild());
  EXPECT_FALSE(s->Getattributes()->getNamedItem(L"a"));
  EXPECT_EQ(s->GetparentNode()->GetnodeName(), L"r") << "the emptied element stays where it was";
  std::wstring names;
  for (IXMLDOMNodePtr n = d->GetfirstChild(); n; n = n->GetnextSibling()) names += n->GetnodeName() + L" ";
  EXPECT_EQ(names, L"x #text y ");
  EXPECT_EQ(x->GetparentNode()->GetnodeName(), L"d") << "a reference follows its node";
  EXPECT_EQ(Attribute(d, L"c"), L"0");
  EXPECT_EQ(Attribute(d, L"a"), L"1") << "a moved attribute replaces one of its name";
  EXPECT_EQ(Attribute(d, L"b"), L"2");
}

TEST(DomElement, MoveContentRefusesToPutAnElementInsideItself) {
  auto doc = Loaded(L"<r><s><d/></s></r>");
  IXMLDOMElementPtr root = doc->GetdocumentElement();
  IXMLDOMElementPtr s(root->GetfirstChild());
  IXMLDOMElementPtr d(s->GetfirstChild());
  // The root's content includes s, which holds d, so moving it would put d beneath itself. The
  // next call is the nearer case, where d is itself among the children to be moved.
  EXPECT_EQ(Raised([&] { d->moveContentFrom(root); }), E_FAIL);
  EXPECT_EQ(Raised([&] { d->moveContentFrom(s); }), E_FAIL);
  // The refusal has to come before the first node is moved, or a failed call would leave the tree
  // half changed.
  EXPECT_EQ(d->GetparentNode()->GetnodeName(), L"s") << "nothing moved";
  EXPECT_EQ(Raised([&] { d->moveContentFrom(nullptr); }), E_INVALIDARG);
  // Moving an element's content to itself is accepted and changes nothing, where the null source
  // just above raises an error.
  d->moveContentFrom(d);
  EXPECT_EQ(s->GetfirstChild()->GetnodeName(), L"d");
}

TEST(DomElement, MoveContentCopiesFromAnotherDocument) {
  auto from = Loaded(L"<s xmlns:p=\"urn:p\" a=\"1\" p:b=\"2\"><p:x>t</p:x></s>");
  auto to = Loaded(L"<d/>");
  IXMLDOMElementPtr s = from->GetdocumentElement();
  // Points into the source tree. Within one document such a pointer follows its node to the new
  // parent; here the node is copied, so the pointer stays with the old one.
  IXMLDOMNodePtr x = s->GetfirstChild();
  IXMLDOMElementPtr d = to->GetdocumentElement();
  d->moveContentFrom(s);
  // Although the nodes are copied, the source is emptied of children and attributes just as in a
  // move within one document.
  EXPECT_FALSE(s->GetfirstChild());
  EXPECT_FALSE(s->Getattributes()->getNamedItem(L"a"));
  IXMLDOMNodePtr moved = d->GetfirstChild();
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->GetnodeName(), L"p:x");
  // The prefix p is declared on s, not on p:x, so the copy has to bring the binding along from an
  // ancestor that is not copied.
  EXPECT_EQ(moved->GetnamespaceURI(), L"urn:p");
  EXPECT_EQ(moved->Gettext(), L"t");
  EXPECT_EQ(Attribute(d, L"a"), L"1");
  EXPECT_EQ(d->Getattributes()->getNamedItem(L"p:b")->GetnamespaceURI(), L"urn:p");
  EXPECT_EQ(x->Gettext(), L"t") << "a reference into the old document stays readable";
  // The namespaces the copy names are declared in its new document.
  aerodux::test::TempDir folder;
  // The tree in memory could report the namespace without any declaration in it. After saving, p:x
  // resolves to its URI only if the file declares p.
  to->save((folder / "to.xml").wstring());
  auto reloaded = Loaded(L"");
  ASSERT_TRUE(reloaded->load((folder / "to.xml").wstring()));
  EXPECT_EQ(reloaded->GetdocumentElement()->GetfirstChild()->GetnamespaceURI(), L"urn:p");
}

TEST(DomDocumentOptions, ValidationOffAndTheNewParserAreTaken) {
  auto doc = Loaded(L"");
  // Validation is on until it is switched off, so a caller that does not want it has to say so
  // before loading.
  EXPECT_TRUE(doc->GetvalidateOnParse());
  doc->PutvalidateOnParse(false);
  EXPECT_FALSE(doc->GetvalidateOnParse());
  doc->setProperty(L"NewParser", true);
  // A property name that is not known raises an error instead of being ignored.
  EXPECT_EQ(Raised([&] { doc->setProperty(L"OldParser", true); }), E_INVALIDARG);
  // The refused property leaves the document usable: a load after it still succeeds.
  EXPECT_TRUE(doc->loadXML(L"<r/>"));
}

}  // namespace
