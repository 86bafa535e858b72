#include "filing/ztxml/ztXMLComment.h"

#include <string_view>

#include "filing/ztxml/ztXMLChars.h"

namespace ztXML {

template <class S>
int BasicComment<S>::GetType() const {
  return kCommentType;
}

template <class S>
bool BasicComment<S>::Parse(const Char*& cursor, const Char* end, const Ptr&) {
  if (end - cursor < 2) {
    cursor = end;
    return false;
  }
  cursor += 2;
  detail::SkipSpace(cursor, end);
  const std::basic_string_view<Char> rest(cursor, static_cast<std::size_t>(end - cursor));
  const Char closing[] = {Char('-'), Char('-'), Char('>')};
  const auto found = rest.find(closing, 0, 3);
  if (found == rest.npos) return false;
  this->name.assign(cursor, found);
  cursor += found + 3;
  return true;
}

template <class S>
auto BasicComment<S>::Write(Ostream& os, bool indent, int depth) const -> Ostream& {
  this->WriteLineBreak(os, indent, depth);
  for (const char c : {'<', '!', '-', '-', ' '}) os.put(Char(c));
  os << this->name;
  for (const char c : {'-', '-', '>'}) os.put(Char(c));
  return os;
}

template class BasicComment<std::string>;

}  // namespace ztXML
