// The XML DOM stand-in: documents and nodes over libxml2, XSL transformation over
// libxslt, COM errors as `_com_error`.
#pragma once

#include "msxml/IXMLDOMDocument.h"
#include "msxml/IXMLDOMElement.h"
#include "msxml/IXMLDOMNamedNodeMap.h"
#include "msxml/IXMLDOMNode.h"
#include "msxml/IXMLDOMParseError.h"
#include "msxml/IXMLDOMProcessingInstruction.h"
#include "msxml/comerror.h"
