/*
 * Builds, reads and writes whole documents around a root node object, using the root name,
 * namespace and schema location stored by the setters. The root name must be set before a document
 * is created, which also happens inside Save when the root still sits in a fragment. Creating
 * moves the content into a fresh document and repoints the caller's root object; loading uses none
 * of the stored names.
 */
#include "msxml/CSchemaDocument.h"

#include <string>

#include "msxml/CNodeException.h"
#include "msxml/IXMLDOMNamedNodeMap.h"
#include "win/WinCodePage.h"

namespace {

constexpr wchar_t kSchemaInstance[] = L"http://www.w3.org/2001/XMLSchema-instance";

std::wstring Wide(const CString& text) { return win::AnsiToWide(text.View()); }

// A DOM document as the binding reads and writes them.
IXMLDOMDocumentPtr NewDocument() {
  IXMLDOMDocumentPtr document;
  const HRESULT hr = document.CreateInstance(L"Msxml2.DOMDocument.6.0");
  if (FAILED(hr)) _com_issue_error(hr);
  // Loading must be finished when `load` returns, since Load uses its result and the root element
  // straight away.
  document->Putasync(false);
  document->setProperty(L"NewParser", true);
  return document;
}

}  // namespace

void CSchemaDocument::SetRootElementName(const CString& namespaceURI, const CString& name) {
  namespaceURI_ = namespaceURI;
  rootName_ = name;
}

void CSchemaDocument::SetSchemaLocation(const CString& location) { schemaLocation_ = location; }

CString CSchemaDocument::SchemaLocationName() const {
  if (schemaLocation_.IsEmpty()) return CString();
  return namespaceURI_.IsEmpty() ? "xsi:noNamespaceSchemaLocation" : "xsi:schemaLocation";
}

void CSchemaDocument::AddSchemaLocation(const IXMLDOMElementPtr& root) const {
  const CString name = SchemaLocationName();
  if (name.IsEmpty()) return;
  std::wstring value = Wide(schemaLocation_);
  // With a namespace the value is a pair: "urn:a" and "a.xsd" give "urn:a a.xsd".
  if (!namespaceURI_.IsEmpty()) value = Wide(namespaceURI_) + L" " + value;
  // Declares the prefix that the next attribute uses; a loaded root may not have it yet.
  root->setAttribute(L"xmlns:xsi", kSchemaInstance);
  root->setAttribute(Wide(name), value);
}

void CSchemaDocument::CreateDocument(CNode& root) {
  // Both checks come before anything is moved, so `root` is untouched when they raise.
  if (rootName_.IsEmpty()) throw CNodeException(0, "Call SetRootElementName first");
  const IXMLDOMElementPtr content(root.GetDOMNode());
  if (!content) _com_issue_error(E_INVALIDARG);
  IXMLDOMDocumentPtr document = NewDocument();
  document->appendChild(
      document->createProcessingInstruction(L"xml", L"version='1.0' encoding='ISO-8859-1'"));
  const IXMLDOMElementPtr element(
      document->createNode(NODE_ELEMENT, Wide(rootName_), Wide(namespaceURI_)));
  document->appendChild(element);
  element->moveContentFrom(content);
  // Repointed only after the move succeeded; if the move raises, `root` still refers to its old
  // element.
  root = CNode(document, element);
  element->setAttribute(L"xmlns:xsi", kSchemaInstance);
  AddSchemaLocation(element);
  // Runs last, so the override sees the root in its new document with content and attributes in
  // place. Loaded documents do not pass through here.
  DeclareNamespaces(root);
}

CNode CSchemaDocument::Load(const CString& fileName) {
  IXMLDOMDocumentPtr document = NewDocument();
  document->PutvalidateOnParse(false);
  if (!document->load(Wide(fileName))) {
    throw CNodeException(0, CString(win::WideToAnsi(document->GetparseError()->Getreason())));
  }
  IXMLDOMElementPtr element = document->GetdocumentElement();
  return CNode(document, element);
}

void CSchemaDocument::Save(const CString& fileName, CNode& root) {
  const IXMLDOMNodePtr parent = root.GetDOMNode()->GetparentNode();
  if (parent && parent->GetnodeType() == NODE_DOCUMENT_FRAGMENT) CreateDocument(root);
  // Read after CreateDocument, which may have pointed `root` at another element.
  const IXMLDOMElementPtr element(root.GetDOMNode());
  const CString name = SchemaLocationName();
  // A location already present is kept, even if it differs from the one set.
  if (element && !name.IsEmpty() && !element->Getattributes()->getNamedItem(Wide(name))) {
    AddSchemaLocation(element);
  }
  // Writes the whole document, also when `root` refers to an element further down.
  root.GetDOMDocument()->save(Wide(fileName));
}
