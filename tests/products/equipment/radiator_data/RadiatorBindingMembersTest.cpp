// Every member of the radiator file binding, checked over a schema table written out here
// (type, member, kind, value, most occurrences), not over the binding's own table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "msxml/CNodeException.h"
#include "msxml/msxml.h"
#include "products/equipment/radiator_data/CCouplingPointType.h"
#include "products/equipment/radiator_data/CCouplingPointsType.h"
#include "products/equipment/radiator_data/CMvRadiatorDataType.h"
#include "products/equipment/radiator_data/CMvRadiatorHeatTransferType.h"
#include "products/equipment/radiator_data/CMvRadiatorHeatTransfersType.h"
#include "products/equipment/radiator_data/CRadiatorDocumentType.h"
#include "products/equipment/radiator_data/CRadiatorFileListType.h"
#include "products/equipment/radiator_data/CRadiatorFileType.h"
#include "products/equipment/radiator_data/CRadiatorsType.h"
#include "products/equipment/radiator_data/RadiatorBindingSample.h"

namespace {

using radiator_binding_test::ElementOf;
using radiator_binding_test::FailureOf;

// The largest 32-bit int, which is the maximum the binding reports for a member that may repeat
// without limit.
constexpr int kMany = 2147483647;

// One member's accessors, reached without knowing its value class.
struct MemberRow {
  std::string name;      // "Type.member"
  // Selects which behaviour the tests expect: an added attribute replaces the old value and an
  // added element is appended, and the two fail with different messages.
  bool attribute;
  // The maximum as written in the table here. The function maxCountReported gives the binding's
  // own answer, so the two can disagree and a test can see it.
  int maxCount;
  std::function<int()> minCount;
  std::function<int()> maxCountReported;
  std::function<int(const CNode&)> count;
  std::function<bool(const CNode&)> has;
  std::function<void(CNode&, int)> addSample;       // adds the i-th sample value
  std::function<std::string(const CNode&, int)> at;  // the text of GetMAt(index)
  std::function<std::string(const CNode&)> first;    // the text of GetM()
  std::function<void(CNode&, int)> removeAt;
  std::function<void(CNode&)> removeAll;
};

// The i-th sample of a value class, and the text it reads back as.
template <class V>
V Sample(int i) {
  // A member that is itself a node needs an element to carry the sample. The attribute "mark"
  // holds the index, so sample 1 reads back as "node 1" and can be told from sample 0 after its
  // content has moved into the tree.
  if constexpr (std::is_base_of_v<CNode, V>) {
    CNode fresh;
    IXMLDOMElementPtr(fresh.GetDOMNode())->setAttribute(L"mark", std::to_wstring(i));
    return V(fresh, fresh.GetDOMNode());
  } else if constexpr (std::is_same_v<V, CSchemaDecimal>) {
    // 45.25 and 46.25 are exact in binary and fit in six digits, so formatting cannot round them.
    return CSchemaDecimal(45.25 + i);
  } else {
    return V(("text " + std::to_string(i)).c_str());
  }
}

// The reverse of Sample: it turns a value read through the binding into text that can be compared
// with Expected.
template <class V>
std::string TextOf(const V& value) {
  if constexpr (std::is_base_of_v<CNode, V>) {
    // The lookup gives an empty pointer when the attribute is absent. The separate text below
    // turns a lost mark into a failed comparison instead of a call on an empty pointer.
    IXMLDOMNodePtr mark = value.GetDOMNode()->Getattributes()->getNamedItem(L"mark");
    return mark ? "node " + std::string(CNode::NodeText(mark)) : "node without mark";
  } else {
    return std::string(value.operator CString());
  }
}

// T and V are deduced from the member pointers, so the table names neither. Add, the two getters
// and their value class must agree on one V, or the row does not compile.
template <class T, class V>
MemberRow Row(const char* type, const char* member, bool attribute, int maxCount,
              int (*minCount)(), int (*maxCountReported)(), int (T::*count)() const,
              bool (T::*has)() const, void (T::*add)(V), V (T::*at)(int) const,
              V (T::*first)() const, void (T::*removeAt)(int), void (T::*removeAll)()) {
  // Each call wraps the DOM node in a new T. No state stays in the wrapper between calls, so
  // whatever one accessor changes must be in the document for the next one to see it.
  auto typed = [](const CNode& node) { return T(node, node.GetDOMNode()); };
  MemberRow row;
  row.name = std::string(type) + "." + member;
  row.attribute = attribute;
  row.maxCount = maxCount;
  row.minCount = minCount;
  row.maxCountReported = maxCountReported;
  // The lambdas capture by value. The member pointers and the wrapping function are copied into
  // the row, which is why it can be used after Row has returned.
  row.count = [=](const CNode& n) { return (typed(n).*count)(); };
  row.has = [=](const CNode& n) { return (typed(n).*has)(); };
  row.addSample = [=](CNode& n, int i) {
    T node = typed(n);
    (node.*add)(Sample<V>(i));
  };
  row.at = [=](const CNode& n, int i) { return TextOf<V>((typed(n).*at)(i)); };
  row.first = [=](const CNode& n) { return TextOf<V>((typed(n).*first)()); };
  row.removeAt = [=](CNode& n, int i) {
    T node = typed(n);
    (node.*removeAt)(i);
  };
  row.removeAll = [=](CNode& n) {
    T node = typed(n);
    (node.*removeAll)();
  };
  return row;
}

// Pastes the member name into the accessor names: size gives GetsizeMinCount, Hassize, GetsizeAt
// and RemovesizeAt. A member that lacks one of these accessors stops the build here.
#define MEMBER(T, M, KIND, MAX)                                                          \
  Row(#T, #M, KIND, MAX, &T::Get##M##MinCount, &T::Get##M##MaxCount, &T::Get##M##Count, \
      &T::Has##M, &T::Add##M, &T::Get##M##At, &T::Get##M, &T::Remove##M##At, &T::Remove##M)

constexpr bool A = true;   // attribute
constexpr bool E = false;  // element

// The rows are built on the first call and then shared by reference. They hold no document, so the
// tests cannot influence one another through them.
const std::vector<MemberRow>& Schema() {
  static const std::vector<MemberRow> rows = {
      MEMBER(CRadiatorDocumentType, version, A, 1),
      MEMBER(CRadiatorDocumentType, MvXMLstorable, E, 1),
      MEMBER(CRadiatorDocumentType, Radiators, E, 1),
      MEMBER(CRadiatorsType, size, E, 1),
      MEMBER(CRadiatorsType, MvRadiatorData, E, kMany),
      MEMBER(CMvRadiatorDataType, MvXMLstorable, E, 1),
      MEMBER(CMvRadiatorDataType, Company, E, 1),
      MEMBER(CMvRadiatorDataType, Model, E, 1),
      MEMBER(CMvRadiatorDataType, Product, E, 1),
      MEMBER(CMvRadiatorDataType, n, E, 1),
      MEMBER(CMvRadiatorDataType, FlowResistance, E, 1),
      MEMBER(CMvRadiatorDataType, Dimension, E, 1),
      MEMBER(CMvRadiatorDataType, Width, E, 1),
      MEMBER(CMvRadiatorDataType, Height, E, 1),
      MEMBER(CMvRadiatorDataType, Depth, E, 1),
      MEMBER(CMvRadiatorDataType, FastBaseHeight, E, 1),
      MEMBER(CMvRadiatorDataType, FastHeight, E, 1),
      MEMBER(CMvRadiatorDataType, FastWidth, E, 1),
      MEMBER(CMvRadiatorDataType, FastDepth, E, 1),
      MEMBER(CMvRadiatorDataType, Volume, E, 1),
      MEMBER(CMvRadiatorDataType, FloorFix, E, 1),
      MEMBER(CMvRadiatorDataType, CouplingPoints, E, 1),
      MEMBER(CMvRadiatorDataType, MvRadiatorHeatTransfers, E, 1),
      MEMBER(CCouplingPointsType, size, E, 1),
      MEMBER(CCouplingPointsType, CouplingPoint, E, kMany),
      MEMBER(CCouplingPointType, Name, E, 1),
      MEMBER(CCouplingPointType, SupplyPoint, E, 1),
      MEMBER(CCouplingPointType, ReturnPoint, E, 1),
      MEMBER(CCouplingPointType, SupplyPointVector, E, 1),
      MEMBER(CCouplingPointType, ReturnPointVector, E, 1),
      MEMBER(CMvRadiatorHeatTransfersType, size, E, 1),
      MEMBER(CMvRadiatorHeatTransfersType, MvRadiatorHeatTransfer, E, kMany),
      MEMBER(CMvRadiatorHeatTransferType, MvXMLstorable, E, 1),
      MEMBER(CMvRadiatorHeatTransferType, TempIn, E, 1),
      MEMBER(CMvRadiatorHeatTransferType, TempOut, E, 1),
      MEMBER(CMvRadiatorHeatTransferType, TempRoom, E, 1),
      MEMBER(CMvRadiatorHeatTransferType, Effect, E, 1),
      MEMBER(CRadiatorFileListType, version, A, 1),
      MEMBER(CRadiatorFileListType, RadiatorFile, E, kMany),
  };
  return rows;
}

#undef MEMBER

// The decimal samples read back in their six-digit form.
std::string Expected(const MemberRow& row, int i) {
  // Keeps what follows the dot, so "CCouplingPointType.Name" becomes "Name". The lookup ignores
  // the type, which works as long as a member name has the same kind of value wherever it occurs,
  // as size and MvXMLstorable do.
  const std::string name = row.name.substr(row.name.find('.') + 1);
  static const char* const kDecimals[] = {"n", "FlowResistance", "Dimension", "Width",
                                          "Height", "Depth", "FastBaseHeight", "FastHeight",
                                          "FastWidth", "FastDepth", "Volume", "FloorFix",
                                          "TempIn", "TempOut", "TempRoom", "Effect"};
  for (const char* decimal : kDecimals) {
    // The whole name is compared, so "n" does not match "Name". Just the samples 0 and 1 are
    // covered: an index of 2 would be added as 47.25 but expected as 46.25.
    if (name == decimal) return i == 0 ? "45.25" : "46.25";
  }
  for (const char* node : {"Radiators", "MvRadiatorData", "CouplingPoints", "CouplingPoint",
                           "MvRadiatorHeatTransfers", "MvRadiatorHeatTransfer"}) {
    if (name == node) return "node " + std::to_string(i);
  }
  // What is neither decimal nor node is text, the attributes included. A new decimal or node
  // member must be entered in the lists above, or it is expected as text.
  return "text " + std::to_string(i);
}

// The other tests loop over the table and would pass without a word if a row were dropped. The
// fixed count catches that.
TEST(RadiatorBindingMembers, TheSchemaHasThirtyNineMembers) { EXPECT_EQ(Schema().size(), 39u); }

// The minimum is 1 for optional-looking members too, and it is just a report: the next test works
// on elements that have none of them.
TEST(RadiatorBindingMembers, OccurrenceLimitsAreReported) {
  for (const MemberRow& row : Schema()) {
    EXPECT_EQ(row.minCount(), 1) << row.name;
    EXPECT_EQ(row.maxCountReported(), row.maxCount) << row.name;
  }
}

TEST(RadiatorBindingMembers, AnEmptyElementHasNoMember) {
  for (const MemberRow& row : Schema()) {
    SCOPED_TRACE(row.name);
    CNode node = ElementOf(L"<e/>");
    EXPECT_EQ(row.count(node), 0);
    EXPECT_FALSE(row.has(node));
    // Elements answer "Not found" while there are none at all. An attribute is read as index 0 and
    // is out of range when absent.
    EXPECT_EQ(FailureOf([&] { row.first(node); }), row.attribute ? "Index out of range" : "Not found");
    // For an attribute the index is checked before its presence, so index 1 gives "Index must be
    // zero" even here.
    EXPECT_EQ(FailureOf([&] { row.at(node, 1); }), row.attribute ? "Index must be zero" : "Not found");
    // Removing all of nothing succeeds for both kinds, whereas removing one element by index fails
    // below.
    row.removeAll(node);
    EXPECT_EQ(row.count(node), 0);
    if (row.attribute) {
      row.removeAt(node, 0);  // an absent attribute: nothing to remove, no failure
    } else {
      EXPECT_EQ(FailureOf([&] { row.removeAt(node, 0); }), "Not found");
    }
  }
}

TEST(RadiatorBindingMembers, AddsAppendElementsAndReplaceAttributes) {
  for (const MemberRow& row : Schema()) {
    SCOPED_TRACE(row.name);
    // The foreign child stands first, so the test can see both that new elements go behind it and
    // that removal leaves it alone.
    CNode node = ElementOf(L"<e><other/></e>");
    row.addSample(node, 0);
    row.addSample(node, 1);
    if (row.attribute) {
      EXPECT_EQ(row.count(node), 1);
      // The second add overwrote the first, so sample 1 is read back and the count stays at 1.
      EXPECT_EQ(row.first(node), Expected(row, 1));
      EXPECT_EQ(FailureOf([&] { row.at(node, 1); }), "Index must be zero");
      row.removeAll(node);
      EXPECT_EQ(row.count(node), 0);
      continue;
    }
    EXPECT_EQ(row.count(node), 2) << "the maximum is only reported, never enforced";
    EXPECT_TRUE(row.has(node));
    EXPECT_EQ(row.first(node), Expected(row, 0));
    EXPECT_EQ(row.at(node, 1), Expected(row, 1));
    // With two elements present, the valid indexes are 0 and 1. The message now differs from the
    // "Not found" of an element that has none.
    EXPECT_EQ(FailureOf([&] { row.at(node, 2); }), "Index out of range");
    EXPECT_EQ(FailureOf([&] { row.at(node, -1); }), "Index out of range");
    EXPECT_EQ(node.GetDOMNode()->GetfirstChild()->GetnodeName(), L"other") << "appended last";
    // The later elements move up: after index 0 is removed, sample 1 is the first one.
    row.removeAt(node, 0);
    EXPECT_EQ(row.count(node), 1);
    EXPECT_EQ(row.first(node), Expected(row, 1));
    // Brings the count back to two, so that removing all has more than one element to take out.
    row.addSample(node, 0);
    row.removeAll(node);
    EXPECT_EQ(row.count(node), 0);
    EXPECT_EQ(node.GetDOMNode()->GetfirstChild()->GetnodeName(), L"other") << "others stay";
  }
}

}  // namespace
