// The whole ztXML document library: node kinds, parsing, tree operations and text
// conversion.
#pragma once

#include "filing/ztxml/ztXMLAttribute.h"
#include "filing/ztxml/ztXMLComment.h"
#include "filing/ztxml/ztXMLDTD.h"
#include "filing/ztxml/ztXMLDocument.h"
#include "filing/ztxml/ztXMLElement.h"
#include "filing/ztxml/ztXMLEndGroup.h"
#include "filing/ztxml/ztXMLNode.h"
#include "filing/ztxml/ztXMLParse.h"
#include "filing/ztxml/ztXMLProcessInstr.h"
#include "filing/ztxml/ztXMLText.h"
#include "filing/ztxml/ztXMLTree.h"
