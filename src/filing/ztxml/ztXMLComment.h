// A comment "<!-- text -->"; its text is kept in `name`, leading blanks dropped.
#pragma once

#include "filing/ztxml/ztXMLNode.h"

namespace ztXML {

template <class S>
class BasicComment : public BasicNode<S> {
 public:
  using typename BasicNode<S>::Char;
  using typename BasicNode<S>::Ptr;
  using typename BasicNode<S>::Ostream;

  BasicComment() = default;

  int GetType() const override;
  // The cursor stands on the first "-" after "<!". Fails when "-->" never follows.
  bool Parse(const Char*& cursor, const Char* end, const Ptr& self) override;
  Ostream& Write(Ostream& os, bool indent, int depth) const override;
};

using Comment = BasicComment<std::string>;

namespace detail {

// While one of these lives on a thread, comments read there share what a failed search
// for "-->" found out: no closing follows from that point of that text on, so a later
// comment that starts at or after it fails at once. A text of many unclosed comments is
// then read in linear time instead of searching to its end once per comment. The
// outermost scope starts and ends the knowledge, so a new text never meets an old one.
class UnclosedCommentScope {
 public:
  UnclosedCommentScope();
  UnclosedCommentScope(const UnclosedCommentScope&) = delete;
  UnclosedCommentScope& operator=(const UnclosedCommentScope&) = delete;
  ~UnclosedCommentScope();
};

}  // namespace detail
extern template class BasicComment<std::string>;

}  // namespace ztXML
