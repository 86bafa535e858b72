// An element node; the document element is handed out as one.
#pragma once

#include <string>

#include "msxml/IXMLDOMNode.h"

class IXMLDOMElement : public IXMLDOMNode {
 public:
  using IXMLDOMNode::IXMLDOMNode;

  // Sets the attribute of that qualified name, replacing the value of one that is there
  // (the node stays the same). "xmlns:p" declares the prefix p on this element; a name
  // "p:local" takes the namespace that p is declared for here or above. Raises E_FAIL
  // for a name that is no valid XML name, a prefix that is not declared, or a prefix
  // declared on this element for another namespace.
  void setAttribute(const std::wstring& name, const std::wstring& value);
  // Takes the attribute of that qualified name out (a reference to it stays readable);
  // nothing when there is none. Namespace declarations stay.
  void removeAttribute(const std::wstring& name);

  // Moves every child and then every attribute of `source`, in their order, to the end
  // of this element's; an attribute replaces one of the same name here. The namespace
  // declarations of `source` are copied and stay on it too, so that what it still names
  // keeps its namespace. `source` is left empty where it was. Content of another
  // document arrives as a copy and is taken out of its tree there; references to it
  // then still refer to the old nodes. Raises E_INVALIDARG for an empty `source` and
  // E_FAIL when this element lies inside `source` (it would contain itself), before
  // anything moves. Nothing happens when `source` is this element.
  void moveContentFrom(const XMLDOMPtr<IXMLDOMElement>& source);
};
