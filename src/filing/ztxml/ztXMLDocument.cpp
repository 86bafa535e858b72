/*
 * Adds one top-level node to the document for each successful Parse call, end tags aside, and
 * writes the nodes back in list order.
 */
#include "filing/ztxml/ztXMLDocument.h"

#include "filing/ztxml/ztXMLParse.h"

namespace ztXML {

template <class S>
int BasicDocument<S>::GetType() const {
  return kDocumentType;
}

template <class S>
bool BasicDocument<S>::Parse(const Char*& cursor, const Char* end, const Ptr& self) {
  if (cursor == end || *cursor != Char('<')) return false;
  Ptr node = ParseNode(cursor, end, self);
  if (!node) return false;
  // A stray end tag counts as read, since the cursor has moved past it, but it is dropped.
  if (node->GetType() != kEndGroupType) this->children.push_back(std::move(node));
  return true;
}

template <class S>
auto BasicDocument<S>::Write(Ostream& os, bool indent, int depth) const -> Ostream& {
  for (const Ptr& child : this->children) child->Write(os, indent, depth + 1);
  return os;
}

template class BasicDocument<std::string>;

}  // namespace ztXML
