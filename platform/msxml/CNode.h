// A node object of the data-binding runtime: one reference to a DOM node and one to the
// DOM document that owns it. Copies share both references; the DOM lives as long as any
// reference to it. The typed node classes of a binding derive from it and reach their
// members (child elements and attributes, by namespace URI and local name) through the
// operations below, which work on the current DOM every time and cache nothing.
//
// Failures: a missing member raises CNodeException ("Not found", "Index out of range",
// "Index must be zero"); a failing DOM call raises its `_com_error`, an empty node
// reference E_POINTER.
#pragma once

#include "msxml/IXMLDOMDocument.h"
#include "win/CString.h"

class CNode {
 public:
  enum Kind { Element, Attribute };

  // The start of a tree that has no document yet: a new empty element, held in a
  // document fragment of a DOM document of its own. A binding document moves its
  // content into the root element when it creates the document.
  CNode();
  // A node object on `node`, sharing the parent's document reference.
  CNode(const CNode& parent, IXMLDOMNodePtr node);
  // A node object on `node` of `document` (the root element of a document).
  CNode(IXMLDOMDocumentPtr document, IXMLDOMNodePtr node);
  CNode(const CNode&) = default;
  CNode& operator=(const CNode&) = default;
  virtual ~CNode();

  const IXMLDOMNodePtr& GetDOMNode() const { return node_; }
  const IXMLDOMDocumentPtr& GetDOMDocument() const { return document_; }

  // Appends a member holding the text. Element: a new element with the text becomes the
  // last child. Attribute: the attribute is set (one of that name is replaced); on a
  // node without attributes (not an element) the message box "No access to attributes"
  // is shown and nothing is attached (the result is then empty). Returns the new node.
  // Attributes are taken in no namespace only (E_NOTIMPL otherwise).
  IXMLDOMNodePtr AppendText(Kind kind, const CString& namespaceURI, const CString& name,
                            const CString& text);
  // Appends a new element that takes over every child and attribute of the element
  // `node` refers to (which is left empty where it was) and points `node` at the new
  // element. Returns the new element. Raises E_INVALIDARG when `node` refers to no
  // element and E_FAIL when it contains this node; nothing is appended then.
  IXMLDOMNodePtr AppendNode(const CString& namespaceURI, const CString& name, CNode& node);

  // Elements: the child elements of that local name and namespace URI (grandchildren
  // do not count). Attributes: 1 when the attribute is there, else 0.
  int MemberCount(Kind kind, const CString& namespaceURI, const CString& name) const;
  // Elements: the index-th such child in document order; "Not found" when there is
  // none, "Index out of range" for an index outside those there are. Attributes: the
  // attribute, for index 0 only ("Index must be zero"), "Index out of range" when it is
  // not there.
  IXMLDOMNodePtr MemberAt(Kind kind, const CString& namespaceURI, const CString& name,
                          int index) const;
  // Takes the member out of the tree and returns it. Elements fail as MemberAt does;
  // for attributes the index is not looked at and nothing happens (an empty result)
  // when the attribute is not there.
  IXMLDOMNodePtr RemoveMemberAt(Kind kind, const CString& namespaceURI, const CString& name,
                                int index);

  // The text of a DOM node and all its descendants, in the ANSI code page.
  static CString NodeText(const IXMLDOMNodePtr& node);

 private:
  IXMLDOMNodePtr node_;
  IXMLDOMDocumentPtr document_;
};
