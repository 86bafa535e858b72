/*
 * Finds, adds and prints nodes through their parent and child links. Going down uses the children
 * lists, while going sideways first has to lock the weak parent pointer, so NextSibling works only
 * while something still holds the parent. The functions accept an empty pointer and answer it with
 * an empty result or false.
 */
#include "filing/ztxml/ztXMLTree.h"

#include <algorithm>
#include <boost/make_shared.hpp>
#include <sstream>

namespace ztXML {

template <class S>
boost::shared_ptr<BasicNode<S>> NextSibling(const boost::shared_ptr<BasicNode<S>>& node) {
  using Ptr = boost::shared_ptr<BasicNode<S>>;
  if (!node) return Ptr();
  const Ptr parent = node->parent.lock();
  if (!parent) return Ptr();
  const auto& siblings = parent->children;
  auto found = std::find(siblings.begin(), siblings.end(), node);
  // The increment runs only when the node was found, so the end iterator is never advanced.
  if (found == siblings.end() || ++found == siblings.end()) return Ptr();
  return *found;
}

template <class S>
boost::shared_ptr<BasicNode<S>> FirstElement(const boost::shared_ptr<BasicNode<S>>& document) {
  if (!document) return {};
  for (const auto& child : document->children) {
    // A processing instruction derives from BasicElement but answers its own type, so an XML
    // declaration is not taken for the root.
    if (child->GetType() == kElementType) return child;
  }
  return {};
}

template <class S>
boost::shared_ptr<BasicElement<S>> AddElement(const boost::shared_ptr<BasicNode<S>>& parent,
                                              const S& name) {
  if (!parent) return {};
  auto element = boost::make_shared<BasicElement<S>>();
  element->parent = parent;
  element->name = name;
  parent->children.push_back(element);
  return element;
}

template <class S>
bool NodeToText(const boost::shared_ptr<BasicNode<S>>& node, S& text) {
  if (!node) return false;
  std::basic_ostringstream<typename S::value_type> os;
  node->Write(os, false, 0);
  text = std::move(os).str();
  return true;
}

template boost::shared_ptr<Node> NextSibling<std::string>(const boost::shared_ptr<Node>&);
template boost::shared_ptr<Node> FirstElement<std::string>(const boost::shared_ptr<Node>&);
template boost::shared_ptr<Element> AddElement<std::string>(const boost::shared_ptr<Node>&,
                                                            const std::string&);
template bool NodeToText<std::string>(const boost::shared_ptr<Node>&, std::string&);

}  // namespace ztXML
