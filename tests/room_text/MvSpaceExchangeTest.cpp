// The room exchange run as a command would run it, with all rooms ("A") handed to the
// stand-in comfort program: what the program leaves in the file comes back into the
// rooms, and every failure stops the exchange where it should.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpaceExchangeTestSupport.h"
#include "room_text/MvAcSpaceSelection.h"
#include "room_text/MvSpaceExchange.h"
#include "win/WinComError.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::ScopedEnv;
using space_exchange_test::SpaceExchangeTest;

// The prompt with the scripted answer as the host echoes it: all the exchange prints
// when nothing goes wrong.
constexpr char kPrompt[] = "\n[All.]/Select Space... A\n";

// Runs ExchangeSpaces against a scripted program: server->script says what the program does to the
// file and what it answers, and server->record keeps what it was given. A test adds the rooms
// first, sets the script, calls Exchange and then looks at the rooms in the drawing.
class SpaceExchange : public SpaceExchangeTest {
 protected:
  // Three rooms: "Office", "A&B" and one without a name.
  void AddRooms() {
    rooms.push_back(AddRoom(space_test::Rectangle(), "Office"));
    rooms.push_back(AddRoom({{5000, 0}, {6000, 0}, {6000, 1000}, {5000, 1000}}, "A&B"));
    rooms.push_back(AddRoom({{7000, 0}, {8000, 0}, {8000, 1000}, {7000, 1000}}, ""));
  }
  // The answer A takes all rooms of the drawing; the returned text is what was printed, to be
  // compared with kPrompt.
  std::string Exchange() {
    return Run("A", [] { ExchangeSpaces(); });
  }
  // The value of the property of each room, in order.
  std::vector<double> Values(const char* name) const {
    std::vector<double> values;
    for (const AcDbObjectId& id : rooms) values.push_back(Room(id).GetProperties().GetValueDouble(name));
    return values;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const AcDbObjectId& id : rooms) names.push_back(Room(id).GetProperties().GetValueString("Name"));
    return names;
  }
  // The exchange file of one Space per value of SupplyAirFlow, the other values as
  // written for a new room.
  static std::string FileOfSpaces(const std::vector<std::string>& flows) {
    // The flow serves as the name too: "7" gives the name N7 and a SupplyAirFlow of 7, so a test
    // can tell which Space reached which room. The ten other numbers are 1. Zone is written
    // although empty, because the reader stops at a Space without it.
    std::string file = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Spaces>";
    for (const std::string& flow : flows) {
      file += "\r\n<Space>\r\n<Name>N" + flow + "</Name>\r\n<Zone></Zone>\r\n<SupplyAirFlow>" + flow +
              "</SupplyAirFlow>";
      for (const char* name : {"ExhaustAirFlow", "SupplyAirTemperature", "PrimarySupplyAirTemperature",
                               "ReverbationTime", "MaxSoundPressureLevel", "Temperature", "TemperatureGradient",
                               "CoolingLoad", "MaxVelocity", "OccupationDistance"})
        file += std::string("\r\n<") + name + ">1</" + name + ">";
      file += "\r\n</Space>";
    }
    return file + "\r\n</Spaces>";
  }

  // In the order of adding, which is also the order in which Values and Names answer and in which
  // the tests expect the Spaces of the file.
  std::vector<AcDbObjectId> rooms;
};

TEST_F(SpaceExchange, ValuesTheProgramWroteComeBackIntoTheRooms) {
  AddRooms();
  // A replacement acts on each place where its text occurs: the flow and the zone change in all
  // three Spaces, the name Office in the first alone.
  server->script.replacements = {{"<SupplyAirFlow>0</SupplyAirFlow>", "<SupplyAirFlow>25.5</SupplyAirFlow>"},
                                 {"<Zone></Zone>", "<Zone>North</Zone>"},
                                 {"<Name>Office</Name>", "<Name>Lab</Name>"}};
  // The answer has a decimal comma; the log checked at the end of this test has it as 1.5.
  server->script.answer = L"1,5";
  const std::string printed = Exchange();
  EXPECT_EQ(printed, kPrompt);
  EXPECT_EQ(server->record.calls, 1);
  // The path is compared as text, so its separators count: backslashes up to the user folder and a
  // slash before the file name.
  EXPECT_EQ(server->record.path, std::wstring(appData.path().wstring()) + L"\\Mervik\\Aerodux\\6.0/AeroduxSpaceExchange.xml");
  EXPECT_NE(server->record.fileSeen.find("<Name>A&amp;B</Name>"), std::string::npos);

  // The room without a name is written under its number, counted from 1, and so comes back named
  // "3".
  EXPECT_EQ(Names(), (std::vector<std::string>{"Lab", "A&B", "3"}));
  EXPECT_EQ(Values("SupplyAirFlow"), (std::vector<double>{25.5, 25.5, 25.5}));
  for (const AcDbObjectId& id : rooms) EXPECT_EQ(Room(id).GetProperties().GetValueString("Zone"), "North");
  EXPECT_EQ(ReadFileBytes(UserFolder() / "spacelog.txt"), "#NEW\tFilename\r\n1.5#END\r\n");
}

TEST_F(SpaceExchange, TheChangedRoomsAreSavedAndOpenedWithTheirNewValues) {
  AddRooms();
  server->script.replacements = {{"<CoolingLoad>0</CoolingLoad>", "<CoolingLoad>1234.5</CoolingLoad>"}};
  Exchange();
  const std::filesystem::path drawing = UserFolder() / "rooms.drw";
  ASSERT_EQ(db.saveAs(drawing.wstring().c_str()), Acad::eOk);
  // readDwgFile needs a database built without the default drawing, hence the false.
  AcDbDatabase opened(false, true);
  ASSERT_EQ(opened.readDwgFile(drawing.wstring().c_str()), Acad::eOk);
  // GetAllSpaces hands the rooms over open, so the loop below has to close each one.
  std::vector<MvAcSpace*> found;
  ASSERT_TRUE(GetAllSpaces(&opened, found));
  ASSERT_EQ(found.size(), 3u);
  for (MvAcSpace* room : found) {
    EXPECT_EQ(room->GetSpace()->GetProperties().GetValueDouble("CoolingLoad"), 1234.5);
    room->close();
  }
}

TEST_F(SpaceExchange, UndoPutsTheRoomsBackAsTheyWere) {
  AddRooms();
  server->script.replacements = {{"<SupplyAirFlow>0</SupplyAirFlow>", "<SupplyAirFlow>25.5</SupplyAirFlow>"}};
  // The rooms were added before the group begins, so undoing it takes back the exchange and leaves
  // the rooms in the drawing.
  db.disableUndoRecording(false);
  db.undoLog().beginGroup(L"EXCHANGE");
  Exchange();
  db.undoLog().endGroup();
  // Makes sure that the exchange changed something; otherwise the zeros after the undo would prove
  // nothing.
  ASSERT_EQ(Values("SupplyAirFlow"), (std::vector<double>{25.5, 25.5, 25.5}));
  ASSERT_TRUE(db.undoLog().undoLastGroup());
  EXPECT_EQ(Values("SupplyAirFlow"), (std::vector<double>{0, 0, 0}));
  // The third name is empty again, although the exchange had stored "3" in it.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Office", "A&B", ""}));
}

TEST_F(SpaceExchange, SpacesAreMatchedToTheRoomsByPosition) {
  AddRooms();
  // With content set, the program leaves this text as the whole file. Its single Space goes to the
  // first room, and the two others keep their flow of 0 and their names.
  server->script.content = FileOfSpaces({"7"});
  Exchange();
  EXPECT_EQ(Values("SupplyAirFlow"), (std::vector<double>{7, 0, 0})) << "fewer Spaces than rooms";
  EXPECT_EQ(Names(), (std::vector<std::string>{"N7", "A&B", ""}));

  // The second exchange runs on the same rooms: 1, 2 and 3 replace the values in order, and the
  // fourth Space has no room to go to.
  server->script.content = FileOfSpaces({"1", "2", "3", "4"});
  const std::string printed = Exchange();
  EXPECT_EQ(printed, kPrompt) << "more Spaces than rooms: no failure";
  EXPECT_EQ(Values("SupplyAirFlow"), (std::vector<double>{1, 2, 3}));
}

TEST_F(SpaceExchange, ARoomErasedWhileTheProgramRunsIsSkipped) {
  AddRooms();
  server->script.replacements = {{"<SupplyAirFlow>0</SupplyAirFlow>", "<SupplyAirFlow>9</SupplyAirFlow>"}};
  // Runs inside the program's call, after the file is written and before it is read back, so the
  // second room has a Space in the file but is erased when its values arrive.
  server->script.during = [&] {
    MvAcSpace* room = OpenMvAcSpace(rooms[1], AcDb::kForWrite);
    ASSERT_NE(room, nullptr);
    room->erase();
    room->close();
  };
  Exchange();
  // An erased room opens only when the last argument asks for erased objects too. Opened that way
  // it still shows its flow of 0, while the rooms before and after it have taken the 9.
  EXPECT_EQ(OpenMvAcSpace(rooms[1], AcDb::kForRead), nullptr);
  MvAcSpace* erased = OpenMvAcSpace(rooms[1], AcDb::kForRead, true);
  ASSERT_NE(erased, nullptr);
  EXPECT_EQ(erased->GetSpace()->GetProperties().GetValueDouble("SupplyAirFlow"), 0.0);
  erased->close();
  EXPECT_EQ(Room(rooms[0]).GetProperties().GetValueDouble("SupplyAirFlow"), 9.0);
  EXPECT_EQ(Room(rooms[2]).GetProperties().GetValueDouble("SupplyAirFlow"), 9.0);
}

TEST_F(SpaceExchange, ASpaceWithoutZoneStopsTheReadingAfterItsName) {
  AddRooms();
  // The elements of a Space are read in the order Name, Zone, SupplyAirFlow. In the first Space
  // the name Lab is stored before the missing Zone is noticed, so its flow of 5 is not reached,
  // and neither is the second Space with the name Store.
  server->script.replacements = {{"<Zone></Zone>", ""},
                                 {"<SupplyAirFlow>0</SupplyAirFlow>", "<SupplyAirFlow>5</SupplyAirFlow>"},
                                 {"<Name>Office</Name>", "<Name>Lab</Name>"},
                                 {"<Name>A&amp;B</Name>", "<Name>Store</Name>"}};
  const std::string printed = Exchange();
  EXPECT_NE(printed.find("\nAn error occured during parsing"), std::string::npos) << printed;
  EXPECT_NE(printed.find("\nMessage: Unable to locate XML node: Zone.\n"), std::string::npos) << printed;
  EXPECT_EQ(Names(), (std::vector<std::string>{"Lab", "A&B", ""})) << "the name read before the failure is kept";
  EXPECT_EQ(Values("SupplyAirFlow"), (std::vector<double>{0, 0, 0}));
}

TEST_F(SpaceExchange, ANumberThatDoesNotReadLeavesTheValue) {
  AddRooms();
  // A text that is no number is passed over without a message and costs that one property only:
  // the reading goes on, and the next element, 12.5 with blanks around it, is stored.
  server->script.replacements = {{"<SupplyAirFlow>0</SupplyAirFlow>", "<SupplyAirFlow>n/a</SupplyAirFlow>"},
                                 {"<ExhaustAirFlow>0</ExhaustAirFlow>", "<ExhaustAirFlow> 12.5 </ExhaustAirFlow>"}};
  const std::string printed = Exchange();
  EXPECT_EQ(printed, kPrompt);
  EXPECT_EQ(Values("SupplyAirFlow"), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(Values("ExhaustAirFlow"), (std::vector<double>{12.5, 12.5, 12.5}));
}

TEST_F(SpaceExchange, WithoutTheProgramTheFileIsWrittenAndNothingComesBack) {
  AddRooms();
  aerodux::test::TempDir otherHome{"exchange-empty-home"};
  // With an empty folder as CADHOST_HOME the program is not found and its count of calls stays 0.
  // The exchange file is written all the same, but no log, since there is no answer to put in it.
  ScopedEnv emptyRegistry{"CADHOST_HOME", otherHome.path().string()};
  const std::string printed = Exchange();
  EXPECT_EQ(printed, kPrompt) << "no message";
  EXPECT_EQ(server->record.calls, 0);
  EXPECT_NE(ReadFileBytes(ExchangeFile()).find("<Name>Office</Name>"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(UserFolder() / "spacelog.txt"));
}

TEST_F(SpaceExchange, WithoutAUserFolderTheProgramIsNotCalled) {
  AddRooms();
  // A file an earlier exchange left must not come back into these rooms.
  aerodux::test::WriteFileBytes(ExchangeFile(), FileOfSpaces({"7", "7", "7"}));
  {
    // Two ways to have no user folder: APPDATA is not set at all here, and in the next block it
    // names a folder with nothing in it. Each ScopedEnv ends with its block, so the second does
    // not build on the first.
    ScopedEnv noAppData{"APPDATA", std::nullopt};
    EXPECT_EQ(Exchange(), kPrompt);
  }
  {
    aerodux::test::TempDir bare{"exchange-bare"};
    ScopedEnv noFolder{"APPDATA", bare.path().string()};
    EXPECT_EQ(Exchange(), kPrompt);
  }
  EXPECT_EQ(server->record.calls, 0);
  EXPECT_EQ(Values("SupplyAirFlow"), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Office", "A&B", ""}));
}

TEST_F(SpaceExchange, AFailingCallReadsNothingBack) {
  AddRooms();
  server->script.replacements = {{"<SupplyAirFlow>0</SupplyAirFlow>", "<SupplyAirFlow>9</SupplyAirFlow>"}};
  // The call is made and counted but returns an error. The exchange then neither reads the file
  // back nor writes the log, and it prints nothing beyond the prompt.
  server->script.failure = DISP_E_EXCEPTION;
  EXPECT_EQ(Exchange(), kPrompt);
  EXPECT_EQ(server->record.calls, 1);
  EXPECT_EQ(Values("SupplyAirFlow"), (std::vector<double>{0, 0, 0}));
  EXPECT_FALSE(std::filesystem::exists(UserFolder() / "spacelog.txt"));
}

TEST_F(SpaceExchange, NoRoomPickedStopsBeforeAnything) {
  AddRooms();
  // The point lies outside the three outlines, whose largest coordinate is 8000, so the pick finds
  // no room and not even the file is written.
  Run("9000,9000", [] { ExchangeSpaces(); });
  EXPECT_EQ(server->record.calls, 0);
  EXPECT_FALSE(std::filesystem::exists(ExchangeFile()));
}

}  // namespace
