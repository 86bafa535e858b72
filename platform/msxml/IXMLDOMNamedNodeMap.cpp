/*
 * Finds an element's attribute by comparing the qualified name, rebuilt as prefix, colon and local
 * name, with the one wanted; `state_` is held beside the bare element pointer and passed on to the
 * node returned.
 */
#include "msxml/IXMLDOMNamedNodeMap.h"

#include <libxml/tree.h>

#include "msxml/XmlText.h"

IXMLDOMNodePtr IXMLDOMNamedNodeMap::getNamedItem(const std::wstring& name) const {
  const std::string wanted = msxml_detail::ToUtf8(name);
  for (xmlAttrPtr attr = element_->properties; attr; attr = attr->next) {
    std::string qualified;
    if (attr->ns && attr->ns->prefix) {
      qualified = reinterpret_cast<const char*>(attr->ns->prefix);
      qualified += ':';
    }
    qualified += reinterpret_cast<const char*>(attr->name);
    if (qualified == wanted) {
      return IXMLDOMNode::Wrap(state_, reinterpret_cast<xmlNodePtr>(attr));
    }
  }
  return nullptr;
}
