/*
 * Reads and writes one attribute, holding its value in escaped form. Parse stores the raw
 * characters and Write puts them back as they are, so entities pass through unchanged. Conversion
 * is left to GetValue and SetValue.
 */
#include "filing/ztxml/ztXMLAttribute.h"

#include <algorithm>

#include "filing/ztxml/ztXMLChars.h"
#include "filing/ztxml/ztXMLText.h"

namespace ztXML {

template <class S>
int BasicAttribute<S>::GetType() const {
  return kAttributeType;
}

// The answer is true on every path. Standing on "/", it reads an empty name and does not move, so
// the caller has to notice the end of the tag itself.
template <class S>
bool BasicAttribute<S>::Parse(const Char*& cursor, const Char* end, const Ptr&) {
  this->name = detail::ReadName<S>(cursor, end);
  if (cursor == end || *cursor != Char('=')) return true;
  ++cursor;
  const Char quote = (cursor != end && *cursor == Char('\'')) ? Char('\'') : Char('"');
  // The value lies between the first and the second quote met from here; a text that
  // ends first keeps what was collected.
  cursor = std::find(cursor, end, quote);
  if (cursor == end) return true;
  const Char* first = ++cursor;
  cursor = std::find(cursor, end, quote);
  // For a='b' the value is b; without a second quote it runs to the end of the text.
  value.assign(first, cursor);
  if (cursor != end) ++cursor;
  return true;
}

template <class S>
auto BasicAttribute<S>::Write(Ostream& os, bool, int) const -> Ostream& {
  os.put(Char(' '));
  os << this->name;
  os.put(Char('='));
  os.put(Char('"'));
  os << value;
  os.put(Char('"'));
  return os;
}

template <class S>
bool BasicAttribute<S>::GetValue(S& text) const {
  return UnescapeText(value, text);
}

template <class S>
bool BasicAttribute<S>::SetValue(const S& text) {
  return EscapeText(text, value);
}

template class BasicAttribute<std::string>;

}  // namespace ztXML
