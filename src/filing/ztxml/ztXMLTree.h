// Walking and building trees of ztXML nodes, and their compact text.
#pragma once

#include "filing/ztxml/ztXMLElement.h"
#include "filing/ztxml/ztXMLNode.h"

namespace ztXML {

// The child that follows `node` in its parent's child list; empty when the parent is
// gone, the node is the last child, or it is not found there.
template <class S>
boost::shared_ptr<BasicNode<S>> NextSibling(const boost::shared_ptr<BasicNode<S>>& node);

// The first child that is an element; empty when there is none.
template <class S>
boost::shared_ptr<BasicNode<S>> FirstElement(const boost::shared_ptr<BasicNode<S>>& document);

// A new element of that name appended to the children of `parent`; empty when the
// parent pointer is empty. The parent's list owns it.
template <class S>
boost::shared_ptr<BasicElement<S>> AddElement(const boost::shared_ptr<BasicNode<S>>& parent,
                                              const S& name);

// The node and everything below it on one line; false (output untouched) when the
// pointer is empty.
template <class S>
bool NodeToText(const boost::shared_ptr<BasicNode<S>>& node, S& text);

extern template boost::shared_ptr<Node> NextSibling<std::string>(const boost::shared_ptr<Node>&);
extern template boost::shared_ptr<Node> FirstElement<std::string>(const boost::shared_ptr<Node>&);
extern template boost::shared_ptr<Element> AddElement<std::string>(const boost::shared_ptr<Node>&,
                                                                   const std::string&);
extern template bool NodeToText<std::string>(const boost::shared_ptr<Node>&, std::string&);

}  // namespace ztXML
