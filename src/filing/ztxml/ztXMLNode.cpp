/*
 * Supplies the neutral behaviour that node kinds override and the child-list handling they share.
 * Write puts out nothing here and the accessors and Parse answer false, so a kind overrides just
 * what it supports.
 */
#include "filing/ztxml/ztXMLNode.h"

#include <algorithm>

namespace ztXML {

template <class S>
int BasicNode<S>::GetType() const {
  return kNodeType;
}

template <class S>
bool BasicNode<S>::GetText(S&) const {
  return false;
}

template <class S>
bool BasicNode<S>::SetText(const S&) {
  return false;
}

template <class S>
bool BasicNode<S>::GetAttribute(const S&, S&) const {
  return false;
}

template <class S>
bool BasicNode<S>::SetAttribute(const S&, const S&) {
  return false;
}

template <class S>
bool BasicNode<S>::Parse(const Char*&, const Char*, const Ptr&) {
  return false;
}

template <class S>
auto BasicNode<S>::Write(Ostream& os, bool, int) const -> Ostream& {
  return os;
}

template <class S>
auto BasicNode<S>::GetChild(std::uint64_t index) const -> Ptr {
  return index < children.size() ? children[index] : Ptr();
}

template <class S>
void BasicNode<S>::RemoveChild(const Ptr& child) {
  auto found = std::find(children.begin(), children.end(), child);
  if (found == children.end()) return;
  const auto index = static_cast<std::uint64_t>(found - children.begin());
  children.erase(found);
  // Entries behind the erased one move down by one: with childCursor 2, removing index 0 makes it
  // 1, still the same child. Removing index 2 itself leaves 2, now the following child.
  if (index < childCursor) --childCursor;
}

template <class S>
void BasicNode<S>::WriteLineBreak(Ostream& os, bool indent, int depth) {
  if (!indent) return;
  os.put(Char('\n'));
  for (int i = 0; i < depth; ++i) os.put(Char(' '));
}

template class BasicNode<std::string>;

}  // namespace ztXML
