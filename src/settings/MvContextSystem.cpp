/*
 * Works out what a system's stored texts stand for: its discipline and system type lead to a
 * discipline object, and that object gives the system class. SetSystemClass goes the other way and
 * writes the two texts from which SystemClass later derives the class. Discipline hands its object
 * over to the caller, so the methods here that only need an answer hold it in a unique_ptr for the
 * length of the call. Name lookups go to the global workspace's project, and the free functions at
 * the end convert system types and colours between number and name.
 */
#include "settings/MvContextSystem.h"

#include <array>
#include <memory>

#include "settings/MvAcMain.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvMedium.h"
#include "settings/MvProjectSettings.h"

namespace {
// The position is the number, so "Supply" is 0 and "Smoke" is 7; the order must stay in step with
// MvDef::SystemClass.
constexpr std::array<const char*, 8> kSystemTypeNames = {"Supply", "Exhaust",  "Outlet",      "Inlet",
                                                         "Return", "Surplus", "Circulation", "Smoke"};
}  // namespace

void MvContextSystem::SetSystemName(const char* name) {
  systemName = name;
  // An unknown name, or a known system without a discipline, leaves the present discipline in
  // place.
  if (const MvContextSystem* known = GetSystem(name); known && !known->discipline.empty()) {
    discipline = known->discipline;
  }
}

int MvContextSystem::GetColor(const char* key) const {
  if (auto found = colors.find(key); found != colors.end()) return found->second;
  return ColorNumberOf("Not set");
}

const MvMedium* MvContextSystem::Medium() const { return nullptr; }

bool MvContextSystem::GetDensity(double& density) const {
  const MvMedium* carried = Medium();
  return carried && carried->GetDensity(temperature, density);
}

bool MvContextSystem::GetKinematicViscosity(double& viscosity) const {
  const MvMedium* carried = Medium();
  return carried && carried->GetKinematicViscosity(temperature, viscosity);
}

MvDisciplineBase* MvContextSystem::Discipline(const char* type) const {
  const char* asked = type && *type ? type : systemType.c_str();
  return MvDisciplineBase::GetDiscipline(discipline.c_str(), asked);
}

MvDisciplineBase* MvContextSystem::DisciplineOf(const MvContextSystem* system, const char* type) {
  return system ? system->Discipline(type) : nullptr;
}

MvDef::SystemClass MvContextSystem::SystemClass() const {
  const std::unique_ptr<MvDisciplineBase> own(Discipline());
  return own ? own->SystemClass() : MvDef::eNoSystemClass;
}

bool MvContextSystem::SetSystemClass(MvDef::SystemClass systemClass) {
  const std::unique_ptr<MvDisciplineBase> own(Discipline());
  if (!own) return false;
  const std::unique_ptr<MvDisciplineBase> related(own->GetSystemClass(systemClass));
  if (!related) return false;
  // The class follows from both texts together, so they are replaced as a pair, and only after
  // both lookups have succeeded.
  discipline = related->queryDiscipline();
  systemType = related->querySystemType();
  return true;
}

MvContextSystem* MvContextSystem::GetSystem(const char* name) { return MvAcMain::ProjSettings().GetSystem(name); }

MvContextSystem* MvContextSystem::GetCurrentSystem() { return MvAcMain::ProjSettings().GetCurrentContext(); }

bool MvContextSystem::IsValidSystem(const char* name) { return GetSystem(name) != nullptr; }

bool MvContextSystem::IsValidDisciplineForSystem(const char*, const char* type, const char* systemName) {
  const MvContextSystem* system = GetSystem(systemName);
  if (!system) return false;
  const std::unique_ptr<MvDisciplineBase> found(system->Discipline(type));
  return found != nullptr;
}

int SystemTypeIndex(const std::string& name) {
  for (std::size_t i = 0; i < kSystemTypeNames.size(); ++i) {
    if (name == kSystemTypeNames[i]) return static_cast<int>(i);
  }
  // This value lies just past the last name, so SystemTypeName turns it into an empty text: "Heat"
  // gives 8, and 8 gives "".
  return MvDef::eNoSystemClass;
}

std::string SystemTypeName(int index) {
  if (index < 0 || index >= static_cast<int>(kSystemTypeNames.size())) return "";
  return kSystemTypeNames[static_cast<std::size_t>(index)];
}

const std::map<int, std::string>& ColorNames() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid.
  static const std::map<int, std::string> names = [] {
    std::map<int, std::string> table;
    const std::array<const char*, 8> named = {"Not set", "Red", "Yellow", "Green", "Cyan", "Blue", "Magenta", "White"};
    for (std::size_t i = 0; i < named.size(); ++i) table.emplace(static_cast<int>(i), named[i]);
    for (int color = 8; color <= 255; ++color) table.emplace(color, std::to_string(color));
    return table;
  }();
  return names;
}

std::string ColorNameOf(int color) {
  const auto& names = ColorNames();
  auto found = names.find(color);
  return found != names.end() ? found->second : "Not set";
}

// The map runs in ascending order, so the first match is the smallest number. "12" gives 12, but
// "3" gives 0, because 3 is listed only as "Green". A result of 0 can mean "Not set" or an unknown
// text.
int ColorNumberOf(const std::string& name) {
  for (const auto& [number, colorName] : ColorNames()) {
    if (colorName == name) return number;
  }
  return 0;
}
