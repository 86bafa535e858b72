// One connection variant of a radiator model: its name (a radiator selects its variant
// by it), the supply and return connection points and the directions in which the
// supply and the return pipes leave them, in the radiator's frame.
//
// Element form: "Name", "SupplyPoint", "ReturnPoint", "Vector"; the return direction is
// not part of it (the radiator's product record files it). The variant files nothing
// through InFields/OutFields: Clone gives a default variant.
#pragma once

#include <string>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "filing/MvFiler.h"
#include "filing/MvXMLstorable.h"

class MvRadiatorCouplingPoint : public MvXMLstorable {
  MV_DECLARE_CLASS(MvRadiatorCouplingPoint)

  // The record version from which a product record carries the return direction.
  static constexpr int kFirstWithReturnVector = 18;

  MvRadiatorCouplingPoint() = default;

  // Answers the result of the "Vector" exchange.
  bool Serialize(MvXMLfiler* filer) override;

  // The variant inside a radiator's product record: the name, then the two points and
  // the two directions as three doubles each.
  void WriteRecord(MvFiler* filer) const;
  // Before kFirstWithReturnVector the record holds no return direction: it is the
  // supply direction then. Throws MvDef::eRecordRefused when an item cannot be read.
  void ReadRecord(MvFiler* filer, int version);

  // SupplyPoint - ReturnPoint, which a coupling kit must match.
  AcGeVector3d ConnectionVector() const { return supplyPoint - returnPoint; }

  std::string name;
  AcGePoint3d supplyPoint;
  AcGePoint3d returnPoint;
  AcGeVector3d vector;
  AcGeVector3d returnPointVector;
};
