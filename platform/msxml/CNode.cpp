/*
 * Keeps no list of members: each call walks the children or the attribute map of the DOM element
 * held in `node_`, so changes made through another node object show at once. Elements are matched
 * by namespace and local name, attributes through one lookup that both reading and removal use.
 * Appending an element either builds it with its text or moves the content of another node object
 * into it and repoints that object. `node_` and `document_` change together, because new elements
 * are created from `document_` and inserted under `node_`.
 */
#include "msxml/CNode.h"

#include "msxml/CNodeException.h"
#include "msxml/IXMLDOMNamedNodeMap.h"
#include "win/WinCodePage.h"
#include "win/WinMessageBox.h"

namespace {

std::wstring Wide(const CString& text) { return win::AnsiToWide(text.View()); }

IXMLDOMDocumentPtr NewDocument() {
  IXMLDOMDocumentPtr document;
  const HRESULT hr = document.CreateInstance(L"Msxml2.DOMDocument.6.0");
  if (FAILED(hr)) _com_issue_error(hr);
  return document;
}

// The node type is tested first, so text and comments between the elements are passed over. The
// base name carries no prefix, so "p:item" and "item" both match "item" when their namespace is
// the same.
bool IsMember(const IXMLDOMNodePtr& node, const std::wstring& namespaceURI,
              const std::wstring& name) {
  return node->GetnodeType() == NODE_ELEMENT && node->GetbaseName() == name &&
         node->GetnamespaceURI() == namespaceURI;
}

// The attribute of that name in no namespace; empty when there is none or the node
// has no attributes.
IXMLDOMNodePtr FindAttribute(const IXMLDOMNodePtr& node, const CString& namespaceURI,
                             const CString& name) {
  // Raised before the attributes are looked at, so counting, reading and removing all refuse a
  // namespace, even on a node without attributes.
  if (!namespaceURI.IsEmpty()) _com_issue_error(E_NOTIMPL);
  IXMLDOMNamedNodeMapPtr attributes = node->Getattributes();
  if (!attributes) return nullptr;
  return attributes->getNamedItem(Wide(name));
}

}  // namespace

CNode::CNode() : document_(NewDocument()) {
  IXMLDOMNodePtr fragment = document_->createNode(NODE_DOCUMENT_FRAGMENT, L"", L"");
  // The element needs the fragment as its parent: CSchemaDocument::Save recognises a tree without
  // a document by it. The local reference ends here, but the document state keeps the fragment.
  node_ = fragment->appendChild(document_->createNode(NODE_ELEMENT, L"Node", L""));
}

CNode::CNode(const CNode& parent, IXMLDOMNodePtr node)
    : node_(std::move(node)), document_(parent.document_) {}

CNode::CNode(IXMLDOMDocumentPtr document, IXMLDOMNodePtr node)
    : node_(std::move(node)), document_(std::move(document)) {}

CNode::~CNode() = default;

IXMLDOMNodePtr CNode::AppendText(Kind kind, const CString& namespaceURI, const CString& name,
                                 const CString& text) {
  if (kind == Attribute) {
    // Tested here as well, because FindAttribute would raise only after the attribute had been
    // set.
    if (!namespaceURI.IsEmpty()) _com_issue_error(E_NOTIMPL);
    IXMLDOMElementPtr element(node_);
    if (!element) {
      MessageBoxA(nullptr, "No access to attributes", nullptr, MB_OK);
      return nullptr;
    }
    element->setAttribute(Wide(name), Wide(text));
    return FindAttribute(node_, namespaceURI, name);
  }
  IXMLDOMNodePtr member = document_->createNode(NODE_ELEMENT, Wide(name), Wide(namespaceURI));
  // The text is set before the element is inserted, so a failure here leaves the tree unchanged.
  member->Puttext(Wide(text));
  return node_->appendChild(member);
}

IXMLDOMNodePtr CNode::AppendNode(const CString& namespaceURI, const CString& name, CNode& node) {
  const IXMLDOMElementPtr source(node.node_);
  if (!source) _com_issue_error(E_INVALIDARG);
  IXMLDOMNodePtr member = document_->createNode(NODE_ELEMENT, Wide(name), Wide(namespaceURI));
  // Inserted before the content is moved, which is why a failed move has to take it out again.
  node_->appendChild(member);
  try {
    IXMLDOMElementPtr(member)->moveContentFrom(source);
  } catch (const _com_error&) {
    // Nothing moved: the new element goes again, so the tree is as it was.
    node_->removeChild(member);
    throw;
  }
  // Only this object is repointed. Copies of it made earlier still refer to the emptied source
  // element.
  node.node_ = member;
  node.document_ = document_;
  return member;
}

int CNode::MemberCount(Kind kind, const CString& namespaceURI, const CString& name) const {
  if (kind == Attribute) return FindAttribute(node_, namespaceURI, name) ? 1 : 0;
  const std::wstring wantedNamespace = Wide(namespaceURI);
  const std::wstring wantedName = Wide(name);
  int count = 0;
  for (IXMLDOMNodePtr child = node_->GetfirstChild(); child; child = child->GetnextSibling()) {
    if (IsMember(child, wantedNamespace, wantedName)) ++count;
  }
  return count;
}

IXMLDOMNodePtr CNode::MemberAt(Kind kind, const CString& namespaceURI, const CString& name,
                               int index) const {
  if (kind == Attribute) {
    // Comes before the lookup, so index 1 gives this message whether or not the attribute exists.
    if (index != 0) throw CNodeException(0, "Index must be zero");
    IXMLDOMNodePtr attribute = FindAttribute(node_, namespaceURI, name);
    if (!attribute) throw CNodeException(0, "Index out of range");
    return attribute;
  }
  const std::wstring wantedNamespace = Wide(namespaceURI);
  const std::wstring wantedName = Wide(name);
  int count = 0;
  for (IXMLDOMNodePtr child = node_->GetfirstChild(); child; child = child->GetnextSibling()) {
    if (!IsMember(child, wantedNamespace, wantedName)) continue;
    // With children a, b, a and index 1, the first a raises `count` to 1, b is skipped and the
    // second a is returned. A negative index never matches and ends in the exception below.
    if (count == index) return child;
    ++count;
  }
  throw CNodeException(0, count == 0 ? "Not found" : "Index out of range");
}

IXMLDOMNodePtr CNode::RemoveMemberAt(Kind kind, const CString& namespaceURI,
                                     const CString& name, int index) {
  if (kind == Attribute) {
    IXMLDOMNodePtr attribute = FindAttribute(node_, namespaceURI, name);
    // An attribute was found, so `node_` has attributes and is an element.
    if (attribute) IXMLDOMElementPtr(node_)->removeAttribute(Wide(name));
    return attribute;
  }
  // MemberAt raises for a missing member before anything is removed.
  return node_->removeChild(MemberAt(kind, namespaceURI, name, index));
}

CString CNode::NodeText(const IXMLDOMNodePtr& node) {
  return CString(win::WideToAnsi(node->Gettext()));
}
