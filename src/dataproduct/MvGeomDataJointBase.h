// A marker of the shape tree: a connection end, placed at Position with Direction and
// Rotation as the first and second axis of its placement. It makes no solid; the
// circular and rectangular ends make joints. A bare joint base has no Copy of its own:
// its copy is an MvGeomDataObject of the same placement.
#pragma once

#include <string>

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataJointBase : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataJointBase)

  MvGeomDataJointBase() = default;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) override;

  AcGePoint3d Position{0.0, 0.0, 0.0};
  AcGeVector3d Direction{0.0, 0.0, 0.0};
  AcGeVector3d Rotation{0.0, 0.0, 0.0};
  std::string SystemClass;  // the end's system type, see SystemTypeFromText
  // Name the end for the product's queries.
  std::string TagDirection;
  std::string TagSoundType;

 protected:
  // The placement of the product's joint of this end: Position, Direction, Rotation. A
  // Rotation of length 0 first becomes a perpendicular of Direction, which the marker
  // keeps.
  MvSituation JointPlacement();
};

// "Supply", "Exhaust", "Outlet", "Inlet", "Return", "Surplus", "Circulation", "Smoke"
// and "Unknown" for 0 to 8 (MvDef::SystemClass); empty for any other number.
std::string SystemTypeToText(int systemType);
// The number of a joint's "SystemClass" text, the whole text compared case-sensitively:
// "Inlet" and "Intake" 3, "Outlet" and "Extract" 2, "Supply" 0, "Exhaust" 1; any other
// text 8.
int SystemTypeFromText(const std::string& text);
