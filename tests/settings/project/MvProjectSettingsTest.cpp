#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "host/MvAcMain.h"
#include "object/MvBuildAllClasses.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvProjectSettings.h"
#include "support/TestSupport.h"

namespace {
using namespace aerodux::test;

class MvProjectSettingsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
  // The workspace's settings: the rename and activation look systems up there.
  MvProjectSettings& settings = MvAcMain::ProjSettings();
  void SetUp() override { settings = MvProjectSettings(); }
};

TEST_F(MvProjectSettingsTest, StartUpHoldsKX1OfClassZero) {
  settings.SetStartValues();
  ASSERT_EQ(settings.systems.size(), 1u);
  EXPECT_EQ(settings.systems.front().systemName, "KX1");
  EXPECT_EQ(settings.GetCurrentSystemClass(), MvDef::eSupply);
  EXPECT_EQ(settings.GetSystem("kx1"), &settings.systems.front());
  EXPECT_EQ(settings.GetSystem(nullptr), &settings.systems.front());
  EXPECT_EQ(settings.entityResolution, 16);
}

TEST_F(MvProjectSettingsTest, RenameRemoveAndActivate) {
  settings.SetActiveSystemName("A", false, "");
  EXPECT_FALSE(settings.RenameSystem("A", "a"));
  EXPECT_FALSE(settings.RenameSystem("missing", "B"));
  EXPECT_TRUE(settings.RenameSystem("A", "B"));
  ASSERT_NE(settings.GetSystem("B"), nullptr);

  MvContextSystem twin;
  twin.SetSystemName("D");
  settings.AddSystem(twin);
  settings.AddSystem(twin);
  EXPECT_EQ(settings.systems.size(), 3u);
  EXPECT_TRUE(settings.RemoveSystem("d"));
  EXPECT_EQ(settings.systems.size(), 1u);
  EXPECT_FALSE(settings.RemoveSystem(nullptr));

  settings.SetActiveSystemName("E1", false, "Exhaust");
  const MvContextSystem* exhaust = settings.GetSystem("E1");
  ASSERT_NE(exhaust, nullptr);
  EXPECT_EQ(exhaust->SystemClass(), MvDef::eExhaust);
  EXPECT_EQ(exhaust->discipline, "Ventilation");
  EXPECT_EQ(settings.GetCurrentSystemName(), "E1");
}

TEST_F(MvProjectSettingsTest, SetCurrentSystemNameKeepsTheSystemCurrent) {
  settings.SetActiveSystemName("A", false, "");
  settings.SetCurrentSystemName("Z");
  EXPECT_EQ(settings.GetCurrentSystemName(), "Z");
}

TEST_F(MvProjectSettingsTest, SystemClassFollowsTheDiscipline) {
  MvContextSystem heating;
  heating.SetDiscipline("Heating");
  heating.SetSystemType("Supply");
  EXPECT_TRUE(heating.SetSystemClass(MvDef::eReturn));
  EXPECT_EQ(heating.systemType, "Return");
  EXPECT_FALSE(heating.SetSystemClass(MvDef::eInlet));
  EXPECT_EQ(heating.systemType, "Return");
  MvContextSystem fresh;
  EXPECT_EQ(fresh.SystemClass(), MvDef::eNoSystemClass);
  EXPECT_EQ(MvContextSystem::DisciplineOf(nullptr), nullptr);
  EXPECT_EQ(fresh.GetColor("x"), 0);
  fresh.SetColor("x", 5);
  EXPECT_EQ(fresh.GetColor("x"), 5);
  EXPECT_EQ(ColorNumberOf("Red"), 1);
  EXPECT_EQ(ColorNumberOf("12"), 12);
  EXPECT_EQ(ColorNumberOf("red"), 0);
  EXPECT_EQ(SystemTypeIndex("supply"), 8);
  EXPECT_EQ(SystemTypeName(-1), "");
  double untouched = 3.0;
  EXPECT_FALSE(fresh.GetDensity(untouched));
  EXPECT_EQ(untouched, 3.0);
}

// Bytes of the project file built by hand.
class Bytes {
 public:
  Bytes& Int(std::int32_t v) {
    for (int i = 0; i < 4; ++i) data.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
    return *this;
  }
  Bytes& Double(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i) data.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    return *this;
  }
  Bytes& String(const std::string& s) {
    Int(static_cast<std::int32_t>(s.size() + 1));
    data += s;
    data.push_back('\0');
    return *this;
  }
  std::string data;
};

// Items 1 to 55, as a version-17 file holds them (types by the item list).
std::string Version17File() {
  Bytes b;
  b.String("MvProject").Int(17);
  b.Double(1).Double(2).Double(3).Int(0).String("v5").String("KX1").Int(8).String("v8").Int(16).Double(10);
  b.Int(1).Double(10);                                      // 11, 12
  b.String("a").String("b").String("c").String("lib").Int(1);  // 13-17
  b.Int(1200).Int(19).Int(20).Int(21).Double(22).Double(23).Double(24).Int(1).Int(0).Double(27).Int(1);  // 18-28
  b.String("v29").Int(1).Int(2).Double(100);                           // 29-32
  b.String("v33").Int(34).Int(35).Int(0).Int(1).String("v38");         // 33-38
  b.Double(39).Double(40).Int(1).Int(3).Int(43).Int(0).Int(1).Int(1300);  // 39-46
  b.Double(47).Double(48).Int(49).Int(50).Double(51).Double(52).Int(53);  // 47-53
  b.String("room.rtt").String("tpl\\");                                  // 54, 55
  return b.data;
}

TEST_F(MvProjectSettingsTest, HeaderBytes) {
  TempDir dir;
  const std::string path = (dir / "p.qpf").string();
  ASSERT_TRUE(settings.WriteFileData(path, true));
  const std::string bytes = ReadFileBytes(path);
  const std::string header = Bytes().String("MvProject").Int(600).data;
  ASSERT_GE(bytes.size(), header.size());
  EXPECT_EQ(bytes.substr(0, header.size()), header);
}

TEST_F(MvProjectSettingsTest, UnforcedWriteWritesNothing) {
  TempDir dir;
  EXPECT_TRUE(settings.WriteFileData((dir / "p.qpf").string(), false));
  EXPECT_FALSE(std::filesystem::exists(dir / "p.qpf"));
}

TEST_F(MvProjectSettingsTest, NewerVersionRefused) {
  TempDir dir;
  WriteFileBytes(dir / "p.qpf", Bytes().String("MvProject").Int(601).data);
  EXPECT_FALSE(settings.ReadFileData((dir / "p.qpf").string()));
  WriteFileBytes(dir / "q.qpf", Bytes().String("MvOther").Int(600).data);
  EXPECT_FALSE(settings.ReadFileData((dir / "q.qpf").string()));
  EXPECT_FALSE(settings.ReadFileData((dir / "missing.qpf").string()));
}

TEST_F(MvProjectSettingsTest, Version17File) {
  TempDir dir;
  WriteFileBytes(dir / "p.qpf", Version17File());
  settings.SetActiveSystemName("Old", false, "");
  ASSERT_TRUE(settings.ReadFileData((dir / "p.qpf").string()));
  EXPECT_TRUE(settings.systems.empty());
  EXPECT_EQ(settings.pipeValue1, 45.0);
  EXPECT_EQ(settings.pipeValue2, 100.0);
  EXPECT_EQ(settings.pipeValue3, 250.0);
  EXPECT_EQ(settings.pipeValue4, 100.0);
  EXPECT_EQ(settings.pipeValue5, 150.0);
  EXPECT_EQ(settings.pipeValue6, 150.0);
  EXPECT_EQ(settings.nextSystemNumber, 1);
  EXPECT_EQ(settings.tappingPointValue, 90.0);
  EXPECT_EQ(settings.value42, 2);
  EXPECT_EQ(settings.transferStandardLength, 1300);
  EXPECT_EQ(settings.templateFolder, "tpl\\");
}

TEST_F(MvProjectSettingsTest, TruncatedFileRefusedAndObjectKept) {
  TempDir dir;
  std::string file = Version17File();
  file.resize(file.size() - 5);
  WriteFileBytes(dir / "p.qpf", file);
  settings.value03 = 99;
  EXPECT_FALSE(settings.ReadFileData((dir / "p.qpf").string()));
  EXPECT_EQ(settings.value03, 99);
}

TEST_F(MvProjectSettingsTest, ForcedWriteRoundTrips) {
  TempDir dir;
  WriteFileBytes(dir / "gen.xml", "x");
  MvProjectSettings& out = settings;
  out.SetActiveSystemName("S1", false, "Exhaust");
  out.systems.front().SetColor("pen", 3);
  out.systems.front().temperature = 20;
  out.systems.front().insulationSerie = 4;
  out.genFilesPath = (dir / "gen.xml").string();
  out.value03 = 3.5;
  out.value43 = 3000;
  out.value53 = 200;
  out.value109 = 2;
  out.value120 = 7;
  out.value74 = {1, 2, 3};
  out.textStyle = "STY";
  out.disciplineDefaults.push_back({"Ventilation", "S1", 100, 125, 80});
  out.verticals.AddVertical("V", 1, 2);
  out.verticals.front().AddPipe("p", " t", 1, 2, 3);
  out.pipeConnections.AddPipeConnection("C");
  out.pipeConnections.front().AddWaterPoint("w", "t2", "t3", 1, 2, 3, 4);
  out.textStyles.emplace_back("k", MvTextSettings());
  out.textStyles.back().second.styleName = "K";
  const std::string path = (dir / "p.qpf").string();
  ASSERT_TRUE(out.WriteFileData(path, true));
  const MvProjectSettings written = out;

  MvProjectSettings in;
  ASSERT_TRUE(in.ReadFileData(path));
  ASSERT_EQ(in.systems.size(), 1u);
  const MvContextSystem& system = in.systems.front();
  EXPECT_EQ(system.systemName, "S1");
  EXPECT_EQ(system.systemType, "Exhaust");
  EXPECT_EQ(system.colors, written.systems.front().colors);
  EXPECT_EQ(system.id, written.systems.front().id);
  EXPECT_EQ(system.insulationSerie, 4);
  EXPECT_EQ(in.genFilesPath, written.genFilesPath);
  EXPECT_EQ(in.value03, 3.5);
  EXPECT_EQ(in.value53, 200);
  EXPECT_EQ(in.value109, 2);
  EXPECT_EQ(in.value120, 7);
  EXPECT_EQ(in.value74, written.value74);
  EXPECT_EQ(in.textStyle, "STY");
  EXPECT_EQ(in.disciplineDefaults, written.disciplineDefaults);
  EXPECT_EQ(static_cast<const std::vector<MvVertical>&>(in.verticals),
            static_cast<const std::vector<MvVertical>&>(written.verticals));
  EXPECT_EQ(static_cast<const std::vector<MvPipeConnection>&>(in.pipeConnections),
            static_cast<const std::vector<MvPipeConnection>&>(written.pipeConnections));
  EXPECT_EQ(in.textStyles, written.textStyles);
  EXPECT_EQ(in.textSettings, written.textSettings);
  EXPECT_EQ(in.namedElevations, written.namedElevations);
  EXPECT_EQ(in.nextSystemNumber, written.nextSystemNumber);
  EXPECT_EQ(in.value121, written.value121);
  EXPECT_EQ(in.currentSystemName, "S1");
}

TEST_F(MvProjectSettingsTest, FailedWriteKeepsTheOldFile) {
  TempDir dir;
  const std::string path = (dir / "p.qpf").string();
  ASSERT_TRUE(settings.WriteFileData(path, true));
  const std::string before = ReadFileBytes(path);
  // A text too long for the format fails the write half-way.
  settings.value05 = std::string(1000000, 'x');
  EXPECT_FALSE(settings.WriteFileData(path, true));
  EXPECT_EQ(ReadFileBytes(path), before);

  settings.value05.clear();
  std::filesystem::create_directory(dir / "ro");
  const std::string roPath = (dir / "ro" / "p.qpf").string();
  ASSERT_TRUE(settings.WriteFileData(roPath, true));
  const std::string roBefore = ReadFileBytes(roPath);
  std::filesystem::permissions(dir / "ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  settings.value03 = 42;
  const bool written = settings.WriteFileData(roPath, true);
  std::filesystem::permissions(dir / "ro", std::filesystem::perms::owner_all);
  if (written) GTEST_SKIP() << "folder permissions do not bind this user";
  EXPECT_EQ(ReadFileBytes(roPath), roBefore);
}

}  // namespace

// A copy through FileToFile forces its write, so the destination is written and reads
// back; a source that is no project file copies nothing.
TEST_F(MvProjectSettingsTest, FileToFileCopiesAndRefusesNonProjectFiles) {
  TempDir dir;
  const auto source = dir / "a.qpf";
  ASSERT_TRUE(settings.WriteFileData(source.string(), true));
  EXPECT_TRUE(MvProjectData::FileToFile(source.string(), (dir / "b.qpf").string(), false));
  MvProjectSettings copy;
  EXPECT_TRUE(copy.ReadFileData((dir / "b.qpf").string()));

  WriteFileBytes(dir / "other.qpf", Bytes().String("MvOther").Int(600).data);
  EXPECT_FALSE(MvProjectData::FileToFile((dir / "other.qpf").string(), (dir / "c.qpf").string(), false));
  EXPECT_FALSE(MvProjectData::FileToFile((dir / "missing.qpf").string(), (dir / "c.qpf").string(), false));
  EXPECT_FALSE(std::filesystem::exists(dir / "c.qpf"));
}

