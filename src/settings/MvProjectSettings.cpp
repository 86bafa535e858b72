/*
 * Manages the project's start values, its list of systems and the defaults kept per discipline.
 * Systems are found by name without regard to letter case, and currentSystemName says which one an
 * empty name stands for. Making a system active or renaming it ends in AfterNaming, which goes
 * from the system to its discipline and on to that discipline's record. The default dimensions
 * come from the same records, with a fallback when there is none. Discipline objects are obtained
 * for one call and released at its end, while the records stay owned by the settings.
 */
#include "settings/MvProjectSettings.h"

#include <memory>

#include "settings/MvAcMain.h"
#include "object/MvObjectClass.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvInstallation.h"
#include "win/WinCrt.h"

namespace {
bool SameName(const std::string& a, const char* b) { return _stricmp(a.c_str(), b) == 0; }
}  // namespace

// The order at the end matters. The system list is emptied before SetActiveSystemName makes "KX1"
// current, adding it if there is no current system, and SetCurrentSystemClass comes last because
// it does nothing without a current system.
void MvProjectSettings::SetStartValues() {
  componentLibraryPath = "c:/program/mervik/aerodux/db/mervikse.qlb";
  useLayerTemplate = false;
  labelMode = 1;
  showLabels = false;
  labelTextHeight = 100.0;
  unstoredByte = 0;
  unstoredDouble = 150.0;
  lineWidth = 10.0;
  showInsulation = false;
  showSpiralSeams = false;
  showOpenEnds = false;
  entityResolution = 16;
  systems.clear();
  textSettings.Initialize();
  // Each table entry holds a pointer to a member, so this sets the four path fields without naming
  // them.
  for (const DataFile& file : DataFiles()) this->*file.path = DefaultDataPath(file);
  useSharpBends = true;
  SetActiveSystemName("KX1", false, "");
  SetCurrentSystemClass(MvDef::eSupply);
}

std::span<const MvProjectSettings::DataFile> MvProjectSettings::DataFiles() {
  // Static storage keeps the array alive after the return, which the answered span relies on.
  static constexpr DataFile kFiles[] = {{&MvProjectSettings::genFilesPath, "gen_files.xml"},
                                        {&MvProjectSettings::radiatorsPath, "Radiators.xml"},
                                        {&MvProjectSettings::pipeSeriesPath, "PipeSeries.xml"},
                                        {&MvProjectSettings::userPipeSeriesPath, "PipeSeries_user.xml"}};
  return kFiles;
}

std::string MvProjectSettings::DefaultDataPath(const DataFile& file) {
  return MvInstallation::DatabaseDir() + "\\" + file.fileName;
}

MvContextSystem* MvProjectSettings::GetSystem(const char* name) {
  // A null or empty name means the current system. The first match in list order is answered, or
  // null when no system has the name.
  const char* wanted = name && *name ? name : currentSystemName.c_str();
  for (MvContextSystem& system : systems) {
    if (SameName(system.systemName, wanted)) return &system;
  }
  return nullptr;
}

std::string MvProjectSettings::GetCurrentSystemName() {
  const MvContextSystem* current = GetCurrentContext();
  // Without a current system the answer is empty, even if currentSystemName still holds a text.
  return current ? current->systemName : std::string();
}

MvDef::SystemClass MvProjectSettings::GetCurrentSystemClass() {
  const MvContextSystem* current = GetCurrentContext();
  return current ? current->SystemClass() : MvDef::eNoSystemClass;
}

void MvProjectSettings::SetCurrentSystemName(const char* name) {
  MvContextSystem* current = GetCurrentContext();
  if (!current || !name) return;
  // The system and currentSystemName change together; if only one did, looking up the current name
  // would no longer find this system.
  current->SetSystemName(name);
  currentSystemName = name;
}

void MvProjectSettings::SetCurrentSystemClass(MvDef::SystemClass systemClass) {
  if (MvContextSystem* current = GetCurrentContext()) current->SetSystemClass(systemClass);
}

void MvProjectSettings::AddSystem(const MvContextSystem& system) {
  systems.push_back(system);
  // The id goes to the stored copy, so the caller's object keeps its own. The counter only moves
  // forward here, and removing a system does not give its number free.
  systems.back().SetId(std::to_string(nextSystemNumber).c_str());
  ++nextSystemNumber;
}

bool MvProjectSettings::RemoveSystem(const char* name) {
  if (!name) return false;
  // Removes all systems with the name, not just the first, and the count tells whether there was
  // one.
  const auto erased = systems.remove_if([&](const MvContextSystem& system) { return SameName(system.systemName, name); });
  return erased > 0;
}

// Applies a non-empty type to the named system, then hands the default record of its discipline to
// update. With no such system, no discipline or no record, update is not called. The type text is
// turned into a class through SystemTypeIndex.
template <class Update>
void MvProjectSettings::AfterNaming(const char* name, const std::string& type, Update update) {
  MvContextSystem* system = GetSystem(name);
  if (!system) return;
  if (!type.empty()) system->SetSystemClass(static_cast<MvDef::SystemClass>(SystemTypeIndex(type)));
  const std::unique_ptr<MvDisciplineBase> discipline(system->Discipline());
  if (DisciplineSettingData* record = DefaultsFor(discipline.get())) update(*record);
}

// Renames the systems called oldNameText, provided that no system has the new name yet. As names
// match without regard to case, changing "KX1" to "kx1" is refused too. The checks come before the
// first change, so a refusal leaves the list as it was.
bool MvProjectSettings::RenameSystem(const char* oldNameText, const char* newNameText) {
  if (!oldNameText || !newNameText) return false;
  // Own copies: a caller may pass the text of a system's own name, which the renaming
  // below changes or frees.
  const std::string oldName = oldNameText;
  const std::string newName = newNameText;
  for (const MvContextSystem& system : systems) {
    if (SameName(system.systemName, newName.c_str())) return false;
  }
  bool renamed = false;
  std::string type;
  for (MvContextSystem& system : systems) {
    if (!SameName(system.systemName, oldName.c_str())) continue;
    system.SetSystemName(newName.c_str());
    // Kept for AfterNaming, which sets the class again from this text; with several renamed
    // systems the last one's type is used.
    type = system.systemType;
    renamed = true;
  }
  if (!renamed) return false;
  AfterNaming(newName.c_str(), type, [&](DisciplineSettingData& record) {
    // The discipline's default follows the renaming only if it named the old system; another
    // default stays.
    if (SameName(record.defaultSystemName, oldName.c_str())) record.defaultSystemName = newName;
  });
  return true;
}

// Makes name current and adds a supply ventilation system when that leaves no current system.
// Adding has to come before AfterNaming, which looks the system up by name. An empty systemType
// leaves the class alone, and the discipline's default system becomes name in any case where a
// record exists.
void MvProjectSettings::SetActiveSystemName(const char* name, bool save, std::string systemType) {
  if (!name) return;
  currentSystemName = name;
  if (!GetCurrentContext()) AddVentilationSystem(name, MvDef::eSupply);
  AfterNaming(name, systemType, [&](DisciplineSettingData& record) { record.defaultSystemName = name; });
  // The write is not forced, unlike the one in MvProjectData::FileToFile, and its result is not
  // passed on.
  if (save) WriteFileData(projectData.GetFileName(), false);
}

void MvProjectSettings::CreateVentilationSystem(const char* name, MvDef::SystemClass systemClass) {
  // The empty name is refused before the lookup, because GetSystem would take it as the current
  // system.
  if (!name || !*name || GetSystem(name)) return;
  AddVentilationSystem(name, systemClass);
}

void MvProjectSettings::AddVentilationSystem(const char* name, MvDef::SystemClass systemClass) {
  MvContextSystem created;
  created.SetSystemName(name);
  created.SetDiscipline("Ventilation");
  created.SetSystemClass(systemClass);
  // AddSystem stores a copy, so the local object may end here.
  AddSystem(created);
}

bool MvProjectSettings::CheckDefaultSystemType(const MvObjectClass* cls) {
  const std::unique_ptr<MvDisciplineBase> discipline(CurrentDiscipline());
  // Each step is tested for null, so having no current discipline gives false.
  return discipline && discipline->IsA() && discipline->IsA()->IsA(cls);
}

MvDisciplineBase* MvProjectSettings::CurrentDiscipline() {
  // The caller owns the answered object, which is why the callers here wrap it in a unique_ptr.
  return MvContextSystem::DisciplineOf(GetCurrentContext());
}

// Answers end() both for a null discipline and for one without a record, so callers compare with
// end() before using it. Discipline names must match exactly, including letter case, unlike system
// names.
MvProjectSettings::DisciplineDefaults::iterator MvProjectSettings::GetDefDisciplineIterator(
    const MvDisciplineBase* discipline) {
  if (!discipline) return disciplineDefaults.end();
  const std::string name = discipline->queryDiscipline();
  for (auto it = disciplineDefaults.begin(); it != disciplineDefaults.end(); ++it) {
    if (it->discipline == name) return it;
  }
  return disciplineDefaults.end();
}

MvProjectSettings::DisciplineDefaults::iterator MvProjectSettings::GetCurrentDefDisciplineIterator() {
  const std::unique_ptr<MvDisciplineBase> discipline(CurrentDiscipline());
  // The iterator points into disciplineDefaults and not into the discipline object, so it stays
  // usable after that object is deleted on return.
  return GetDefDisciplineIterator(discipline.get());
}

MvProjectSettings::DisciplineSettingData* MvProjectSettings::DefaultsFor(const MvDisciplineBase* discipline) {
  auto found = GetDefDisciplineIterator(discipline);
  // Turns the iterator into a plain pointer to the stored record, so changes made through it, as
  // in AfterNaming, change the settings themselves.
  return found != disciplineDefaults.end() ? &*found : nullptr;
}

double MvProjectSettings::GetDefaultDimension(const MvDisciplineBase* discipline) {
  const DisciplineSettingData* record = DefaultsFor(discipline);
  // A discipline without a record, or a null one, gets the settings-wide default.
  return record ? record->defaultDimension : defaultDimension;
}

double MvProjectSettings::GetDefaultOutletDimension(const MvDisciplineBase* discipline) {
  const DisciplineSettingData* record = DefaultsFor(discipline);
  return record ? record->defaultOutletDimension : defaultOutletDimension;
}

double MvProjectSettings::GetDefaultScaledWidth(const MvDisciplineBase* discipline) {
  const DisciplineSettingData* record = DefaultsFor(discipline);
  // No settings-wide width is used here, so 0 stands for a discipline without a record.
  return record ? record->defaultScaledWidth : 0.0;
}

double MvProjectSettings::GetCurrentDefaultDimension() {
  const std::unique_ptr<MvDisciplineBase> discipline(CurrentDiscipline());
  // Without a current discipline a null pointer is passed on, which leads to the settings-wide
  // default.
  return GetDefaultDimension(discipline.get());
}

double MvProjectSettings::GetCurrentDefaultOutletDimension() {
  const std::unique_ptr<MvDisciplineBase> discipline(CurrentDiscipline());
  return GetDefaultOutletDimension(discipline.get());
}
