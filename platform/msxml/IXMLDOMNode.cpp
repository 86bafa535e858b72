/*
 * Reads, edits and transforms a libxml2 tree through light node references, each a shared document
 * state plus a bare node pointer. Navigation goes through Wrap, which makes a new reference of the
 * fitting class. Insertion runs from appendChild to insertBefore, which has CheckInsertion test
 * the move before anything changes and then links the node by hand. Nodes leaving the tree are
 * unlinked and then reported to the state as Detached; insertBefore reports them as Attached when
 * they return.
 */
#include "msxml/IXMLDOMNode.h"

#include <libxml/tree.h>

#include "msxml/DomDocumentState.h"
#include "msxml/IXMLDOMDocument.h"
#include "msxml/IXMLDOMElement.h"
#include "msxml/IXMLDOMNamedNodeMap.h"
#include "msxml/IXMLDOMProcessingInstruction.h"
#include "msxml/XmlText.h"
#include "msxml/XslTransform.h"

using msxml_detail::DomDocumentState;
using msxml_detail::FromXmlChars;
using msxml_detail::ToUtf8;

namespace {

bool IsDocument(const xmlNode* node) {
  return node->type == XML_DOCUMENT_NODE || node->type == XML_HTML_DOCUMENT_NODE;
}

// The XML declaration is held as an ordinary processing instruction, so only its target tells it
// apart.
bool IsDeclaration(const xmlNode* node) {
  return node->type == XML_PI_NODE && xmlStrEqual(node->name, BAD_CAST "xml");
}

// Nodes whose value is their content.
bool HasValue(const xmlNode* node) {
  switch (node->type) {
    case XML_ATTRIBUTE_NODE:
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
      return true;
    default:
      return false;
  }
}

// Meant for elements and attributes only: libxml2 keeps `ns` at the same place in both structures,
// while a document or DTD has other data there.
std::wstring QualifiedName(const xmlNode* node) {
  std::wstring name;
  if (node->ns && node->ns->prefix) name = FromXmlChars(node->ns->prefix) + L":";
  return name + FromXmlChars(node->name);
}

// Takes over a string that libxml2 allocated for the caller, such as the result of
// xmlNodeGetContent, and frees it once converted.
std::wstring TakeXmlString(xmlChar* text) {
  std::wstring result = FromXmlChars(text);
  xmlFree(text);
  return result;
}

bool IsAncestorOrSelf(const xmlNode* candidate, const xmlNode* node) {
  for (; node; node = node->parent) {
    if (node == candidate) return true;
  }
  return false;
}

// Puts `child` under `parent` before `ref` (at the end when `ref` is null). Linked by
// hand because libxml2's own insertion merges adjacent texts and frees the node given,
// which would leave a reference to it dangling.
void Link(xmlNodePtr parent, xmlNodePtr child, xmlNodePtr ref) {
  // The child must be unlinked already: its former neighbours and parent are not repaired here.
  child->parent = parent;
  if (ref) {
    child->next = ref;
    child->prev = ref->prev;
    // Without a previous sibling `ref` was the first child, so the parent's head pointer moves to
    // `child`. The tail needs no change, as `ref` still follows.
    if (ref->prev) ref->prev->next = child;
    else parent->children = child;
    ref->prev = child;
  } else {
    child->next = nullptr;
    child->prev = parent->last;
    if (parent->last) parent->last->next = child;
    else parent->children = child;
    parent->last = child;
  }
}

// A name as a selection takes it for a child element: an XML name without a prefix.
bool IsPlainName(const std::wstring& name) {
  auto start = [](wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_' || c >= 0xC0;
  };
  auto inner = [&](wchar_t c) { return start(c) || (c >= L'0' && c <= L'9') || c == L'-' || c == L'.' || c == 0xB7; };
  // "item-1" passes; "1a", "a/b", "p:a", "@a", "*" and the empty name do not.
  if (name.empty() || !start(name[0])) return false;
  for (wchar_t c : name) {
    if (!inner(c)) return false;
  }
  return true;
}

}  // namespace

IXMLDOMNode::IXMLDOMNode(std::shared_ptr<DomDocumentState> state, _xmlNode* node)
    : state_(std::move(state)), node_(node) {}

IXMLDOMNode::~IXMLDOMNode() = default;

// Both members change together, because letting the old state go may end the tree that the old
// `node_` points into.
void IXMLDOMNode::Rebind(std::shared_ptr<DomDocumentState> state, _xmlNode* node) {
  state_ = std::move(state);
  node_ = node;
}

// Each call makes a new object, so two references to one node are different objects; compare
// `node_`, as insertBefore does, to tell whether they mean the same node.
IXMLDOMNodePtr IXMLDOMNode::Wrap(const std::shared_ptr<DomDocumentState>& state,
                                 _xmlNode* node) {
  if (!node) return nullptr;
  // The document is taken from `state`, not from `node`, so the two must belong together.
  if (IsDocument(node)) return std::make_shared<IXMLDOMDocument>(state);
  if (node->type == XML_ELEMENT_NODE) return std::make_shared<IXMLDOMElement>(state, node);
  if (node->type == XML_PI_NODE) {
    return std::make_shared<IXMLDOMProcessingInstruction>(state, node);
  }
  return std::make_shared<IXMLDOMNode>(state, node);
}

std::wstring IXMLDOMNode::GetnodeName() const {
  switch (node_->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
      return QualifiedName(node_);
    case XML_TEXT_NODE:
      return L"#text";
    case XML_CDATA_SECTION_NODE:
      return L"#cdata-section";
    case XML_COMMENT_NODE:
      return L"#comment";
    case XML_DOCUMENT_NODE:
    case XML_HTML_DOCUMENT_NODE:
      return L"#document";
    case XML_DOCUMENT_FRAG_NODE:
      return L"#document-fragment";
    default:
      // Processing instructions land here, their name being the target.
      return FromXmlChars(node_->name);
  }
}

DOMNodeType IXMLDOMNode::GetnodeType() const {
  switch (node_->type) {
    case XML_ELEMENT_NODE:
      return NODE_ELEMENT;
    case XML_ATTRIBUTE_NODE:
      return NODE_ATTRIBUTE;
    case XML_TEXT_NODE:
      return NODE_TEXT;
    case XML_CDATA_SECTION_NODE:
      return NODE_CDATA_SECTION;
    case XML_ENTITY_REF_NODE:
      return NODE_ENTITY_REFERENCE;
    // libxml2 has two constants each for entities and document types; both map to one DOM type.
    // Types without a DOM counterpart give NODE_INVALID.
    case XML_ENTITY_NODE:
    case XML_ENTITY_DECL:
      return NODE_ENTITY;
    case XML_PI_NODE:
      return NODE_PROCESSING_INSTRUCTION;
    case XML_COMMENT_NODE:
      return NODE_COMMENT;
    case XML_DOCUMENT_NODE:
    case XML_HTML_DOCUMENT_NODE:
      return NODE_DOCUMENT;
    case XML_DOCUMENT_TYPE_NODE:
    case XML_DTD_NODE:
      return NODE_DOCUMENT_TYPE;
    case XML_DOCUMENT_FRAG_NODE:
      return NODE_DOCUMENT_FRAGMENT;
    case XML_NOTATION_NODE:
      return NODE_NOTATION;
    default:
      return NODE_INVALID;
  }
}

std::wstring IXMLDOMNode::GetnamespaceURI() const {
  // The type is tested before `ns` is read, since that field is meaningful only for elements and
  // attributes.
  const bool named = node_->type == XML_ELEMENT_NODE || node_->type == XML_ATTRIBUTE_NODE;
  if (!named || !node_->ns) return {};
  return FromXmlChars(node_->ns->href);
}

std::wstring IXMLDOMNode::GetbaseName() const {
  switch (node_->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
    case XML_PI_NODE:
      return FromXmlChars(node_->name);
    default:
      return {};
  }
}

std::optional<std::wstring> IXMLDOMNode::GetnodeValue() const {
  // No value differs from an empty one: an element gives nullopt, an empty comment gives an empty
  // string.
  if (!HasValue(node_)) return std::nullopt;
  return TakeXmlString(xmlNodeGetContent(node_));
}

void IXMLDOMNode::PutnodeValue(const std::wstring& value) {
  // Puttext would accept an element and replace its children, so elements must be refused here.
  if (!HasValue(node_)) _com_issue_error(E_FAIL);
  Puttext(value);
}

_variant_t IXMLDOMNode::GetnodeTypedValue() const {
  if (IsDocument(node_)) {
    _variant_t value;
    value.vt = VT_NULL;
    return value;
  }
  return _variant_t(Gettext());
}

// Asking GetfirstChild keeps the two consistent: an entity reference counts as childless although
// libxml2 gives it children.
bool IXMLDOMNode::hasChildNodes() const { return static_cast<bool>(GetfirstChild()); }

IXMLDOMNodePtr IXMLDOMNode::selectSingleNode(const std::wstring& query) const {
  // The query is checked before the node type, so an unsupported expression raises even on a node
  // that cannot have child elements.
  if (!IsPlainName(query)) _com_issue_error(E_NOTIMPL);
  if (node_->type != XML_ELEMENT_NODE && !IsDocument(node_)) return nullptr;
  const std::string name = ToUtf8(query);
  for (xmlNodePtr child = node_->children; child; child = child->next) {
    // An element in a default namespace is passed over: under a parent with xmlns="u", an
    // unprefixed child b is not found by "b".
    if (child->type == XML_ELEMENT_NODE && !child->ns && xmlStrEqual(child->name, BAD_CAST name.c_str()))
      return Wrap(state_, child);
  }
  return nullptr;
}

std::wstring IXMLDOMNode::Gettext() const { return TakeXmlString(xmlNodeGetContent(node_)); }

void IXMLDOMNode::Puttext(const std::wstring& text) {
  const std::string utf8 = ToUtf8(text);
  switch (node_->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE: {
      // The old content leaves the tree, so references into it stay valid.
      while (xmlNodePtr child = node_->children) {
        xmlUnlinkNode(child);
        state_->Detached(child);
      }
      if (!utf8.empty()) {
        // The text is taken literally, so "&" stays a plain character. xmlNodeSetContent would
        // read it as the start of an entity reference on an element; for the types in the next
        // case it stores the text as given.
        xmlNodePtr node = xmlNewDocText(state_->doc(), BAD_CAST utf8.c_str());
        if (!node) _com_issue_error(E_OUTOFMEMORY);
        Link(node_, node, nullptr);
      }
      return;
    }
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
      xmlNodeSetContent(node_, BAD_CAST utf8.c_str());
      return;
    default:
      _com_issue_error(E_FAIL);
  }
}

IXMLDOMNodePtr IXMLDOMNode::GetfirstChild() const {
  switch (node_->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
    case XML_DOCUMENT_NODE:
    case XML_HTML_DOCUMENT_NODE:
    case XML_DOCUMENT_FRAG_NODE:
      return Wrap(state_, node_->children);
    default:
      // Entity references and document types are leaves here: their children belong
      // to the declarations and must not be moved.
      return nullptr;
  }
}

IXMLDOMNodePtr IXMLDOMNode::GetnextSibling() const {
  // libxml2 chains attributes through `next` and sets their `parent` to the element, but in the
  // DOM an attribute has neither sibling nor parent.
  if (node_->type == XML_ATTRIBUTE_NODE || IsDocument(node_)) return nullptr;
  return Wrap(state_, node_->next);
}

IXMLDOMNodePtr IXMLDOMNode::GetparentNode() const {
  if (node_->type == XML_ATTRIBUTE_NODE || IsDocument(node_)) return nullptr;
  // A node outside the tree has a null parent, which Wrap turns into an empty reference.
  return Wrap(state_, node_->parent);
}

IXMLDOMDocumentPtr IXMLDOMNode::GetownerDocument() const {
  if (IsDocument(node_)) return nullptr;
  // The document comes from the state, not from the parent chain, so a detached node still has its
  // owner.
  return IXMLDOMDocumentPtr(std::make_shared<IXMLDOMDocument>(state_));
}

IXMLDOMNamedNodeMapPtr IXMLDOMNode::Getattributes() const {
  if (node_->type != XML_ELEMENT_NODE) return nullptr;
  return std::make_shared<IXMLDOMNamedNodeMap>(state_, node_);
}

void IXMLDOMNode::CheckInsertion(_xmlNode* child, _xmlNode* ref) const {
  if (ref && ref->parent != node_) _com_issue_error(E_INVALIDARG);
  // A node also counts as its own ancestor, so inserting it into itself fails here. Linking an
  // ancestor below its descendant would make a cycle.
  if (IsAncestorOrSelf(child, node_)) _com_issue_error(E_FAIL);
  bool allowed = false;
  switch (node_->type) {
    case XML_ELEMENT_NODE:
    case XML_DOCUMENT_FRAG_NODE:
      // Attributes and fragments are in none of these lists, so inserting one raises E_FAIL
      // whatever the parent.
      allowed = child->type == XML_ELEMENT_NODE || child->type == XML_TEXT_NODE ||
                child->type == XML_CDATA_SECTION_NODE || child->type == XML_COMMENT_NODE ||
                child->type == XML_ENTITY_REF_NODE ||
                (child->type == XML_PI_NODE && !IsDeclaration(child));
      break;
    case XML_ATTRIBUTE_NODE:
      allowed = child->type == XML_TEXT_NODE;
      break;
    case XML_DOCUMENT_NODE:
    case XML_HTML_DOCUMENT_NODE:
      if (child->type == XML_ELEMENT_NODE) {
        // One document element only.
        allowed = true;
        for (xmlNodePtr c = node_->children; c; c = c->next) {
          // Leaving out `child` itself lets the present document element be moved among its
          // siblings.
          if (c->type == XML_ELEMENT_NODE && c != child) allowed = false;
        }
      } else if (IsDeclaration(child)) {
        // The declaration can only open the document.
        allowed = ref == node_->children || (ref && ref->prev == child);
      } else {
        allowed = child->type == XML_PI_NODE || child->type == XML_COMMENT_NODE;
      }
      break;
    default:
      break;
  }
  if (!allowed) _com_issue_error(E_FAIL);
}

IXMLDOMNodePtr IXMLDOMNode::insertBefore(const IXMLDOMNodePtr& newChild,
                                         const IXMLDOMNodePtr& refChild) {
  if (!newChild) _com_issue_error(E_INVALIDARG);
  // The state pointer identifies the document; two references agree on it only when they share one
  // state.
  if (newChild->state_ != state_ || (refChild && refChild->state_ != state_)) {
    _com_issue_error(E_INVALIDARG);
  }
  xmlNodePtr child = newChild->node_;
  xmlNodePtr ref = refChild ? refChild->node_ : nullptr;
  CheckInsertion(child, ref);
  // This must come before the unlinking: Link would otherwise use the node as its own neighbour.
  if (ref == child) return newChild;
  // A parent means the node is linked somewhere, perhaps inside a detached subtree, and only has
  // to be unlinked. Without one it is itself a detached root, so the state is told that it
  // returns.
  if (child->parent) {
    xmlUnlinkNode(child);
  } else {
    state_->Attached(child);
  }
  child->doc = state_->doc();
  // Link reads the neighbours of `ref` after the unlinking, so moves within one parent work: in a,
  // b, c, moving a before c leaves b, c and then gives b, a, c.
  Link(node_, child, ref);
  return newChild;
}

IXMLDOMNodePtr IXMLDOMNode::appendChild(const IXMLDOMNodePtr& newChild) {
  return insertBefore(newChild, nullptr);
}

IXMLDOMNodePtr IXMLDOMNode::removeChild(const IXMLDOMNodePtr& child) {
  // An attribute's `parent` is its element too, so the type test is needed to keep it from passing
  // as a child; attributes are taken out with removeAttribute.
  if (!child || child->state_ != state_ || child->node_->parent != node_ ||
      child->node_->type == XML_ATTRIBUTE_NODE) {
    _com_issue_error(E_INVALIDARG);
  }
  xmlUnlinkNode(child->node_);
  state_->Detached(child->node_);
  return child;
}

void IXMLDOMNode::transformNodeToObject(const IXMLDOMNodePtr& stylesheet,
                                        const IXMLDOMDocumentPtr& output) {
  if (!stylesheet || !output) _com_issue_error(E_INVALIDARG);
  if (!IsDocument(node_)) _com_issue_error(E_NOTIMPL);
  HRESULT hr = S_OK;
  // Any node of the style sheet's document will do, since its whole document is used. Until the
  // end of this method the result is a bare pointer, so an error path must free it.
  xmlDocPtr result = msxml_detail::TransformDocument(
      state_->doc(), stylesheet->state_->doc(), hr);
  if (!result) _com_issue_error(hr);
  // A document holds elements, comments and processing instructions only: white space
  // beside the result's element is dropped, other text makes the result no document.
  for (xmlNodePtr child = result->children; child;) {
    // Read before the child may be freed below. Freeing directly is fine here, as no reference to
    // the new result has been handed out.
    xmlNodePtr next = child->next;
    if (child->type == XML_TEXT_NODE) {
      const std::wstring text = FromXmlChars(child->content);
      if (text.find_first_not_of(L" \t\r\n") != std::wstring::npos) {
        xmlFreeDoc(result);
        _com_issue_error(E_FAIL);
      }
      xmlUnlinkNode(child);
      xmlFreeNode(child);
    }
    child = next;
  }
  // `output` is changed only now, so a failed transformation or an unsuitable result leaves its
  // content as it was.
  output->Replace(std::make_shared<DomDocumentState>(result), {});
}
