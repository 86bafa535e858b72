/*
 * Checks the XML form of product records in both directions, using WriteRecord and ReadRecord
 * around each record's Serialize. A fully filled instance and a text written by hand act as two
 * independent references, so an error made alike by writer and reader still shows. The remaining
 * tests feed small fragments to the reader to fix its rules for missing, repeated, unknown and
 * malformed parts, and for nested levels. Node lists create children from element names, so the
 * classes must be registered before a test runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "dyngeom/ProductInstance.h"
#include "dyngeom/ProductLevel.h"
#include "RecordXml.h"
#include "support/TestSupport.h"

namespace {

using namespace DynamicGeometry;
using dyngeomtest::ReadRecord;
using dyngeomtest::Registered;
using dyngeomtest::WriteRecord;

// Of the two neighbouring ID elements the first belongs to the node's ID and the second to
// InstanceID. Empty fields still get their element, and the empty Shape matters: reading an
// instance back fails without one.
constexpr const char* kDefaultInstance =
    "<ProductInstance><Descriptions/><Names/><class/><name/><ID/><ID/><WebLinks/><Pictures/>"
    "<Picture/><TechnicalParameters/><CurveProperties/><Shape><ID/></Shape></ProductInstance>";

// An instance with something in every field, and its document written out by hand.
ProductInstance FullInstance() {
  ProductInstance instance;
  // The hex escape ends before the k, which is no hex digit, so it stands for a single byte. The
  // expected text repeats that byte unchanged.
  instance.Descriptions = {{"GB", "Roof fan"}, {"SE", "Takfl\xe4kt"}};
  instance.Names = {{"COM", "RF 1"}};
  instance.Class = "fan";
  instance.Name = "RF";
  instance.ID = "node-1";
  instance.InstanceID = "RF-315";
  // The ampersand makes the writer escape: the document must hold it as an entity, and reading
  // must turn it back.
  instance.WebLinks = {{"COM", "http://example.invalid/rf?a=1&b=2"}};
  instance.Pictures = {{"SE", "rf_se.png"}};
  instance.Picture = "rf.png";
  instance.TechnicalParameters = {{"weight", "12.5"}};
  CurveProperty& property = instance.CurveProperties.emplace_back();
  property.Id = "c1";
  property.StepName = "Step 1";
  property.Direction = "Outlet";
  // A third has no short decimal form, so this value shows the rounding to six significant digits
  // that the document applies.
  property.MaximumAirFlow = 1.0 / 3.0;
  property.MaximumAirWorkingFlow = 2.5e6;
  property.MinimumAirFlow = 0.5;
  property.MinimumAirWorkingFlow = 0;
  Polynom& polynom = property.Polynomials.emplace_back();
  polynom.Quantity = "1";
  polynom.Name = "Pressure";
  polynom.Unit = "Pa";
  // XMin and XMax keep their defaults; the expected text has no attribute for them.
  polynom.YMin = 10;
  polynom.YMax = 250;
  polynom.Values = {1.5, -2, 0.25};
  Sound& sound = property.Sounds.emplace_back();
  sound.SoundType = "1";
  sound.Airflow = "100";
  sound.Values = {60, 61, 62, 63, 64, 65, 66, 67};
  instance.Shape.ID = "shape-7";
  instance.Shape.Parameters = {{"D", "315"}, {"L", "12.5"}};
  return instance;
}

// Compared as a whole string, so the order of elements and attributes, the number format and the
// absence of white space are part of the expectation. A new field in a record needs its place here
// as well.
constexpr const char* kFullInstance =
    "<ProductInstance>"
    "<Descriptions><Description country=\"GB\" value=\"Roof fan\"/>"
    "<Description country=\"SE\" value=\"Takfl\xe4kt\"/></Descriptions>"
    "<Names><Name country=\"COM\" value=\"RF 1\"/></Names>"
    "<class>fan</class><name>RF</name><ID>node-1</ID><ID>RF-315</ID>"
    "<WebLinks><WebLink country=\"COM\" value=\"http://example.invalid/rf?a=1&amp;b=2\"/></WebLinks>"
    "<Pictures><FileName country=\"SE\" value=\"rf_se.png\"/></Pictures>"
    "<Picture>rf.png</Picture>"
    "<TechnicalParameters><Parameter ID=\"weight\" value=\"12.5\"/></TechnicalParameters>"
    "<CurveProperties>"
    "<CurveProperty maximum_air_flow=\"0.333333\" maximum_air_working_flow=\"2.5e+06\" "
    "minimum_air_flow=\"0.5\" minimum_air_working_flow=\"0\">"
    "<Id>c1</Id><StepName>Step 1</StepName><Direction>Outlet</Direction>"
    "<Polynomials><Polynom ymin=\"10\" ymax=\"250\"><Quantity>1</Quantity><name>Pressure</name>"
    "<unit>Pa</unit><values>1.5;-2;0.25</values></Polynom></Polynomials>"
    "<Sounds><Sound><SoundType>1</SoundType><Airflow>100</Airflow>"
    "<values>60;61;62;63;64;65;66;67</values></Sound></Sounds>"
    "</CurveProperty>"
    "</CurveProperties>"
    "<Shape><ID>shape-7</ID><Parameter ID=\"D\" value=\"315\"/><Parameter ID=\"L\" value=\"12.5\"/></Shape>"
    "</ProductInstance>";

class ProductRecordXml : public Registered {};

TEST_F(ProductRecordXml, DefaultInstanceWritesEveryElementAndReadsBack) {
  ProductInstance instance;
  const std::string text = WriteRecord(instance, "ProductInstance");
  EXPECT_EQ(text, kDefaultInstance);
  ProductInstance read;
  // Reading back alone could hide a lost element, so the record is also written again and compared
  // with the same text.
  EXPECT_TRUE(ReadRecord(read, text));
  EXPECT_EQ(WriteRecord(read, "ProductInstance"), kDefaultInstance);
}

TEST_F(ProductRecordXml, XmllintAcceptsAnInstanceDocument) {
  // The tool is no part of the build, so a machine without it skips the test instead of failing
  // it.
  if (!std::filesystem::exists("/usr/bin/xmllint")) GTEST_SKIP() << "xmllint missing";
  aerodux::test::TempDir dir;
  for (ProductInstance instance : {ProductInstance(), FullInstance()}) {
    MvXMLfilerXWriter writer;
    writer.SetRootName("ProductInstance");
    instance.Serialize(&writer);
    const std::string file = (dir / "instance.xml").string();
    // The check below needs the file, so a failed save ends the test here.
    ASSERT_TRUE(writer.Save(file.c_str()));
    // With --noout the tool prints no document, and its exit code is 0 only if it could parse the
    // file.
    const auto result = aerodux::test::RunProcess("/usr/bin/xmllint", {"--noout", file});
    EXPECT_EQ(result.exitCode, 0) << result.output;
  }
}

TEST_F(ProductRecordXml, FullInstanceEqualsTheTextWrittenByHand) {
  // Cannot be const: WriteRecord takes a mutable reference because Serialize serves both
  // directions and may change the record even when writing.
  ProductInstance instance = FullInstance();
  EXPECT_EQ(WriteRecord(instance, "ProductInstance"), kFullInstance);
}

TEST_F(ProductRecordXml, TextWrittenByHandReadsEveryField) {
  ProductInstance read;
  // Reads the handwritten text, not one produced by the writer, so the reader is judged on its
  // own.
  ASSERT_TRUE(ReadRecord(read, kFullInstance));
  const ProductInstance expected = FullInstance();
  EXPECT_EQ(read.Descriptions, expected.Descriptions);
  EXPECT_EQ(read.Names, expected.Names);
  EXPECT_EQ(read.Class, "fan");
  EXPECT_EQ(read.Name, "RF");
  EXPECT_EQ(read.ID, "node-1");
  EXPECT_EQ(read.InstanceID, "RF-315");
  EXPECT_EQ(read.WebLinks, expected.WebLinks);
  EXPECT_EQ(read.Pictures, expected.Pictures);
  EXPECT_EQ(read.Picture, "rf.png");
  EXPECT_EQ(read.TechnicalParameters, expected.TechnicalParameters);
  // The size checks assert, since the code after them indexes into the vector.
  ASSERT_EQ(read.CurveProperties.size(), 1u);
  const CurveProperty& property = read.CurveProperties[0];
  EXPECT_EQ(property.Id, "c1");
  EXPECT_EQ(property.StepName, "Step 1");
  EXPECT_EQ(property.Direction, "Outlet");
  // The value read is the rounded text, not a third: the digits after the sixth are lost in the
  // document.
  EXPECT_DOUBLE_EQ(property.MaximumAirFlow, 0.333333);
  EXPECT_DOUBLE_EQ(property.MaximumAirWorkingFlow, 2.5e6);
  EXPECT_DOUBLE_EQ(property.MinimumAirFlow, 0.5);
  ASSERT_EQ(property.Polynomials.size(), 1u);
  EXPECT_EQ(property.Polynomials[0].Quantity, "1");
  EXPECT_EQ(property.Polynomials[0].Name, "Pressure");
  EXPECT_EQ(property.Polynomials[0].Unit, "Pa");
  EXPECT_EQ(property.Polynomials[0].YMin, 10);
  EXPECT_EQ(property.Polynomials[0].YMax, 250);
  EXPECT_EQ(property.Polynomials[0].Values, (std::vector<double>{1.5, -2, 0.25}));
  ASSERT_EQ(property.Sounds.size(), 1u);
  EXPECT_EQ(property.Sounds[0].SoundType, "1");
  EXPECT_EQ(property.Sounds[0].Airflow, "100");
  EXPECT_EQ(property.Sounds[0].Values, expected.CurveProperties[0].Sounds[0].Values);
  EXPECT_EQ(read.Shape.ID, "shape-7");
  EXPECT_EQ(read.Shape.Parameters, expected.Shape.Parameters);
  // Written again, the same text.
  EXPECT_EQ(WriteRecord(read, "ProductInstance"), kFullInstance);
}

TEST_F(ProductRecordXml, OneOrTwoIdElements) {
  struct Case {
    const char* ids;
    const char* id;
    const char* instanceId;
  };
  // The position decides, not an attribute: a single ID element fills ID and leaves InstanceID
  // empty, and only a second one reaches InstanceID.
  for (const Case& c : {Case{"", "", ""}, Case{"<ID>a</ID>", "a", ""}, Case{"<ID>a</ID><ID>b</ID>", "a", "b"}}) {
    SCOPED_TRACE(c.ids);
    ProductInstance read;
    // The Shape is there because an instance without one reads as failed.
    EXPECT_TRUE(ReadRecord(read, std::string("<ProductInstance>") + c.ids + "<Shape/></ProductInstance>"));
    EXPECT_EQ(read.ID, c.id);
    EXPECT_EQ(read.InstanceID, c.instanceId);
  }
}

TEST_F(ProductRecordXml, AirFlowTexts) {
  struct Case {
    double flow;
    const char* text;
    double readBack;
  };
  // Six significant digits in the general format: 2500000 needs seven digits before the point, so
  // it turns into 2.5e+06, while 0.5 gets no trailing zeros.
  for (const Case& c : {Case{1.0 / 3.0, "0.333333", 0.333333}, Case{2.5e6, "2.5e+06", 2.5e6}, Case{0.5, "0.5", 0.5}}) {
    SCOPED_TRACE(c.text);
    CurveProperty property;
    property.MaximumAirFlow = c.flow;
    const std::string text = WriteRecord(property, "CurveProperty");
    EXPECT_NE(text.find(std::string("maximum_air_flow=\"") + c.text + "\""), std::string::npos) << text;
    CurveProperty read;
    EXPECT_TRUE(ReadRecord(read, text));
    EXPECT_DOUBLE_EQ(read.MaximumAirFlow, c.readBack);
  }
}

TEST_F(ProductRecordXml, NumberTextsThatAreNoNumbersLeaveTheField) {
  CurveProperty read;
  // Start values other than zero, so that a field reset to zero would be told apart from a field
  // left alone.
  read.MaximumAirFlow = 7;
  read.MinimumAirFlow = 8;
  // A text that does not parse is no error for the record: the read succeeds and the old number
  // stays.
  EXPECT_TRUE(ReadRecord(read, "<CurveProperty maximum_air_flow=\"x1\" minimum_air_flow=\"\"/>"));
  EXPECT_EQ(read.MaximumAirFlow, 7);
  EXPECT_EQ(read.MinimumAirFlow, 8);
}

TEST_F(ProductRecordXml, Coefficients) {
  struct Case {
    std::vector<double> values;
    const char* text;
  };
  // Coefficients are joined by semicolons, with none at the end. An empty list becomes an empty
  // element, which must read back as no values and not as a single zero.
  for (const Case& c : {Case{{1.5, -2, 0.25}, "<values>1.5;-2;0.25</values>"}, Case{{}, "<values/>"}}) {
    SCOPED_TRACE(c.text);
    Polynom polynom;
    polynom.Values = c.values;
    const std::string text = WriteRecord(polynom, "Polynom");
    EXPECT_NE(text.find(c.text), std::string::npos) << text;
    Polynom read;
    EXPECT_TRUE(ReadRecord(read, text));
    EXPECT_EQ(read.Values, c.values);
  }
}

TEST_F(ProductRecordXml, YMinAsChildElement) {
  Polynom read;
  // The reader takes ymin from a child element too, although the writer makes it an attribute.
  // Quantity comes after it to show that the following elements are still found.
  EXPECT_TRUE(ReadRecord(read, "<Polynom ymax=\"5\"><ymin>2.5</ymin><Quantity>3</Quantity></Polynom>"));
  EXPECT_EQ(read.YMin, 2.5);
  EXPECT_EQ(read.YMax, 5);
  EXPECT_EQ(read.Quantity, "3");
}

TEST_F(ProductRecordXml, TechnicalParameterItems) {
  ProductInstance read;
  EXPECT_TRUE(ReadRecord(read,
                         "<ProductInstance><TechnicalParameters>"
                         "<Parameter ID=\"a\" value=\"1\"/><Parameter ID=\"a\" value=\"2\"/>"
                         "<Parameter ID=\"b\" value=\"3\"/><Parameter ID=\"c\"/><Parameter ID=\"d\" value=\"4\"/>"
                         "</TechnicalParameters><Shape/></ProductInstance>"));
  // Of two entries with the same ID the first wins, so a stays 1. The entry without a value ends
  // the list, which is why d is missing although it is well formed.
  EXPECT_EQ(read.TechnicalParameters, (ProductNode::StringMap{{"a", "1"}, {"b", "3"}}));
}

TEST_F(ProductRecordXml, ShapeValuesGetAPoint) {
  struct Case {
    const char* value;
    const char* read;
  };
  // Only the first comma becomes a point, so 1,2,3 turns into 1.2,3.
  for (const Case& c : {Case{"12,5", "12.5"}, Case{"1,2,3", "1.2,3"}, Case{"7", "7"}}) {
    SCOPED_TRACE(c.value);
    Shape read;
    EXPECT_TRUE(ReadRecord(read, std::string("<Shape><Parameter ID=\"p\" value=\"") + c.value + "\"/></Shape>"));
    EXPECT_EQ(read.Parameters.at("p"), c.read);
    // Written, the document keeps the value and the record gets the point.
    Shape written;
    written.Parameters["p"] = c.value;
    EXPECT_EQ(WriteRecord(written, "Shape"),
              std::string("<Shape><ID/><Parameter ID=\"p\" value=\"") + c.value + "\"/></Shape>");
    // Writing changes the record it writes: the document got the original text before the comma
    // was replaced in memory. A second write of the same record would therefore give a different
    // text for 12,5.
    EXPECT_EQ(written.Parameters.at("p"), c.read);
  }
}

TEST_F(ProductRecordXml, LevelTreeRoundTrip) {
  ProductLevel root;
  root.Name = "root";
  auto sub = std::make_shared<ProductLevel>();
  sub->Name = "sub";
  auto leaf = std::make_shared<ProductInstance>();
  leaf->Name = "leaf";
  leaf->InstanceID = "i1";
  sub->SubLevels.push_back(leaf);
  root.SubLevels.push_back(sub);
  root.SubLevels.push_back(std::make_shared<ProductInstance>());
  // A plain node is allowed in a list as well, not just the two derived classes.
  root.SubLevels.push_back(std::make_shared<ProductNode>());
  const std::string text = WriteRecord(root, "ProductLevel");
  // Only the start is spelled out; the rest of the text is covered by reading it and writing it
  // again.
  EXPECT_TRUE(text.starts_with("<ProductLevel><Descriptions/><Names/><class/><name>root</name><ID/><SubLevels>"
                               "<ProductLevel><Descriptions/><Names/><class/><name>sub</name><ID/><SubLevels>"
                               "<ProductInstance>"))
      << text;

  ProductLevel read;
  EXPECT_TRUE(ReadRecord(read, text));
  ASSERT_EQ(read.SubLevels.size(), 3u);
  // The element name picks the class, so the dynamic type must survive the round trip, not just
  // the fields of the base.
  EXPECT_EQ(read.SubLevels[0]->GetClassName(), "ProductLevel");
  EXPECT_EQ(read.SubLevels[1]->GetClassName(), "ProductInstance");
  EXPECT_EQ(read.SubLevels[2]->GetClassName(), "ProductNode");
  ASSERT_EQ(read.SubLevels[0]->SubLevels.size(), 1u);
  // InstanceID belongs to the derived class and is out of reach through the node pointer.
  const auto* readLeaf = dynamic_cast<const ProductInstance*>(read.SubLevels[0]->SubLevels[0].get());
  ASSERT_NE(readLeaf, nullptr);
  EXPECT_EQ(readLeaf->Name, "leaf");
  EXPECT_EQ(readLeaf->InstanceID, "i1");
  EXPECT_EQ(WriteRecord(read, "ProductLevel"), text);
}

TEST_F(ProductRecordXml, SubLevelsHoldingALevelAndAnInstance) {
  ProductLevel read;
  // The instance carries a Shape because a child that fails to read would not be kept.
  EXPECT_TRUE(ReadRecord(read,
                         "<ProductLevel><Names/><name>top</name><SubLevels>"
                         "<ProductLevel><Names/><name>a</name></ProductLevel>"
                         "<ProductInstance><Names/><name>b</name><Shape/></ProductInstance>"
                         "</SubLevels></ProductLevel>"));
  EXPECT_EQ(read.Name, "top");
  ASSERT_EQ(read.SubLevels.size(), 2u);
  EXPECT_NE(dynamic_cast<ProductLevel*>(read.SubLevels[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<ProductInstance*>(read.SubLevels[1].get()), nullptr);
  EXPECT_EQ(read.SubLevels[0]->Name, "a");
  EXPECT_EQ(read.SubLevels[1]->Name, "b");
}

TEST_F(ProductRecordXml, NodeListsEndAtTheFirstChildTheyCannotTake) {
  struct Case {
    const char* children;
    std::size_t read;
  };
  // The second column is the number of children kept. A child that fails, is no node or has an
  // unknown name ends the list, and the good ones behind it are lost; comments are merely stepped
  // over.
  for (const Case& c : {
           Case{"<ProductInstance><name>x</name></ProductInstance><ProductLevel/>", 0},  // no Shape
           Case{"<ProductLevel/><ProductInstance/><ProductLevel/>", 1},
           Case{"<ProductLevel/><Polynom/><ProductLevel/>", 1},  // registered, no node
           Case{"<ProductLevel/><Unknown/><ProductLevel/>", 1},
           Case{"<!--note--><ProductLevel/><!--x--><ProductLevel/>", 2},
       }) {
    SCOPED_TRACE(c.children);
    ProductLevel read;
    // A list cut short is not reported: the read still succeeds, so a caller can notice only by
    // the number of children.
    EXPECT_TRUE(ReadRecord(read, std::string("<ProductLevel><SubLevels>") + c.children + "</SubLevels></ProductLevel>"));
    EXPECT_EQ(read.SubLevels.size(), c.read);
  }
}

TEST_F(ProductRecordXml, LevelWithoutSubLevelsTakesItsOwnElements) {
  ProductLevel read;
  // With no SubLevels element the node children may stand directly in the level. The same ending
  // rule holds: Other stops the list after two, and the last level is not taken.
  EXPECT_TRUE(ReadRecord(read,
                         "<ProductLevel><Names/><name>top</name><ProductLevel><Names/><name>a</name></ProductLevel>"
                         "<ProductNode/><Other/><ProductLevel/></ProductLevel>"));
  ASSERT_EQ(read.SubLevels.size(), 2u);
  EXPECT_EQ(read.SubLevels[0]->Name, "a");
  EXPECT_EQ(read.SubLevels[1]->GetClassName(), "ProductNode");
}

TEST_F(ProductRecordXml, OtherNamesAreIgnored) {
  ProductInstance read;
  // Unlike in node lists, an unknown element here does not end the reading: Junk stands before the
  // curve property, which is still found.
  EXPECT_TRUE(ReadRecord(read,
                         "<ProductInstance><Extra a=\"1\"><x/></Extra><Names/><name>n</name>"
                         "<CurveProperties><Junk/><CurveProperty><Id>c</Id><Noise/></CurveProperty></CurveProperties>"
                         "<Shape><ID>s</ID><More/></Shape><Trailer/></ProductInstance>"));
  EXPECT_EQ(read.Name, "n");
  ASSERT_EQ(read.CurveProperties.size(), 1u);
  EXPECT_EQ(read.CurveProperties[0].Id, "c");
  EXPECT_EQ(read.Shape.ID, "s");
}

TEST_F(ProductRecordXml, ReadingAppendsToWhatTheRecordHolds) {
  // Reading does not clear the record first. A caller that reuses one gets the curve properties
  // twice, so a fresh record is needed for a clean load.
  ProductInstance read;
  read.CurveProperties.resize(1);
  read.CurveProperties[0].Id = "old";
  read.Names["SE"] = "kept";
  EXPECT_TRUE(ReadRecord(read,
                         "<ProductInstance><Names><Name country=\"SE\" value=\"new\"/><Name country=\"GB\" value=\"g\"/>"
                         "</Names><CurveProperties><CurveProperty><Id>new</Id></CurveProperty></CurveProperties>"
                         "<Shape/></ProductInstance>"));
  ASSERT_EQ(read.CurveProperties.size(), 2u);
  EXPECT_EQ(read.CurveProperties[0].Id, "old");
  EXPECT_EQ(read.CurveProperties[1].Id, "new");
  // Lists grow, but maps keep what they have: SE stays at the old text and only the new key GB is
  // added.
  EXPECT_EQ(read.Names, (ProductNode::StringMap{{"GB", "g"}, {"SE", "kept"}}));
}

TEST_F(ProductRecordXml, InstanceWithoutShapeFails) {
  ProductInstance read;
  EXPECT_FALSE(ReadRecord(read, "<ProductInstance><Names/><name>n</name></ProductInstance>"));
  // The name was stored before the failure showed, so a failed read leaves a partly filled record
  // behind.
  EXPECT_EQ(read.Name, "n");
}

TEST_F(ProductRecordXml, SelfNestingLevelReadsAndReturns) {
  // An empty SubLevels must not hand its sibling in as a child again and again.
  ProductLevel read;
  EXPECT_TRUE(ReadRecord(read,
                         "<ProductLevel><SubLevels/><ProductLevel><SubLevels/><ProductLevel/></ProductLevel>"
                         "</ProductLevel>"));
  // The mere presence of SubLevels, even empty, means the level's own elements are not taken as
  // children, so the nested level is left out.
  EXPECT_TRUE(read.SubLevels.empty());
}

TEST_F(ProductRecordXml, DeepDocumentsAndCyclicTreesEnd) {
  // Levels nested as deep as the parser takes them read whole.
  std::string deep;
  constexpr int kLevels = 200;
  // These levels have no SubLevels element, so each takes its child directly from its own
  // elements.
  for (int i = 0; i < kLevels; ++i) deep += "<ProductLevel>";
  for (int i = 0; i < kLevels; ++i) deep += "</ProductLevel>";
  ProductLevel read;
  EXPECT_TRUE(ReadRecord(read, deep));
  // Starts at 1 for the root itself; every step down to a first child adds one, which gives 200
  // for 200 nested elements.
  int depth = 1;
  for (const ProductNode* node = &read; !node->SubLevels.empty(); node = node->SubLevels.front().get()) ++depth;
  EXPECT_EQ(depth, kLevels);

  // A level that holds itself is written 1,000 lists deep and no deeper.
  auto cyclic = std::make_shared<ProductLevel>();
  cyclic->SubLevels.push_back(cyclic);
  const std::string text = WriteRecord(*cyclic, "ProductLevel");
  // The level owns itself through its list, so its count would never reach zero. Emptying the list
  // breaks the ring, and only after the text has been written.
  cyclic->SubLevels.clear();
  std::size_t levels = 0;
  // Counts opening tags by searching on from one character past the last hit; an empty element
  // written as a single tag would not match.
  for (std::size_t at = text.find("<SubLevels>"); at != std::string::npos; at = text.find("<SubLevels>", at + 1)) ++levels;
  EXPECT_EQ(levels, static_cast<std::size_t>(MvXMLfilerX::kMaxNodeDepth));
}

}  // namespace
