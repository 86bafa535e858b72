/*
 * Reads and writes a document type declaration as a flat list of words and quoted literals plus
 * the nodes of its bracketed subset. Parse goes from token to token until ">" ends it, and hands
 * "[" to ParseSubset, which gets the children from ParseNode. Write puts a blank after each token
 * and sets the children in brackets.
 */
#include "filing/ztxml/ztXMLDTD.h"

#include <algorithm>

#include "filing/ztxml/ztXMLChars.h"
#include "filing/ztxml/ztXMLParse.h"

namespace ztXML {

template <class S>
int BasicDTD<S>::GetType() const {
  return kDTDType;
}

template <class S>
bool BasicDTD<S>::Parse(const Char*& cursor, const Char* end, const Ptr& self) {
  this->name = detail::ReadName<S>(cursor, end);
  detail::SkipSpace(cursor, end);
  while (cursor != end) {
    const Char c = *cursor;
    if (c == Char('"') || c == Char('\'')) {
      const Char* close = std::find(cursor + 1, end, c);
      if (close == end) {
        cursor = end;
        return false;
      }
      // The quotes stay in the token, since Write adds none. A ">" between them does not end the
      // declaration.
      tokens.emplace_back(cursor, close + 1);
      cursor = close + 1;
    } else if (c == Char('(')) {
      cursor = std::find_if(cursor + 1, end, [](Char x) { return x == Char('(') || x == Char(')'); });
      if (cursor == end) return false;
      ++cursor;
    } else if (c == Char('[')) {
      ++cursor;
      if (!ParseSubset(cursor, end, self)) return false;
    } else if (c == Char('>')) {
      ++cursor;
      return true;
    } else if (detail::IsNameDelimiter(c)) {
      return false;  // "/", "<" or "=": no word can start here
    } else {
      // c is no delimiter here, so the word has at least one character and the loop is sure to
      // advance.
      tokens.push_back(detail::ReadName<S>(cursor, end));
    }
    detail::SkipSpace(cursor, end);
  }
  return false;
}

// Reads nodes up to "]" and moves past it. Reading stops at a node that fails (or at
// anything that is not markup); the subset is then accepted only when "]" follows.
template <class S>
bool BasicDTD<S>::ParseSubset(const Char*& cursor, const Char* end, const Ptr& self) {
  for (;;) {
    detail::SkipSpace(cursor, end);
    if (cursor == end || *cursor != Char('<')) break;
    Ptr node = ParseNode(cursor, end, self);
    if (!node) break;
    // An end group is read past but not kept, and reading goes on behind it.
    if (node->GetType() != kEndGroupType) this->children.push_back(std::move(node));
  }
  if (cursor == end || *cursor != Char(']')) return false;
  ++cursor;
  return true;
}

template <class S>
auto BasicDTD<S>::Write(Ostream& os, bool indent, int depth) const -> Ostream& {
  this->WriteLineBreak(os, indent, depth);
  os.put(Char('<'));
  os.put(Char('!'));
  os << this->name;
  os.put(Char(' '));
  for (const S& token : tokens) {
    os << token;
    os.put(Char(' '));
  }
  // An empty subset is accepted by Parse but leaves no children, so its brackets are not written
  // back.
  if (!this->children.empty()) {
    os.put(Char('['));
    for (const Ptr& child : this->children) child->Write(os, indent, depth + 1);
    os.put(Char(']'));
  }
  os.put(Char('>'));
  return os;
}

// The member templates are defined in this file, so another string type would need its own
// instantiation here.
template class BasicDTD<std::string>;

}  // namespace ztXML
