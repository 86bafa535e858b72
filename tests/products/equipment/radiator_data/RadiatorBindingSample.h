// Small helpers of the radiator file binding tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "msxml/CNode.h"
#include "msxml/CNodeException.h"
#include "msxml/msxml.h"

namespace radiator_binding_test {

// A node object on the root element of a document made from the text.
inline CNode ElementOf(const std::wstring& text) {
  IXMLDOMDocumentPtr doc;
  EXPECT_EQ(doc.CreateInstance(L"Msxml2.DOMDocument.6.0"), S_OK);
  doc->Putasync(false);
  EXPECT_TRUE(doc->loadXML(text));
  return CNode(doc, doc->GetdocumentElement());
}

// The message of the node exception the call raises; "" when it raises none.
template <class Call>
std::string FailureOf(Call call) {
  try {
    call();
  } catch (const CNodeException& e) {
    EXPECT_EQ(e.GetCode(), 0);
    return std::string(e.GetMessage());
  }
  return "";
}

}  // namespace radiator_binding_test
