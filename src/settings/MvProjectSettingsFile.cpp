// The project file: the tag "MvProject", the int version (600 written), then the body
// items in a fixed order. One item list serves both directions, so reader and writer
// cannot drift apart; each item names the version from which files hold it and what an
// older file gives the member.
#include <cmath>
#include <type_traits>

#include "filing/MvFileEnd.h"
#include "filing/MvFileFiler.h"
#include "settings/MvDebugLog.h"
#include "settings/MvFlatOvalFlangeLimit.h"
#include "settings/MvInstallation.h"
#include "settings/MvProjectSettings.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"
#include "win/WinCrt.h"

namespace {

// Compared exactly before anything else is read, so changing the tag makes existing project files
// unreadable.
constexpr const char* kProjectTag = "MvProject";
// Both the version written and the highest one accepted. A new item needs a higher number here and
// that number as its from value; otherwise files already stored would be read with each later item
// out of step.
constexpr int kProjectFileVersion = 600;

// A stored data path is kept only when it names a folder and a file in it; a path that
// names a folder is no data file.
std::string ExistingOr(const std::string& path, const std::string& fallback) {
  // The folder part comes without the drive: "C:\data\gen.txt" gives "\data\", while a bare
  // "gen.txt" gives an empty text and so the fallback, even when such a file lies in the working
  // directory.
  char folder[_MAX_DIR] = {};
  _splitpath(path.c_str(), nullptr, folder, nullptr, nullptr);
  if (folder[0] != '\0' && FileExists(path.c_str())) return path;
  return fallback;
}

// The flange limit an older file gives: the kept one in whole units, as files hold it.
std::int32_t OlderFlangeLimit() {
  // Without an installed keeper the limit is 0. The fraction is cut, not rounded: 120.9 gives 120.
  const MvFlatOvalFlangeLimit* kept = MvFlatOvalFlangeLimit::installed;
  return kept != nullptr ? static_cast<std::int32_t>(std::trunc(kept->Limit())) : 0;
}

}  // namespace

// Null until a keeper is installed. Both uses in the reading code test for that, so a project can
// be read without one.
const MvFlatOvalFlangeLimit* MvFlatOvalFlangeLimit::installed = nullptr;

// Files the members of one settings object in either direction.
class MvProjectFileItems {
 public:
  MvProjectFileItems(MvProjectSettings& settings, MvFileFiler& filer, bool reading, int version)
      : s(settings), filer(filer), reading(reading), version(version) {}

  // True when every read or write so far succeeded.
  bool Ok() const { return !broken && filer.Status() == MvDef::eOk; }
  // Whether the file gave the flat-oval flange limit (to be handed to its keeper).
  bool ReadFlangeLimit() const { return reading && version >= 32; }

  void Body();

 private:
  // When writing, from plays no part and the member goes out. When reading an older file, the
  // member is left alone and so keeps what the settings held before the read: a version-2 file
  // does not touch showOpenEnds, which is stored from 3. Failures are not reported here; callers
  // ask Ok().
  template <class T>
  void Item(T& member, int from) {
    if (!reading) {
      filer.WriteItem(member);
    } else if (version >= from) {
      filer.ReadItem(&member);
    }
  }
  // The older value is an argument, so it is worked out on every pass, writing included, and must
  // be cheap and free of side effects. It may be another member, provided that member is filed
  // earlier.
  template <class T, class V>
  void Item(T& member, int from, const V& older) {
    if (reading && version < from) {
      member = older;
    } else {
      Item(member, from);
    }
  }
  // A record that files itself; older files leave it to olderFill. A record whose reader
  // answers false found damage the filer's status does not show, and breaks the read.
  template <class R, class F>
  void Record(R& record, int from, F olderFill) {
    if (!reading) {
      record.OutFields(&filer);
    } else if (version >= from) {
      // A reader returning void cannot stand in a condition, so the choice is made at compile
      // time. The call inside decltype is not evaluated; the record is read once.
      if constexpr (std::is_same_v<decltype(record.InFields(&filer)), bool>) {
        if (!record.InFields(&filer)) broken = true;
      } else {
        record.InFields(&filer);
      }
    } else {
      olderFill(record);
    }
  }
  // Writes size, or reads a count into it; a negative count breaks the read.
  void Count(int& size) {
    if (!reading) {
      filer.WriteInt(size);
      return;
    }
    // A failed read leaves 0, so the caller's loop does not run on a meaningless count, and broken
    // makes the whole read fail later.
    size = 0;
    if (filer.ReadInt(&size) != MvDef::eOk || size < 0) {
      broken = true;
      size = 0;
    }
  }
  void Log(const std::string& text) { MvWriteDebugLog(text); }

  void Systems();
  void System(MvContextSystem& system);
  void DataPaths();
  void DisciplineDefaults();
  void Verticals();
  void PipeConnections();
  void PipeSeriesInsulation();
  void TextStyles();

  // Held by reference: the settings and the filer must outlive this object.
  MvProjectSettings& s;
  MvFileFiler& filer;
  const bool reading;
  const int version;
  // Once set it is not cleared, so damage found deep in a nested list still reaches the final
  // Ok().
  bool broken = false;
};

// The order of these calls is the file format. Moving, removing or inserting one shifts everything
// after it, and later items also use members read earlier as their older values.
void MvProjectFileItems::Body() {
  Item(s.defaultDimension, 0);
  Item(s.defaultOutletDimension, 0);
  Item(s.value03, 0);
  Item(s.useLayerTemplate, 0);
  Item(s.value05, 0);
  Item(s.currentSystemName, 0);
  int ignored = 8;  // a constant the reader skips
  // Must still be filed although the value is dropped, since value08 starts right after it.
  Item(ignored, 0);
  Item(s.value08, 0);
  Item(s.entityResolution, 0);
  Item(s.connectionTolerance, 0);
  Item(s.showOpenEnds, 3);  // an int 0 or 1: the same bytes as a bool
  Item(s.lineWidth, 3);
  Item(s.value13, 4);
  Item(s.value14, 4);
  Item(s.value15, 4);
  Item(s.componentLibraryPath, 4);
  Item(s.useSharpBends, 4);
  Item(s.circularStandardLength, 5);
  Item(s.value19, 5);
  Item(s.value20, 6);
  Item(s.value21, 6);
  Item(s.value22, 6);
  Item(s.value23, 6);
  Item(s.value24, 6);
  Item(s.useProductLayers, 6);
  Item(s.value26, 6);
  Item(s.value27, 6);
  Item(s.value28, 6);
  Item(s.value29, 6);
  Item(s.showLabels, 7);
  Item(s.labelMode, 7);
  Item(s.labelTextHeight, 7);
  Item(s.value33, 8);
  Item(s.value34, 8);
  Item(s.value35, 8);
  Item(s.showInsulation, 8);
  Item(s.value37, 9);
  Item(s.value38, 9);
  Item(s.value39, 10);
  Item(s.value40, 10);
  Item(s.value41, 10);
  Item(s.value42, 10);
  // A stored 1 or 3 does not survive a load; both become 2, whatever the file's version. The same
  // goes for a 1 or 3 the settings already held when the file is too old to carry the item.
  if (reading && (s.value42 == 1 || s.value42 == 3)) s.value42 = 2;
  Item(s.value43, 11);
  Item(s.value44, 11);
  // Must follow the reading of value43, which it replaces. The stored number counts only when the
  // country is "US"; with no country found the name is "SE", so 3000 applies.
  if (reading && MvRegUnits::GetCountryName() != "US") s.value43 = 3000;
  Item(s.value45, 12);
  // Relies on circularStandardLength having been read above: a version-12 file with 3000 there
  // gives 3000 here too.
  Item(s.transferStandardLength, 13, s.circularStandardLength);
  Item(s.value47, 14);
  Item(s.value48, 14);
  Item(s.value49, 15);
  Item(s.value50, 15);
  Item(s.value51, 15);
  Item(s.value52, 15);
  // The member is one byte but the file holds an int, hence the detour. Starting from the member's
  // own value keeps it unchanged when the file is older than 15. A stored number above 255 is cut
  // to its low byte: 300 comes back as 44.
  int value53 = s.value53;
  Item(value53, 15);
  s.value53 = static_cast<std::uint8_t>(value53);
  const std::string templates = MvInstallation::TemplateDir();
  Item(s.roomTextTemplateFile, 16, templates + "\\Aerodux.rtt");
  Item(s.templateFolder, 17, templates + "\\");

  Systems();

  // The bytes after \x take in every hex digit that follows, so the letter after such an escape
  // must not be one of 0-9 or a-f.
  if (!reading) Log("WriteFileData - skriv r\xF6rdata");
  Item(s.pipeValue1, 19, 45.0);
  Item(s.pipeValue2, 19, 100.0);
  Item(s.pipeValue3, 19, 250.0);
  Item(s.pipeValue4, 19, 100.0);
  Item(s.pipeValue5, 19, 150.0);
  Item(s.pipeValue6, 19, 150.0);
  DataPaths();
  // Items stand in file order, not version order: this one came with version 29 yet lies before
  // nextSystemNumber from version 20. Sorting by version would break the format.
  Item(s.pipeValue7, 29, 150.0);
  Item(s.nextSystemNumber, 20, 1);

  DisciplineDefaults();
  Verticals();
  PipeConnections();

  Item(s.showSpiralSeams, 24);
  // Cleared before the version test, so a file older than 27 gives an empty list, not the previous
  // project's values.
  if (reading) s.value74.clear();
  if (!reading || version >= 27) {
    int size = static_cast<int>(s.value74.size());
    Count(size);
    if (!reading) {
      for (int value : s.value74) filer.WriteInt(value);
    } else {
      // Nothing is reserved from the count, and Ok() ends the loop at the first failed read, so a
      // damaged, huge count costs little.
      for (int i = 0; i < size && Ok(); ++i) {
        int value = 0;
        if (filer.ReadInt(&value) == MvDef::eOk) s.value74.push_back(value);
      }
    }
  }
  Item(s.value75, 28, 60.0);
  Item(s.value76, 28, 40.0);
  Item(s.value77, 28, 4.0);
  Item(s.value78, 28, 10.0);
  Item(s.value79, 28, 1.0);
  Item(s.value80, 28, 25.0);
  Item(s.value81, 28, 0.0);
  Item(s.value82, 28, 1.0);
  Item(s.value83, 28, 100.0);
  Item(s.value84, 30, false);
  Item(s.labelAirDevices, 30, true);
  Item(s.labelCircular, 30, true);
  Item(s.labelRectangular, 30, true);
  Item(s.labelFlatOval, 30, true);
  Item(s.value89, 31, MvRegUnits::MeasureValue(125.0));
  Item(s.textStyle, 31, std::string("ISOCP"));
  Item(s.value91, 31, 50.0);
  Item(s.flatOvalFlangeLimit, 32, OlderFlangeLimit());
  Item(s.defaultLiningType, 33, 1);
  Item(s.value94, 34, 50.0);
  Item(s.value95, 35, false);
  Item(s.value96, 35, false);
  Item(s.value97, 35, 0.0);
  Item(s.value98, 35, 0.0);
  // Uses the line width read near the top. The other text settings keep what they held.
  Record(s.textSettings, 36, [&](MvTextSettings& text) { text.textValue4 = s.lineWidth; });
  Item(s.value100, 400, false);
  Record(s.flexConnection, 401, [](FlexConnectionSetting& flex) { flex.SetDefaultValues(); });
  Record(s.namedElevations, 402, [](MvNamedElevationManager& elevations) { elevations.CreateDefaults(); });
  Item(s.doubleWallLiningType, 402, 1);
  Item(s.value104, 403, 0);
  Item(s.value105, 403, 1);
  Item(s.pieceLabelTemplateFile, 403, templates + "\\piecelabel.qtt");
  Item(s.value107, 600, s.componentLibraryPath);
  PipeSeriesInsulation();
  // The items below would skip themselves, but TextStyles has no version test of its own.
  // Returning here leaves the text styles of the settings as they were for older files.
  if (reading && version < 600) return;
  // Stored as the ints they hold: the same four bytes a bool takes, so every value
  // comes back as written.
  Item(s.value109, 600);
  Item(s.value110, 600);
  Item(s.value111, 600);
  Item(s.value112, 600);
  Item(s.value113, 600);
  Item(s.value114, 600);
  Item(s.value115, 600);
  Item(s.value116, 600);
  Item(s.value117, 600);
  Item(s.value118, 600);
  Item(s.value119, 600);
  Item(s.value120, 600);
  Item(s.value121, 600);
  Item(s.value122, 600);
  // Has to stay last: its absence is recognised by the file ending here, which works only while
  // nothing follows it.
  TextStyles();
}

// When reading, the system arrives freshly constructed, so an item its file version lacks keeps
// the constructor's value.
void MvProjectFileItems::System(MvContextSystem& system) {
  Item(system.systemName, 18);
  if (!reading) Log(system.systemName);
  Item(system.id, 20);
  Item(system.systemType, 18);
  Item(system.pipeSerie, 18);
  Item(system.discipline, 18);
  Item(system.medium, 18);
  Item(system.temperature, 18);
  Item(system.fallRatio, 23);
  if (!reading || version >= 23) {
    int size = static_cast<int>(system.colors.size());
    Count(size);
    if (!reading) {
      for (const auto& [key, color] : system.colors) {
        filer.WriteString(key);
        filer.WriteInt(color);
      }
    } else {
      for (int i = 0; i < size && Ok(); ++i) {
        std::string key;
        int color = 0;
        // Neither read is checked alone; the Ok() after both keeps a half-read pair out of the
        // map.
        filer.ReadString(&key);
        filer.ReadInt(&color);
        if (Ok()) system.colors.emplace(key, color);  // a repeated key keeps its first colour
      }
    }
  }
  Item(system.visible, 25);
  if (!reading) Log(system.visible ? "WriteFileData - visible = true" : "WriteFileData - visible = false");
  Item(system.selectable, 30);
  Item(system.insulationSerie, 600);
}

void MvProjectFileItems::Systems() {
  Log(reading ? "ReadFileData - l\xE4s system:" : "WriteFileData - skriv system:");
  if (!reading) {
    int size = static_cast<int>(s.systems.size());
    Count(size);
    for (MvContextSystem& system : s.systems) System(system);
    return;
  }
  // Comes before the version test, so a file older than 18 leaves no systems.
  s.systems.clear();
  if (version < 18) return;
  int size = 0;
  Count(size);
  for (int i = 0; i < size && Ok(); ++i) {
    MvContextSystem system;
    System(system);
    if (!Ok()) break;
    Log(system.systemName);
    // The limits themselves are allowed: 10000 stays, 10000.5 becomes 0.
    if (system.temperature < -100.0 || system.temperature > 10000.0) system.temperature = 0.0;
    // Before version 23 the ratio did not come from the file, so it is not judged.
    if (version >= 23 && (system.fallRatio < -100.0 || system.fallRatio > 100.0)) system.fallRatio = 0.0;
    // The empty name is tested first because GetSystem would answer it with the current system.
    // Names match in any case, so after "Supply" a stored "SUPPLY" is dropped. It has been read in
    // full by then, so the next system starts at the right place.
    if (system.systemName.empty() || s.GetSystem(system.systemName.c_str())) continue;
    // Files before version 20 hold no id, so AddSystem hands one out; later files bring their own,
    // which is kept.
    if (version < 20) {
      s.AddSystem(system);
    } else {
      s.systems.push_back(std::move(system));
    }
  }
}

void MvProjectFileItems::DataPaths() {
  // The order of DataFiles() is thereby part of the file format.
  for (const MvProjectSettings::DataFile& file : MvProjectSettings::DataFiles()) Item(s.*file.path, 26);
  if (!reading) return;
  // Runs for each version, so paths kept from before an older file's read are checked too. The
  // fallback is taken without testing that it exists.
  for (const MvProjectSettings::DataFile& file : MvProjectSettings::DataFiles()) {
    s.*file.path = ExistingOr(s.*file.path, MvProjectSettings::DefaultDataPath(file));
  }
}

void MvProjectFileItems::DisciplineDefaults() {
  if (!reading) Log("WriteFileData - skriv disciplin");
  if (reading) s.disciplineDefaults.clear();
  if (reading && version < 21) return;
  int size = static_cast<int>(s.disciplineDefaults.size());
  Count(size);
  // The fields use from 0 because the version was already tested for the list as a whole.
  auto file = [&](MvProjectSettings::DisciplineSettingData& record) {
    Item(record.discipline, 0);
    Item(record.defaultSystemName, 0);
    Item(record.defaultDimension, 0);
    Item(record.defaultOutletDimension, 0);
    Item(record.defaultScaledWidth, 0);
  };
  if (!reading) {
    for (auto& record : s.disciplineDefaults) file(record);
    return;
  }
  for (int i = 0; i < size && Ok(); ++i) {
    MvProjectSettings::DisciplineSettingData record;
    file(record);
    if (Ok()) s.disciplineDefaults.push_back(std::move(record));
  }
}

void MvProjectFileItems::Verticals() {
  if (!reading) {
    Log("WriteFileData - skriv vertikaler");
    int size = static_cast<int>(s.verticals.size());
    Count(size);
    for (MvVertical& vertical : s.verticals) {
      filer.WriteString(vertical.name);
      filer.WriteDouble(vertical.value1);
      filer.WriteDouble(vertical.value2);
      // Same bytes as Count writes, which the reader below uses for this number.
      filer.WriteInt(static_cast<int>(vertical.pipes.size()));
      for (const MvVerticalPipe& pipe : vertical.pipes) {
        filer.WriteString(pipe.name);
        filer.WriteString(pipe.text2);
        filer.WriteDouble(pipe.value1);
        filer.WriteDouble(pipe.value2);
        filer.WriteDouble(pipe.value3);
      }
    }
    return;
  }
  s.verticals.clear();
  if (version < 22) return;
  int size = 0;
  Count(size);
  for (int i = 0; i < size && Ok(); ++i) {
    MvVertical vertical;
    filer.ReadString(&vertical.name);
    filer.ReadDouble(&vertical.value1);
    filer.ReadDouble(&vertical.value2);
    int pipes = 0;
    Count(pipes);
    for (int p = 0; p < pipes && Ok(); ++p) {
      MvVerticalPipe pipe;
      filer.ReadString(&pipe.name);
      filer.ReadString(&pipe.text2);
      filer.ReadDouble(&pipe.value1);
      filer.ReadDouble(&pipe.value2);
      // Stored from version 26; in older files the next pipe starts here, so reading it would put
      // the rest out of step.
      if (version >= 26) filer.ReadDouble(&pipe.value3);
      // A non-empty text gets one leading space: "abc" becomes " abc", while " abc" and an empty
      // text stay. Repeated saving and loading therefore adds no more.
      if (!pipe.text2.empty() && pipe.text2.front() != ' ') pipe.text2.insert(0, 1, ' ');
      if (Ok()) vertical.AddPipe(pipe.name, pipe.text2, pipe.value1, pipe.value2, pipe.value3);
    }
    if (Ok()) s.verticals.push_back(std::move(vertical));
  }
}

void MvProjectFileItems::PipeConnections() {
  if (!reading) {
    Log("WriteFileData - skriv tappst\xE4llen");
    filer.WriteDouble(s.tappingPointValue);
    int size = static_cast<int>(s.pipeConnections.size());
    Count(size);
    for (const MvPipeConnection& connection : s.pipeConnections) {
      filer.WriteString(connection.name);
      filer.WriteInt(static_cast<int>(connection.waterPoints.size()));
      for (const MvWaterPoint& point : connection.waterPoints) {
        filer.WriteString(point.name);
        filer.WriteString(point.text2);
        filer.WriteString(point.text3);
        filer.WriteDouble(point.value1);
        filer.WriteDouble(point.value2);
        filer.WriteDouble(point.value3);
        filer.WriteDouble(point.value4);
      }
    }
    return;
  }
  s.pipeConnections.clear();
  // The value and the connections came in together, so an older file gives 90 and an empty list.
  if (version < 23) {
    s.tappingPointValue = 90.0;
    return;
  }
  filer.ReadDouble(&s.tappingPointValue);
  int size = 0;
  Count(size);
  for (int i = 0; i < size && Ok(); ++i) {
    MvPipeConnection connection;
    filer.ReadString(&connection.name);
    int points = 0;
    Count(points);
    for (int p = 0; p < points && Ok(); ++p) {
      MvWaterPoint point;
      filer.ReadString(&point.name);
      filer.ReadString(&point.text2);
      filer.ReadString(&point.text3);
      filer.ReadDouble(&point.value1);
      filer.ReadDouble(&point.value2);
      filer.ReadDouble(&point.value3);
      if (version >= 26) filer.ReadDouble(&point.value4);
      if (Ok()) {
        connection.AddWaterPoint(point.name, point.text2, point.text3, point.value1, point.value2, point.value3,
                                 point.value4);
      }
    }
    if (Ok()) s.pipeConnections.push_back(std::move(connection));
  }
}

void MvProjectFileItems::PipeSeriesInsulation() {
  if (!reading) {
    int size = static_cast<int>(s.pipeSeriesInsulation.size());
    Count(size);
    // Only the records are written, not the map's keys. The reader rebuilds each key from the
    // record's name, so an entry must be keyed by that name to come back in its place.
    for (auto& entry : s.pipeSeriesInsulation) entry.second.OutFields(&filer);
    return;
  }
  s.pipeSeriesInsulation.clear();
  if (version < 600) return;
  int size = 0;
  Count(size);
  for (int i = 0; i < size && Ok(); ++i) {
    _PipeSerieInsulationInfo info;
    if (!info.InFields(&filer) || !Ok()) {
      broken = true;
      break;
    }
    // Copied before the record is moved, so the key does not depend on a moved-from object.
    const std::string name = info.name;
    s.pipeSeriesInsulation.emplace(name, std::move(info));  // a repeated name keeps the first
  }
}

void MvProjectFileItems::TextStyles() {
  if (!reading) {
    int size = static_cast<int>(s.textStyles.size());
    Count(size);
    for (auto& [key, text] : s.textStyles) {
      filer.WriteString(key);
      text.OutFields(&filer);
    }
    return;
  }
  // After a failed read, being at the end of the file would not mean that it is complete.
  if (!Ok()) return;
  s.textStyles.clear();
  // A file may end just before its text styles; it is complete without them. A count
  // cut short is damage, not that end.
  if (filer.AtEnd()) return;
  int size = 0;
  Count(size);
  for (int i = 0; i < size && Ok(); ++i) {
    std::string key;
    filer.ReadString(&key);
    // Filled in place, and repeated keys are all kept, in file order. An entry cut off by the end
    // of the file goes away with the copy ReadFileData drops.
    s.textStyles.emplace_back(key, MvTextSettings());
    s.textStyles.back().second.InFields(&filer);
  }
}

bool MvProjectSettings::ReadFileData(std::string path) {
  MvFileFiler filer;
  if (filer.SetFileName(path.c_str(), MvFileFiler::eRead) != MvDef::eOk) return false;
  std::string tag;
  int version = 0;
  if (filer.ReadString(&tag) != MvDef::eOk || tag != kProjectTag) return false;
  // Versions 0 to 600 pass; 601 is refused, since its items are unknown here.
  if (filer.ReadInt(&version) != MvDef::eOk || version < 0 || version > kProjectFileVersion) return false;

  // Read into a copy: a file that ends early or is damaged leaves this object as it was.
  MvProjectSettings read(*this);
  MvProjectFileItems items(read, filer, true, version);
  items.Body();
  if (!items.Ok()) return false;
  // The file is written back whole: a save after reading it would drop what follows its
  // last item, so such a file is refused rather than read in part.
  if (!MvEndsAfterLastItem(filer, "project", path, "it is not read")) return false;
  // The keeper lies outside the copy, so it is changed only once the file is accepted. Files
  // before version 32 are left out because their limit came from the keeper, cut to whole units:
  // handing it back would turn 120.9 into 120.
  const MvFlatOvalFlangeLimit* kept = MvFlatOvalFlangeLimit::installed;
  if (items.ReadFlangeLimit() && kept != nullptr) kept->SetLimit(read.flatOvalFlangeLimit);
  *this = std::move(read);
  return true;
}

bool MvProjectSettings::WriteFileData(std::string path, bool force) {
  if (!ProjectFileNoExtraData() && !force) return true;
  MvFileFiler filer;
  if (filer.SetFileName(path.c_str(), MvFileFiler::eWrite) != MvDef::eOk) return false;
  MvWriteDebugLog("WriteFileData");
  filer.WriteString(kProjectTag);
  filer.WriteInt(kProjectFileVersion);
  // Writing does not set broken, so the filer's status at the end tells the whole result.
  MvProjectFileItems items(*this, filer, false, kProjectFileVersion);
  items.Body();
  // Logged whatever the status is: it says the items were gone through, not that the file was
  // written.
  MvWriteDebugLog("WriteFileData - klart");
  // Closed before the status is asked, so that a failure in finishing the file can count in the
  // answer.
  filer.Close();
  return filer.Status() == MvDef::eOk;
}
