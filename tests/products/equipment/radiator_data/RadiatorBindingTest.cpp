/*
 * Checks the behaviour of the radiator binding that depends on actual content: indexes,
 * namespaces, code page, number format, and the moving of nodes between trees. Most tests parse a
 * short XML text, wrap its root in a typed node, call accessors and then look at the result
 * through the binding or directly in the DOM. The typed objects refer to DOM nodes, so a change
 * made through one is seen by another on the same node. Failures come in two forms: a node
 * exception, whose message FailureOf returns, and a COM error, whose code Raised returns. One test
 * replaces the message box hook and must put the former one back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "msxml/CNodeException.h"
#include "msxml/msxml.h"
#include "products/equipment/radiator_data/CCouplingPointsType.h"
#include "products/equipment/radiator_data/CMvRadiatorDataType.h"
#include "products/equipment/radiator_data/CRadiatorDocument.h"
#include "products/equipment/radiator_data/CRadiatorDocumentType.h"
#include "products/equipment/radiator_data/CRadiatorFileListDocument.h"
#include "products/equipment/radiator_data/CRadiatorFileListType.h"
#include "products/equipment/radiator_data/CRadiatorsType.h"
#include "platform/msxml/DomTestSupport.h"
#include "products/equipment/radiator_data/RadiatorBindingSample.h"
#include "support/CommaLocale.h"
#include "support/TestSupport.h"
#include "win/WinMessageBox.h"

namespace {

using dom_test::Raised;
using radiator_binding_test::ElementOf;
using radiator_binding_test::FailureOf;

// The returned object goes on working after the local root is gone, as it is built from that root
// and its DOM node.
CMvRadiatorDataType Model(const std::wstring& text) {
  CNode root = ElementOf(text);
  return CMvRadiatorDataType(root, root.GetDOMNode());
}

std::string Text(const CSchemaType& value) { return std::string(value.operator CString()); }

// Lists the direct children in document order, whatever their namespace or node type, so it also
// shows what the binding itself passes over.
std::vector<std::wstring> ChildNames(const IXMLDOMNodePtr& node) {
  std::vector<std::wstring> names;
  for (IXMLDOMNodePtr c = node->GetfirstChild(); c; c = c->GetnextSibling()) {
    names.push_back(c->GetnodeName());
  }
  return names;
}

// Reading without an index gives the first element. Adding to a model that already has a company
// therefore does not change what GetCompany returns; a caller that wants to replace it must remove
// the old one first.
TEST(RadiatorBinding, TwoCompaniesAreKeptWhileOneIsAllowed) {
  CMvRadiatorDataType model = Model(L"<MvRadiatorData/>");
  model.AddCompany("Alpha");
  model.AddCompany("Beta");
  EXPECT_EQ(model.GetCompanyCount(), 2);
  EXPECT_EQ(CMvRadiatorDataType::GetCompanyMaxCount(), 1);
  EXPECT_EQ(Text(model.GetCompany()), "Alpha");
}

TEST(RadiatorBinding, TheVersionAttributeIsOneValueAtIndexZero) {
  CNode root = ElementOf(L"<RadiatorFileList/>");
  CRadiatorFileListType list(root, root.GetDOMNode());
  EXPECT_EQ(FailureOf([&] { list.GetversionAt(0); }), "Index out of range");
  EXPECT_EQ(FailureOf([&] { list.Getversion(); }), "Index out of range");
  list.Removeversion();
  list.RemoveversionAt(3);  // absent: nothing is removed, whatever the index
  EXPECT_EQ(list.GetversionCount(), 0);

  // The second call overwrites the first, since an element can have one attribute of a name.
  // Compare the companies above, where both stay.
  list.Addversion("1.0");
  list.Addversion("2.0");
  EXPECT_EQ(list.GetversionCount(), 1);
  EXPECT_EQ(Text(list.Getversion()), "2.0");
  EXPECT_EQ(FailureOf([&] { list.GetversionAt(1); }), "Index must be zero");
  list.RemoveversionAt(5);  // the index of an attribute is not looked at
  EXPECT_FALSE(list.Hasversion());
}

TEST(RadiatorBinding, CouplingPointsAreFoundByIndex) {
  CNode root = ElementOf(
      L"<CouplingPoints><size>2</size><CouplingPoint><Name>A</Name></CouplingPoint>"
      L"<CouplingPoint><Name>B</Name></CouplingPoint></CouplingPoints>");
  CCouplingPointsType points(root, root.GetDOMNode());
  EXPECT_EQ(Text(points.GetCouplingPointAt(1).GetName()), "B");
  // The index counts CouplingPoint elements and not children: size stands before them, yet index 0
  // is the point named A.
  EXPECT_EQ(Text(points.GetCouplingPoint().GetName()), "A");
  EXPECT_EQ(FailureOf([&] { points.GetCouplingPointAt(2); }), "Index out of range");
  EXPECT_EQ(FailureOf([&] { points.RemoveCouplingPointAt(2); }), "Index out of range");
  EXPECT_EQ(points.GetCouplingPointCount(), 2);
}

TEST(RadiatorBinding, OnlyChildrenWithoutNamespaceAreMembers) {
  // Three companies that must not count: one with a prefix, one whose default namespace is set on
  // itself, and one without namespace that is a grandchild, below Model.
  CMvRadiatorDataType model = Model(
      L"<MvRadiatorData xmlns:o=\"urn:other\"><o:Company>x</o:Company>"
      L"<Company xmlns=\"urn:other\">y</Company><Model><Company>z</Company></Model>"
      L"</MvRadiatorData>");
  EXPECT_EQ(model.GetCompanyCount(), 0);
  EXPECT_FALSE(model.HasCompany());
  EXPECT_EQ(FailureOf([&] { model.GetCompany(); }), "Not found");
  model.RemoveCompany();
  EXPECT_EQ(ChildNames(model.GetDOMNode()).size(), 3u) << "nothing was removed";
  // The new element is made without a namespace, so the binding finds it again among the three
  // others.
  model.AddCompany("w");
  EXPECT_EQ(model.GetCompanyCount(), 1);
  EXPECT_EQ(Text(model.GetCompany()), "w");
}

TEST(RadiatorBinding, RemovingEveryModelKeepsTheSize) {
  // The size stands between the models, so removal has to go on past a child of another name.
  // Nothing adjusts the size either: it still says 3 when no model is left.
  CNode root = ElementOf(
      L"<Radiators><MvRadiatorData/><size>3</size><MvRadiatorData/><MvRadiatorData/>"
      L"</Radiators>");
  CRadiatorsType radiators(root, root.GetDOMNode());
  EXPECT_EQ(radiators.GetMvRadiatorDataCount(), 3);
  radiators.RemoveMvRadiatorData();
  EXPECT_EQ(radiators.GetMvRadiatorDataCount(), 0);
  EXPECT_EQ(ChildNames(root.GetDOMNode()), std::vector<std::wstring>{L"size"});
  EXPECT_EQ(Text(radiators.Getsize()), "3");
}

TEST(RadiatorBinding, EachRadiatorFileIsReadAtItsIndex) {
  // One, two and five files cover a list where first and last are the same, and one with entries
  // in between. The index equal to the count is the first that fails.
  for (int files : {1, 2, 5}) {
    std::wstring text = L"<RadiatorFileList version=\"1\">";
    for (int i = 0; i < files; ++i) text += L"<RadiatorFile>C:\\Data\\r" + std::to_wstring(i) + L".xml</RadiatorFile>";
    CNode root = ElementOf(text + L"</RadiatorFileList>");
    CRadiatorFileListType list(root, root.GetDOMNode());
    ASSERT_EQ(list.GetRadiatorFileCount(), files);
    for (int i = 0; i < files; ++i) {
      const CRadiatorFileType file = list.GetRadiatorFileAt(i);
      EXPECT_EQ(Text(file), "C:\\Data\\r" + std::to_string(i) + ".xml") << files << " files";
    }
    EXPECT_EQ(FailureOf([&] { list.GetRadiatorFileAt(files); }), "Index out of range");
  }
}

TEST(RadiatorBinding, TextsPassThroughTheAnsiCodePage) {
  // In Windows-1252 the o with dots is byte F6 and the euro sign is byte 80. ISO-8859-1 has no
  // euro sign, so this text tells the two code pages apart.
  CMvRadiatorDataType model = Model(L"<MvRadiatorData><Company>K\u00f6rling \u20ac</Company></MvRadiatorData>");
  EXPECT_EQ(Text(model.GetCompany()), "K\xf6rling \x80");
  model.AddModel("\xc5sa \x96 2");
  // Company is the first child, so the added Model is its next sibling. Byte 96 has become the en
  // dash on its way into the DOM.
  EXPECT_EQ(model.GetDOMNode()->GetfirstChild()->GetnextSibling()->Gettext(), L"\u00c5sa \u2013 2");
  EXPECT_EQ(Text(model.GetModel()), "\xc5sa \x96 2");
}

// One number on its way through the document: the value given, the text stored, and the value that
// text gives when read. The last differs from the first when digits were lost.
struct DecimalCase {
  double value;
  const char* text;
  double readBack;
};

// 1234.5678 is stored as 1234.57. 1234567 has seven digits before the point, so it goes into
// exponent form as 1.23457E+06 and returns as 1234570, three more than was given.
const DecimalCase kDecimalCases[] = {
    {100, "100", 100},
    {45.25, "45.25", 45.25},
    {1234.5678, "1234.57", 1234.57},
    {1234567, "1.23457E+06", 1234570},
    {0.00001, "1E-05", 0.00001},
};

// Shared by two tests, so that the same texts are required with and without a decimal comma in the
// locale.
void CheckDecimals() {
  for (const DecimalCase& c : kDecimalCases) {
    CMvRadiatorDataType model = Model(L"<MvRadiatorData/>");
    model.AddFlowResistance(c.value);
    IXMLDOMNodePtr element = model.GetDOMNode()->GetfirstChild();
    EXPECT_EQ(element->GetnodeName(), L"FlowResistance");
    EXPECT_EQ(std::string(CNode::NodeText(element)), c.text) << c.value;
    // An exact comparison works here, because the stored text and the literal in the table are the
    // same decimal number and give the same double.
    EXPECT_EQ(static_cast<double>(model.GetFlowResistance()), c.readBack) << c.value;
  }
}

TEST(RadiatorBinding, DecimalsKeepSixSignificantDigits) { CheckDecimals(); }

TEST(RadiatorBinding, DecimalsIgnoreACommaDecimalLocale) {
  aerodux::test::CommaLocale locale;
  if (!locale.active) GTEST_SKIP() << "no locale with a decimal comma can be made here";
  CheckDecimals();
  // The leading blank before 12.5 is skipped. In "1,5" reading stops at the comma, which leaves 1
  // even though the active locale writes decimals that way.
  CMvRadiatorDataType model = Model(L"<MvRadiatorData><Width> 12.5</Width><Depth>1,5</Depth></MvRadiatorData>");
  EXPECT_EQ(static_cast<double>(model.GetWidth()), 12.5);
  EXPECT_EQ(static_cast<double>(model.GetDepth()), 1.0) << "a comma ends the number";
}

// Neither text nor an empty element raises a failure, so a caller cannot tell a bad number from a
// real zero by the value.
TEST(RadiatorBinding, ADecimalThatIsNoNumberReadsZero) {
  CMvRadiatorDataType model = Model(L"<MvRadiatorData><Width>wide</Width><Height/></MvRadiatorData>");
  EXPECT_EQ(static_cast<double>(model.GetWidth()), 0.0);
  EXPECT_EQ(static_cast<double>(model.GetHeight()), 0.0);
}

TEST(RadiatorBinding, AnAddedNodeTakesOverTheContentOfTheGivenOne) {
  CMvRadiatorDataType model = Model(
      L"<MvRadiatorData><Spare kind=\"kit\"><CouplingPoint><Name>A</Name></CouplingPoint>"
      L"<size>2</size><CouplingPoint><Name>B</Name></CouplingPoint></Spare><Model>M</Model>"
      L"</MvRadiatorData>");
  IXMLDOMNodePtr spare = model.GetDOMNode()->GetfirstChild();
  // The wrapper accepts an element called Spare as coupling points; the name of the element is not
  // compared with the type.
  CCouplingPointsType given(model, spare);
  // A new CouplingPoints element is appended behind Model, and the children and attributes of
  // Spare move into it. Spare itself stays first, as the names below show.
  model.AddCouplingPoints(given);

  EXPECT_EQ(ChildNames(model.GetDOMNode()),
            (std::vector<std::wstring>{L"Spare", L"Model", L"CouplingPoints"}));
  CCouplingPointsType points = model.GetCouplingPoints();
  EXPECT_EQ(points.GetCouplingPointCount(), 2);
  EXPECT_EQ(Text(points.GetCouplingPointAt(1).GetName()), "B");
  EXPECT_EQ(Text(points.Getsize()), "2");
  EXPECT_EQ(points.GetDOMNode()->Getattributes()->getNamedItem(L"kind")->Gettext(), L"kit");
  // The caller's node object still refers to its element, now empty, where it was.
  EXPECT_EQ(given.GetDOMNode()->GetnodeName(), L"Spare");
  EXPECT_FALSE(given.GetDOMNode()->GetfirstChild());
  EXPECT_FALSE(given.GetDOMNode()->Getattributes()->getNamedItem(L"kind"));
  EXPECT_EQ(given.GetCouplingPointCount(), 0);
}

TEST(RadiatorBinding, ANodeBuiltApartMovesIntoTheTree) {
  // A default node brings an element of its own, so a part can be filled before the tree it
  // belongs to exists.
  CNode fresh;
  CCouplingPointsType built(fresh, fresh.GetDOMNode());
  built.Addsize("1");
  CNode pointStart;
  CCouplingPointType point(pointStart, pointStart.GetDOMNode());
  point.AddName("Left");
  point.AddSupplyPointVector("0,0,1");
  // The content of point moves into built here, and that of built moves on into the model below.
  // Parts must be filled before they are added: afterwards the caller's object refers to the
  // emptied element, not to the one in the tree.
  built.AddCouplingPoint(point);

  CMvRadiatorDataType model = Model(L"<MvRadiatorData/>");
  model.AddCouplingPoints(built);
  CCouplingPointsType points = model.GetCouplingPoints();
  EXPECT_EQ(Text(points.Getsize()), "1");
  EXPECT_EQ(Text(points.GetCouplingPoint().GetSupplyPointVector()), "0,0,1");
  EXPECT_EQ(built.GetCouplingPointCount(), 0);
}

TEST(RadiatorBinding, ANodeCannotBeAddedInsideItself) {
  CMvRadiatorDataType model = Model(L"<MvRadiatorData><Model>M</Model></MvRadiatorData>");
  // Refers to the same element as model, so adding it would mean moving an element's content into
  // its own new child.
  CCouplingPointsType whole(model, model.GetDOMNode());
  EXPECT_EQ(Raised([&] { model.AddCouplingPoints(whole); }), E_FAIL);
  // The failed add leaves no half-made CouplingPoints element behind.
  EXPECT_EQ(ChildNames(model.GetDOMNode()), std::vector<std::wstring>{L"Model"});
}

TEST(RadiatorBinding, AVersionOnANodeWithoutAttributesIsRefusedByAMessage) {
  CNode root = ElementOf(L"<RadiatorFileList>text</RadiatorFileList>");
  // The first child of the root is its text node, which has no attributes to hold a version.
  CRadiatorFileListType text(root, root.GetDOMNode()->GetfirstChild());
  std::vector<std::wstring> shown;
  // The hook answers in place of a real message box, which would wait for a user. It outlives this
  // call, so the former hook is kept and set again below.
  win::MessageBoxHook before = win::SetMessageBoxHook(
      [&](const std::wstring& message, const std::wstring&, UINT type) {
        shown.push_back(message);
        EXPECT_EQ(type & MB_TYPEMASK, MB_OK);
        return IDOK;
      });
  // Returns normally: the refusal is shown as a message and not raised, so the caller has to check
  // the count to learn that nothing was stored.
  text.Addversion("1.0");
  win::SetMessageBoxHook(before);
  EXPECT_EQ(shown, std::vector<std::wstring>{L"No access to attributes"});
  EXPECT_EQ(text.GetversionCount(), 0);
  EXPECT_FALSE(root.GetDOMNode()->Getattributes()->getNamedItem(L"version"));
  EXPECT_EQ(root.GetDOMNode()->Gettext(), L"text");
}

TEST(RadiatorBinding, AnEmptyNodeReferenceRaisesEPointer) {
  CNode root = ElementOf(L"<Radiators/>");
  // An empty reference gives a COM error rather than a node exception. It is tried with a text
  // value and with a node value, since the two are built in different ways.
  EXPECT_EQ(Raised([&] { radiator_data::MemberValue<CSchemaString>(root, nullptr); }), E_POINTER);
  EXPECT_EQ(Raised([&] { radiator_data::MemberValue<CMvRadiatorDataType>(root, nullptr); }), E_POINTER);
}

}  // namespace
