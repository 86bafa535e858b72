// The attributes of one element, looked up by qualified name.
#pragma once

#include <memory>
#include <string>

#include "msxml/IXMLDOMNode.h"

class IXMLDOMNamedNodeMap {
 public:
  IXMLDOMNamedNodeMap(std::shared_ptr<msxml_detail::DomDocumentState> state, _xmlNode* element)
      : state_(std::move(state)), element_(element) {}

  // The attribute node of that name (exact comparison), or empty.
  IXMLDOMNodePtr getNamedItem(const std::wstring& name) const;

 private:
  std::shared_ptr<msxml_detail::DomDocumentState> state_;
  _xmlNode* element_;
};
