// The room exchange file as written: the file of one room byte for byte, and the rooms
// and terminals of a drawing as the comfort program finds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoomTextTestSupport.h"
#include "SpaceExchangeTestSupport.h"
#include "host/MvAcEntity.h"
#include "room_text/MvSpaceExchangeWriter.h"

namespace {

using aerodux::test::ReadFileBytes;
using space_exchange_test::SpaceExchangeTest;

// Places rooms and products in a drawing, writes the records of the rooms and looks for elements
// in the text of the file. What a product needs beyond the arguments of AddProduct is set in
// extendedData and systemClass just before the call.
class SpaceExchangeWriter : public SpaceExchangeTest {
 protected:
  // A terminal (or another product) placed in the drawing; its handle text.
  std::string AddProduct(const char* className, const std::string& model, const AcGePoint3d& origin,
                         const AcGeVector3d& xAxis = {1, 0, 0}, const AcGeVector3d& yAxis = {0, 1, 0}) {
    std::unique_ptr<MvProduct> product = room_text_test::Make(className);
    product->model = model;
    product->productSizeName = model + "-code";
    product->situation = MvSituation(origin, xAxis, yAxis);
    for (const auto& [key, value] : extendedData) product->SetExtendedData("KLIMORA", key.c_str(), value.c_str());
    product->systemClass = systemClass;
    // The pointer is given up here; from now on the product is reached through the id of its
    // entity.
    const AcDbObjectId id = aerodux::test::AppendProduct(db, product.release());
    // Both are reset so that one terminal's data does not reach the next one unless the test sets
    // it again.
    extendedData.clear();
    systemClass = 0;
    // The handle is read from the entity once it is in the drawing, and copied before the entity
    // is closed.
    MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
    const std::string handle = entity->GetProduct()->handle.text;
    entity->close();
    return handle;
  }

  // The records of the rooms of the ids.
  static std::vector<MvSpace> Records(const std::vector<AcDbObjectId>& ids) {
    // The order of the ids decides the order of the Spaces: the first record is written with id 0,
    // the second with id 1.
    std::vector<MvSpace> records;
    for (const AcDbObjectId& id : ids) records.push_back(Room(id));
    return records;
  }

  std::vector<std::pair<std::string, std::string>> extendedData;  // of the next product
  int systemClass = 0;                                              // of the next product
};

// The text of the element whose start tag is the first at or after from that begins with
// "<" and start; its end tag is that of the tag.
std::string Element(const std::string& file, const std::string& tag, std::size_t from = 0,
                    const std::string& start = "") {
  // The search takes "<" and the name without the closing bracket, so "<Space" would also match
  // the Spaces element in front of it. That is why the tests look for a Space by its id, as in
  // start = Space id="1".
  const std::size_t begin = file.find("<" + (start.empty() ? tag : start), from);
  if (begin == std::string::npos) return "";
  const std::size_t end = file.find("</" + tag + ">", begin);
  // The 3 stands for the characters "</" and ">" around the tag, so that the text returned
  // includes the whole end tag. An element without an end tag gives an empty text.
  return end == std::string::npos ? "" : file.substr(begin, end + tag.size() + 3 - begin);
}

// The Product elements of the model, in file order.
std::vector<std::string> Products(const std::string& file, const std::string& model) {
  std::vector<std::string> products;
  // Model stands inside its Product, so the nearest "<Product>" before it is the start of the
  // element; with its closing bracket the text matches neither Products nor ProductCode. A
  // terminal written in two rooms gives two entries.
  for (std::size_t at = file.find("<Model>" + model + "</Model>"); at != std::string::npos;
       at = file.find("<Model>" + model + "</Model>", at + 1))
    products.push_back(Element(file, "Product", file.rfind("<Product>", at)));
  return products;
}

TEST_F(SpaceExchangeWriter, OneRoomIsWrittenAsTheFileWrittenByHand) {
  const AcDbObjectId office = AddRoom(space_test::Rectangle(), "Office");
  std::vector<std::string> handles;
  ASSERT_TRUE(WriteSpaceExchangeXml(ExchangeFile().string(), Records({office}), handles));
  // Each line break stands before its element, so the file ends without one. Numbers come in two
  // forms, such as 16 without decimals and 0.2000 with four.
  const std::string expected =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
      "\r\n<Spaces>"
      "\r\n<Space id=\"0\">"
      "\r\n<Name>Office</Name>"
      "\r\n<Zone></Zone>"
      "\r\n<VentilationType>1</VentilationType>"
      "\r\n<SupplyAirFlow>0</SupplyAirFlow>"
      "\r\n<ExhaustAirFlow>0</ExhaustAirFlow>"
      "\r\n<SupplyAirTemperature>16</SupplyAirTemperature>"
      "\r\n<PrimarySupplyAirTemperature>22</PrimarySupplyAirTemperature>"
      "\r\n<ReverbationTime>1</ReverbationTime>"
      "\r\n<MaxSoundPressureLevel>35</MaxSoundPressureLevel>"
      "\r\n<Temperature>22</Temperature>"
      "\r\n<TemperatureGradient>0</TemperatureGradient>"
      "\r\n<CoolingLoad>0</CoolingLoad>"
      "\r\n<MaxVelocity>0.2000</MaxVelocity>"
      "\r\n<OccupationDistance>1500</OccupationDistance>"
      "\r\n<Geometry>"
      "\r\n<Elevation>0</Elevation>"
      "\r\n<Height>3000</Height>"
      "\r\n<CeilingHeight>2300</CeilingHeight>"
      "\r\n<OccupationHeight>1800</OccupationHeight>"
      "\r\n<BoundaryPolygon>"
      "\r\n<Vertex x=\"0\" y=\"0\"/>"
      "\r\n<Vertex x=\"4000\" y=\"0\"/>"
      "\r\n<Vertex x=\"4000\" y=\"3000\"/>"
      "\r\n<Vertex x=\"0\" y=\"3000\"/>"
      "\r\n</BoundaryPolygon>"
      "\r\n</Geometry>"
      "\r\n<Products>"
      "\r\n</Products>"
      "\r\n</Space>"
      "\r\n</Spaces>";
  EXPECT_EQ(ReadFileBytes(ExchangeFile()), expected);
  EXPECT_TRUE(exchangetest::XmlLintAccepts(ExchangeFile()));
  EXPECT_TRUE(handles.empty());

  // One room through the single-room function must give the same bytes as a list of one room, the
  // id 0 included.
  ASSERT_TRUE(WriteSingleSpaceExchangeXml((UserFolder() / "single.xml").string(), Room(office)));
  EXPECT_EQ(ReadFileBytes(UserFolder() / "single.xml"), expected);
}

TEST_F(SpaceExchangeWriter, RoomsAndTheTerminalsInsideThemAreWritten) {
  const AcDbObjectId office = AddRoom(space_test::Rectangle(), "Office");
  // This room carries the values that need rounding or escaping. Its name is split into two
  // literals because a D straight after \x01 would be read as part of the hexadecimal escape.
  const AcDbObjectId lab = AddRoom({{1234.56789, 5000}, {2000, 5000}, {2000, 6000}, {1234.56789, 6000}},
                                   "R&\x01" "D", 2999.6);
  // Overlaps the first room for x from 3000 to 4000, so that T-BOTH at (3500, 1500) lies inside
  // both.
  const AcDbObjectId third = AddRoom({{3000, 0}, {6000, 0}, {6000, 3000}, {3000, 3000}}, "");

  extendedData = {{"DbId", "K1"}};
  // T-OUT and T-HIGH test the tolerance of "inside": half a unit beyond the outline is still
  // accepted, while 1.5 above the room's height of 3000 is not.
  const std::string outside = AddProduct("VTerminal", "T-OUT", {-0.5, 1500, 1000});
  // With a DbId of its own, T-HIGH would show up in the handles if it were taken for written.
  extendedData = {{"DbId", "K2"}};
  AddProduct("VTerminal", "T-HIGH", {1000, 1000, 3001.5});
  // Class 1 is written as Exhaust, and the 0 to which AddProduct resets it as Supply, so only
  // T-BOTH is an exhaust terminal.
  systemClass = 1;
  AddProduct("VTerminal", "T-BOTH", {3500, 1500, 1000});
  AddProduct("VTerminal", "T-ROT90", {1000, 2000, 500}, {0, 1, 0}, {-1, 0, 0});
  // The x axis along world Y is a rotation of 90. TransRot is taken off it: 90 - 120 = -30,
  // written as 330. T-ROT90 has the same axes without a TransRot and stays at 90.
  extendedData = {{"DbId", "K5"}, {"FlowPattern", "Wide"}, {"TransRot", "120"}};
  const std::string turned = AddProduct("VTerminal", "T-ROT330", {1500, 2000, 500}, {0, 1, 0}, {-1, 0, 0});
  // The duct has a DbId as well; being no terminal, it may appear neither in the file nor in the
  // handles.
  extendedData = {{"DbId", "K9"}};
  AddProduct("VCircStraight", "DUCT", {2000, 1000, 1000});

  std::vector<std::string> handles;
  ASSERT_TRUE(WriteSpaceExchangeXml(ExchangeFile().string(), Records({office, lab, third}), handles));
  const std::string file = ReadFileBytes(ExchangeFile());
  EXPECT_TRUE(exchangetest::XmlLintAccepts(ExchangeFile()));

  const std::string labSpace = Element(file, "Space", 0, "Space id=\"1\"");
  const std::string thirdSpace = Element(file, "Space", 0, "Space id=\"2\"");
  struct Case {
    const char* what;
    std::string in;
    const char* text;
  } cases[] = {
      {"third room, empty name", thirdSpace, "<Space id=\"2\">\r\n<Name>3</Name>"},
      {"elevation 2999.6", labSpace, "<Elevation>3000</Elevation>"},
      {"vertex x 1234.56789", labSpace, "<Vertex x=\"1234.5679\" y=\"5000\"/>"},
      {"name with & and a byte 0x01", labSpace, "<Name>R&amp;D</Name>"},
      {"terminal inside the third room too", thirdSpace, "<Model>T-BOTH</Model>"},
  };
  for (const Case& c : cases) EXPECT_NE(c.in.find(c.text), std::string::npos) << c.what << "\n" << c.in;

  EXPECT_EQ(Products(file, "T-OUT").size(), 1u) << "0.5 outside the boundary";
  EXPECT_TRUE(Products(file, "T-HIGH").empty()) << "1.5 above the total height";
  EXPECT_EQ(Products(file, "T-BOTH").size(), 2u) << "inside two rooms";
  EXPECT_TRUE(Products(file, "DUCT").empty()) << "no terminal";
  // The control byte is dropped and not escaped, since XML 1.0 cannot hold it even as a character
  // reference.
  EXPECT_EQ(file.find("\x01"), std::string::npos);

  struct ProductCase {
    const char* model;
    const char* text;
  } products[] = {
      {"T-ROT90", "<Rotation>90</Rotation>"},
      {"T-ROT330", "<Rotation>330</Rotation>"},
      {"T-BOTH", "<SystemType>Exhaust</SystemType>"},
      {"T-OUT", "<SystemType>Supply</SystemType>"},
      {"T-ROT330", "<KlimoraDbId>K5</KlimoraDbId>\r\n<SystemType>Supply</SystemType>\r\n<FlowPattern>Wide</FlowPattern>"},
      {"T-OUT", "\r\n<Placement>\r\n<Position x=\"-0.5000\" y=\"1500\" z=\"1000\"/>\r\n<Rotation>0</Rotation>"},
      {"T-BOTH", "<ProductCode>T-BOTH-code</ProductCode>\r\n<KlimoraDbId></KlimoraDbId>"},
  };
  for (const ProductCase& c : products) {
    const std::vector<std::string> found = Products(file, c.model);
    ASSERT_FALSE(found.empty()) << c.model;
    EXPECT_NE(found[0].find(c.text), std::string::npos) << c.model << "\n" << found[0];
  }
  for (const char* model : {"T-OUT", "T-BOTH", "T-ROT90", "T-ROT330"}) {
    for (const std::string& product : Products(file, model)) {
      // Searching backwards from position 0 can match only at the very start, so this checks how
      // the element begins.
      EXPECT_EQ(product.rfind("<Product>\r\n<Manufacturer>MERVIK</Manufacturer>\r\n<Model>", 0), 0u) << product;
      EXPECT_NE(product.find("<Flipped>0</Flipped>\r\n</Placement>\r\n</Product>"), std::string::npos) << product;
    }
  }
  // The handles come in the order of writing. T-BOTH and T-ROT90 are written but have no DbId;
  // T-HIGH and the duct have one but are not written.
  EXPECT_EQ(handles, (std::vector<std::string>{outside, turned})) << "terminals written with a KlimoraDbId";
}

TEST_F(SpaceExchangeWriter, AFileThatCannotBeWrittenFailsAndKeepsTheOldOne) {
  const AcDbObjectId office = AddRoom(space_test::Rectangle(), "Office");
  std::vector<std::string> handles;
  // The folder "missing" does not exist, and the writer fails instead of creating it.
  EXPECT_FALSE(WriteSpaceExchangeXml((UserFolder() / "missing" / "x.xml").string(), Records({office}), handles));
  // A file that holds "old" and cannot be replaced: the failing write must leave these bytes
  // whole, so the old file may not be emptied before the new one is complete.
  const std::filesystem::path kept = exchangetest::UnreplaceableFile(UserFolder());
  EXPECT_FALSE(WriteSpaceExchangeXml(kept.string(), Records({office}), handles));
  EXPECT_EQ(ReadFileBytes(kept), "old");
}

}  // namespace
