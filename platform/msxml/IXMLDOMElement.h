// An element node; the document element is handed out as one.
#pragma once

#include "msxml/IXMLDOMNode.h"

class IXMLDOMElement : public IXMLDOMNode {
 public:
  using IXMLDOMNode::IXMLDOMNode;
};
