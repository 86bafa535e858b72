// One system of the project: its name, id text, system type, pipe series, discipline,
// medium with its temperature, fall, colours by key, visibility, selectability and
// insulation series. The system class is not stored: it follows from the discipline and
// the system type through the discipline tree.
//
// Systems live by value in the project settings. The static lookups answer for the one
// global workspace; the systems they return are the project's own elements and stay
// valid until the project's list of systems changes.
#pragma once

#include <map>
#include <string>

#include "settings/MvSystemClass.h"

class MvDisciplineBase;
class MvMedium;

class MvContextSystem {
 public:
  MvContextSystem() = default;
  MvContextSystem(const MvContextSystem& other) = default;
  MvContextSystem& operator=(const MvContextSystem& other) = default;
  virtual ~MvContextSystem() = default;

  // Sets the name; when the project has a system of that name with a discipline, this
  // system takes that discipline.
  void SetSystemName(const char* name);
  void SetId(const char* text) { id = text; }
  const std::string& QueryId() const { return id; }
  void SetSystemType(const char* type) { systemType = type; }
  void SetPipeSerie(const char* name) { pipeSerie = name; }
  void SetDiscipline(const char* name) { discipline = name; }
  void SetMedium(const char* name) { medium = name; }
  void SetInsulationSerie(int serie) { insulationSerie = serie; }
  int GetInsulationSerie() const { return insulationSerie; }
  bool IsVisible() const { return visible; }
  bool IsSelectable() const { return selectable; }
  // The fall as a negative slope: 10 per mille gives -0.01.
  double GetFallRatio() const { return -fallRatio / 1000.0; }
  void SetColor(const char* key, int color) { colors[key] = color; }
  // The colour of the key; "Not set" (0) when the key has none.
  int GetColor(const char* key) const;

  // The carried medium; no concrete medium exists, so always null.
  const MvMedium* Medium() const;
  // The medium's values at the system's temperature; false, output untouched, without one.
  bool GetDensity(double& density) const;
  bool GetKinematicViscosity(double& viscosity) const;

  // The discipline object for the system's discipline and the given system type (null or
  // empty: the system's own), or null. Owned by the caller.
  MvDisciplineBase* Discipline(const char* type = nullptr) const;
  // Discipline of a system that may be missing: null for a null system.
  static MvDisciplineBase* DisciplineOf(const MvContextSystem* system, const char* type = nullptr);
  // The class of the system's own discipline object; eNoSystemClass without one.
  MvDef::SystemClass SystemClass() const;
  // Moves the system to the related discipline of that class, setting discipline and
  // system type; false, nothing changed, when there is none.
  bool SetSystemClass(MvDef::SystemClass systemClass);

  // Lookups in the global workspace's project.
  static MvContextSystem* GetSystem(const char* name);
  static MvContextSystem* GetCurrentSystem();
  static bool IsValidSystem(const char* name);
  // Whether the named system exists and has a discipline object for the system type;
  // the discipline text is not consulted.
  static bool IsValidDisciplineForSystem(const char* discipline, const char* type, const char* systemName);

  std::string systemName;
  std::string id;
  std::string systemType;
  std::string pipeSerie;
  std::string discipline;
  std::string medium;
  double temperature = 0.0;
  double fallRatio = 0.0;  // per mille
  std::map<std::string, int> colors;
  bool visible = true;
  bool selectable = true;
  int insulationSerie = 0;
};

// The system type names "Supply" .. "Smoke" and their numbers (those of
// MvDef::SystemClass). The index compares exactly and answers 8 for any other text; the
// name is empty outside 0 .. 7.
int SystemTypeIndex(const std::string& name);
std::string SystemTypeName(int index);

// Colour numbers of the host's colour index and their names: 0 "Not set", 1 "Red" ..
// 7 "White", then 8 .. 255 by their decimal texts.
const std::map<int, std::string>& ColorNames();
// The name of the number; "Not set" for a number without one.
std::string ColorNameOf(int color);
// The smallest number of that exact name; 0 when none.
int ColorNumberOf(const std::string& name);

// Exported without data; assignments change nothing.
class MvCalcPipeSettingsData {
 public:
  MvCalcPipeSettingsData() = default;
  MvCalcPipeSettingsData(const MvCalcPipeSettingsData&) = default;
  MvCalcPipeSettingsData& operator=(const MvCalcPipeSettingsData&) { return *this; }
  MvCalcPipeSettingsData& operator=(MvCalcPipeSettingsData&&) { return *this; }
};
