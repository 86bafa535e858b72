// Runs one input through every reading and writing path of the ztXML library. Used by
// the corpus test and by the fuzz target, so both check the same paths.
#pragma once

#include <boost/make_shared.hpp>
#include <cstddef>
#include <sstream>
#include <string>

#include "filing/ztxml/ztXML.h"

namespace ztxml_exercise {

// Escapes and decodes every text and value below the node, writes it compact and
// indented, and gives the compact text.
inline std::string VisitAndWrite(const ztXML::Node::Ptr& node) {
  std::string decoded;
  std::string escaped;
  node->GetText(decoded);
  ztXML::EscapeText(decoded, escaped);
  if (const auto* element = dynamic_cast<const ztXML::Element*>(node.get())) {
    for (const auto& attribute : element->attributes) attribute->GetValue(decoded);
  }
  std::ostringstream indented;
  node->Write(indented, true, 0);
  std::string compact;
  ztXML::NodeToText(node, compact);
  return compact;
}

// Parses the bytes, writes the tree, and parses what was written. Answers false when a
// cursor left the range it was given.
inline bool Exercise(const char* data, std::size_t size) {
  const std::string text(data, size);  // an exact-size copy lets the sanitizer see overruns
  const char* cursor = text.data();
  const char* end = text.data() + text.size();
  ztXML::Node::Ptr document = boost::make_shared<ztXML::Document>();
  ztXML::ParseNodes(cursor, end, document);
  if (cursor < text.data() || cursor > end) return false;
  for (const auto& child : document->children) VisitAndWrite(child);
  std::string written;
  ztXML::NodeToText(document, written);
  const char* again = written.data();
  const char* againEnd = written.data() + written.size();
  ztXML::Node::Ptr reread = boost::make_shared<ztXML::Document>();
  ztXML::ParseNodes(again, againEnd, reread);
  return again >= written.data() && again <= againEnd;
}

}  // namespace ztxml_exercise
