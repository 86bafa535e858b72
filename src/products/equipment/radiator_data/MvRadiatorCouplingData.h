// One radiator coupling kit: maker and model texts, flow resistance and pipe size
// (both stored and filed only), the polylines of the supply and the return pipe and a
// reference direction, from which a radiator turns the kit onto its connection.
//
// Element form: "Company", "Model", "FlowResistance", "Dimension", "PlineSupply" and
// "PlineReturn" (one "AcGePoint3d" per point), "Vector".
//
// Its record (InFields/OutFields, also what Clone copies through): Company, Model
// (strings), FlowResistance, Dimension (doubles), the count of supply points (int) and
// x, y, z of each, the same for the return points, then the direction's x, y, z. No
// header or version.
#pragma once

#include <string>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "filing/MvXMLstorable.h"

class MvRadiatorCouplingData : public MvXMLstorable {
  MV_DECLARE_CLASS(MvRadiatorCouplingData)

  MvRadiatorCouplingData() = default;

  // Always true: a kit never fails.
  bool Serialize(MvXMLfiler* filer) override;
  // Reads the record anew (both polylines emptied first). Throws MvDef::eRecordRefused
  // when an item cannot be read or a count is negative; the kit then holds what was read
  // before.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;

  // The first supply point less the first return point; false, the vector untouched,
  // when either polyline is empty.
  bool GetConnectionVector(AcGeVector3d& connection) const;

  std::string company;
  std::string model;
  double flowResistance = 0.0;
  double dimension = 0.0;
  std::vector<AcGePoint3d> plineSupply;
  std::vector<AcGePoint3d> plineReturn;
  AcGeVector3d vector;
};
