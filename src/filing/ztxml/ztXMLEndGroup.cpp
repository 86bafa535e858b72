/*
 * Reads the name of an end tag and steps over the ">" behind it; BasicElement then compares that
 * name with its own.
 */
#include "filing/ztxml/ztXMLEndGroup.h"

#include "filing/ztxml/ztXMLChars.h"

namespace ztXML {

template <class S>
int BasicEndGroup<S>::GetType() const {
  return kEndGroupType;
}

template <class S>
bool BasicEndGroup<S>::Parse(const Char*& cursor, const Char* end, const Ptr&) {
  this->name = detail::ReadName<S>(cursor, end);
  if (cursor == end || *cursor != Char('>')) return false;
  ++cursor;
  return true;
}

template class BasicEndGroup<std::string>;

}  // namespace ztXML
