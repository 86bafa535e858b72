#include "room_text/MvSpaceExchange.h"

#include <algorithm>
#include <string>
#include <vector>

#include "arx/AcDbObjectId.h"
#include "filing/MvSafeTextFile.h"
#include "room_text/MvAcSpace.h"
#include "room_text/MvAcSpaceSelection.h"
#include "room_text/MvComfortProgram.h"
#include "room_text/MvSpace.h"
#include "room_text/MvSpaceExchangeReader.h"
#include "room_text/MvSpaceExchangeWriter.h"
#include "settings/MvInstallation.h"
#include "win/COleObjectFactory.h"
#include "win/WinPath.h"

namespace {

// The rooms as the exchange hands them over: their ids, and copies of their records.
struct ExchangedRooms {
  std::vector<AcDbObjectId> ids;
  std::vector<MvSpace> records;
};

bool TakeSelectedRooms(ExchangedRooms& rooms) {
  std::vector<MvAcSpace*> selected;
  if (!SelectSpaces(selected)) return false;
  for (MvAcSpace* room : selected) {
    rooms.ids.push_back(room->objectId());
    rooms.records.emplace_back();
    CopySpaceRecord(*room->GetSpace(), rooms.records.back());
    room->close();
  }
  return true;
}

void WriteBackRooms(const ExchangedRooms& rooms) {
  for (std::size_t i = 0; i < rooms.ids.size(); ++i) {
    MvAcSpace* room = OpenMvAcSpace(rooms.ids[i], AcDb::kForWrite);
    if (room == nullptr) continue;
    // Recorded for undo first: the record is changed behind the entity's back.
    room->assertWriteEnabled();
    CopySpaceRecord(rooms.records[i], *room->GetSpace());
    room->recordGraphicsModified();
    room->close();
  }
}

// The log only tells what the program answered; a log that cannot be written stops
// nothing.
void WriteSpaceExchangeLog(const std::string& path, const std::string& answer) {
  MvSafeTextFile file(win::HostPath(path));
  file.Stream() << "#NEW\tFilename\n" << answer << "#END\n";
  file.Commit();
}

}  // namespace

void ExchangeSpaces() {
  COleObjectFactory::RegisterAll();
  ExchangedRooms rooms;
  if (!TakeSelectedRooms(rooms)) return;

  // Without a user folder there is no file to hand over, and a file left by an earlier
  // exchange must not be read back into these rooms.
  const std::string userDir = MvInstallation::UserDir();
  if (userDir.empty()) return;
  const std::string path = userDir + "/AeroduxSpaceExchange.xml";
  std::vector<std::string> handles;
  if (!WriteSpaceExchangeXml(path, rooms.records, handles)) return;

  MvComfortProgram program;
  if (!program.Create()) return;
  std::string answer;
  if (!program.Exchange(path, answer)) return;
  std::replace(answer.begin(), answer.end(), ',', '.');
  WriteSpaceExchangeLog(userDir + "\\spacelog.txt", answer);
  // The answer names no products to import here, so none of the handle list's products
  // is replaced and erased.
  ReadSpaceExchangeXml(path, rooms.records);
  WriteBackRooms(rooms);
}
