// The records of the generic product data: their XML form, the binary form of the two
// definition records, and the root's symbol lookup.
#include <gtest/gtest.h>

#include <string>

#include "dataproduct/MvProductInstanceHolder.h"
#include "dataproduct/MvTubeSettings.h"
#include "filing/MvCopyFiler.h"
#include "filing/MvFileFiler.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"
#include "support/Bytes.h"
#include "support/TestSupport.h"

namespace {

// The classes are built once for the suite, while each test gets its own fixture object and with
// it its own temporary directory.
class GenericDataRecords : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    MvBuildAllClasses();
    MvObjectClass::BuildHierarchy();
  }
  // The root read from a file holding the text.
  bool Read(const std::string& xml, MvTubeSettings& root) {
    // The same file is overwritten by each call, but the root is not cleared, so a second call
    // adds to what the first one read.
    const std::string path = (dir / "data.xml").string();
    aerodux::test::WriteFileBytes(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + xml);
    return root.Parse(path.c_str(), nullptr);
  }

  aerodux::test::TempDir dir{"generic-data"};
};

// Three lists with gaps in two of them: joint B has no Vector and the definition NoTexts has no
// Expressions. Each gap is followed by a complete record, C and Later, to show whether reading
// goes on after it. The name is given once as an attribute and otherwise as a child element, in
// symbols and in definitions.
const char kThreeLists[] =
    "<MvTubeSettings>"
    "<MvFlatRepDefinitions>"
    "<MvFlatRepDefinition><Name>Plan</Name><Dwg>VALVE</Dwg><MvXMLJoints>"
    "<MvXMLJoint><Id>A</Id><Pos>-1,0,0</Pos><Vector>-1,0,0</Vector></MvXMLJoint>"
    "<MvXMLJoint><Id>B</Id><Pos>1,0,0</Pos></MvXMLJoint>"
    "<MvXMLJoint><Id>C</Id><Pos>0,1,0</Pos><Vector>0,1,0</Vector></MvXMLJoint>"
    "</MvXMLJoints></MvFlatRepDefinition>"
    "<MvFlatRepDefinition Name=\"Second\"><Dwg>TEE</Dwg></MvFlatRepDefinition>"
    "</MvFlatRepDefinitions>"
    "<MvProductDefinitions>"
    "<MvProductDefinition Name=\"Attribute\"><Rotation>90,0,0</Rotation>"
    "<Expressions><string>Cylinder(0,0,0,0,0,L,D)</string><string>PipeEnd(0,0,0,-1,0,0,0,1,0,D)</string>"
    "</Expressions></MvProductDefinition>"
    "<MvProductDefinition><Name>NoTexts</Name></MvProductDefinition>"
    "<MvProductDefinition><Name>Later</Name><Expressions/></MvProductDefinition>"
    "</MvProductDefinitions>"
    "<MvProductDefInstances>"
    "<MvProductDefInstance><ProductName>RV</ProductName><DimensionName>RV 100</DimensionName>"
    "<ProdDefName>Attribute</ProdDefName><VarNames><string>D</string><string>L</string></VarNames>"
    "<VarValues><double>100</double><double>300</double></VarValues>"
    "<MvFlatRep><ScaleX>100</ScaleX><ScaleY>100</ScaleY><MvHorizontalPresentation>Plan</MvHorizontalPresentation>"
    "</MvFlatRep></MvProductDefInstance>"
    "<MvProductDefInstance><ProductName>Other</ProductName>"
    "<MvFlatRep><ScaleX>100</ScaleX><ScaleY>50</ScaleY></MvFlatRep></MvProductDefInstance>"
    "</MvProductDefInstances>"
    "</MvTubeSettings>";

// NoTexts ends the list of definitions, so Later is lost although it is complete, and one of three
// remains. The symbols before that list and the instances after it are read in full, and Parse
// still returns true.
TEST_F(GenericDataRecords, ADefinitionWithoutTextsEndsItsListWhileTheOtherListsReadInFull) {
  MvTubeSettings root;
  EXPECT_TRUE(Read(kThreeLists, root));
  ASSERT_EQ(root.productDefinitions.size(), 1u);
  // This reference is used again after the second Read, when it must still denote the same
  // element. The container therefore may not move its elements as it grows, as a vector would when
  // it reallocates.
  const MvProductDefinition& definition = root.productDefinitions.front();
  EXPECT_EQ(definition.Name, "Attribute");
  EXPECT_EQ(definition.Rotation, AcGeVector3d(90, 0, 0));
  EXPECT_EQ(definition.Expressions,
            (std::vector<std::string>{"Cylinder(0,0,0,0,0,L,D)", "PipeEnd(0,0,0,-1,0,0,0,1,0,D)"}));
  ASSERT_EQ(root.flatRepDefinitions.size(), 2u);
  EXPECT_EQ(root.flatRepDefinitions[1].name, "Second");
  EXPECT_EQ(root.flatRepDefinitions[1].symbolName, "TEE");
  ASSERT_EQ(root.productDefInstances.size(), 2u);
  const MvProductDefInstance& first = root.productDefInstances[0];
  EXPECT_EQ(first.ProductName, "RV");
  EXPECT_EQ(first.VarNames, (std::vector<std::string>{"D", "L"}));
  EXPECT_EQ(first.VarValues, (std::vector<double>{100, 300}));
  EXPECT_EQ(first.flatRep.MvHorizontalPresentation, "Plan");
  // An element that is absent from the file leaves its text empty.
  EXPECT_EQ(first.flatRep.MvVerticalPresentation, "");
  // 100 by 100 is the scale of old data; any other pair stays.
  EXPECT_EQ(first.flatRep.ScaleX, 8);
  EXPECT_EQ(first.flatRep.ScaleY, 8);
  EXPECT_EQ(root.productDefInstances[1].flatRep.ScaleX, 100);
  EXPECT_EQ(root.productDefInstances[1].flatRep.ScaleY, 50);
  // Reading again appends, and keeps the definitions where they are.
  EXPECT_TRUE(Read(kThreeLists, root));
  // Compares addresses, not contents: the first definition has to stay in place while the second
  // copy is appended.
  EXPECT_EQ(&root.productDefinitions.front(), &definition);
  EXPECT_EQ(root.productDefinitions.size(), 2u);
}

// Of A, B and C only A is kept: B lacks its Vector, is dropped itself and stops the reading, so C
// goes too although it has one. The damage stays within the symbol, whose name is still read.
TEST_F(GenericDataRecords, AJointWithoutVectorEndsItsSymbolsJoints) {
  MvTubeSettings root;
  Read(kThreeLists, root);
  ASSERT_FALSE(root.flatRepDefinitions.empty());
  const MvFlatRepDefinition& plan = root.flatRepDefinitions[0];
  EXPECT_EQ(plan.name, "Plan");
  ASSERT_EQ(plan.joints.size(), 1u);
  EXPECT_EQ(plan.joints[0].name, "A");
  EXPECT_EQ(plan.joints[0].position, AcGePoint3d(-1, 0, 0));
  EXPECT_EQ(plan.joints[0].direction, AcGeVector3d(-1, 0, 0));
}

// Both forms of the name are given, and the child element decides. The case also shows that an
// empty Expressions element is enough for a definition to count, and that the lists are read under
// a root element called R as well.
TEST_F(GenericDataRecords, AChildElementWinsOverTheAttributeOfItsName) {
  MvTubeSettings root;
  Read("<R><MvProductDefinitions><MvProductDefinition Name=\"attribute\"><Name>child</Name><Expressions/>"
       "</MvProductDefinition></MvProductDefinitions></R>",
       root);
  ASSERT_EQ(root.productDefinitions.size(), 1u);
  EXPECT_EQ(root.productDefinitions.front().Name, "child");
}

TEST_F(GenericDataRecords, SymbolsAreFoundByTheirExactName) {
  MvTubeSettings root;
  Read(kThreeLists, root);
  MvFlatRepDefinition found;
  // A marker that a failed lookup must leave alone, so callers can keep a default in the record
  // they pass.
  found.symbolName = "untouched";
  // Lower case, upper case and a trailing blank: the lookup neither folds case nor trims.
  for (const char* name : {"plan", "PLAN", "Plan "}) {
    EXPECT_FALSE(root.FindFlatRepDefinition(name, found)) << name;
    EXPECT_EQ(found.symbolName, "untouched");
  }
  ASSERT_TRUE(root.FindFlatRepDefinition("Plan", found));
  EXPECT_EQ(found.name, "Plan");
  EXPECT_EQ(found.symbolName, "VALVE");
  EXPECT_EQ(found.joints.size(), 1u);
}

// Only what survived the first reading can be written, so the file holds one definition, two
// symbols and a single joint, and reading it back has to give the same counts.
TEST_F(GenericDataRecords, TheRootAndTheInstanceHolderWriteWhatTheyRead) {
  MvTubeSettings root;
  Read(kThreeLists, root);
  const std::string written = (dir / "written.xml").string();
  ASSERT_TRUE(root.Store(written.c_str(), nullptr));
  MvTubeSettings back;
  EXPECT_TRUE(back.Parse(written.c_str(), nullptr));
  ASSERT_EQ(back.productDefinitions.size(), 1u);
  EXPECT_EQ(back.productDefinitions.front().Expressions, root.productDefinitions.front().Expressions);
  ASSERT_EQ(back.flatRepDefinitions.size(), 2u);
  EXPECT_EQ(back.flatRepDefinitions[0].joints.size(), 1u);
  ASSERT_EQ(back.productDefInstances.size(), 2u);
  EXPECT_EQ(back.productDefInstances[0].VarValues, root.productDefInstances[0].VarValues);

  // The holder has instances only, but writes them under the same root element as the full data,
  // so that MvTubeSettings can read its file and simply finds the other lists empty.
  MvProductInstanceHolder holder;
  holder.instances = root.productDefInstances;
  // An empty path makes Store return false.
  EXPECT_FALSE(holder.Store("", nullptr));
  const std::string instances = (dir / "instances.xml").string();
  ASSERT_TRUE(holder.Store(instances.c_str(), nullptr));
  const std::string text = aerodux::test::ReadFileBytes(instances);
  // Fixes the exact layout: no white space between elements, and an empty text written as an empty
  // element instead of being left out.
  EXPECT_NE(text.find("<MvTubeSettings><MvProductDefInstances><MvProductDefInstance><ManufacturerName/>"),
            std::string::npos)
      << text;
  MvTubeSettings instancesOnly;
  EXPECT_TRUE(instancesOnly.Parse(instances.c_str(), nullptr));
  EXPECT_EQ(instancesOnly.productDefInstances.size(), 2u);
  EXPECT_TRUE(instancesOnly.productDefinitions.empty());
}

// The position has one coordinate above 25, one below -25 and one exactly at 25, so a single joint
// covers both signs and the limit itself. The direction has a 40 to show that it is treated
// differently.
MvFlatRepDefinition SampleSymbol() {
  MvFlatRepDefinition symbol;
  symbol.name = "Plan";
  symbol.symbolName = "VALVE";
  MvXMLJoint joint;
  joint.name = "A";
  joint.position = AcGePoint3d(30, -26, 25);
  joint.direction = AcGeVector3d(40, 0, -1);
  symbol.joints.push_back(joint);
  return symbol;
}

// Each coordinate is judged by itself and by its size without the sign: 30 becomes 0.3 and -26
// becomes -0.26, while 25 is not beyond the limit and stays. A joint can thus have scaled and
// unscaled coordinates side by side.
TEST_F(GenericDataRecords, SymbolJointCoordinatesBeyond25AreReadAsHundredths) {
  MvCopyFiler filer;
  MvFlatRepDefinition written = SampleSymbol();
  written.OutFields(&filer);
  MvFlatRepDefinition read;
  // One joint is already held before reading, so that the count of 2 below tells appending from
  // replacing.
  read.joints.resize(1);
  read.InFields(&filer);
  EXPECT_EQ(read.name, "Plan");
  EXPECT_EQ(read.symbolName, "VALVE");
  ASSERT_EQ(read.joints.size(), 2u) << "appended to the joints held";
  EXPECT_EQ(read.joints[1].name, "A");
  EXPECT_DOUBLE_EQ(read.joints[1].position.x, 0.3);
  EXPECT_DOUBLE_EQ(read.joints[1].position.y, -0.26);
  EXPECT_DOUBLE_EQ(read.joints[1].position.z, 25);
  EXPECT_EQ(read.joints[1].direction, AcGeVector3d(40, 0, -1)) << "directions as read";
}

TEST_F(GenericDataRecords, TheBinaryFormsHaveTheirBytes) {
  const std::string path = (dir / "records.bin").string();
  MvFlatRepDefinition symbol = SampleSymbol();
  MvProductDefinition definition;
  definition.Name = "Valve";
  definition.Expressions = {"Cylinder(0,0,0,0,0,L,D)"};
  definition.Rotation = AcGeVector3d(90, 0, 45);
  {
    // The inner block ends the writer's life before the file is read below.
    MvFileFiler filer;
    ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
    symbol.OutFields(&filer);
    definition.OutFields(&filer);
  }
  // The layout is name, symbol name, joint count, then for each joint its name, position and
  // direction; after that the definition's name, text count, texts and rotation. The coordinates
  // stand here as 30 and -26, so writing does not scale them; only reading does.
  const std::string expected = aerodux::test::Bytes()
                                   .String("Plan")
                                   .String("VALVE")
                                   .Int(1)
                                   .String("A")
                                   .Doubles({30, -26, 25, 40, 0, -1})
                                   .String("Valve")
                                   .Int(1)
                                   .String("Cylinder(0,0,0,0,0,L,D)")
                                   .Doubles({90, 0, 45})
                                   .data;
  EXPECT_EQ(aerodux::test::ReadFileBytes(path), expected);

  // Nothing in the bytes separates or marks the records, so they have to be read in the order they
  // were written: the symbol first, then the definition.
  MvFileFiler reader;
  ASSERT_EQ(reader.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
  MvFlatRepDefinition symbolBack;
  symbolBack.InFields(&reader);
  MvProductDefinition definitionBack;
  definitionBack.InFields(&reader);
  EXPECT_EQ(definitionBack.Name, "Valve");
  EXPECT_EQ(definitionBack.Expressions, definition.Expressions);
  EXPECT_EQ(definitionBack.Rotation, definition.Rotation);
  // A record cut short or with a negative count is refused.
  MvCopyFiler cut;
  // The name can be read, so it is the count of -1 that brings the refusal. The empty filer
  // further down fails at the very first item instead.
  cut.WriteItem(std::string("Valve"));
  cut.WriteItem(-1);
  MvProductDefinition refused;
  EXPECT_THROW(refused.InFields(&cut), MvDef::ErrorStatus);
  MvCopyFiler empty;
  EXPECT_THROW(symbolBack.InFields(&empty), MvDef::ErrorStatus);
}

}  // namespace
