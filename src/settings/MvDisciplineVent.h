// The ventilation branch of the discipline tree: the group, its one discipline
// "Ventilation" and a class for each of the eight system types. Ventilation gives no
// default fitting lengths (the products keep their own) and has a minimum straight
// length.
#pragma once

#include <cstdint>

#include "settings/MvDisciplineBase.h"
#include "settings/MvDisciplineClassMacros.h"

class MvDisciplineVent : public MvDisciplineBase {
 public:
  MV_DECLARE_CLASS(MvDisciplineVent)

  const char* queryGroup() const override;
  bool DefaultDisciplineData(double& value1, double& value2) const override;
  bool SupportsMinLength() const override;
  void GetPossibleAngles(double size, std::vector<double>& angles) const override;
  // Takes one word-sized value and does nothing; kept in the exported interface.
  virtual void VentHook(std::intptr_t value);
};

MV_DISCIPLINE_CLASS(MvDisciplineVentVent, MvDisciplineVent, "Ventilation")
MV_SYSTEM_TYPE_CLASS(MvDisciplineVentVentSupply, MvDisciplineVentVent, "Supply", eSupply)
MV_SYSTEM_TYPE_CLASS(MvDisciplineVentVentExhaust, MvDisciplineVentVent, "Exhaust", eExhaust)
MV_SYSTEM_TYPE_CLASS(MvDisciplineVentVentOutlet, MvDisciplineVentVent, "Outlet", eOutlet)
MV_SYSTEM_TYPE_CLASS(MvDisciplineVentVentInlet, MvDisciplineVentVent, "Inlet", eInlet)
MV_SYSTEM_TYPE_CLASS(MvDisciplineVentVentReturn, MvDisciplineVentVent, "Return", eReturn)
MV_SYSTEM_TYPE_CLASS(MvDisciplineVentVentSurplus, MvDisciplineVentVent, "Surplus", eSurplus)
MV_SYSTEM_TYPE_CLASS(MvDisciplineVentVentCirculation, MvDisciplineVentVent, "Circulation", eCirculation)
MV_SYSTEM_TYPE_CLASS(MvDisciplineVentVentSmoke, MvDisciplineVentVent, "Smoke", eSmoke)
