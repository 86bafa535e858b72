/*
 * Keeps diagrams by name and carries them to and from a tagged, versioned stream. Reading checks
 * the tag and the version first and then adds entry by entry, so a failure midway leaves the
 * earlier ones in the library. Writing ends either in Discard or in Close, and the filer's status
 * after Close decides the result.
 */
#include "room_text/DamperDiagramLibrary.h"

#include <algorithm>
#include <utility>

#include "calc/MvDiagramKinds.h"
#include "filing/MvFileFiler.h"

namespace {

constexpr char kTag[] = "MvDamperData";

// The name with every "-" made a blank when it holds no blank, every blank made a "-"
// otherwise.
std::string OtherNameForm(std::string name) {
  // A single blank decides the direction for the whole name: "A-B" becomes "A B", but "A-B C"
  // becomes "A-B-C". Applying the function twice therefore need not give the first name back.
  if (name.find(' ') == std::string::npos) {
    std::replace(name.begin(), name.end(), '-', ' ');
  } else {
    std::replace(name.begin(), name.end(), ' ', '-');
  }
  return name;
}

}  // namespace

bool DamperDiagramLibrary::Add(const std::string& name, std::unique_ptr<MvDiagram> diagram) {
  // For a present name try_emplace changes nothing, and the refused diagram is destroyed with the
  // parameter.
  return diagram != nullptr && entries.try_emplace(name, std::move(diagram)).second;
}

const MvDiagram* DamperDiagramLibrary::Find(const std::string& name) const {
  const auto found = entries.find(name);
  return found == entries.end() ? nullptr : found->second.get();
}

std::unique_ptr<MvDiagram> DamperDiagramLibrary::Take(const std::string& name) {
  const auto found = entries.find(name);
  if (found == entries.end()) return nullptr;
  // Moved out before the erase, which would otherwise destroy the diagram with its entry.
  std::unique_ptr<MvDiagram> diagram = std::move(found->second);
  entries.erase(found);
  return diagram;
}

bool ReadDamperData(DamperDiagramLibrary& library, MvFileFiler& filer, bool bothForms) {
  std::string tag;
  int version = 0;
  if (filer.ReadString(&tag) != MvDef::eOk || tag != kTag) return false;
  if (filer.ReadInt(&version) != MvDef::eOk || version > kDamperDataVersion) return false;
  filer.SetVersion(version);
  while (!filer.AtEnd()) {
    std::string name;
    int kind = MvDef::eStandardDiagram;
    if (filer.ReadString(&name) != MvDef::eOk) return false;
    if (version >= kFirstDamperDataWithKind && filer.ReadInt(&kind) != MvDef::eOk) return false;
    std::unique_ptr<MvDiagram> diagram = NewDiagramOfKind(kind);
    if (diagram->InFields(&filer, version) == 0) return false;
    std::unique_ptr<MvDiagram> copy;
    std::string other;
    // Copied before the move below empties the pointer. A name without blanks and hyphens has one
    // form and gets no second entry. Since Add keeps the first diagram, a file with "A-B" and then
    // "A B" ends with the diagram of "A-B" under both names.
    if (bothForms && (other = OtherNameForm(name)) != name) copy = CopyDiagram(*diagram);
    library.Add(name, std::move(diagram));
    if (copy != nullptr) library.Add(other, std::move(copy));
  }
  return true;
}

bool WriteDamperData(const DamperDiagramLibrary& library, MvFileFiler& filer) {
  for (const auto& [name, diagram] : library.GetEntries()) {
    // Checked in a pass of its own, so that an unfit kind is found before the first item is
    // written.
    if (!IsFiledDiagramKind(diagram->IsKindOf())) {
      filer.Discard();
      return false;
    }
  }
  filer.WriteString(kTag);
  filer.WriteInt(kDamperDataVersion);
  for (const auto& [name, diagram] : library.GetEntries()) {
    filer.WriteString(name);
    filer.WriteInt(diagram->IsKindOf());
    if (diagram->OutFields(&filer) == 0) {
      filer.Discard();
      return false;
    }
  }
  filer.Close();
  return filer.Status() == MvDef::eOk;
}
