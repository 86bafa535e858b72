/*
 * Reads an element from text into a tree and writes it back, with access to its text and
 * attributes in between. Parse takes the name, lets ParseStartTag collect the attributes, then
 * goes through ParseText when the next character is not "<", and leaves child nodes and the end
 * tag to ParseContent. ParseContent calls ParseNode, which calls Parse again for a nested element,
 * so depth in the text is depth on the stack. These steps share one cursor, and each starts where
 * the one before left it.
 */
#include "filing/ztxml/ztXMLElement.h"

#include <boost/make_shared.hpp>
#include <cstddef>
#include <string>

#include "filing/ztxml/ztXMLChars.h"
#include "filing/ztxml/ztXMLParse.h"
#include "filing/ztxml/ztXMLText.h"

namespace ztXML {

template <class S>
int BasicElement<S>::GetType() const {
  return kElementType;
}

template <class S>
bool BasicElement<S>::GetText(S& out) const {
  return UnescapeText(text, out);
}

// EscapeText empties its output before it reads, so value must not be this element's own text
// member.
template <class S>
bool BasicElement<S>::SetText(const S& value) {
  return EscapeText(value, text);
}

template <class S>
bool BasicElement<S>::GetAttribute(const S& attributeName, S& out) const {
  for (const AttributePtr& attribute : attributes) {
    if (attribute->name == attributeName) return attribute->GetValue(out);
  }
  return false;
}

template <class S>
bool BasicElement<S>::SetAttribute(const S& attributeName, const S& attributeValue) {
  for (const AttributePtr& attribute : attributes) {
    if (attribute->name == attributeName) return attribute->SetValue(attributeValue);
  }
  auto attribute = boost::make_shared<BasicAttribute<S>>();
  attribute->name = attributeName;
  attribute->SetValue(attributeValue);
  attributes.push_back(attribute);
  return true;
}

template <class S>
bool BasicElement<S>::Parse(const Char*& cursor, const Char* end, const Ptr& self) {
  this->name = detail::ReadName<S>(cursor, end);
  switch (ParseStartTag(cursor, end, self)) {
    case StartTag::kFailed: return false;
    case StartTag::kClosed: return true;
    case StartTag::kOpen: break;
  }
  if (cursor != end && *cursor == Char('>')) ++cursor;
  // Leading blanks are dropped here and do not become part of the text. For "<a> hi</a>" the text
  // is "hi"; for "<a> <b/></a>" the blank vanishes and the content loop starts on "<b/>".
  detail::SkipSpace(cursor, end);
  if ((cursor == end || *cursor != Char('<')) && !ParseText(cursor, end)) return false;
  return ParseContent(cursor, end, self);
}

// The attribute loop. Every pass either ends the loop or reads an attribute, and an
// attribute always consumes at least one character, so the loop cannot stall.
template <class S>
auto BasicElement<S>::ParseStartTag(const Char*& cursor, const Char* end, const Ptr& self)
    -> StartTag {
  for (;;) {
    detail::SkipSpace(cursor, end);
    if (cursor == end) return StartTag::kFailed;
    switch (*cursor) {
      case Char('/'):
        ++cursor;
        detail::SkipSpace(cursor, end);
        if (cursor != end && *cursor == Char('>')) {
          ++cursor;
          return StartTag::kClosed;
        }
        return StartTag::kOpen;
      case Char('>'): return StartTag::kOpen;
      // The "?>" ending lets a processing instruction, which inherits this parser, finish as a
      // closed tag without content.
      case Char('?'):
        ++cursor;
        if (cursor != end && *cursor == Char('>')) {
          ++cursor;
          return StartTag::kClosed;
        }
        return StartTag::kOpen;
      case Char('<'): return StartTag::kFailed;
      default: {
        auto attribute = boost::make_shared<BasicAttribute<S>>();
        attribute->parent = self;
        attribute->Parse(cursor, end, attribute);
        attributes.push_back(std::move(attribute));
        break;
      }
    }
  }
}

// The text runs from the cursor to the first exact closing tag, markup included; the
// cursor is left on the closing tag for the content loop to read.
template <class S>
bool BasicElement<S>::ParseText(const Char*& cursor, const Char* end) {
  const auto nameLength = static_cast<std::ptrdiff_t>(this->name.size());
  for (const Char* p = cursor; p != end; ++p) {
    p = std::char_traits<Char>::find(p, static_cast<std::size_t>(end - p), Char('<'));
    if (p == nullptr) break;
    // A closing tag is the name plus three characters, so for "ab" at least five must remain
    // before p[1], the name and p[4] may be looked at.
    if (end - p >= nameLength + 3 && p[1] == Char('/') &&
        this->name.compare(0, this->name.size(), p + 2, this->name.size()) == 0 &&
        p[nameLength + 2] == Char('>')) {
      text.assign(cursor, p);
      cursor = p;
      return true;
    }
  }
  return false;
}

template <class S>
bool BasicElement<S>::ParseContent(const Char*& cursor, const Char* end, const Ptr& self) {
  while (cursor != end) {
    if (*cursor == Char('<')) {
      Ptr node = ParseNode(cursor, end, self);
      // A failed node is left out and reading goes on from where it stopped, which is at least
      // past its "<". In "<a><b></c></a>" the element b fails on "</c>", and a then reads "</a>"
      // and succeeds without b.
      if (!node) continue;
      if (node->GetType() == kEndGroupType) return node->name == this->name;
      this->children.push_back(std::move(node));
    } else if (detail::IsSpace(*cursor)) {
      detail::SkipSpace(cursor, end);
    } else {
      return false;  // text after a child node
    }
  }
  // The range ran out before the end tag came.
  return false;
}

template <class S>
void BasicElement<S>::WriteAttributes(Ostream& os, bool indent, int depth) const {
  for (const AttributePtr& attribute : attributes) attribute->Write(os, indent, depth + 1);
}

template <class S>
auto BasicElement<S>::Write(Ostream& os, bool indent, int depth) const -> Ostream& {
  this->WriteLineBreak(os, indent, depth);
  os.put(Char('<'));
  os << this->name;
  WriteAttributes(os, indent, depth);
  if (this->children.empty() && text.empty()) {
    os.put(Char('/'));
    os.put(Char('>'));
    return os;
  }
  os.put(Char('>'));
  for (const Ptr& child : this->children) child->Write(os, indent, depth + 1);
  // Written as stored, already escaped; escaping again would turn "&lt;" into "&amp;lt;".
  os << text;
  this->WriteLineBreak(os, indent, depth);
  os.put(Char('<'));
  os.put(Char('/'));
  os << this->name;
  os.put(Char('>'));
  return os;
}

template class BasicElement<std::string>;

}  // namespace ztXML
