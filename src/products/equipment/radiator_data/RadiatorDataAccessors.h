// The nine accessors of a member of the radiator file binding, declared in a node class
// and defined in its source from the member table (RadiatorDataMembers.h), and the value
// conversions they share.
//
// For a member M of value class V:
//   GetMMinCount, GetMMaxCount (static): the occurrences the schema allows.
//   GetMCount, HasM: how many M this node has now (an attribute: 0 or 1).
//   AddM(V): a text or decimal becomes a new M (an attribute replaces the one there);
//     a node object's element content moves into a new element M, and the caller's own
//     node object is left on its former element, now empty.
//   GetMAt(index), GetM(): the index-th M (0-based) as a value or node object.
//   RemoveMAt(index), RemoveM(): take one M out, or every M.
// Nothing is caught: CNodeException for a missing member, `_com_error` for a DOM
// failure or an empty node reference (E_POINTER) reach the caller, and the DOM keeps
// what was changed before.
#pragma once

#include <type_traits>
#include <utility>

#include "msxml/CNode.h"
#include "msxml/CSchemaDecimal.h"
#include "msxml/CSchemaString.h"
#include "msxml/comerror.h"

namespace radiator_data {

// The value of member node `node` of `owner`: a text, a decimal scanned from the text,
// a simple type built from the text, or a node object with `owner` as parent.
template <class V>
V MemberValue(const CNode& owner, const IXMLDOMNodePtr& node) {
  if (!node) _com_issue_error(E_POINTER);
  if constexpr (std::is_base_of_v<CNode, V>) {
    return V(owner, node);
  } else if constexpr (std::is_same_v<V, CSchemaDecimal>) {
    return CSchemaDecimal::FromText(CNode::NodeText(node));
  } else {
    return V(CNode::NodeText(node));
  }
}

template <class V>
V ReadMember(const CNode& owner, CNode::Kind kind, const char* name, int index) {
  return MemberValue<V>(owner, owner.MemberAt(kind, "", name, index));
}

template <class V>
void AddMember(CNode& owner, CNode::Kind kind, const char* name, V& value) {
  if constexpr (std::is_base_of_v<CNode, V>) {
    owner.AppendNode("", name, value);
  } else {
    owner.AppendText(kind, "", name, value.operator CString());
  }
}

}  // namespace radiator_data

#define RADIATOR_DATA_DECLARE_MEMBER(C, M, KIND, V, MAX) \
  static int Get##M##MinCount();                         \
  static int Get##M##MaxCount();                         \
  int Get##M##Count() const;                             \
  bool Has##M() const;                                   \
  void Add##M(V value);                                  \
  V Get##M##At(int index) const;                         \
  V Get##M() const;                                      \
  void Remove##M##At(int index);                         \
  void Remove##M();

#define RADIATOR_DATA_DEFINE_MEMBER(C, M, KIND, V, MAX)                                    \
  int C::Get##M##MinCount() { return 1; }                                                  \
  int C::Get##M##MaxCount() { return MAX; }                                                \
  int C::Get##M##Count() const { return MemberCount(CNode::KIND, "", #M); }                \
  bool C::Has##M() const { return Get##M##Count() > 0; }                                   \
  void C::Add##M(V value) { radiator_data::AddMember(*this, CNode::KIND, #M, value); }     \
  V C::Get##M##At(int index) const {                                                       \
    return radiator_data::ReadMember<V>(*this, CNode::KIND, #M, index);                    \
  }                                                                                        \
  V C::Get##M() const { return Get##M##At(0); }                                            \
  void C::Remove##M##At(int index) { RemoveMemberAt(CNode::KIND, "", #M, index); }         \
  void C::Remove##M() {                                                                    \
    while (Has##M()) Remove##M##At(0);                                                     \
  }

// The constructor and the accessors of every member of node class C.
#define RADIATOR_DATA_NODE_CLASS_BODY(C)                  \
 public:                                                  \
  C(const CNode& parent, IXMLDOMNodePtr node);            \
  RADIATOR_DATA_MEMBERS(C, RADIATOR_DATA_DECLARE_MEMBER)

#define RADIATOR_DATA_NODE_CLASS_DEFINITIONS(C)                                   \
  C::C(const CNode& parent, IXMLDOMNodePtr node) : CNode(parent, std::move(node)) {} \
  RADIATOR_DATA_MEMBERS(C, RADIATOR_DATA_DEFINE_MEMBER)
