/*
 * Checks the class registry that the start-up builds against a table of parents and children, and
 * then how kind tests, casts and lookups by name behave on it. The ClassTree tests share one
 * registry, built once for the suite, and read it through small helpers that turn descriptors into
 * names. The country tests cannot share it: each starts a child process for one country, where a
 * test that is otherwise disabled builds the registry and looks at the flanged ends of some
 * prototypes. The count of 349 appears in both groups and must change whenever the start-up gains
 * or loses a class.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "dyngeom/Accessory.h"
#include "joint/VCircFlexFemale.h"
#include "joint/VPipeEnd.h"
#include "product/VRectFlanged.h"
#include "joint/VTransferEnd.h"
#include "joint/VTransferMale.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircMeasureUnit.h"
#include "products/circular/VCircStraight.h"
#include "products/rectangular/VRectBendSilencer.h"
#include "products/rectangular/VRectFireDamper.h"
#include "products/rectangular/VRectOffsetSilencer.h"
#include "products/rectangular/VRectSilencer.h"
#include "products/terminal/VCircExcDiffusor.h"
#include "settings/MvDrawingSettings.h"
#include "settings/MvRegUnits.h"
#include "support/TestSupport.h"

namespace {

using Names = std::vector<std::string>;

// One parent with its direct children. A class without children has no row of its own and appears
// only in its parent's list; the table test uses this to tell which classes must be leaves.
struct TreeRow {
  const char* parent;
  Names children;  // in the order of the parent's child list
};

// Every registry parent with its children, in their sibling order. Together with the
// root MvObject the children make up the 349 classes the start-up registers.
const TreeRow kTree[] = {
    {"MvObject",
     {"MvProduct", "MvJoint", "MvDimension", "MvInsulation", "MvDisciplineBase",
      "MvXMLstorable", "Accessory", "Sound", "Polynom", "CurveProperty", "SubCategory",
      "Category", "ParameterDef", "Data", "TechnicalParameterValue", "TechnicalParameter",
      "TechnicalParameters", "Shape", "ProductNode", "MvGeomDataObject", "MvGeomDataShape",
      "MvGeomDataShapes"}},
    {"MvProduct", {"VProduct"}},
    {"VProduct",
     {"VRectSideProduct", "VEquipment", "VFlowControler", "VGenericUnconnectableProduct",
      "VCircStraight", "VCircTee", "VCircTee45", "VCircXTee", "VCircXTee45", "VCircYBranch",
      "VCircSaddle", "VCircInspectionHatch", "VCircSaddle45", "VCircReducer",
      "VCircInsulationStop", "VCircBend", "VCircCleanBend", "VCircSimpleTerminal",
      "VCircSpigotConnector", "VCircSocketConnector", "VCircEndCap", "VCircCleanCap",
      "VCircCleanStraight", "VCircSilencer", "VCircBendSilencer", "VRectCircSilencer",
      "VCircFlex", "VCircFlexSilencer", "VCircSlideConnector", "VCircRectTap",
      "VMultiSegmentProduct", "VTelescopeWallDuct", "VRectCircTrans", "VRectCircRoofTrans",
      "VRectCircShortTrans", "VRectCircTap", "VRectReducer", "VRectSBend", "VRectBranch",
      "VRectInspectionHatch", "VRectCleaningHatch", "VRectSilencer", "VRectBendSilencer",
      "VRectConnector", "VRectYBranch", "VCircRectTapSection", "VRectRoofTransition",
      "VCircRoofTransition", "VFlatOvalBend", "VFlatOvalSBend", "VFlatOvalCircTrans",
      "VFlatOvalRectTrans", "VFlatOvalReducer", "VFlatOvalInsulationStop", "VFlatOvalTee",
      "VFlatOvalCircTee", "VFlatOvalBullheadTee", "VFlatOvalY", "VFlatOvalConnector",
      "VFlatOvalFittingConnector", "VFlatOvalEndCap", "VFlatOvalSaddle", "VRectFlatOvalTap",
      "VFlatOvalX", "VFlatOvalCircX", "VCircClips", "VVerticalSuctionHead", "VSuctionHead",
      "VCircSurplus", "VRectSurplus", "VRadiator", "VCoil", "VGenericProduct"}},
    {"VRectSideProduct",
     {"VRectStraight", "VRectDuctFlexConnection", "VRectBox", "VPlenumChamber", "VRectBend",
      "VRectTee", "VRectEndCap", "VRectDovetail", "VRectDovetailX", "VRectRadiusTee",
      "VRectDouble", "VRectXTee", "VFlatOvalStraight"}},
    {"VRectBend", {"VRectSharpBend"}},
    {"VRectDovetail", {"VRectSharpDovetail"}},
    {"VRectRadiusTee", {"VRectSharpRadiusTee"}},
    {"VEquipment", {"VStartSymbol", "VAirHandler", "VDynamicGeometryProduct"}},
    {"VFlowControler",
     {"VGenericComponent", "VGenericTerminal", "VVAVunit", "VCircDamper", "VRectDamper",
      "VTerminal", "VRegisterSection"}},
    {"VVAVunit", {"VVAVunitA", "VVAVunitB"}},
    {"VCircDamper",
     {"VCircVAVDamper", "VCircBalancingDamper", "VCircShutoffDamper", "VCircCAVDamper",
      "VCircSlidingGate"}},
    {"VCircBalancingDamper", {"VCircMeasureUnitDamper", "VCircMeasureDamper"}},
    {"VCircShutoffDamper", {"VCircFireDamper"}},
    {"VRectDamper", {"VRectVAVDamper", "VRectFireDamper", "VRectLouvreDamper"}},
    {"VTerminal",
     {"VCircNetSilencer", "VTerminalCombination", "VCircDiffusorCirc", "VRectDiffusorCirc",
      "VGrillRect", "VLowImpulsCirc", "VLowImpulsRect", "VLowImpulsHalfCircTop",
      "VLowImpulsHalfCircBack", "VLowImpulsQuartCircTop", "VLowImpulsQuartCircBack",
      "VLowImpulsBoxRect", "VLowImpulsBulgeRect", "VLowImpulsCornerCirc", "VLowImpulsBoxCirc",
      "VCircDiffusorCircCyl", "VRectDiffusorCircSide", "VRectDiffusorRectSide",
      "VCircAngledRoofTop", "VCircRoofTop", "VCircJetRoofTop", "VGrillCircSaddle",
      "VCircNozzleTube", "VFlowPoint", "VRectRoofTop", "VRefuseExtractor", "VEccSuctionHead"}},
    {"VTerminalCombination",
     {"VCircDiffusorCircBox", "VRectDiffusorCircBox", "VGrillCircBoxBack", "VGrillCircBoxTop",
      "VGrillCircBoxSide"}},
    {"VCircDiffusorCirc", {"VCircNetGrille"}},
    {"VFlowPoint", {"VCircFlowPoint", "VRectFlowPoint", "VFlatOvalFlowPoint"}},
    {"VRectRoofTop", {"VRectBoxRoofTop", "VRectBoxAngledRoofTop"}},
    {"VGenericUnconnectableProduct", {"VRegulator", "VPressureRegulator", "VFlowMeter"}},
    {"VCircStraight", {"VCircMeasureStraight", "VCircMeasureUnit"}},
    {"VCircTee", {"VCircExcTee"}},
    {"VCircXTee", {"VCircExcXTee"}},
    {"VCircSaddle", {"VCircExcSaddle"}},
    {"VCircReducer", {"VCircDiffusorMountingFrame", "VCircExcReducer", "VCircSharpReducer"}},
    {"VCircBend", {"VCircSharpBend", "VCircMeasureBend"}},
    {"VCircCleanBend", {"VCircCleanYBend"}},
    {"VMultiSegmentProduct", {"VCircFlex2"}},
    {"VCircFlex2", {"VCircFlexReducer"}},
    {"VTelescopeWallDuct", {"VTelescopeWallDuctU"}},
    {"VRectBranch", {"VRectRadiusBranch"}},
    {"VRectSilencer", {"VRectOffsetSilencer"}},
    {"VFlatOvalBend", {"VFlatOvalEasyBend", "VFlatOvalSharpBend", "VFlatOvalShortBend"}},
    {"VFlatOvalSharpBend", {"VFlatOvalSharpEasyBend"}},
    {"VFlatOvalShortBend", {"VFlatOvalShortEasyBend"}},
    {"VFlatOvalSBend", {"VFlatOvalSEasyBend"}},
    {"VFlatOvalCircTrans", {"VFlatOvalCircEccTrans"}},
    {"VFlatOvalRectTrans", {"VFlatOvalRectEccTrans"}},
    {"VFlatOvalReducer", {"VFlatOvalEccReducer"}},
    {"VFlatOvalTee",
     {"VFlatOvalReducerTee", "VFlatOvalExpTee", "VFlatOvalBootTee", "VFlatOvalFlatTee",
      "VFlatOvalLateralTee"}},
    {"VFlatOvalExpTee", {"VFlatOvalReducerExpTee"}},
    {"VFlatOvalBootTee", {"VFlatOvalReducerBootTee"}},
    {"VFlatOvalFlatTee", {"VFlatOvalReducerFlatTee"}},
    {"VFlatOvalLateralTee", {"VFlatOvalReducerLateralTee"}},
    {"VFlatOvalCircTee",
     {"VFlatOvalCircReducerTee", "VFlatOvalCircExpTee", "VFlatOvalBootCircTee",
      "VFlatOvalFlatCircTee", "VFlatOvalRadiussedCircTee", "VFlatOvalLateralCircTee"}},
    {"VFlatOvalCircExpTee", {"VFlatOvalReducerCircExpTee"}},
    {"VFlatOvalBootCircTee", {"VFlatOvalReducerBootCircTee"}},
    {"VFlatOvalFlatCircTee", {"VFlatOvalReducerFlatCircTee"}},
    {"VFlatOvalRadiussedCircTee", {"VFlatOvalReducerRadiussedCircTee"}},
    {"VFlatOvalLateralCircTee", {"VFlatOvalReducerLateralCircTee"}},
    {"VFlatOvalBullheadTee", {"VFlatOvalReducerBullheadTee", "VFlatOvalBullheadCircTee"}},
    {"VFlatOvalSaddle", {"VFlatOvalLateralTap", "VFlatOvalBootTap", "VFlatOvalExpTap"}},
    {"VRectFlatOvalTap", {"VRectFlatOvalBellmouthTap"}},
    {"VFlatOvalX",
     {"VFlatOvalReducerX", "VFlatOvalExpX", "VFlatOvalBootX", "VFlatOvalLateralX",
      "VFlatOvalFlatX"}},
    {"VFlatOvalExpX", {"VFlatOvalReducerExpX"}},
    {"VFlatOvalBootX", {"VFlatOvalReducerBootX"}},
    {"VFlatOvalLateralX", {"VFlatOvalReducerLateralX"}},
    {"VFlatOvalFlatX", {"VFlatOvalReducerFlatX"}},
    {"VFlatOvalCircX",
     {"VFlatOvalCircReducerX", "VFlatOvalCircExpX", "VFlatOvalFlatCircX", "VFlatOvalBootCircX",
      "VFlatOvalLateralCircX", "VFlatOvalRadiussedCircX"}},
    {"VFlatOvalCircExpX", {"VFlatOvalReducerCircExpX"}},
    {"VFlatOvalFlatCircX", {"VFlatOvalReducerFlatCircX"}},
    {"VFlatOvalBootCircX", {"VFlatOvalReducerBootCircX"}},
    {"VFlatOvalLateralCircX", {"VFlatOvalReducerLateralCircX"}},
    {"VFlatOvalRadiussedCircX", {"VFlatOvalReducerRadiussedCircX"}},
    {"VCoil", {"VHeatingCoil", "VCoolingCoil"}},
    {"MvJoint", {"MvCircJoint", "MvRectJoint", "MvFlatOvalJoint", "VJokerJoint"}},
    {"MvCircJoint",
     {"VCircMale", "VCircFemale", "VCircGrasp", "VCircCurvedOpening", "VCircOpening",
      "VCircEnd", "VTransferEnd", "VPipeEnd"}},
    {"VTransferEnd", {"VTransferMale", "VTransferFemale", "VTransferClipEnd"}},
    {"MvRectJoint", {"VRectGrasp", "VRectSlipEnd", "VRectOpening", "VRectFlanged", "VUnconnectableRectJoint"}},
    {"MvFlatOvalJoint",
     {"VFlatOvalCurvedOpening", "VFlatOvalEnd", "VFlatOvalFemale", "VFlatOvalMale",
      "VFlatOvalGrasp", "VFlatOvalFlanged"}},
    {"MvDimension", {"MvCircDim", "MvRectDim", "MvFlatOvalDim"}},
    {"MvDisciplineBase", {"MvDisciplineVent", "MvDisciplineSewer", "MvDisciplinePipe"}},
    {"MvDisciplineVent", {"MvDisciplineVentVent"}},
    {"MvDisciplineVentVent",
     {"MvDisciplineVentVentSupply", "MvDisciplineVentVentExhaust", "MvDisciplineVentVentOutlet",
      "MvDisciplineVentVentInlet", "MvDisciplineVentVentReturn", "MvDisciplineVentVentSurplus",
      "MvDisciplineVentVentCirculation", "MvDisciplineVentVentSmoke"}},
    {"MvDisciplineSewer", {"MvDisciplineSewerDrainage", "MvDisciplineSewerSewage"}},
    {"MvDisciplineSewerDrainage", {"MvDisciplineSewerDrainageDrainage"}},
    {"MvDisciplineSewerSewage", {"MvDisciplineSewerSewageSewage"}},
    {"MvDisciplinePipe",
     {"MvDisciplinePipeSprinkler", "MvDisciplinePipeColdWater", "MvDisciplinePipeVarmWater",
      "MvDisciplinePipeVVC", "MvDisciplinePipeHeating", "MvDisciplinePipeCooling"}},
    {"MvDisciplinePipeSprinkler", {"MvDisciplinePipeSprinklerSprinkler"}},
    {"MvDisciplinePipeColdWater", {"MvDisciplinePipeColdWaterColdWater"}},
    {"MvDisciplinePipeVarmWater", {"MvDisciplinePipeVarmWaterVarmWater"}},
    {"MvDisciplinePipeVVC", {"MvDisciplinePipeVVCVVC"}},
    {"MvDisciplinePipeHeating", {"MvDisciplinePipeHeatingSupply", "MvDisciplinePipeHeatingReturn"}},
    {"MvDisciplinePipeCooling", {"MvDisciplinePipeCoolingSupply", "MvDisciplinePipeCoolingReturn"}},
    {"MvXMLstorable",
     {"MvRadiatorCouplingData", "MvRadiatorCouplings", "MvRadiatorHeatTransfer",
      "MvRadiatorCouplingPoint", "MvRadiatorData", "MvRadiators", "MvProductDefinition",
      "MvProductDefinitions", "MvProductDefInstance", "MvProductDefInstances", "MvFlatRep",
      "MvFlatRepDefinition", "MvFlatRepDefinitions", "MvXMLJoints", "MvXMLJoint", "MvPipeItem",
      "MvPipes", "MvPipeSerie", "MvPipeSeries", "MvTubeSettings"}},
    {"ProductNode", {"ProductInstance", "ProductLevel"}},
    {"MvGeomDataObject",
     {"MvGeomDataBool", "MvGeomDataMultiInsert", "MvGeomDataPlaneCut", "MvGeomDataBox",
      "MvGeomDataCone", "MvGeomDataCylinder", "MvGeomDataBend", "MvGeomDataSphere",
      "MvGeomDataTorus", "MvGeomDataSketch", "MvGeomDataWedge", "MvGeomDataHull",
      "MvGeomDataInsertPoint", "MvGeomDataJointBase"}},
    {"MvGeomDataSketch", {"MvGeomDataExtrude", "MvGeomDataRevolve"}},
    {"MvGeomDataJointBase", {"MvGeomDataCircJoint", "MvGeomDataRectJoint"}},
};

// Level 0 means the direct children. Their order is kept, so comparing two results also compares
// the sibling order, and a class without children gives an empty list.
Names ChildNames(MvObjectClass* cls) {
  std::vector<MvObjectClass*> children;
  cls->GetChildrenAtLevel(0, children);
  Names names;
  for (MvObjectClass* child : children) names.push_back(child->GetName());
  return names;
}

// The level counts generations below the named class: 0 gives its children, 1 its grandchildren.
// Only registered names may be passed, because Get returns null for others and the result is used
// at once.
Names NamesAtLevel(const char* name, int level) {
  std::vector<MvObjectClass*> found;
  MvObjectClass::Get(name)->GetChildrenAtLevel(level, found);
  Names names;
  for (MvObjectClass* cls : found) names.push_back(cls->GetName());
  return names;
}

// The set is sorted by pointer, so a loop over it visits the classes in an order that means
// nothing and may differ between runs. The tests count the root MvObject among the 349, so it has
// to be in the set along with its descendants.
std::set<MvObjectClass*> AllClasses() {
  std::set<MvObjectClass*> all;
  MvObjectClass::Get("MvObject")->GetSubSequentChildren(all);
  return all;
}

// The whole tree as text: each class with its parent and its ordered children.
std::map<std::string, Names> Snapshot() {
  // Keyed by name, so the result does not depend on the pointer order of AllClasses and two
  // snapshots can be compared directly.
  std::map<std::string, Names> tree;
  for (MvObjectClass* cls : AllClasses()) {
    // The parent's name comes first and the children follow: the entry for "VRectBend" is
    // "VRectSideProduct", "VRectSharpBend". The marker fills the first place for the root, so that
    // its first child is not read as its parent.
    Names entry{cls->GetParent() ? cls->GetParent()->GetName() : "<root>"};
    for (const std::string& child : ChildNames(cls)) entry.push_back(child);
    tree[cls->GetName()] = entry;
  }
  return tree;
}

// Fixture for the tests that look at the complete registry in this process. It has no members;
// what the tests share is the registry itself, so each test has to leave it as it found it.
class ClassTree : public ::testing::Test {
 protected:
  // GoogleTest calls this once, before the first test of the suite, and not before each test.
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

// The first loop goes from the table to the registry, the second from the registry back to the
// table. Both are needed: the first alone would not notice an extra class below one that has no
// row.
TEST_F(ClassTree, EqualsTheTableOfModelClasses) {
  // The root is no row's child, so it has to be put in by hand for the two sets to match at the
  // end.
  std::set<std::string> listed{"MvObject"};
  for (const TreeRow& row : kTree) {
    SCOPED_TRACE(row.parent);
    MvObjectClass* parent = MvObjectClass::Get(row.parent);
    // Has to stop the test here, since the next line works on this pointer.
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(ChildNames(parent), row.children);
    for (const std::string& child : row.children) {
      listed.insert(child);
      MvObjectClass* cls = MvObjectClass::Get(child.c_str());
      ASSERT_NE(cls, nullptr) << child;
      // The list above shows only the link from parent to child; this tests the link back.
      EXPECT_EQ(cls->GetParent(), parent) << child;
    }
  }
  // Guards the table itself. If one name were written twice in place of another, the set would
  // drop the repeat and hold 348.
  ASSERT_EQ(listed.size(), 349u);
  std::set<std::string> registered;
  for (MvObjectClass* cls : AllClasses()) {
    registered.insert(cls->GetName());
    const bool isParent = std::any_of(std::begin(kTree), std::end(kTree),
                                      [&](const TreeRow& row) { return cls->GetName() == row.parent; });
    // A class without a row must be a leaf. The set comparison at the end could not see a listed
    // class that also hung below a leaf, because its name would be in both sets anyway.
    if (!isParent) {
      EXPECT_TRUE(ChildNames(cls).empty()) << cls->GetName();
    }
  }
  EXPECT_EQ(registered, listed);
}

// Get answers null for a name that has no class. Other tests here rely on this as the sign that a
// class is not registered.
TEST_F(ClassTree, RootHasNoParentAndItsParentNameIsNoClass) {
  EXPECT_EQ(MvObjectClass::Get("MvObject")->GetParent(), nullptr);
  EXPECT_EQ(MvObjectClass::Get("MvUnknown"), nullptr);
}

// The descriptor, its prototype and a newly made object must agree on the class. The trace names
// the class in the failure message, which the loop would otherwise leave open.
TEST_F(ClassTree, EveryPrototypeIsOfItsOwnClassAndMakesItsOwnClass) {
  for (MvObjectClass* cls : AllClasses()) {
    SCOPED_TRACE(cls->GetName());
    MvObject* prototype = cls->GetPrototype();
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(prototype->IsA(), cls);
    // The new object belongs to the caller, so the unique_ptr deletes it. The prototype is only
    // borrowed from the descriptor and must not be deleted here.
    std::unique_ptr<MvObject> made(cls->CreateMvObject());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->IsA(), cls);
    // The checks above compare descriptors. Comparing the run-time C++ types as well finds a class
    // whose creator makes something other than its prototype while both report the same
    // descriptor.
    EXPECT_EQ(typeid(*made), typeid(*prototype));
  }
}

TEST_F(ClassTree, PipeEndPrototypeHasNoSystemType) {
  // The dynamic_cast asks for the C++ type and not for the registered name, so the null check
  // below also proves that the prototype really is a VPipeEnd.
  auto* pipeEnd = dynamic_cast<VPipeEnd*>(MvObjectClass::Get("VPipeEnd")->GetPrototype());
  ASSERT_NE(pipeEnd, nullptr);
  EXPECT_EQ(pipeEnd->GetSystemType(), "");
}

// These are comparisons of ordered lists: they fail when two siblings change places, even if the
// set of children stays the same.
TEST_F(ClassTree, ClassesRegisteredBeforeTheirParentStandInRegistrationOrder) {
  EXPECT_EQ(ChildNames(MvObjectClass::Get("ProductNode")), (Names{"ProductInstance", "ProductLevel"}));
  EXPECT_EQ(ChildNames(MvObjectClass::Get("VRectDamper")),
            (Names{"VRectVAVDamper", "VRectFireDamper", "VRectLouvreDamper"}));
}

TEST_F(ClassTree, DisciplinesByLevel) {
  EXPECT_EQ(NamesAtLevel("MvDisciplineBase", 0), (Names{"MvDisciplineVent", "MvDisciplineSewer", "MvDisciplinePipe"}));
  // The nine grandchildren come parent by parent, in sibling order: one from MvDisciplineVent, two
  // from MvDisciplineSewer, then six from MvDisciplinePipe. Classes one step deeper, such as
  // MvDisciplineVentVentSupply, must not appear.
  EXPECT_EQ(NamesAtLevel("MvDisciplineBase", 1),
            (Names{"MvDisciplineVentVent", "MvDisciplineSewerDrainage", "MvDisciplineSewerSewage",
                   "MvDisciplinePipeSprinkler", "MvDisciplinePipeColdWater", "MvDisciplinePipeVarmWater",
                   "MvDisciplinePipeVVC", "MvDisciplinePipeHeating", "MvDisciplinePipeCooling"}));
}

// Tests IsA between descriptors, where no object is involved and the answer depends on the
// registry parents alone.
TEST_F(ClassTree, KindTestsFollowTheRegistryParents) {
  struct Case {
    const char* cls;
    const char* other;
    bool isA;
  };
  // The false pairs are siblings in the table: VCircFlexSilencer and VCircFlex both stand directly
  // under VProduct, and so do VRectCircRoofTrans and VRectCircTrans. The same two classes are then
  // asked about VProduct, to show that they do have that ancestor.
  const Case cases[] = {
      {"VCircMeasureUnit", "VCircStraight", true},   {"VTransferMale", "VTransferEnd", true},
      {"VTransferFemale", "VTransferEnd", true},     {"VTransferClipEnd", "VTransferEnd", true},
      {"VCircFlexSilencer", "VCircFlex", false},     {"VRectCircRoofTrans", "VRectCircTrans", false},
      {"VCircFlexSilencer", "VProduct", true},       {"VRectCircRoofTrans", "VProduct", true},
      {"VFlatOvalStraight", "VRectSideProduct", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " / " + c.other);
    EXPECT_EQ(MvObjectClass::Get(c.cls)->IsA(MvObjectClass::Get(c.other)), c.isA);
  }
}

// IsKindOf and Cast answer different questions. The first goes by the registry parent, while the
// second must also respect the C++ type, and the two can differ because a registry parent need not
// be a C++ base.
TEST_F(ClassTree, CastsHandOutOnlyObjectsOfTheRealType) {
  VCircMeasureUnit unit;
  EXPECT_TRUE(unit.IsKindOf(VCircStraight::Desc()));
  // Although the registry places the unit under VCircStraight, the C++ object is not one. A
  // pointer handed out here would let the caller reach members the object does not have.
  EXPECT_EQ(VCircStraight::Cast(&unit), nullptr);
  EXPECT_EQ(VProduct::Cast(&unit), &unit);

  // The counterpart, where the registry parent is a C++ base too: the cast returns the very same
  // object.
  VTransferMale male;
  EXPECT_EQ(VTransferEnd::Cast(&male), &male);
}

// These classes are compiled in, so the test can name them in C++, but MvBuildAllClasses does not
// register them. Lookup by name, creation by name and the class's own descriptor must all come
// back null.
TEST_F(ClassTree, ClassesTheStartUpLeavesOutAreUnknown) {
  for (const char* name : {"VCircExcDiffusor", "VCircFlexFemale", "MvDrawingSettings"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(MvObjectClass::Get(name), nullptr);
    EXPECT_EQ(MvObject::Create(name), nullptr);
  }
  EXPECT_EQ(VCircExcDiffusor::Desc(), nullptr);
  EXPECT_EQ(VCircFlexFemale::Desc(), nullptr);
  EXPECT_EQ(MvDrawingSettings::Desc(), nullptr);
}

TEST_F(ClassTree, DynamicGeometryRecordsRegisterWithoutTheirNamespace) {
  // Needed before the next comparison, which would also hold if both sides were null.
  ASSERT_NE(DynamicGeometry::Accessory::Desc(), nullptr);
  EXPECT_EQ(MvObjectClass::Get("Accessory"), DynamicGeometry::Accessory::Desc());
  EXPECT_EQ(MvObjectClass::Get("DynamicGeometry::Accessory"), nullptr);
}

// The start-up may run more than once in a process, so repeating it must neither add classes, nor
// reorder siblings, nor replace descriptors.
TEST_F(ClassTree, ASecondBuildChangesNothing) {
  const auto before = Snapshot();
  MvObjectClass* bend = VCircBend::Desc();
  MvBuildAllClasses();
  EXPECT_EQ(Snapshot(), before);
  // Snapshots hold only names and could not show that a descriptor had been replaced by a new one
  // of the same name. Comparing pointers does, and also shows that ClassInit returns the existing
  // descriptor for a class already registered.
  EXPECT_EQ(VCircBend::ClassInit(), bend);
  EXPECT_EQ(MvObjectClass::Get("VCircBend"), bend);
}

// Prototype constructors ask for the country while the registry is not linked yet; each
// country runs in a process of its own, since the country is read once per process.
class RegistryCountryTest : public ::testing::TestWithParam<const char*> {};

// Writes the country into the installation folder's file, points the environment variable at that
// folder and only then starts the child, which has to find both in place when it reads its
// country. The child's output is shown if it fails.
TEST_P(RegistryCountryTest, RegistrationCompletes) {
  const std::string country = GetParam();
  aerodux::test::TempDir install("install");
  aerodux::test::WriteFileBytes(install / "Application.txt", country + "\r\n");
  aerodux::test::ScopedEnv folder("CADHOST_INSTALL", install.path().string());
  std::string output;
  // For "DK" this runs RegistryInCountry.DISABLED_DK. The prefix makes GoogleTest skip that test
  // in an ordinary run, where the process may have another country.
  EXPECT_TRUE(aerodux::test::RunChildTest("RegistryInCountry.DISABLED_" + country, &output)) << output;
}

// Each value has to match the ending of a DISABLED_ test below, so a new country needs both an
// entry here and a test of that name.
INSTANTIATE_TEST_SUITE_P(Countries, RegistryCountryTest, ::testing::Values("DK", "DE"));

// The two flanged ends of a prototype, as flanged joints.
std::vector<VRectFlanged*> FlangedEnds(const char* className) {
  // Joints belong to products, so a prototype that is no MvProduct gives an empty list.
  auto* product = dynamic_cast<MvProduct*>(MvObjectClass::Get(className)->GetPrototype());
  std::vector<VRectFlanged*> ends;
  if (!product) return ends;
  // A joint of another type leaves a null in its place, so a product always gives two entries and
  // the caller can tell which end is wrong.
  for (unsigned int index : {0u, 1u}) ends.push_back(VRectFlanged::Cast(product->joints[index]));
  return ends;
}

// The part common to all countries. It builds the registry itself, since the country tests do not
// use the ClassTree fixture, and it expects the same number of classes whatever the country.
void ExpectRegisteredWithFlangedEnds() {
  MvBuildAllClasses();
  EXPECT_EQ(AllClasses().size(), 349u);
  for (const char* name : {"VRectSilencer", "VRectOffsetSilencer", "VRectBendSilencer", "VRectFireDamper"}) {
    SCOPED_TRACE(name);
    const auto ends = FlangedEnds(name);
    // Has to stop the test when the list is empty, because the next lines index into it.
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NE(ends[0], nullptr);
    EXPECT_NE(ends[1], nullptr);
  }
}

TEST(RegistryInCountry, DISABLED_DK) {
  // Makes sure that the country set by the parent process has arrived; otherwise the rest would
  // test some other country and prove nothing. It stands before the build because prototype
  // constructors already depend on the country.
  ASSERT_EQ(MvRegUnits::GetCountryName(), "DK");
  ExpectRegisteredWithFlangedEnds();
  // The straight and bend silencers name their flanges "OTHER" in Denmark.
  for (const char* name : {"VRectSilencer", "VRectBendSilencer"}) {
    // Reads the prototypes that the call above has built, at both ends of each silencer.
    for (VRectFlanged* end : FlangedEnds(name)) {
      EXPECT_EQ(end->GetFlangeType(), 0) << name;
    }
  }
}

// For Germany only the registration and the type of the end joints are checked, not the flange
// type.
TEST(RegistryInCountry, DISABLED_DE) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "DE");
  ExpectRegisteredWithFlangedEnds();
}

}  // namespace
