// Small helpers of the ztXML tests.
#pragma once

#include <boost/make_shared.hpp>
#include <sstream>
#include <string>

#include "filing/ztxml/ztXML.h"

namespace ztxml_test {

// The final cursor is not handed out, so a test sees an unread rest only as missing children.
inline ztXML::Node::Ptr ParseText(const std::string& text) {
  ztXML::Node::Ptr document = boost::make_shared<ztXML::Document>();
  const char* cursor = text.data();
  ztXML::ParseNodes(cursor, text.data() + text.size(), document);
  return document;
}

// Gives null for other kinds of node. The pointer is borrowed: the caller must keep the node or
// its document alive.
inline const ztXML::Element* AsElement(const ztXML::Node::Ptr& node) {
  return dynamic_cast<const ztXML::Element*>(node.get());
}

inline std::string Compact(const ztXML::Node::Ptr& node) {
  std::string text;
  ztXML::NodeToText(node, text);
  return text;
}

inline std::string Indented(const ztXML::Node::Ptr& node) {
  std::ostringstream os;
  node->Write(os, true, 0);
  return os.str();
}

}  // namespace ztxml_test
