/*
 * Sets the six values of a series and moves them to or from a filer one item at a time, going no
 * further once a status other than eOk comes back.
 */
#include "product/MvSetGroup.h"

#include <utility>

#include "filing/MvFiler.h"

void MvSetGroup::SetGroup(std::string first, std::string second, bool flag, std::string third,
                          double insulation, double lining) {
  firstText = std::move(first);
  secondText = std::move(second);
  option = flag;
  thirdText = std::move(third);
  insulationThickness = insulation;
  liningThickness = lining;
}

// The version is not used: the items are read in the order OutFields writes them, so a change to
// either order must be made in both. Fields not reached after a failure keep their previous
// values.
MvDef::ErrorStatus MvSetGroup::InFields(MvFiler* filer, int) {
  MvDef::ErrorStatus status = filer->ReadItem(&firstText);
  if (status == MvDef::eOk) status = filer->ReadItem(&secondText);
  if (status == MvDef::eOk) status = filer->ReadItem(&option);
  if (status == MvDef::eOk) status = filer->ReadItem(&thirdText);
  if (status == MvDef::eOk) status = filer->ReadItem(&insulationThickness);
  if (status == MvDef::eOk) status = filer->ReadItem(&liningThickness);
  return status;
}

MvDef::ErrorStatus MvSetGroup::OutFields(MvFiler* filer) const {
  MvDef::ErrorStatus status = filer->WriteItem(firstText);
  if (status == MvDef::eOk) status = filer->WriteItem(secondText);
  if (status == MvDef::eOk) status = filer->WriteItem(option);
  if (status == MvDef::eOk) status = filer->WriteItem(thirdText);
  if (status == MvDef::eOk) status = filer->WriteItem(insulationThickness);
  if (status == MvDef::eOk) status = filer->WriteItem(liningThickness);
  return status;
}
