// A declaration "<!NAME word 'literal' ... [nodes]>", such as a document type
// declaration. Words and quoted literals (with their quotes) are kept as tokens; nodes
// of an internal subset between "[" and "]" become its children; parenthesised groups
// are passed over.
#pragma once

#include "filing/ztxml/ztXMLNode.h"

namespace ztXML {

template <class S>
class BasicDTD : public BasicNode<S> {
 public:
  using typename BasicNode<S>::Char;
  using typename BasicNode<S>::Ptr;
  using typename BasicNode<S>::Ostream;

  BasicDTD() = default;

  int GetType() const override;
  // The cursor stands after "<!". Fails when the text ends before ">", and on "/",
  // "<" or "=" outside a literal, where no word could be read.
  bool Parse(const Char*& cursor, const Char* end, const Ptr& self) override;
  Ostream& Write(Ostream& os, bool indent, int depth) const override;

  std::vector<S> tokens;

 private:
  bool ParseSubset(const Char*& cursor, const Char* end, const Ptr& self);
};

using DTD = BasicDTD<std::string>;
extern template class BasicDTD<std::string>;

}  // namespace ztXML
