// A processing instruction node (the XML declaration of a document is one, with the
// target "xml").
#pragma once

#include "msxml/IXMLDOMNode.h"

class IXMLDOMProcessingInstruction : public IXMLDOMNode {
 public:
  using IXMLDOMNode::IXMLDOMNode;
};

using IXMLDOMProcessingInstructionPtr = XMLDOMPtr<IXMLDOMProcessingInstruction>;
