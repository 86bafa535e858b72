// The room exchange in a drawing of its own: rooms and terminals appended to the working
// drawing, a user folder under APPDATA, a registry of its own with the stand-in comfort
// program registered, and the exchange run with scripted answers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SpaceTestSupport.h"
#include "api/ExchangeTestSupport.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdInput.h"
#include "arx/AcEdInputSource.h"
#include "support/ComfortProgram.h"
#include "support/TestSupport.h"
#include "win/WinComApartment.h"

namespace space_exchange_test {

class SpaceExchangeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    exchangetest::RegisterProductClasses();
    space_test::RegisterSpace();
  }
  void SetUp() override {
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    std::filesystem::create_directories(UserFolder());
    aerodux::test::RegisterComfortProgram();
    server = &aerodux::test::ResetComfortProgram();
  }
  void TearDown() override {
    acedSetInputSource(nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_EQ(win::ComInitializationCount(), 0u) << "COM joined and left alike";
    EXPECT_EQ(server->record.liveObjects, 0) << "the automation object released";
  }

  std::filesystem::path UserFolder() const { return appData / "Mervik" / "Aerodux" / "6.0"; }
  std::filesystem::path ExchangeFile() const { return UserFolder() / "AeroduxSpaceExchange.xml"; }

  // Runs the body with the scripted answers; what it printed.
  template <class Body>
  std::string Run(const std::string& answers, Body body) {
    return space_test::RunWithAnswers(input, answers, body);
  }

  AcDbObjectId AddRoom(const std::vector<AcGePoint2d>& vertices, const std::string& name, double elevation = 0.0) {
    return space_test::AppendRoom(db, space_test::NewRoom(vertices, name, elevation));
  }
  // A copy of the record of the room of the id.
  static MvSpace Room(const AcDbObjectId& id) {
    MvSpace record;
    MvAcSpace* room = OpenMvAcSpace(id, AcDb::kForRead);
    EXPECT_NE(room, nullptr);
    if (room != nullptr) {
      CopySpaceRecord(*room->GetSpace(), record);
      room->close();
    }
    return record;
  }

  AcDbDatabase db;
  aerodux::test::TempDir home{"exchange-home"};
  aerodux::test::ScopedEnv registry{"CADHOST_HOME", home.path().string()};
  aerodux::test::TempDir appData{"exchange-appdata"};
  aerodux::test::ScopedEnv user{"APPDATA", appData.path().string()};
  comfort::State* server = nullptr;
  AcEdInputSource input = AcEdInputSource::FromInline("");
};

}  // namespace space_exchange_test
