// A node of a DOM document (element, attribute, text, comment, processing instruction,
// the document itself). Every reference to a node keeps its whole document alive.
// Texts are wide strings; names compare exactly.
//
// Calls raise `_com_error` where the component's smart-pointer wrappers raise: on a
// call that fails (the code says why) and on the use of an empty reference (E_POINTER).
// Properties are read with `Get<name>` and written with `Put<name>`.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "msxml/DOMNodeType.h"
#include "msxml/XMLDOMPtr.h"
#include "win/comutil.h"

struct _xmlNode;

namespace msxml_detail {
class DomDocumentState;
}

class IXMLDOMNode;
class IXMLDOMElement;
class IXMLDOMDocument;
class IXMLDOMDocumentPtr;
class IXMLDOMNamedNodeMap;
using IXMLDOMNodePtr = XMLDOMPtr<IXMLDOMNode>;
using IXMLDOMElementPtr = XMLDOMPtr<IXMLDOMElement>;
using IXMLDOMNamedNodeMapPtr = XMLDOMPtr<IXMLDOMNamedNodeMap>;

class IXMLDOMNode {
 public:
  IXMLDOMNode(std::shared_ptr<msxml_detail::DomDocumentState> state, _xmlNode* node);
  virtual ~IXMLDOMNode();

  // Elements and attributes: their qualified name; processing instructions: the target;
  // otherwise "#text", "#cdata-section", "#comment", "#document", "#document-fragment".
  std::wstring GetnodeName() const;
  DOMNodeType GetnodeType() const;
  // Elements and attributes: the URI of their namespace, empty when they have none.
  std::wstring GetnamespaceURI() const;
  // Elements and attributes: their name without the prefix; processing instructions:
  // the target; empty for other nodes.
  std::wstring GetbaseName() const;
  // Attributes, texts, comments, processing instructions: their value; elements and
  // documents have none.
  std::optional<std::wstring> GetnodeValue() const;
  // Raises E_FAIL on a node without a value.
  void PutnodeValue(const std::wstring& value);
  // The text of the node and all its descendants.
  std::wstring Gettext() const;
  // Replaces the node's content by one text (nothing for an empty text).
  void Puttext(const std::wstring& text);

  // The node's value by its data type. Data types are not read, so every element is
  // untyped and gives its text (VT_BSTR), as does every node that has a value; the
  // document gives VT_NULL.
  _variant_t GetnodeTypedValue() const;

  IXMLDOMNodePtr GetfirstChild() const;
  IXMLDOMNodePtr GetnextSibling() const;
  IXMLDOMNodePtr GetparentNode() const;
  // Empty for the document itself.
  IXMLDOMDocumentPtr GetownerDocument() const;
  // The attributes of an element; empty for other nodes.
  IXMLDOMNamedNodeMapPtr Getattributes() const;

  bool hasChildNodes() const;
  // The first child element of the given name in no namespace; empty when there is none.
  // Only this one form of a selection, a plain element name without prefix, is
  // understood: any other expression raises E_NOTIMPL.
  IXMLDOMNodePtr selectSingleNode(const std::wstring& query) const;

  // Puts `newChild` (moved when it is in the tree already) before `refChild`, a child of
  // this node, or after the last child when `refChild` is empty. Returns `newChild`.
  // Raises E_INVALIDARG for a node of another document or a `refChild` that is no child
  // of this node, E_FAIL for a node that cannot go here (a second document element,
  // text beside the document element, an ancestor of this node, ...).
  IXMLDOMNodePtr insertBefore(const IXMLDOMNodePtr& newChild, const IXMLDOMNodePtr& refChild);
  IXMLDOMNodePtr appendChild(const IXMLDOMNodePtr& newChild);
  // Takes `child` out of the tree and returns it; E_INVALIDARG when it is no child here.
  IXMLDOMNodePtr removeChild(const IXMLDOMNodePtr& child);

  // Transforms this document with the style sheet document and puts the result into
  // `output`, replacing its content. The style sheet may read local files (document(),
  // imports); it may write no file and reach no network. Raises E_FAIL when the style
  // sheet cannot be compiled or the transformation fails, E_INVALIDARG for an empty
  // argument, E_NOTIMPL when this node is not a document.
  void transformNodeToObject(const IXMLDOMNodePtr& stylesheet, const IXMLDOMDocumentPtr& output);

 protected:
  void Rebind(std::shared_ptr<msxml_detail::DomDocumentState> state, _xmlNode* node);
  const std::shared_ptr<msxml_detail::DomDocumentState>& State() const { return state_; }
  _xmlNode* Node() const { return node_; }

  // A reference to `node` of `state`, of the interface its type calls for.
  static IXMLDOMNodePtr Wrap(const std::shared_ptr<msxml_detail::DomDocumentState>& state,
                             _xmlNode* node);

 private:
  friend class IXMLDOMNamedNodeMap;
  void CheckInsertion(_xmlNode* child, _xmlNode* ref) const;

  std::shared_ptr<msxml_detail::DomDocumentState> state_;
  _xmlNode* node_;
};
