// A processing instruction "<?name attributes?>", among them the XML declaration.
// It reads like an element (a start tag closed by "?>") and writes as "<?name ... ?>".
#pragma once

#include "filing/ztxml/ztXMLElement.h"

namespace ztXML {

template <class S>
class BasicProcessInstr : public BasicElement<S> {
 public:
  using typename BasicNode<S>::Ostream;

  BasicProcessInstr() = default;

  int GetType() const override;
  // Never starts a line of its own.
  Ostream& Write(Ostream& os, bool indent, int depth) const override;
};

using ProcessInstr = BasicProcessInstr<std::string>;
extern template class BasicProcessInstr<std::string>;

}  // namespace ztXML
