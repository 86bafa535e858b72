// An attribute of a start tag: name="value". The value is kept exactly as written
// between its quotes (entities not decoded); GetValue and SetValue convert.
#pragma once

#include "filing/ztxml/ztXMLNode.h"

namespace ztXML {

template <class S>
class BasicAttribute : public BasicNode<S> {
 public:
  using typename BasicNode<S>::Char;
  using typename BasicNode<S>::Ptr;
  using typename BasicNode<S>::Ostream;

  BasicAttribute() = default;

  int GetType() const override;
  // A bare word is an attribute without value; no blanks are allowed around "=".
  bool Parse(const Char*& cursor, const Char* end, const Ptr& self) override;
  // Always between double quotes, whatever quote it was read with.
  Ostream& Write(Ostream& os, bool indent, int depth) const override;

  // The decoded value.
  virtual bool GetValue(S& text) const;
  // Stores the escaped form of the given value.
  virtual bool SetValue(const S& text);

  S value;
};

using Attribute = BasicAttribute<std::string>;
extern template class BasicAttribute<std::string>;

}  // namespace ztXML
