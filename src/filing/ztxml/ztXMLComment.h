// A comment "<!-- text -->"; its text is kept in `name`, leading blanks dropped.
#pragma once

#include "filing/ztxml/ztXMLNode.h"

namespace ztXML {

template <class S>
class BasicComment : public BasicNode<S> {
 public:
  using typename BasicNode<S>::Char;
  using typename BasicNode<S>::Ptr;
  using typename BasicNode<S>::Ostream;

  BasicComment() = default;

  int GetType() const override;
  // The cursor stands on the first "-" after "<!". Fails when "-->" never follows.
  bool Parse(const Char*& cursor, const Char* end, const Ptr& self) override;
  Ostream& Write(Ostream& os, bool indent, int depth) const override;
};

using Comment = BasicComment<std::string>;
extern template class BasicComment<std::string>;

}  // namespace ztXML
