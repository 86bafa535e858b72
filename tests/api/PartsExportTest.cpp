// The model export: a small drawing made here against a document written out by hand,
// and the rules of rooms, order data, standard lengths and failures one by one.
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "ExchangeTestSupport.h"
#include "ExportTestPart.h"
#include "api/exchange/PartsExport.h"
#include "arx/AcDbHostApplicationServices.h"
#include "selector/MvProductBuilder.h"
#include "host/MvAcEntity.h"
#include "settings/MvAcMain.h"
#include "selector/MvWorkspace.h"
#include "joint/MvInsulation.h"
#include "product/VRectFlanged.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircStraight.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/rectangular/VRectStraight.h"
#include "products/terminal/VCircFlowPoint.h"
#include "room_text/MvAcSpace.h"
#include "settings/MvDisciplinePipe.h"
#include "settings/MvProjectSettings.h"
#include "support/ProductEntities.h"
#include "support/SystemWorkspace.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::TempDir;

// There is no line end here. Crlf adds it for the golden document, whose raw string opens with a
// line break, and the empty-document test adds "\r\n" itself.
constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// The two vectors are the world x and y axes, so products stand unrotated and the point given here
// is what the document shows as the part's Position.
MvSituation At(double x, double y, double z) {
  return MvSituation(AcGePoint3d(x, y, z), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
}

// The room is an upright rectangle from (x0, y0) to (x1, y1). Type 0 is the ventilation type the
// room search accepts, so a caller passes another value to get a room that is skipped. The zone
// name is derived: "101" gives "Zone 101".
MvSpace Room(const char* name, double x0, double y0, double x1, double y1, double height = 2700.0,
             int ventilationType = 0) {
  MvSpace room;
  MvPropertyStorage& properties = room.GetProperties();
  properties.Set("Name", std::string(name), MvPropertyStorage::CreateOrUpdate);
  properties.Set("Zone", std::string("Zone ") + name, MvPropertyStorage::CreateOrUpdate);
  properties.Set("VentilationType", ventilationType, MvPropertyStorage::CreateOrUpdate);
  // The height is stored under "A". Because the parameter is a double, calls that pass 0 or -1
  // still store a double.
  properties.Set("A", height, MvPropertyStorage::CreateOrUpdate);
  // The corners run round the outline and the first is not repeated, so the boundary has four
  // points and the closing edge is implied.
  room.boundary = {{AcGePoint2d(x0, y0)}, {AcGePoint2d(x1, y0)}, {AcGePoint2d(x1, y1)}, {AcGePoint2d(x0, y1)}};
  return room;
}

// Each test gets a fresh database and folder. The usual path is Add to place a product, Export to
// write the file and read it back, PartOf to cut out one product by its handle, and Element to
// read one field of it.
class PartsExport : public ::testing::Test {
 protected:
  // This runs once before the first test of the fixture. ExportTestPart is registered before the
  // product hierarchy is built, and the entity class before acrxBuildClassHierarchy, because a
  // hierarchy takes in the classes known when it is built.
  static void SetUpTestSuite() {
    MvBuildAllClasses();
    ExportTestPart::ClassInit();
    MvObjectClass::BuildHierarchy();
    MvAcEntity::rxInit();
    acrxBuildClassHierarchy();
  }
  // The settings are global, so they are copied in the initializer list, before the body
  // overwrites them.
  PartsExport() : savedSettings(MvAcMain::ProjSettings()) {
    MvProjectSettings& settings = MvAcMain::ProjSettings();
    settings.SetStartValues();
    // VS1 is the piping system. The golden test puts a duct in it to show that piping stays out of
    // the document.
    settings.AddSystem(aerodux::test::ProjectSystem("VS1", "Heating", "Supply", ""));
    acdbHostApplicationServices()->setWorkingDatabase(&db);
  }
  // The body runs before the members are destroyed, so the global pointer is cleared while db
  // still exists and never points to a dead database.
  ~PartsExport() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    MvAcMain::ProjSettings() = savedSettings;
  }

  // Tests pass a product made with new and do not delete it; some go on reading it through their
  // pointer after the call. The returned id leads to the handle under which the part appears.
  AcDbObjectId Add(MvProduct* product, const MvSituation& placement, const char* system = "KX1") {
    return exchangetest::AddPlaced(db, product, placement, system);
  }
  // The text has the form of the Handle element, upper-case hexadecimal such as 1A, so it can be
  // passed straight to PartOf.
  static std::string Handle(AcDbObjectId id) { return MvAcProductInterface::HandleToString(id.handle()); }
  // The document the export writes for the drawing and the rooms.
  std::string Export(const ExportRoomList& rooms = {}) {
    // The name is fixed, so a second call in one test replaces the first document. The success
    // check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    const std::string path = (dir / "parts.xml").string();
    EXPECT_TRUE(ExportPartsXml(&db, rooms, path));
    return ReadFileBytes(path);
  }
  // The Part element of the handle in the document; empty when there is none.
  static std::string PartOf(const std::string& xml, const std::string& handle) {
    // The search covers the opening Part tag and the closing Handle tag. Handle 1 therefore does
    // not match 16, and a connectedTo attribute with the same handle is not taken for the part.
    const std::size_t at = xml.find("<Part>\r\n<Handle>" + handle + "</Handle>");
    if (at == std::string::npos) return std::string();
    // The 7 is the length of "</Part>", so the closing tag belongs to the result.
    return xml.substr(at, xml.find("</Part>", at) + 7 - at);
  }
  // This gives the text of the first element of that name. A missing element gives "(none)", which
  // keeps it apart from an element that is there but empty. Elements with attributes, such as
  // Position, are not found because ">" must follow the name at once.
  static std::string Element(const std::string& part, const std::string& name) {
    const std::size_t start = part.find("<" + name + ">");
    if (start == std::string::npos) return "(none)";
    // The 2 stands for the angle brackets: "<Space>" is 5 + 2 = 7 characters long.
    const std::size_t from = start + name.size() + 2;
    return part.substr(from, part.find("</" + name + ">", from) - from);
  }

  AcDbDatabase db;
  TempDir dir;
  MvProjectSettings savedSettings;
};

// The golden document, written with "\n" line ends that the file has as CR LF.
std::string Crlf(std::string text) {
  // The insertion pushes the "\n" from at to at + 1, so the search goes on at at + 2. Starting at
  // at + 1 would find the same "\n" again and never end. In "a\nb" the break is at 1, moves to 2,
  // and the search resumes at 3.
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) text.insert(at, 1, '\r');
  return text;
}

// The identity fields the golden document shows.
void Identify(MvProduct* product, int number) {
  // A fixed GUID keeps the golden document the same on every run. The number must be one digit, as
  // the last group has eleven zeros before it and needs twelve characters.
  product->guid = "{00000000-0000-0000-0000-00000000000" + std::to_string(number) + "}";
  product->pieceLabel = "P" + std::to_string(number);
}

// The order of the Add calls matters, because the database hands out handles in sequence and the
// expected text names them: 16 to 1A for the first five, 1C for the last. The piping duct takes
// 1B, which is missing from the document. A product added in between would shift the handles after
// it, including those in connectedTo.
TEST_F(PartsExport, TheDrawingGivesTheDocumentWrittenOutByHand) {
  // The first argument comes out as b and the second as a, so the document shows a = 500 and b =
  // 300, and the connectors have dim1 500 and dim2 300.
  auto* rect = new VRectStraight(300, 500, 1200);
  Identify(rect, 1);
  // Status 1 on joint 0 is what makes flange 0 appear with isLoose="1"; flange 1 is left as built
  // and shows 0.
  VRectFlanged::Cast(rect->joints[0u])->flangeStatus = 1;
  rect->insulation = std::make_unique<MvInsulation>();
  rect->insulation->AddSingleLayerSegment(50, true, true);
  // The expected document has a single InsulationSegment, the hard external one of 50, so this
  // segment of 30 must not appear.
  rect->insulation->AddSingleLayerSegment(30, false, false);
  // The byte E4 is an a-umlaut in the single-byte code page. The document must hold it as UTF-8,
  // the two bytes C3 A4. The ampersand below checks escaping in the same way.
  rect->floor = "Plan \xE4";
  rect->customString = "A&B";
  rect->artNr = "4711";
  // Class 0 is written as Supply and class 1, on the bend, as Exhaust. The other parts leave it
  // unset and show Unknown.
  rect->systemClass = 0;
  // Status 3 is written as MOVED, while parts that leave the status alone show NEW.
  rect->designStatus = 3;
  // The two extended data entries come out as OrderLineGUID and RectOrderLength. Parts without
  // them still get both elements, empty.
  rect->SetExtendedData("RERIREV", "OLID", "{order-1}");
  rect->SetExtendedData("ORDERDATA", "RECTORDERLENGTH", "1200");
  Add(rect, At(0, 0, 2500));
  // The angle is given in radians and written in degrees, so pi / 2 becomes 90.
  auto* bend = new VCircBend(160, 200, std::numbers::pi / 2);
  Identify(bend, 2);
  bend->systemClass = 1;
  const AcDbObjectId bendId = Add(bend, At(2000, 0, 2500));
  auto* straight = new VCircStraight(160, 1000);
  Identify(straight, 3);
  const AcDbObjectId straightId = Add(straight, At(3000, 0, 2500));
  // The joint must show on both sides: connector 1 of the bend names handle 18 and connector 0 of
  // the straight names 17.
  exchangetest::Join(bendId, 1, straightId, 0);
  // This part is expected with an empty Connectors element, which shows that the container is
  // written even with nothing in it.
  auto* oval = new VFlatOvalStraight(100, 300, 800);
  Identify(oval, 4);
  Add(oval, At(0, 2000, 2500));
  // This is the one exported part inside room 101, with x and y of 5000 between 4000 and 6000 and
  // z of 2000 below 2700. It alone gets a Zone and a Space.
  auto* terminal = new VCircFlowPoint(125, 20, 30);
  Identify(terminal, 5);
  Add(terminal, At(5000, 5000, 2000));
  auto* piping = new VCircStraight(50, 500);
  Add(piping, At(0, 5000, 0), "VS1");
  // Without this check the missing part would prove nothing: it has to be absent because its
  // discipline is piping.
  ASSERT_TRUE(MvDisciplinePipe::Cast(piping->GetDiscipline()));
  // This part covers the fallbacks. Material 999 gives an empty element, status 7 gives the text
  // DESIGNSTATUS, and the unknown system XX9 leaves it without a discipline. Unlike the piping
  // duct it is still exported, under its system name.
  auto* loose = new ExportTestPart;
  Identify(loose, 6);
  loose->material = 999;
  loose->designStatus = 7;
  Add(loose, At(10, 20, 30), "XX9");
  ASSERT_EQ(loose->GetDiscipline(), nullptr);

  const std::string xml = Export({Room("101", 4000, 4000, 6000, 6000)});
  // The umlaut stands in an ordinary literal between two raw ones, since a raw string would keep
  // the escapes as plain text. Dimensions are in byte order of their names, capitals first: Angle,
  // angle, angle2. No line break follows the last tag.
  const std::string expected = std::string(kDeclaration) + Crlf(R"(
<Parts version="1.0">
<Part>
<Handle>16</Handle>
<FamilyModel>VRectStraight</FamilyModel>
<Manufacturer>MERVIK</Manufacturer>
<Model></Model>
<ProductCode> 500 300 1200 OTHER-LOOSE OTHER</ProductCode>
<ItemNumber>4711</ItemNumber>
<GUID>{00000000-0000-0000-0000-000000000001}</GUID>
<Drawing></Drawing>
<Floor>Plan )" "\xC3\xA4" R"(</Floor>
<Zone></Zone>
<Space></Space>
<ObjectClass>VRectStraight</ObjectClass>
<ProductCategory></ProductCategory>
<Position x="0" y="0" z="2500"/>
<SystemName>KX1</SystemName>
<SystemType>Supply</SystemType>
<DesignStatus>MOVED</DesignStatus>
<Area>0.0</Area>
<CodeMark></CodeMark>
<CustomString>A&amp;B</CustomString>
<PieceLabel>P1</PieceLabel>
<Material>Galvanized</Material>
<OrderLineGUID>{order-1}</OrderLineGUID>
<RectOrderLength>1200</RectOrderLength>
<Dimensions>
<Dimension name="a" value="500"/>
<Dimension name="b" value="300"/>
<Dimension name="l" value="1200"/>
</Dimensions>
<Connectors>
<Connector index="0" shape="Rectangular" dim1="500" dim2="300" connectedTo="">
<Position x="-600" y="0" z="0"/>
<Direction x="-1" y="0" z="0"/>
</Connector>
<Connector index="1" shape="Rectangular" dim1="500" dim2="300" connectedTo="">
<Position x="600" y="0" z="0"/>
<Direction x="1" y="0" z="0"/>
</Connector>
</Connectors>
<Flanges>
<Flange index="0" type="OTHER" isLoose="1"/>
<Flange index="1" type="OTHER" isLoose="0"/>
</Flanges>
<Insulation>
<InsulationSegment InternalThickness="0" ExternalThickness="50" isHard="1"/>
</Insulation>
</Part>
<Part>
<Handle>17</Handle>
<FamilyModel>VCircBend</FamilyModel>
<Manufacturer>MERVIK</Manufacturer>
<Model></Model>
<ProductCode></ProductCode>
<ItemNumber></ItemNumber>
<GUID>{00000000-0000-0000-0000-000000000002}</GUID>
<Drawing></Drawing>
<Floor></Floor>
<Zone></Zone>
<Space></Space>
<ObjectClass>VCircBend</ObjectClass>
<ProductCategory></ProductCategory>
<Position x="2000" y="0" z="2500"/>
<SystemName>KX1</SystemName>
<SystemType>Exhaust</SystemType>
<DesignStatus>NEW</DesignStatus>
<Area>0.0</Area>
<CodeMark></CodeMark>
<CustomString></CustomString>
<PieceLabel>P2</PieceLabel>
<Material>Galvanized</Material>
<OrderLineGUID></OrderLineGUID>
<RectOrderLength></RectOrderLength>
<Dimensions>
<Dimension name="angle" value="90"/>
<Dimension name="diameter1" value="160"/>
<Dimension name="length" value="200"/>
<Dimension name="length1" value="200"/>
</Dimensions>
<Connectors>
<Connector index="0" shape="Circular" dim1="160" dim2="160" connectedTo="">
<Position x="0" y="200" z="0"/>
<Direction x="-1" y="0" z="0"/>
</Connector>
<Connector index="1" shape="Circular" dim1="160" dim2="160" connectedTo="18">
<Position x="200" y="0" z="0"/>
<Direction x="0" y="-1" z="0"/>
</Connector>
</Connectors>
<Flanges>
</Flanges>
<Insulation>
</Insulation>
</Part>
<Part>
<Handle>18</Handle>
<FamilyModel>VCircStraight</FamilyModel>
<Manufacturer>MERVIK</Manufacturer>
<Model></Model>
<ProductCode></ProductCode>
<ItemNumber></ItemNumber>
<GUID>{00000000-0000-0000-0000-000000000003}</GUID>
<Drawing></Drawing>
<Floor></Floor>
<Zone></Zone>
<Space></Space>
<ObjectClass>VCircStraight</ObjectClass>
<ProductCategory></ProductCategory>
<Position x="3000" y="0" z="2500"/>
<SystemName>KX1</SystemName>
<SystemType>Unknown</SystemType>
<DesignStatus>NEW</DesignStatus>
<Area>0.0</Area>
<CodeMark></CodeMark>
<CustomString></CustomString>
<PieceLabel>P3</PieceLabel>
<Material>Galvanized</Material>
<OrderLineGUID></OrderLineGUID>
<RectOrderLength></RectOrderLength>
<Dimensions>
<Dimension name="diameter" value="160"/>
<Dimension name="length" value="1000"/>
</Dimensions>
<Connectors>
<Connector index="0" shape="Circular" dim1="160" dim2="160" connectedTo="17">
<Position x="-500" y="0" z="0"/>
<Direction x="-1" y="0" z="0"/>
</Connector>
<Connector index="1" shape="Circular" dim1="160" dim2="160" connectedTo="">
<Position x="500" y="0" z="0"/>
<Direction x="1" y="0" z="0"/>
</Connector>
</Connectors>
<Flanges>
</Flanges>
<Insulation>
</Insulation>
</Part>
<Part>
<Handle>19</Handle>
<FamilyModel>VFlatOvalStraight</FamilyModel>
<Manufacturer>MERVIK</Manufacturer>
<Model></Model>
<ProductCode> 300x100 N N-800</ProductCode>
<ItemNumber></ItemNumber>
<GUID>{00000000-0000-0000-0000-000000000004}</GUID>
<Drawing></Drawing>
<Floor></Floor>
<Zone></Zone>
<Space></Space>
<ObjectClass>VFlatOvalStraight</ObjectClass>
<ProductCategory></ProductCategory>
<Position x="0" y="2000" z="2500"/>
<SystemName>KX1</SystemName>
<SystemType>Unknown</SystemType>
<DesignStatus>NEW</DesignStatus>
<Area>0.0</Area>
<CodeMark></CodeMark>
<CustomString></CustomString>
<PieceLabel>P4</PieceLabel>
<Material>Galvanized</Material>
<OrderLineGUID></OrderLineGUID>
<RectOrderLength></RectOrderLength>
<Dimensions>
<Dimension name="height" value="100"/>
<Dimension name="length" value="800"/>
<Dimension name="width" value="300"/>
</Dimensions>
<Connectors>
</Connectors>
<Flanges>
</Flanges>
<Insulation>
</Insulation>
</Part>
<Part>
<Handle>1A</Handle>
<FamilyModel>VCircFlowPoint</FamilyModel>
<Manufacturer>MERVIK</Manufacturer>
<Model></Model>
<ProductCode></ProductCode>
<ItemNumber></ItemNumber>
<GUID>{00000000-0000-0000-0000-000000000005}</GUID>
<Drawing></Drawing>
<Floor></Floor>
<Zone>Zone 101</Zone>
<Space>101</Space>
<ObjectClass>VCircFlowPoint</ObjectClass>
<ProductCategory>Terminal</ProductCategory>
<Position x="5000" y="5000" z="2000"/>
<SystemName>KX1</SystemName>
<SystemType>Unknown</SystemType>
<DesignStatus>NEW</DesignStatus>
<Area>0.0</Area>
<CodeMark></CodeMark>
<CustomString></CustomString>
<PieceLabel>P5</PieceLabel>
<Material>Galvanized</Material>
<OrderLineGUID></OrderLineGUID>
<RectOrderLength></RectOrderLength>
<Dimensions>
<Dimension name="diameter" value="125"/>
<Dimension name="length" value="100"/>
</Dimensions>
<Connectors>
<Connector index="0" shape="Circular" dim1="125" dim2="125" connectedTo="">
<Position x="0" y="0" z="0"/>
<Direction x="1" y="0" z="0"/>
</Connector>
</Connectors>
<Flanges>
</Flanges>
<Insulation>
</Insulation>
</Part>
<Part>
<Handle>1C</Handle>
<FamilyModel>ExportTestPart</FamilyModel>
<Manufacturer>MERVIK</Manufacturer>
<Model></Model>
<ProductCode></ProductCode>
<ItemNumber></ItemNumber>
<GUID>{00000000-0000-0000-0000-000000000006}</GUID>
<Drawing></Drawing>
<Floor></Floor>
<Zone></Zone>
<Space></Space>
<ObjectClass>ExportTestPart</ObjectClass>
<ProductCategory></ProductCategory>
<Position x="10" y="20" z="30"/>
<SystemName>XX9</SystemName>
<SystemType>Unknown</SystemType>
<DesignStatus>DESIGNSTATUS</DesignStatus>
<Area>0.0</Area>
<CodeMark></CodeMark>
<CustomString></CustomString>
<PieceLabel>P6</PieceLabel>
<Material></Material>
<OrderLineGUID></OrderLineGUID>
<RectOrderLength></RectOrderLength>
<Dimensions>
<Dimension name="Angle" value="180"/>
<Dimension name="angle" value="90"/>
<Dimension name="angle2" value="2"/>
</Dimensions>
<Connectors>
<Connector index="0" shape="Circular" dim1="100" dim2="100" connectedTo="">
<Position x="0" y="0" z="0"/>
<Direction x="1" y="0" z="0"/>
</Connector>
</Connectors>
<Flanges>
</Flanges>
<Insulation>
</Insulation>
</Part>
</Parts>)");
  EXPECT_EQ(xml, expected);
  EXPECT_TRUE(exchangetest::XmlLintAccepts(dir / "parts.xml"));
}

// Connector positions are relative to the part, so moving it must change the part's Position and
// leave the Connectors block as it was.
TEST_F(PartsExport, MovingAProductMovesItsPositionNotItsConnectors) {
  const AcDbObjectId id = Add(new VCircStraight(160, 1000), At(3000, 0, 2500));
  const std::string handle = Handle(id);
  const std::string before = PartOf(Export(), handle);
  MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForWrite);
  ASSERT_NE(entity, nullptr);
  entity->transformBy(AcGeMatrix3d::translation(AcGeVector3d(100, -200, 50)));
  // The entity is open for write and has to be closed before the second export, which needs to
  // open it itself.
  entity->close();
  const std::string after = PartOf(Export(), handle);
  EXPECT_NE(before.find("<Position x=\"3000\" y=\"0\" z=\"2500\"/>"), std::string::npos) << before;
  // The move is added to the old position: 3000 + 100, 0 - 200 and 2500 + 50.
  EXPECT_NE(after.find("<Position x=\"3100\" y=\"-200\" z=\"2550\"/>"), std::string::npos) << after;
  // Connectors hold Position elements too, so the block is cut out and compared apart from the
  // part's own Position.
  const auto connectors = [](const std::string& part) {
    const std::size_t at = part.find("<Connectors>");
    return part.substr(at, part.find("</Connectors>") - at);
  };
  EXPECT_EQ(connectors(before), connectors(after));
  // Two equal blocks could both be wrong, so one value is checked as well: the duct of 1000 has
  // its first end at -500, half its length from the origin.
  EXPECT_NE(connectors(after).find("<Position x=\"-500\" y=\"0\" z=\"0\"/>"), std::string::npos);
}

TEST_F(PartsExport, AFlexibleDuctGetsTheCatalogueLengthOfItsSize) {
  MvProductBuilder& catalogue = *MvAcMain::Workspace().GetCatalogue();
  // The test erases this entry at the end, so it must not have been there before, or later tests
  // would lose it.
  ASSERT_EQ(catalogue.classMeasures.count("VCircFlex"), 0u);
  // The names pair by position with the values of the items below, so {160, 3000} reads as
  // diameter 160 and length 3000.
  catalogue.classMeasures["VCircFlex"] = {{"diameter", true}, {"length", false}};
  catalogue.AddItem("FLXP", "FLX 160", {160, 3000}, "");
  // A catalogue length of 0 counts as no length, so the element is left out.
  catalogue.AddItem("FLXP", "FLX 125", {125, 0}, "");
  struct Case {
    double diameter;
    const char* standardLength;
  };
  // The cases are an item with a length, an item with length 0 and a size without any item.
  for (const Case& c : {Case{160, "3000"}, Case{125, "(none)"}, Case{200, "(none)"}}) {
    auto* flex = new VCircFlex(c.diameter);
    // Model and diameter together make the name of the catalogue item: "FLX" and 160 find "FLX
    // 160".
    flex->model = "FLX";
    const std::string part = PartOf(Export(), Handle(Add(flex, At(0, 0, 0))));
    EXPECT_EQ(Element(part, "StandardLength"), c.standardLength) << c.diameter;
    // When the element is written, its place is fixed between RectOrderLength and Dimensions.
    if (std::string(c.standardLength) != "(none)") {
      EXPECT_NE(part.find("</RectOrderLength>\r\n<StandardLength>3000</StandardLength>\r\n<Dimensions>"),
                std::string::npos);
    }
  }
  // The catalogue belongs to the workspace and outlives the test. The fixture puts back just the
  // project settings, so these changes are undone here.
  catalogue.Clear();
  catalogue.classMeasures.erase("VCircFlex");
}

// A null database is not a failure: the call succeeds, and the root element stands on two lines
// with nothing between them.
TEST_F(PartsExport, ANullDatabaseGivesTheEmptyDocument) {
  const std::string path = (dir / "parts.xml").string();
  ASSERT_TRUE(ExportPartsXml(nullptr, path));
  EXPECT_EQ(ReadFileBytes(path), std::string(kDeclaration) + "\r\n<Parts version=\"1.0\">\r\n</Parts>");
}

TEST_F(PartsExport, AnUnwritableTargetFailsAndKeepsTheOldFile) {
  Add(new VCircStraight(160, 1000), At(0, 0, 0));
  const auto old = exchangetest::UnreplaceableFile(dir.path());
  EXPECT_FALSE(ExportPartsXml(&db, old.string()));
  EXPECT_EQ(ReadFileBytes(old), "old");
  // One entry in the folder means that the failed export left no temporary file beside the old
  // one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  EXPECT_FALSE(ExportPartsXml(&db, (dir / "missing" / "parts.xml").string()));
}

// Room 101 lies wholly inside room 102. The product at (500, 500) is in both and gets 101, the
// first in the drawing; the one at (3000, 3000) is in 102 alone.
TEST_F(PartsExport, TheRoomsOfTheDrawingAreCollectedAndMatched) {
  // The fixture registers the product entity but not the room entity, so it is registered here and
  // the hierarchy is built again.
  MvAcSpace::rxInit();
  acrxBuildClassHierarchy();
  for (const MvSpace& record : {Room("101", 0, 0, 2000, 2000), Room("102", 0, 0, 5000, 5000)}) {
    auto* room = new MvAcSpace;
    ASSERT_TRUE(CopySpaceRecord(record, *room->GetSpace()));
    aerodux::test::Append(db, room);
  }
  const AcDbObjectId inFirst = Add(new VCircStraight(160, 1000), At(500, 500, 100));
  const AcDbObjectId inSecond = Add(new VCircStraight(160, 1000), At(3000, 3000, 100));
  // The list starts with a room that is not in the drawing, to show that collecting replaces the
  // content and does not append to it.
  ExportRoomList rooms = {Room("stale", 0, 0, 1, 1)};
  EXPECT_TRUE(CollectRooms(&db, rooms));
  ASSERT_EQ(rooms.size(), 2u) << "the list is replaced";
  EXPECT_EQ(rooms[0].GetProperties().GetValueString("Name"), "101");
  EXPECT_EQ(rooms[1].boundary.size(), 4u);
  // With a null database the call still succeeds and empties the list, which held two rooms until
  // now.
  EXPECT_TRUE(CollectRooms(nullptr, rooms));
  EXPECT_TRUE(rooms.empty());

  const std::string path = (dir / "parts.xml").string();
  // This overload takes no room list, so the rooms found below come from the drawing itself.
  ASSERT_TRUE(ExportPartsXml(&db, path));
  const std::string xml = ReadFileBytes(path);
  EXPECT_EQ(Element(PartOf(xml, Handle(inFirst)), "Space"), "101") << xml;
  EXPECT_EQ(Element(PartOf(xml, Handle(inSecond)), "Zone"), "Zone 102") << xml;
}

// Rooms are matched on the product's centre; ExportTestPart's is its origin.
struct RoomCase {
  const char* what;
  AcGePoint3d centre;
  ExportRoomList rooms;
  const char* found;  // the room's name, or "" for none
};

// The cases need no drawing, so this fixture does not build on PartsExport; the product lives on
// the stack with its placement set directly.
class RoomsOfParts : public ::testing::TestWithParam<RoomCase> {};

TEST_P(RoomsOfParts, FindsTheFirstVentilatedRoomHoldingTheCentre) {
  ExportTestPart product;
  product.situation = MvSituation(GetParam().centre, AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
  const MvSpace* room = FindRoomOfProduct(&product, GetParam().rooms);
  // No room becomes an empty string, which matches the "" that a case gives for none.
  EXPECT_EQ(room ? room->GetProperties().GetValueString("Name") : std::string(), GetParam().found) << GetParam().what;
}

// The first matching room in the list wins, after rooms of another ventilation type are skipped. A
// height of 0 or less switches the height check off, so z = 99999 still matches. Floor and top
// have a small tolerance: 0.000005 beyond is inside, 0.00002 is outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoomsOfParts,
    ::testing::Values(
        RoomCase{"outside every room", AcGePoint3d(50, 50, 0), {Room("A", 100, 100, 200, 200)}, ""},
        RoomCase{"only in a room of another ventilation type", AcGePoint3d(150, 150, 0),
                 {Room("A", 100, 100, 200, 200, 2700, 1)}, ""},
        RoomCase{"another type first, then type 0", AcGePoint3d(150, 150, 0),
                 {Room("A", 100, 100, 200, 200, 2700, 1), Room("B", 0, 0, 300, 300)}, "B"},
        RoomCase{"two overlapping rooms", AcGePoint3d(150, 150, 0),
                 {Room("A", 0, 0, 200, 200), Room("B", 100, 100, 300, 300)}, "A"},
        RoomCase{"height 0 at any z", AcGePoint3d(150, 150, 99999), {Room("A", 100, 100, 200, 200, 0)}, "A"},
        RoomCase{"height below 0 at any z", AcGePoint3d(150, 150, -5000), {Room("A", 100, 100, 200, 200, -1)}, "A"},
        RoomCase{"just within the top", AcGePoint3d(150, 150, 2700.000005), {Room("A", 100, 100, 200, 200)}, "A"},
        RoomCase{"beyond the top", AcGePoint3d(150, 150, 2700.00002), {Room("A", 100, 100, 200, 200)}, ""},
        RoomCase{"just within the floor", AcGePoint3d(150, 150, -0.000005), {Room("A", 100, 100, 200, 200)}, "A"},
        RoomCase{"below the floor", AcGePoint3d(150, 150, -0.00002), {Room("A", 100, 100, 200, 200)}, ""},
        RoomCase{"no rooms", AcGePoint3d(0, 0, 0), {}, ""}));

TEST(RoomContainsPoint, FollowsTheEvenOddRuleAndTheElevation) {
  MvSpace room;  // an L of two squares
  // The points (50, 150) and (150, 50) lie in the two arms. The point (150, 150) lies in the
  // notch, inside the bounding box but outside the outline, so a mere box test would fail here.
  room.boundary = {{AcGePoint2d(0, 0)},     {AcGePoint2d(200, 0)},   {AcGePoint2d(200, 100)},
                   {AcGePoint2d(100, 100)}, {AcGePoint2d(100, 200)}, {AcGePoint2d(0, 200)}};
  // The height counts from the elevation, so the room reaches from 3000 to 3000 + 2700 = 5700.
  // Both ends belong to it; 2999 and 5701 do not.
  room.elevation = 3000;
  room.GetProperties().Set("A", 2700.0, MvPropertyStorage::CreateOrUpdate);
  EXPECT_TRUE(RoomContainsPoint(room, AcGePoint3d(50, 150, 4000)));
  EXPECT_TRUE(RoomContainsPoint(room, AcGePoint3d(150, 50, 3000)));
  EXPECT_FALSE(RoomContainsPoint(room, AcGePoint3d(150, 150, 4000)));
  EXPECT_FALSE(RoomContainsPoint(room, AcGePoint3d(50, 150, 2999)));
  EXPECT_TRUE(RoomContainsPoint(room, AcGePoint3d(50, 150, 5700)));
  EXPECT_FALSE(RoomContainsPoint(room, AcGePoint3d(50, 150, 5701)));
  // Without an outline the room holds no point, even at a height within its range.
  room.boundary.clear();
  EXPECT_FALSE(RoomContainsPoint(room, AcGePoint3d(0, 0, 4000)));
}

TEST(GetCatalogueMeasures, PairsNamesWithValuesAndConvertsTheAngle) {
  MvProductBuilder catalogue;
  // There are three names but the item has two values, so length gets no entry.
  catalogue.classMeasures["VCircBend"] = {{"diameter", true}, {"angle", false}, {"length", false}};
  catalogue.AddItem("B", "B 160", {160, 90}, "");
  std::map<std::string, double> measures{{"diameter", 1.0}};
  GetCatalogueMeasures(catalogue, "VCircBend", "B 160", measures);
  // The size is checked first because operator[] on a map would add a missing name and hide the
  // gap.
  EXPECT_EQ(measures.size(), 2u);
  EXPECT_EQ(measures["diameter"], 1.0);  // a name already there keeps its value
  // The catalogue holds the angle in degrees, and the 90 comes out in radians.
  EXPECT_DOUBLE_EQ(measures["angle"], std::numbers::pi / 2);
  std::map<std::string, double> none;
  // An unknown item, and then a class without measures, must both leave the map untouched.
  GetCatalogueMeasures(catalogue, "VCircBend", "B 200", none);
  GetCatalogueMeasures(catalogue, "VCircTee", "B 160", none);
  EXPECT_TRUE(none.empty());
}

}  // namespace
