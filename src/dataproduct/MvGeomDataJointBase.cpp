/*
 * Holds what the connection ends share: a position, two axes and three texts, filed after the
 * placement of the base. Derived ends file their own sizes after these and call JointPlacement
 * when they make their joint. Two free functions translate between system type numbers and texts.
 */
#include "dataproduct/MvGeomDataJointBase.h"

#include <utility>

#include "dataproduct/MvGeomDataExchange.h"
#include "filing/MvRecordRead.h"
#include "settings/MvSystemClass.h"

MV_DEFINE_CLASS(MvGeomDataJointBase, "MvGeomDataJointBase", "MvGeomDataObject")

void MvGeomDataJointBase::InFields(MvFiler* filer) {
  MvGeomDataObject::InFields(filer);
  MvRecordRead::Read(filer, &Position);
  MvRecordRead::Read(filer, &Direction);
  MvRecordRead::Read(filer, &Rotation);
  MvRecordRead::Read(filer, &SystemClass);
  MvRecordRead::Read(filer, &TagDirection);
  MvRecordRead::Read(filer, &TagSoundType);
}

void MvGeomDataJointBase::OutFields(MvFiler* filer) {
  MvGeomDataObject::OutFields(filer);
  filer->WritePoint(Position);
  filer->WriteVector(Direction);
  filer->WriteVector(Rotation);
  filer->WriteString(SystemClass);
  filer->WriteString(TagDirection);
  filer->WriteString(TagSoundType);
}

bool MvGeomDataJointBase::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  MvGeomDataObject::Serialize(filer, parameters);
  ExchangeParameter(filer, parameters, Position, "Position");
  ExchangeParameter(filer, parameters, Direction, "Direction");
  ExchangeParameter(filer, parameters, Rotation, "Rotation");
  ExchangeParameter(filer, parameters, SystemClass, "SystemClass");
  ExchangeParameter(filer, parameters, TagDirection, "TagDirection");
  ExchangeParameter(filer, parameters, TagSoundType, "TagSoundType");
  return true;
}

// The number is the index into the table, so the texts must stay in the order of
// MvDef::SystemClass: 2 gives "Outlet".
std::string SystemTypeToText(int systemType) {
  static const char* const kTexts[] = {"Supply", "Exhaust", "Outlet", "Inlet", "Return",
                                       "Surplus", "Circulation", "Smoke", "Unknown"};
  // eNoSystemClass is 8, the last index of the nine texts. The check keeps both negative and
  // larger numbers from reading outside the table.
  if (systemType < 0 || systemType > MvDef::eNoSystemClass) return {};
  return kTexts[systemType];
}

// This is no exact inverse of SystemTypeToText. "Extract" gives 2, which turns back into "Outlet",
// and texts outside the table, such as "Smoke", give 8, which turns back into "Unknown".
int SystemTypeFromText(const std::string& text) {
  static const std::pair<const char*, MvDef::SystemClass> kTypes[] = {
      {"Inlet", MvDef::eInlet},   {"Outlet", MvDef::eOutlet},   {"Supply", MvDef::eSupply},
      {"Extract", MvDef::eOutlet}, {"Exhaust", MvDef::eExhaust}, {"Intake", MvDef::eInlet},
  };
  for (const auto& [name, type] : kTypes) {
    if (text == name) return type;
  }
  return MvDef::eNoSystemClass;
}

MvSituation MvGeomDataJointBase::JointPlacement() {
  // Only a length of exactly 0 counts as unset. The perpendicular is stored in the field, so a
  // later OutFields or XML write files it in place of the zero vector.
  if (Rotation.length() == 0) Rotation = Direction.perpVector();
  return MvSituation(Position, Direction, Rotation);
}
