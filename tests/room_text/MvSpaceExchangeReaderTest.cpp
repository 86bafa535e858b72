// Reading the exchange file back on its own: how each kind of failure is reported, and
// that the thread leaves COM as it joined it on every path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "msxml/IXMLDOMDocument.h"
#include "room_text/MvSpace.h"
#include "room_text/MvSpaceExchangeReader.h"
#include "support/TestSupport.h"
#include "win/WinComApartment.h"

namespace {

using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

struct Reading {
  bool result;
  std::string printed;
};

// Puts the content into a file in a fresh temporary folder, reads it into the rooms and returns
// the result with what was printed. With write false the file is never created, so the reader
// meets a path that does not exist.
Reading Read(const std::string& content, std::vector<MvSpace>& rooms, bool write = true) {
  TempDir dir{"exchange-read"};
  const std::string path = (dir / "AeroduxSpaceExchange.xml").string();
  if (write) WriteFileBytes(path, content);
  // Only one capture of stdout can run at a time, so it has to be ended by GetCapturedStdout
  // before the next Read starts another.
  testing::internal::CaptureStdout();
  const bool result = ReadSpaceExchangeXml(path, rooms);
  return {result, testing::internal::GetCapturedStdout()};
}

TEST(SpaceExchangeReader, FailuresAreReportedWithTheirMessage) {
  struct Case {
    const char* what;
    std::string content;
    const char* message;  // empty: the reading succeeds
  } cases[] = {
      {"not XML", "<Spaces><Space>", "Unable to load XML document into the parser"},
      {"no Spaces", std::string(kDeclaration) + "\r\n<Rooms/>", "Unable to locate 'Spaces' XML node"},
      {"Spaces without children", std::string(kDeclaration) + "\r\n<Spaces>\r\n</Spaces>", ""},
      {"a Space without Name", std::string(kDeclaration) + "\r\n<Spaces>\r\n<Space/>\r\n</Spaces>",
       "Unable to locate XML node: Name"},
  };
  for (const Case& c : cases) {
    // One room, so that the Space of the last case has a room to go to.
    std::vector<MvSpace> rooms(1);
    const Reading reading = Read(c.content, rooms);
    EXPECT_EQ(reading.result, *c.message == '\0') << c.what;
    const std::string expected =
        *c.message == '\0' ? "" : std::string("\nAn error occured during parsing\nMessage: ") + c.message + ".\n";
    EXPECT_EQ(reading.printed, expected) << c.what;
    // A reader that returned early on a failure without its CoUninitialize would leave a count of
    // 1 here.
    EXPECT_EQ(win::ComInitializationCount(), 0u) << c.what;
  }
  // A missing file gives the same message as one that is not XML.
  std::vector<MvSpace> rooms(1);
  EXPECT_EQ(Read("", rooms, false).printed,
            "\nAn error occured during parsing\nMessage: Unable to load XML document into the parser.\n");
}

TEST(SpaceExchangeReader, WithoutTheDocumentClassNothingIsRead) {
  std::vector<MvSpace> rooms(1);
  SetDOMDocumentClassRegistered(false);
  const Reading reading = Read(std::string(kDeclaration) + "<Spaces/>", rooms);
  // The class is registered again straight after the reading, ahead of the checks, so that later
  // tests find it.
  SetDOMDocumentClassRegistered(true);
  EXPECT_FALSE(reading.result);
  EXPECT_EQ(reading.printed, "\nAn error occured during parsing\nMessage: Unable to create XML parser object.\n");
  EXPECT_EQ(win::ComInitializationCount(), 0u);
}

TEST(SpaceExchangeReader, AThreadAlreadyInComStaysIn) {
  // The test joins COM itself, so the count is 1 before the reading. The reader may only take back
  // its own initialization: afterwards the count is 1 again, and the CoUninitialize at the end
  // balances the one made here.
  ASSERT_EQ(CoInitialize(nullptr), S_OK);
  std::vector<MvSpace> rooms(1);
  EXPECT_TRUE(Read(std::string(kDeclaration) + "<Spaces/>", rooms).result);
  EXPECT_EQ(win::ComInitializationCount(), 1u);
  CoUninitialize();
}

// One Space with the name and zone, and every number of the reading as the text given.
std::string FileOfOneSpace(const std::string& number) {
  std::string file = std::string(kDeclaration) + "<Spaces><Space><Name>Caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD</Name>"
                     "<Zone> z </Zone>";
  for (const char* name : {"SupplyAirFlow", "ExhaustAirFlow", "SupplyAirTemperature", "PrimarySupplyAirTemperature",
                           "ReverbationTime", "MaxSoundPressureLevel", "Temperature", "TemperatureGradient",
                           "CoolingLoad", "MaxVelocity", "OccupationDistance"})
    file += std::string("<") + name + ">" + number + "</" + name + ">";
  return file + "</Space></Spaces>";
}

TEST(SpaceExchangeReader, ValuesAreStoredByThePropertysType) {
  std::vector<MvSpace> rooms(1);
  MvPropertyStorage values;
  values.Set("CoolingLoad", 5, MvPropertyStorage::CreateOrUpdate);
  // Assigning the whole storage drops the default properties, so the other elements of the file
  // meet a room that lacks them. The reading still succeeds and creates none of them, and the
  // integer property stays an integer although the text has a fraction.
  rooms[0].GetProperties() = values;  // CoolingLoad an integer, nothing else stored
  ASSERT_TRUE(Read(FileOfOneSpace("-7.9"), rooms).result);
  const MvPropertyStorage& read = rooms[0].GetProperties();
  EXPECT_EQ(read.GetType("CoolingLoad"), MvPropertyStorage::Integer);
  EXPECT_EQ(read.GetValueInteger("CoolingLoad"), -7) << "truncated toward zero";
  EXPECT_EQ(read.GetType("Name"), MvPropertyStorage::None) << "a property of no type is left alone";
  EXPECT_EQ(read.GetType("SupplyAirFlow"), MvPropertyStorage::None);
}

TEST(SpaceExchangeReader, TextsAreTakenInTheAnsiCodePage) {
  std::vector<MvSpace> rooms(1);
  ASSERT_TRUE(Read(FileOfOneSpace("2"), rooms).result);
  // The first two characters outside ASCII take two and three bytes in UTF-8 and become one byte
  // each, E9 and 80, as in code page 1252. The last has no place there and becomes a question
  // mark.
  EXPECT_EQ(rooms[0].GetProperties().GetValueString("Name"), "Caf\xE9 \x80 ?");
  EXPECT_EQ(rooms[0].GetProperties().GetValueString("Zone"), " z ") << "texts are taken as they are";
  EXPECT_EQ(rooms[0].GetProperties().GetValueDouble("OccupationDistance"), 2.0);
}

}  // namespace
