// The product's system, system class and discipline.
#include <memory>

#include "joint/MvJoint.h"
#include "joint/VPipeEnd.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "settings/MvContextSystem.h"
#include "settings/MvDisciplineBase.h"

// More than a lookup: a product without a system name adopts the current system and its
// discipline, and the system found is re-typed to the product's class.
MvContextSystem* MvProduct::GetSystem() {
  MvContextSystem* system = nullptr;
  if (systemName.empty()) {
    system = MvContextSystem::GetCurrentSystem();
    if (system && !SetSystem(system)) return nullptr;
  } else {
    system = MvContextSystem::GetSystem(systemName.c_str());
  }
  // The system object is the project's own: the product's class re-types it.
  if (system && systemClass != kUnsetSystemClass) system->SetSystemType(SystemTypeName(systemClass).c_str());
  return system;
}

// The name changes only after the discipline is accepted, so a failure leaves the product's system
// as it was.
bool MvProduct::SetSystem(MvContextSystem* system) {
  if (!system || !SetDiscipline(system->Discipline())) return false;
  systemName = system->systemName;
  return true;
}

bool MvProduct::SetSystem(const std::string& name) {
  return SetSystem(MvContextSystem::GetSystem(name.c_str()));
}

// Found on first use and then kept: by the filed name if there is one, otherwise from the system.
MvDisciplineBase* MvProduct::GetDiscipline() {
  if (discipline) return discipline.get();
  if (!disciplineName.empty()) {
    discipline.reset(MvDisciplineBase::GetDiscipline(disciplineName.c_str(), nullptr));
  } else if (MvContextSystem* system = GetSystem()) {
    SetDiscipline(system->Discipline());
  }
  return discipline.get();
}

// Takes ownership even when it fails: a refused discipline is deleted, so the caller must not use
// it afterwards.
bool MvProduct::SetDiscipline(MvDisciplineBase* newDiscipline) {
  std::unique_ptr<MvDisciplineBase> taken(newDiscipline);
  if (!taken || !MvObjectClass::Get("MvDisciplineBase")) return false;
  disciplineName = taken->queryDiscipline();
  discipline = std::move(taken);
  return true;
}

bool MvProduct::SetDiscipline(const std::string& name) {
  return SetDiscipline(MvDisciplineBase::GetDiscipline(name.c_str(), nullptr));
}

void MvProduct::SetSystemClass(MvDef::SystemClass newClass, bool retypeJoints) {
  MvDisciplineBase* current = GetDiscipline();
  systemClass = newClass;
  if (!current) return;
  MvDisciplineBase* related = current->GetSystemClass(newClass);
  if (!related) return;
  // Copied before SetDiscipline() takes over related; that call also destroys the discipline
  // current points to.
  const std::string type = related->querySystemType();
  SetDiscipline(related);
  if (!retypeJoints || type.empty()) return;
  // Only two or more joints that all carry one type follow the product: mixed types
  // were set on purpose, joint by joint.
  MvJoint* first = nullptr;
  int count = 0;
  for (const auto& [index, joint] : joints.GetEntries()) {
    if (!joint) continue;
    ++count;
    if (!first)
      first = joint;
    else if (!joint->MatchSystemType(*first))
      return;
  }
  // A single joint keeps its type even when the product's class changes.
  if (count < 2) return;
  // A temporary end that only carries the new type into the transfer.
  VPipeEnd source(type.c_str());
  first->TransferSystemType(&joints, &source);
}

void MvProduct::RebindSystem() {
  // An unknown system name changes nothing here; the test below then ends the method.
  SetSystem(systemName);
  MvDisciplineBase* own = GetDiscipline();
  const std::string typeName = SystemTypeName(systemClass);
  if (!own || !MvContextSystem::GetSystem(systemName.c_str())) return;
  if (MvContextSystem::IsValidDisciplineForSystem(disciplineName.c_str(), typeName.c_str(), systemName.c_str()))
    return;
  // When the filed combination is not valid, the discipline's own class replaces the filed one,
  // and joints of one common type follow.
  const MvDef::SystemClass ownClass = own->SystemClass();
  if (ownClass != MvDef::eNoSystemClass) SetSystemClass(ownClass, true);
}
