// An end tag "</name>". It ends the parse of its element and is never kept in a tree.
#pragma once

#include "filing/ztxml/ztXMLNode.h"

namespace ztXML {

template <class S>
class BasicEndGroup : public BasicNode<S> {
 public:
  using typename BasicNode<S>::Char;
  using typename BasicNode<S>::Ptr;

  BasicEndGroup() = default;

  int GetType() const override;
  // The cursor stands after "</"; the name must be followed directly by ">".
  bool Parse(const Char*& cursor, const Char* end, const Ptr& self) override;
};

using EndGroup = BasicEndGroup<std::string>;
extern template class BasicEndGroup<std::string>;

}  // namespace ztXML
