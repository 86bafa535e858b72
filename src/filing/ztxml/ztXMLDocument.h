// The container of a parsed or built text: its children are the top-level nodes (the
// declaration, comments, the root element).
#pragma once

#include "filing/ztxml/ztXMLNode.h"

namespace ztXML {

template <class S>
class BasicDocument : public BasicNode<S> {
 public:
  using typename BasicNode<S>::Char;
  using typename BasicNode<S>::Ptr;
  using typename BasicNode<S>::Ostream;

  BasicDocument() = default;

  int GetType() const override;
  // Reads one node at the cursor into the children; whether one was read.
  bool Parse(const Char*& cursor, const Char* end, const Ptr& self) override;
  // The children one level deeper, nothing else.
  Ostream& Write(Ostream& os, bool indent, int depth) const override;
};

using Document = BasicDocument<std::string>;
extern template class BasicDocument<std::string>;

}  // namespace ztXML
