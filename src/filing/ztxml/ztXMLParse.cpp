/*
 * Turns markup into nodes by looking at the one or two characters after "<" to pick the node
 * class, then letting that node read itself. ParseNodes loops over the top level; ParseNode reads
 * a single node and is called again from the Parse methods of containers such as BasicElement. A
 * count per thread, raised by a guard in each ParseNode call, bounds that recursion.
 */
#include "filing/ztxml/ztXMLParse.h"

#include <boost/make_shared.hpp>

#include "filing/ztxml/ztXMLChars.h"
#include "filing/ztxml/ztXMLComment.h"
#include "filing/ztxml/ztXMLDTD.h"
#include "filing/ztxml/ztXMLEndGroup.h"
#include "filing/ztxml/ztXMLProcessInstr.h"

namespace ztXML {
namespace {

// Nodes read on this thread that have not finished yet. Per thread, so trees parsed on
// different threads never meet.
thread_local int tNesting = 0;

// Counts one running ParseNode call for as long as it lives: the 512th nested call is allowed, the
// 513th is not. The destructor lowers the count even for a refused node, because the constructor
// raised it either way; a copy would lower it twice, hence no copying.
class NestingGuard {
 public:
  NestingGuard() : allowed_(++tNesting <= kMaxNesting) {}
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
  ~NestingGuard() { --tNesting; }
  bool allowed() const { return allowed_; }

 private:
  bool allowed_;
};

}  // namespace

template <class S>
bool ParseNodes(const typename S::value_type*& cursor, const typename S::value_type* end,
                const boost::shared_ptr<BasicNode<S>>& parent) {
  using Char = typename S::value_type;
  if (!parent) return true;
  const detail::UnclosedCommentScope comments;
  detail::SkipSpace(cursor, end);
  while (cursor != end && *cursor == Char('<')) {
    // Each call passes at least the "<", so the loop advances even when the node fails.
    auto node = ParseNode(cursor, end, parent);
    detail::SkipSpace(cursor, end);
    if (node && node->GetType() != kEndGroupType) parent->children.push_back(std::move(node));
  }
  return true;
}

template <class S>
boost::shared_ptr<BasicNode<S>> ParseNode(const typename S::value_type*& cursor,
                                          const typename S::value_type* end,
                                          const boost::shared_ptr<BasicNode<S>>& parent) {
  using Char = typename S::value_type;
  using Ptr = boost::shared_ptr<BasicNode<S>>;
  if (cursor == end) return Ptr();
  const detail::UnclosedCommentScope comments;
  NestingGuard guard;
  ++cursor;  // past "<"
  Ptr node;
  if (cursor != end && *cursor == Char('!')) {
    ++cursor;
    if (cursor != end && *cursor == Char('-')) {
      node = boost::make_shared<BasicComment<S>>();
    } else {
      node = boost::make_shared<BasicDTD<S>>();
    }
  } else if (cursor != end && *cursor == Char('/')) {
    ++cursor;
    node = boost::make_shared<BasicEndGroup<S>>();
  } else if (cursor != end && *cursor == Char('?')) {
    ++cursor;
    node = boost::make_shared<BasicProcessInstr<S>>();
  } else {
    node = boost::make_shared<BasicElement<S>>();
  }
  // An end tag closes its element at the element's own level.
  if (!guard.allowed() && node->GetType() != kEndGroupType) return Ptr();
  node->parent = parent;
  // On failure the node is dropped, but the cursor stays where reading stopped and the caller goes
  // on from there.
  if (!node->Parse(cursor, end, node)) return Ptr();
  return node;
}

template bool ParseNodes<std::string>(const char*&, const char*, const boost::shared_ptr<Node>&);
template boost::shared_ptr<Node> ParseNode<std::string>(const char*&, const char*,
                                                        const boost::shared_ptr<Node>&);

}  // namespace ztXML
