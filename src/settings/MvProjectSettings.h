// The settings of one project: its systems with the active one, defaults per
// discipline, data file paths, display switches, text settings, named elevations, risers
// and pipe connections, pipe-series insulation, and many plain values that the suite's
// other modules read and write. The whole object is stored in the project file
// ("MvProject", version 600) by ReadFileData / WriteFileData.
//
// Copyable by value; every member is held by value, nothing through raw pointers.
// System names compare case-insensitively, discipline names exactly.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "joint/_PipeSerieInsulationInfo.h"
#include "settings/FlexConnectionSetting.h"
#include "settings/MvContextSystem.h"
#include "settings/MvNamedElevationManager.h"
#include "settings/MvPipeConnections.h"
#include "settings/MvProjectData.h"
#include "settings/MvTextSettings.h"
#include "settings/MvVerticals.h"

class MvDisciplineBase;
class MvObjectClass;
class MvProjectFileItems;

class MvProjectSettings {
 public:
  struct DisciplineSettingData {
    std::string discipline;  // as queryDiscipline answers it
    std::string defaultSystemName;
    double defaultDimension = 0.0;
    double defaultOutletDimension = 0.0;
    double defaultScaledWidth = 0.0;
    bool operator==(const DisciplineSettingData&) const = default;
  };
  using DisciplineDefaults = std::list<DisciplineSettingData>;
  using Systems = std::list<MvContextSystem>;

  // The values the module start-up gives, then "KX1" made active with class 0.
  void SetStartValues();

  // The system of that name ignoring case, or the current one for a null or empty name;
  // null when none. Valid until systems changes.
  MvContextSystem* GetSystem(const char* name);
  MvContextSystem* GetCurrentContext() { return GetSystem(currentSystemName.c_str()); }
  std::string GetCurrentSystemName();
  MvDef::SystemClass GetCurrentSystemClass();
  // Renames the current system object and its remembered name together, so the system
  // stays current.
  void SetCurrentSystemName(const char* name);
  void SetCurrentSystemClass(MvDef::SystemClass systemClass);
  double GetCurrentFallRatio() const { return 0.0; }
  // Appends a copy with the id text nextSystemNumber, which then grows by one. Does not
  // look for a system of the same name.
  void AddSystem(const MvContextSystem& system);
  // Erases every system of the name (ignoring case); true when one was erased.
  bool RemoveSystem(const char* name);
  // False when either name is null or the new name is taken (ignoring case).
  bool RenameSystem(const char* oldName, const char* newName);
  // Makes the name current, creating a ventilation system of class 0 when there is none,
  // applying a non-empty system type, and optionally writing the project file.
  void SetActiveSystemName(const char* name, bool save, std::string systemType);
  void CreateVentilationSystem(const char* name, MvDef::SystemClass systemClass);
  // Whether the current system's discipline object is of the class or below it.
  bool CheckDefaultSystemType(const MvObjectClass* cls);

  DisciplineDefaults::iterator GetDefDisciplineIterator(const MvDisciplineBase* discipline);
  DisciplineDefaults::iterator GetCurrentDefDisciplineIterator();
  double GetDefaultDimension(const MvDisciplineBase* discipline);
  double GetDefaultOutletDimension(const MvDisciplineBase* discipline);
  double GetDefaultScaledWidth(const MvDisciplineBase* discipline);
  double GetCurrentDefaultDimension();
  double GetCurrentDefaultOutletDimension();

  // Reads a project file into this object. False, with the object unchanged, when the
  // file cannot be opened, is no project file, is of a newer version, or ends early or is
  // damaged (a version-600 file that ends just before its text styles is complete).
  bool ReadFileData(std::string path);
  // Writes the project file when forced (or when the project carries extra data, which
  // it never does); unforced it answers true and writes nothing. False when the file
  // cannot be written; the old file then stays as it was.
  bool WriteFileData(std::string path, bool force);

  // Systems and disciplines.
  Systems systems;
  std::string currentSystemName;
  std::int32_t nextSystemNumber = 0;
  DisciplineDefaults disciplineDefaults;
  double defaultDimension = 0.0;
  double defaultOutletDimension = 0.0;

  // Data files and folders.
  // A data file the settings name, found under the installation's database folder
  // unless the project names another place: the path member and the file's name.
  struct DataFile {
    std::string MvProjectSettings::*path;
    const char* fileName;
  };
  // genFilesPath, radiatorsPath, pipeSeriesPath and userPipeSeriesPath, in this order.
  static std::span<const DataFile> DataFiles();
  // The file's place under the installation's database folder.
  static std::string DefaultDataPath(const DataFile& file);
  std::string genFilesPath;
  std::string radiatorsPath;
  std::string pipeSeriesPath;
  std::string userPipeSeriesPath;
  std::string componentLibraryPath;
  std::string roomTextTemplateFile;
  std::string templateFolder;
  std::string pieceLabelTemplateFile;
  MvProjectData projectData;

  // Display and drawing switches.
  std::int32_t entityResolution = 0;
  bool showOpenEnds = false;
  bool showInsulation = false;
  bool showSpiralSeams = false;
  bool showLabels = false;
  std::int32_t labelMode = 0;
  double labelTextHeight = 0.0;
  bool labelAirDevices = false;
  bool labelCircular = false;
  bool labelRectangular = false;
  bool labelFlatOval = false;
  bool useLayerTemplate = false;
  // Generated plan objects take the layer the layer template gives for their product.
  bool useProductLayers = false;
  bool useSharpBends = false;
  double lineWidth = 0.0;

  // Product defaults.
  double connectionTolerance = 0.0;
  std::int32_t circularStandardLength = 0;
  std::int32_t transferStandardLength = 0;
  std::int32_t defaultLiningType = 0;
  std::int32_t doubleWallLiningType = 0;
  std::int32_t flatOvalFlangeLimit = 0;
  FlexConnectionSetting flexConnection;
  MvNamedElevationManager namedElevations;
  MvTextSettings textSettings;
  std::list<std::pair<std::string, MvTextSettings>> textStyles;
  std::string textStyle;
  double pipeValue1 = 0.0, pipeValue2 = 0.0, pipeValue3 = 0.0, pipeValue4 = 0.0, pipeValue5 = 0.0,
         pipeValue6 = 0.0, pipeValue7 = 0.0;
  double tappingPointValue = 0.0;
  MvVerticals verticals;
  MvPipeConnections pipeConnections;
  std::map<std::string, _PipeSerieInsulationInfo> pipeSeriesInsulation;

  // Plain values kept and stored for the suite's other modules, named by their place in
  // the project file.
  double value03 = 0.0, value22 = 0.0, value23 = 0.0, value24 = 0.0, value27 = 0.0, value39 = 0.0, value40 = 0.0,
         value47 = 0.0, value48 = 0.0, value51 = 0.0, value52 = 0.0;
  double value75 = 0.0, value76 = 0.0, value77 = 0.0, value78 = 0.0, value79 = 0.0, value80 = 0.0, value81 = 0.0,
         value82 = 0.0, value83 = 0.0;
  double value89 = 0.0, value91 = 0.0, value94 = 0.0, value97 = 0.0, value98 = 0.0;
  double value110 = 2.0, value111 = 2000.0, value112 = 600.0, value113 = 100.0;
  double value116 = 0.0, value117 = 0.0, value118 = 0.0, value119 = 0.0, value121 = 10.0;
  std::int32_t value19 = 0, value20 = 0, value21 = 0, value34 = 0, value35 = 0, value42 = 0, value43 = 0,
               value49 = 0, value50 = 0, value104 = 0, value105 = 0;
  std::int32_t value109 = 2, value115 = 0, value120 = 0;
  std::uint8_t value53 = 0;
  bool value26 = false, value28 = false, value37 = false, value41 = false, value44 = false,
       value45 = false, value84 = false, value95 = false, value96 = false, value100 = false, value114 = false,
       value122 = false;
  std::string value05, value08, value13, value14, value15, value29, value33, value38, value107;
  std::vector<std::int32_t> value74;

  // Copied with the object, never stored here; for the suite's other modules.
  std::int32_t unstoredValue = 0;
  std::vector<std::string> unstoredTexts1 = std::vector<std::string>(10);
  std::vector<std::string> unstoredTexts2 = std::vector<std::string>(5);
  std::int64_t unstoredWide1 = 0, unstoredWide2 = 0, unstoredWide3 = 0;
  std::uint8_t unstoredByte = 0;
  double unstoredDouble = 0.0;

 private:
  friend class MvProjectFileItems;
  // The discipline object of the current system, or null; owned by the caller.
  MvDisciplineBase* CurrentDiscipline();
  // The record for the discipline (exact name), or null.
  DisciplineSettingData* DefaultsFor(const MvDisciplineBase* discipline);
  // After a name became a system's: applies a non-empty system type to the workspace's
  // system of that name and lets the discipline's record follow through update.
  template <class Update>
  void AfterNaming(const char* name, const std::string& type, Update update);
  // Adds a ventilation system of the name and class.
  void AddVentilationSystem(const char* name, MvDef::SystemClass systemClass);
};
