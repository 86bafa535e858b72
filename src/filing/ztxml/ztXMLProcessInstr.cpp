/*
 * Writes a processing instruction as its name and attributes between "<?" and "?>", leaving out
 * text and children; reading is inherited from BasicElement, whose start-tag loop accepts "?>".
 */
#include "filing/ztxml/ztXMLProcessInstr.h"

namespace ztXML {

template <class S>
int BasicProcessInstr<S>::GetType() const {
  return kProcessInstrType;
}

template <class S>
auto BasicProcessInstr<S>::Write(Ostream& os, bool indent, int depth) const -> Ostream& {
  using Char = typename S::value_type;
  os.put(Char('<'));
  os.put(Char('?'));
  os << this->name;
  this->WriteAttributes(os, indent, depth);
  os.put(Char(' '));
  os.put(Char('?'));
  os.put(Char('>'));
  return os;
}

template class BasicProcessInstr<std::string>;

}  // namespace ztXML
