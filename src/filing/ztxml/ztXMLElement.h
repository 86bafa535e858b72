// An element: a name, attributes, and either one text or child nodes (no mixed
// content). The text is kept exactly as written (entities not decoded); GetText and
// SetText convert.
#pragma once

#include "filing/ztxml/ztXMLAttribute.h"
#include "filing/ztxml/ztXMLNode.h"

namespace ztXML {

template <class S>
class BasicElement : public BasicNode<S> {
 public:
  using typename BasicNode<S>::Char;
  using typename BasicNode<S>::Ptr;
  using typename BasicNode<S>::Ostream;
  using AttributePtr = boost::shared_ptr<BasicAttribute<S>>;

  BasicElement() = default;

  int GetType() const override;
  bool GetText(S& out) const override;
  bool SetText(const S& value) override;
  // The first attribute of exactly that name (case-sensitive).
  bool GetAttribute(const S& attributeName, S& out) const override;
  // Sets the first attribute of that name, or appends a new one.
  bool SetAttribute(const S& attributeName, const S& attributeValue) override;
  // Reads the start tag after "<", then the text or the children up to the end tag,
  // which must repeat the name exactly. Fails on a start tag that runs into "<" or to
  // the end of the text, on a missing or misspelled end tag, and on text after a child.
  bool Parse(const Char*& cursor, const Char* end, const Ptr& self) override;
  Ostream& Write(Ostream& os, bool indent, int depth) const override;

  // Empty when the element has child nodes.
  S text;
  std::vector<AttributePtr> attributes;

 protected:
  void WriteAttributes(Ostream& os, bool indent, int depth) const;

 private:
  enum class StartTag { kFailed, kClosed, kOpen };
  StartTag ParseStartTag(const Char*& cursor, const Char* end, const Ptr& self);
  bool ParseText(const Char*& cursor, const Char* end);
  bool ParseContent(const Char*& cursor, const Char* end, const Ptr& self);
};

using Element = BasicElement<std::string>;
extern template class BasicElement<std::string>;

}  // namespace ztXML
