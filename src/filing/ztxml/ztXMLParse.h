// Reading XML text into nodes. The parser works in place on the given range with one
// cursor, copies only names, texts, values and tokens, and never reads outside
// [cursor, end): every malformed node either makes progress or fails.
#pragma once

#include "filing/ztxml/ztXMLNode.h"

namespace ztXML {

// Deepest nesting of nodes the parser accepts; a deeper node fails. Keeps hostile
// input from exhausting the stack here and later when the tree is written or freed.
constexpr int kMaxNesting = 512;

// Reads a sequence of top-level nodes and appends them to the children of `parent`.
// Stops at the end or at the first character outside markup (the rest is ignored); a
// node that fails is left out. Always true.
template <class S>
bool ParseNodes(const typename S::value_type*& cursor, const typename S::value_type* end,
                const boost::shared_ptr<BasicNode<S>>& parent);

// Reads the one node that begins with "<" at the cursor; its parent is set before it is
// read. Empty when the node failed (end tags are returned, for their element to end).
template <class S>
boost::shared_ptr<BasicNode<S>> ParseNode(const typename S::value_type*& cursor,
                                          const typename S::value_type* end,
                                          const boost::shared_ptr<BasicNode<S>>& parent);

extern template bool ParseNodes<std::string>(const char*&, const char*,
                                             const boost::shared_ptr<Node>&);
extern template boost::shared_ptr<Node> ParseNode<std::string>(const char*&, const char*,
                                                               const boost::shared_ptr<Node>&);

}  // namespace ztXML
