// ztXML: the system's own small XML document library. It turns a range of characters
// into a tree of nodes, lets the tree be read and changed, and writes it back compact
// (texts kept in drawings) or indented (files). Text is handled byte by byte; no
// character-set conversion takes place.
//
// The classes are templates over the string type; the system uses them with
// std::string only, which is instantiated once in the library's sources and named by
// the aliases (ztXML::Node, ztXML::Element, ...).
//
// Ownership: every node is held by boost::shared_ptr. A node is owned by the list it
// stands in (its parent's children, or its element's attributes) and by whoever else
// holds a shared pointer to it; it knows its parent only through a weak pointer, so a
// subtree dies with the last shared pointer to its top.
#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace ztXML {

// The kind numbers GetType answers.
enum NodeType : int {
  kNodeType = 0,
  kCommentType = 1,
  kDTDType = 2,
  kProcessInstrType = 3,
  kDocumentType = 4,
  kElementType = 5,
  kAttributeType = 6,
  kEndGroupType = 7,
};

// Base of every node kind; never made on its own.
template <class S>
class BasicNode {
 public:
  using String = S;
  using Char = typename S::value_type;
  using Ptr = boost::shared_ptr<BasicNode>;
  using Ostream = std::basic_ostream<Char>;

  BasicNode(const BasicNode&) = delete;
  BasicNode& operator=(const BasicNode&) = delete;
  virtual ~BasicNode() = default;

  virtual int GetType() const;
  // Element text and attribute access; the base versions do nothing and answer false.
  virtual bool GetText(S& text) const;
  virtual bool SetText(const S& value);
  virtual bool GetAttribute(const S& name, S& text) const;
  virtual bool SetAttribute(const S& name, const S& value);
  // Reads this node from [cursor, end) and leaves the cursor after what was read.
  // `self` is the pointer that holds this node: the parent of nodes read inside it.
  virtual bool Parse(const Char*& cursor, const Char* end, const Ptr& self);
  // Writes the node and everything below it. With `indent` each node that starts a
  // line is preceded by a line feed and `depth` spaces; children go one level deeper.
  virtual Ostream& Write(Ostream& os, bool indent, int depth) const;

  // The child at that index; empty when there is none.
  Ptr GetChild(std::uint64_t index) const;
  // Removes the first entry that holds the same node; keeps childCursor on the child
  // it pointed at. Nothing happens when the child is not there.
  void RemoveChild(const Ptr& child);

  // Index of the next child to visit (the writer's search for its root element).
  std::uint64_t childCursor = 0;
  // Element, instruction, declaration, end-tag or attribute name; a comment's text.
  S name;
  // Empty for a document and for a node taken out of its tree.
  boost::weak_ptr<BasicNode> parent;
  std::vector<Ptr> children;

 protected:
  BasicNode() = default;
  static void WriteLineBreak(Ostream& os, bool indent, int depth);
};

using Node = BasicNode<std::string>;
extern template class BasicNode<std::string>;

}  // namespace ztXML
