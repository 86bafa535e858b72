/*
 * Checks the project settings: their systems and names, and the project file they are written to
 * and read from. Two kinds of files are used: those WriteFileData makes, some then cut or patched
 * at computed offsets, and those the Bytes helper builds by hand, such as a version-17 file. A
 * read either succeeds whole or leaves the object as it was, which tests show with a marker value
 * set before the call. The fixture works on the workspace's shared settings and resets them in
 * SetUp, so each test starts from a fresh object's values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "catalogue/MvProportions.h"
#include "settings/MvAcMain.h"
#include "object/MvBuildAllClasses.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvFlatOvalFlangeLimit.h"
#include "settings/MvInstallation.h"
#include "settings/MvProjectSettings.h"
#include "settings/MvRegUnits.h"
#include "support/ScopedValue.h"
#include "support/TestSupport.h"

namespace {
using namespace aerodux::test;

class MvProjectSettingsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
  // The workspace's settings: the rename and activation look systems up there.
  MvProjectSettings& settings = MvAcMain::ProjSettings();
  // Assigning keeps the shared object in place, so code that finds it through MvAcMain sees the
  // reset as well.
  void SetUp() override { settings = MvProjectSettings(); }

  // Settings with content unlike the defaults and marker texts that show where the counts
  // of a written file stand: one system, no discipline defaults, risers, pipe connections,
  // named elevations or text styles, every data path an existing file.
  void Mark(const TempDir& dir);
};

TEST_F(MvProjectSettingsTest, StartUpHoldsKX1OfClassZero) {
  settings.SetStartValues();
  ASSERT_EQ(settings.systems.size(), 1u);
  EXPECT_EQ(settings.systems.front().systemName, "KX1");
  EXPECT_EQ(settings.GetCurrentSystemClass(), MvDef::eSupply);
  EXPECT_EQ(settings.GetSystem("kx1"), &settings.systems.front());
  // A null name answers the first system here rather than null; lookup by name ignores letter
  // case.
  EXPECT_EQ(settings.GetSystem(nullptr), &settings.systems.front());
  EXPECT_EQ(settings.entityResolution, 16);
}

TEST_F(MvProjectSettingsTest, RenameRemoveAndActivate) {
  // Activating a name that no system has creates the system.
  settings.SetActiveSystemName("A", false, "");
  // A new name that differs only in letter case is refused, as is renaming a system that does not
  // exist.
  EXPECT_FALSE(settings.RenameSystem("A", "a"));
  EXPECT_FALSE(settings.RenameSystem("missing", "B"));
  EXPECT_TRUE(settings.RenameSystem("A", "B"));
  ASSERT_NE(settings.GetSystem("B"), nullptr);

  MvContextSystem twin;
  twin.SetSystemName("D");
  settings.AddSystem(twin);
  // Names need not be unique: B and two D make 3, and one RemoveSystem call takes out both D, in
  // another letter case.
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
  // The discipline decides which classes are possible: Heating knows Return, and the type text
  // follows; Inlet is refused and the text stays Return.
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
  // Names are matched in exact letter case, digits are taken as a number, and an unknown name
  // gives 0.
  EXPECT_EQ(ColorNumberOf("Red"), 1);
  EXPECT_EQ(ColorNumberOf("12"), 12);
  EXPECT_EQ(ColorNumberOf("red"), 0);
  // System types, unlike colour names, are found in another letter case too; the index -1 gives an
  // empty text.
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
    // The cast to unsigned makes the shift well defined for negative values: -1 gives four bytes
    // FF.
    for (int i = 0; i < 4; ++i) data.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
    return *this;
  }
  Bytes& Double(double v) {
    std::uint64_t bits;
    // Copying the bits is the defined way to see a double as an integer; the shifts below then
    // make the byte order independent of the machine.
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
  // Many values are their own item number, such as 19 or 34, so a reader that slips by one item
  // ends up with a visibly wrong value.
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
  // Four length bytes, ten for the name with its zero and four for the version: 18 bytes.
  const std::string header = Bytes().String("MvProject").Int(600).data;
  ASSERT_GE(bytes.size(), header.size());
  EXPECT_EQ(bytes.substr(0, header.size()), header);
}

// The file is written back whole, so a file with bytes after its last item (damage, or a
// newer writer) is refused rather than read and later saved without them.
TEST_F(MvProjectSettingsTest, BytesAfterTheLastItemRefuseTheFile) {
  TempDir dir;
  const std::string path = (dir / "p.qpf").string();
  settings.nextSystemNumber = 41;
  ASSERT_TRUE(settings.WriteFileData(path, true));
  const std::string whole = ReadFileBytes(path);
  WriteFileBytes(path, whole + std::string(1, '\0'));
  // Unlike the 41 in the file, so a refused read that still copied items would show.
  settings.nextSystemNumber = 7;
  // The reason for the refusal is printed to standard output; the capture must end before it can
  // be searched.
  testing::internal::CaptureStdout();
  EXPECT_FALSE(settings.ReadFileData(path));
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("project file " + path + " holds bytes after its last item"), std::string::npos) << printed;
  EXPECT_EQ(settings.nextSystemNumber, 7) << "nothing is read into the settings";
  // The same bytes without the extra zero are read, so that zero alone caused the refusal.
  WriteFileBytes(path, whole);
  EXPECT_TRUE(settings.ReadFileData(path));
  EXPECT_EQ(settings.nextSystemNumber, 41);
}

TEST_F(MvProjectSettingsTest, UnforcedWriteWritesNothing) {
  TempDir dir;
  // Answers true although nothing is written: without force, leaving the file out is not a
  // failure.
  EXPECT_TRUE(settings.WriteFileData((dir / "p.qpf").string(), false));
  EXPECT_FALSE(std::filesystem::exists(dir / "p.qpf"));
}

TEST_F(MvProjectSettingsTest, NewerVersionRefused) {
  TempDir dir;
  // 600 is the version written, so 601 is one too new. The second file has a known version but a
  // wrong signature.
  WriteFileBytes(dir / "p.qpf", Bytes().String("MvProject").Int(601).data);
  EXPECT_FALSE(settings.ReadFileData((dir / "p.qpf").string()));
  WriteFileBytes(dir / "q.qpf", Bytes().String("MvOther").Int(600).data);
  EXPECT_FALSE(settings.ReadFileData((dir / "q.qpf").string()));
  EXPECT_FALSE(settings.ReadFileData((dir / "missing.qpf").string()));
}

TEST_F(MvProjectSettingsTest, Version17File) {
  TempDir dir;
  WriteFileBytes(dir / "p.qpf", Version17File());
  // This system, like the discipline defaults added below, must be gone after the read; a
  // version-17 file has no such lists to replace them with.
  settings.SetActiveSystemName("Old", false, "");
  // Values unlike the older-file defaults, so that every default is seen to be given.
  settings.nextSystemNumber = 7;
  for (double* value : {&settings.pipeValue1, &settings.pipeValue2, &settings.pipeValue3, &settings.pipeValue4,
                        &settings.pipeValue5, &settings.pipeValue6, &settings.pipeValue7, &settings.value75,
                        &settings.value76, &settings.value77, &settings.value78, &settings.value79, &settings.value80,
                        &settings.value81, &settings.value82, &settings.value83, &settings.value89, &settings.value91,
                        &settings.value94, &settings.value97, &settings.value98, &settings.tappingPointValue,
                        &settings.value110, &settings.textSettings.textValue4}) {
    *value = 9.0;
  }
  for (std::int32_t* value : {&settings.flatOvalFlangeLimit, &settings.defaultLiningType,
                              &settings.doubleWallLiningType, &settings.value104, &settings.value105}) {
    *value = 9;
  }
  for (bool* value : {&settings.value84, &settings.value95, &settings.value96, &settings.value100}) *value = true;
  settings.labelAirDevices = settings.labelCircular = settings.labelRectangular = settings.labelFlatOval = false;
  settings.disciplineDefaults.push_back({"Ventilation", "Old", 1, 2, 3});
  settings.verticals.AddVertical("V", 1, 2);
  settings.pipeConnections.AddPipeConnection("C");
  settings.value74 = {9};
  settings.textStyle = "X";
  settings.flexConnection.flexMode = 9;
  settings.pieceLabelTemplateFile = "x";
  settings.value107 = "x";
  settings.pipeSeriesInsulation.emplace("x", _PipeSerieInsulationInfo());
  settings.textStyles.emplace_back("kept", MvTextSettings());

  ASSERT_TRUE(settings.ReadFileData((dir / "p.qpf").string()));
  EXPECT_TRUE(settings.systems.empty());
  EXPECT_EQ(settings.pipeValue1, 45.0);
  EXPECT_EQ(settings.pipeValue2, 100.0);
  EXPECT_EQ(settings.pipeValue3, 250.0);
  EXPECT_EQ(settings.pipeValue4, 100.0);
  EXPECT_EQ(settings.pipeValue5, 150.0);
  EXPECT_EQ(settings.pipeValue6, 150.0);
  EXPECT_EQ(settings.pipeValue7, 150.0);
  EXPECT_EQ(settings.nextSystemNumber, 1);
  EXPECT_TRUE(settings.disciplineDefaults.empty());
  EXPECT_TRUE(settings.verticals.empty());
  EXPECT_EQ(settings.tappingPointValue, 90.0);
  EXPECT_TRUE(settings.pipeConnections.empty());
  EXPECT_TRUE(settings.value74.empty());
  const double values75to83[] = {settings.value75, settings.value76, settings.value77, settings.value78,
                                 settings.value79, settings.value80, settings.value81, settings.value82,
                                 settings.value83};
  const double defaults75to83[] = {60.0, 40.0, 4.0, 10.0, 1.0, 25.0, 0.0, 1.0, 100.0};
  // Index i stands for item 75 + i, so i = 2 checks value77 against 4.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(values75to83[i], defaults75to83[i]) << "value" << 75 + i;
  EXPECT_FALSE(settings.value84);
  EXPECT_TRUE(settings.labelAirDevices && settings.labelCircular && settings.labelRectangular &&
              settings.labelFlatOval);
  EXPECT_DOUBLE_EQ(settings.value89, MvRegUnits::MeasureValue(125.0));
  EXPECT_EQ(settings.textStyle, "ISOCP");
  EXPECT_EQ(settings.value91, 50.0);
  // The file holds no limit, so the one in the proportions is taken, cut to a whole number.
  EXPECT_EQ(settings.flatOvalFlangeLimit,
            static_cast<std::int32_t>(std::trunc(MvProportions::Instance().Values().foFlangeLimit)));
  EXPECT_EQ(settings.defaultLiningType, 1);
  EXPECT_EQ(settings.value94, 50.0);
  EXPECT_FALSE(settings.value95);
  EXPECT_FALSE(settings.value96);
  EXPECT_EQ(settings.value97, 0.0);
  EXPECT_EQ(settings.value98, 0.0);
  EXPECT_EQ(settings.textSettings.textValue4, 10.0);  // the file's line width
  EXPECT_FALSE(settings.value100);
  FlexConnectionSetting flexDefaults;
  flexDefaults.SetDefaultValues();
  // Compared with an object that sets its own defaults, so the test follows if those defaults
  // change.
  EXPECT_EQ(settings.flexConnection, flexDefaults);
  MvNamedElevationManager elevationDefaults;
  elevationDefaults.CreateDefaults();
  EXPECT_EQ(settings.namedElevations, elevationDefaults);
  EXPECT_EQ(settings.doubleWallLiningType, 1);
  EXPECT_EQ(settings.value104, 0);
  EXPECT_EQ(settings.value105, 1);
  EXPECT_EQ(settings.pieceLabelTemplateFile, MvInstallation::TemplateDir() + "\\piecelabel.qtt");
  // Taken from item 16, the component library path of the file, not from a fixed text.
  EXPECT_EQ(settings.value107, "lib");
  EXPECT_TRUE(settings.pipeSeriesInsulation.empty());
  // What only version-600 files hold is kept.
  EXPECT_EQ(settings.value110, 9.0);
  ASSERT_EQ(settings.textStyles.size(), 1u);
  EXPECT_EQ(settings.textStyles.front().first, "kept");
  // And what the file holds is read.
  EXPECT_EQ(settings.value42, 2);
  EXPECT_EQ(settings.transferStandardLength, 1300);
  EXPECT_EQ(settings.templateFolder, "tpl\\");
  EXPECT_EQ(settings.roomTextTemplateFile, "room.rtt");
  EXPECT_EQ(settings.componentLibraryPath, "lib");
}

void MvProjectSettingsTest::Mark(const TempDir& dir) {
  settings.SetActiveSystemName("S1", false, "Exhaust");
  settings.systems.front().medium = "MEDIUM-MARK";
  settings.systems.front().temperature = 20;
  settings.templateFolder = "TPL-MARK";
  // The reader replaces a data path at which no file exists, so these must exist for the paths to
  // serve as markers.
  for (const char* name : {"gen.xml", "rad.xml", "ps.xml", "ups.xml"}) WriteFileBytes(dir / name, "x");
  settings.genFilesPath = (dir / "gen.xml").string();
  settings.radiatorsPath = (dir / "rad.xml").string();
  settings.pipeSeriesPath = (dir / "ps.xml").string();
  settings.userPipeSeriesPath = (dir / "ups.xml").string();
  // Empty lists give a count of 0 and no entries, which keeps the offsets computed in the tests
  // fixed.
  settings.disciplineDefaults.clear();
  settings.verticals.clear();
  settings.pipeConnections.clear();
  settings.textStyles.clear();
  settings.namedElevations = MvNamedElevationManager();
  settings.pieceLabelTemplateFile = "LABEL-MARK";
  settings.value03 = 3.25;
  settings.value43 = 3000;  // what every reader outside the US makes of it
  settings.value53 = 201;
  settings.value110 = 11.5;
  settings.textStyle = "STYLE-MARK";
}

// Where the string item holding text begins in the bytes.
std::size_t StringItemAt(const std::string& bytes, const std::string& text) {
  // Looks for the length, the text and its zero together, so the same text inside a longer string
  // does not match. A miss is reported, but npos is still answered.
  const std::size_t at = bytes.find(Bytes().String(text).data);
  EXPECT_NE(at, std::string::npos) << text;
  return at;
}
// Where the string item holding text ends.
std::size_t StringItemEnd(const std::string& bytes, const std::string& text) {
  // Four length bytes, the text and its zero: TPL-MARK takes 4 + 8 + 1 = 13.
  return StringItemAt(bytes, text) + 4 + text.size() + 1;
}
// Works on a copy and keeps the length, so the bytes after the patched integer stay in line.
std::string WithInt(std::string bytes, std::size_t at, std::int32_t value) {
  return bytes.replace(at, 4, Bytes().Int(value).data);
}

// A negative count anywhere is damage: the read is refused and the object stays as it was.
// The limit is the proportions' own: a file that carries one hands it to them. Without a
// keeper installed it stays in the settings, and an older file gives 0.
TEST_F(MvProjectSettingsTest, TheFlangeLimitAFileCarriesGoesToItsKeeper) {
  // The proportions are shared by the process; this puts them back at scope end, as the read below
  // changes them.
  ScopedValue<MvProportions> proportions(MvProportions::Instance());
  TempDir dir;
  const std::string path = (dir / "p.qpf").string();
  settings.flatOvalFlangeLimit = 321;
  ASSERT_TRUE(settings.WriteFileData(path, true));
  // Cleared so that 321 can only come from the file.
  settings.flatOvalFlangeLimit = 0;
  ASSERT_TRUE(settings.ReadFileData(path));
  EXPECT_EQ(settings.flatOvalFlangeLimit, 321);
  EXPECT_EQ(MvProportions::Instance().Values().foFlangeLimit, 321.0);

  // With no keeper the read has nowhere to hand the limit, so the proportions must still show 321
  // from the first part.
  ScopedValue<const MvFlatOvalFlangeLimit*> none(MvFlatOvalFlangeLimit::installed, nullptr);
  settings.flatOvalFlangeLimit = 455;
  ASSERT_TRUE(settings.WriteFileData(path, true));
  ASSERT_TRUE(settings.ReadFileData(path));
  EXPECT_EQ(settings.flatOvalFlangeLimit, 455);
  EXPECT_EQ(MvProportions::Instance().Values().foFlangeLimit, 321.0);
  WriteFileBytes(dir / "old.qpf", Version17File());
  ASSERT_TRUE(settings.ReadFileData((dir / "old.qpf").string()));
  EXPECT_EQ(settings.flatOvalFlangeLimit, 0);
}

TEST_F(MvProjectSettingsTest, NegativeCountsRefused) {
  TempDir dir;
  Mark(dir);
  const std::string path = (dir / "p.qpf").string();
  ASSERT_TRUE(settings.WriteFileData(path, true));
  const std::string good = ReadFileBytes(path);
  // From the end of the last data path, 8 + 4 + 4 = 16 bytes of items lead to the riser count. The
  // offsets below rest on fixed item sizes in the same way, so an item added between a marker and
  // a count changes them.
  const std::size_t risers = StringItemEnd(good, (dir / "ups.xml").string()) + 8 + 4 + 4;
  struct Case {
    const char* count;
    std::size_t at;
    std::int32_t stored;
  };
  const Case cases[] = {
      {"systems", StringItemEnd(good, "TPL-MARK"), 1},
      {"colours", StringItemEnd(good, "MEDIUM-MARK") + 8 + 8, 0},
      {"risers", risers, 0},
      {"pipe connections", risers + 4 + 8, 0},
      // Then three ints up to the piece label template; with no entries, a reader that
      // went on after the damaged count would stay in line.
      {"named elevations", StringItemAt(good, "LABEL-MARK") - 12 - 4, 0},
      {"text styles", good.size() - 4, 0},
  };
  for (const Case& c : cases) {
    // Confirms that the offset points at the count; otherwise -1 would damage some other item and
    // prove nothing.
    ASSERT_EQ(good.substr(c.at, 4), Bytes().Int(c.stored).data) << c.count;
    WriteFileBytes(dir / "damaged.qpf", WithInt(good, c.at, -1));
    MvProjectSettings read;
    // The file holds 3.25, so 99 after the call shows nothing was copied before the refusal.
    read.value03 = 99;
    EXPECT_FALSE(read.ReadFileData((dir / "damaged.qpf").string())) << c.count;
    EXPECT_EQ(read.value03, 99) << c.count;
  }
}

// A version-600 file may end just before its text styles; any other end is damage.
TEST_F(MvProjectSettingsTest, OnlyTheEndBeforeTheTextStylesReads) {
  TempDir dir;
  Mark(dir);
  const std::string path = (dir / "p.qpf").string();
  ASSERT_TRUE(settings.WriteFileData(path, true));
  const std::string good = ReadFileBytes(path);
  // The text style count (0) closes the file; items 109 to 122 take 92 bytes before it.
  ASSERT_EQ(good.substr(good.size() - 4), Bytes().Int(0).data);
  struct Case {
    std::size_t cut;
    bool reads;
  };
  // Cutting 4 bytes drops the count as a whole; cutting 1 to 3 leaves part of it. A cut of 96 ends
  // the file exactly before item 109 and one of 95 inside that item: both are refused, so ending
  // between two items is not enough.
  const Case cases[] = {{4, true}, {1, false}, {2, false}, {3, false}, {4 + 92, false}, {4 + 91, false}};
  for (const Case& c : cases) {
    WriteFileBytes(dir / "cut.qpf", good.substr(0, good.size() - c.cut));
    MvProjectSettings read;
    // Must be gone after a good read: a version-600 file without the count gives an empty list,
    // whereas a version-17 file keeps the old one.
    read.textStyles.emplace_back("old", MvTextSettings());
    EXPECT_EQ(read.ReadFileData((dir / "cut.qpf").string()), c.reads) << c.cut;
    if (c.reads) {
      EXPECT_EQ(read.value110, 11.5);
      EXPECT_EQ(read.textStyle, "STYLE-MARK");
      EXPECT_TRUE(read.textStyles.empty());
    }
  }
}

TEST_F(MvProjectSettingsTest, NegativeVersionRefused) {
  TempDir dir;
  // Being below 600, the number would pass for an old version if just the upper limit were
  // checked.
  WriteFileBytes(dir / "p.qpf", Bytes().String("MvProject").Int(-1).data);
  settings.value03 = 99;
  EXPECT_FALSE(settings.ReadFileData((dir / "p.qpf").string()));
  EXPECT_EQ(settings.value03, 99);
}

// A stored data path is kept only when a file exists at it: a folder is no data file.
TEST_F(MvProjectSettingsTest, DataPathNamingAFolderIsReplaced) {
  TempDir dir;
  Mark(dir);
  std::filesystem::create_directory(dir / "folder");
  settings.genFilesPath = (dir / "folder").string();
  const std::string path = (dir / "p.qpf").string();
  ASSERT_TRUE(settings.WriteFileData(path, true));
  MvProjectSettings read;
  ASSERT_TRUE(read.ReadFileData(path));
  EXPECT_EQ(read.genFilesPath, MvProjectSettings::DefaultDataPath(MvProjectSettings::DataFiles()[0]));
  // This path names a real file and comes back unchanged.
  EXPECT_EQ(read.radiatorsPath, settings.radiatorsPath);
}

// The caller may pass a system's own name as the old name; every system of that name and
// the discipline record naming it are still renamed.
TEST_F(MvProjectSettingsTest, RenameByASystemsOwnName) {
  settings.SetActiveSystemName("A", false, "");
  settings.AddSystem(settings.systems.front());
  settings.disciplineDefaults.push_back({"Ventilation", "A", 1, 2, 3});
  // The argument points into a string that the rename itself overwrites; unless the old name is
  // copied first, the second system and the record would be compared with changed text.
  ASSERT_TRUE(settings.RenameSystem(settings.systems.front().systemName.c_str(), "B"));
  for (const MvContextSystem& system : settings.systems) EXPECT_EQ(system.systemName, "B");
  EXPECT_EQ(settings.disciplineDefaults.front().defaultSystemName, "B");
}

TEST_F(MvProjectSettingsTest, TruncatedFileRefusedAndObjectKept) {
  TempDir dir;
  std::string file = Version17File();
  // The last string is its 4 length bytes and 5 more for its text and zero; the cut leaves a
  // length with no text behind it.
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
  // A snapshot to compare with: out refers to the shared settings, so later changes there do not
  // blur the comparison.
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
  // The cast picks the comparison of std::vector, entry by entry, for the list classes built on
  // it.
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

  // The long text would make the writes below fail as well.
  settings.value05.clear();
  std::filesystem::create_directory(dir / "ro");
  const std::string roPath = (dir / "ro" / "p.qpf").string();
  ASSERT_TRUE(settings.WriteFileData(roPath, true));
  const std::string roBefore = ReadFileBytes(roPath);
  // The folder, not the file, loses its write permission, so a write that needs a new file there
  // is refused.
  std::filesystem::permissions(dir / "ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  settings.value03 = 42;
  const bool written = settings.WriteFileData(roPath, true);
  // Restored before the checks, so that the temporary folder can be removed even if one fails or
  // the test is skipped.
  std::filesystem::permissions(dir / "ro", std::filesystem::perms::owner_all);
  if (written) GTEST_SKIP() << "folder permissions do not bind this user";
  EXPECT_EQ(ReadFileBytes(roPath), roBefore);
}

}  // namespace

// A copy through FileToFile forces its write, so the destination holds what the source
// holds; a source that is no project file copies nothing.
TEST_F(MvProjectSettingsTest, FileToFileCopiesAndRefusesNonProjectFiles) {
  TempDir dir;
  Mark(dir);
  const auto source = dir / "a.qpf";
  ASSERT_TRUE(settings.WriteFileData(source.string(), true));
  // If the source equalled a file of default settings, a copy that lost the content would pass the
  // comparison below too. The lambda is called at once to make those default bytes.
  ASSERT_NE(ReadFileBytes(source), [&] {
    MvProjectSettings fresh;
    EXPECT_TRUE(fresh.WriteFileData((dir / "fresh.qpf").string(), true));
    return ReadFileBytes(dir / "fresh.qpf");
  }());
  EXPECT_TRUE(MvProjectData::FileToFile(source.string(), (dir / "b.qpf").string(), false));
  EXPECT_EQ(ReadFileBytes(dir / "b.qpf"), ReadFileBytes(source));

  // A wrong signature and a missing source both fail without leaving a destination file behind.
  WriteFileBytes(dir / "other.qpf", Bytes().String("MvOther").Int(600).data);
  EXPECT_FALSE(MvProjectData::FileToFile((dir / "other.qpf").string(), (dir / "c.qpf").string(), false));
  EXPECT_FALSE(MvProjectData::FileToFile((dir / "missing.qpf").string(), (dir / "c.qpf").string(), false));
  EXPECT_FALSE(std::filesystem::exists(dir / "c.qpf"));
}
