// A geometry object of the shape tree: one object cut by a plane.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataPlaneCut : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataPlaneCut)

  MvGeomDataPlaneCut() = default;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvGeomDataPlaneCut* Copy() const override;
  bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) override;
  bool CreateLocalBody(AModeler::Body& body, unsigned int resolution) override;

  // The operand, still owned by the cut; null when empty.
  MvGeomDataObject* GetObject() const { return object.get(); }
  // Takes ownership of the operand (may be null) and releases the one held before.
  void SetObject(MvGeomDataObject* operand) { object.reset(operand); }

  MvGeomDataObjectPtr object;
  AcGePoint3d Point{0.0, 0.0, 0.0};   // on the cutting plane
  AcGeVector3d Normal{0.0, 0.0, 0.0};  // of the cutting plane
};
