// A geometry object of the shape tree: one object inserted at several placements. The
// placements are carried by copies only; neither filing form holds them.
#pragma once

#include <vector>

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataMultiInsert : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataMultiInsert)

  MvGeomDataMultiInsert() = default;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvGeomDataMultiInsert* Copy() const override;
  bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) override;
  bool CreateLocalBody(AModeler::Body& body, unsigned int resolution) override;

  // The operand, still owned by the insertion; null when empty.
  MvGeomDataObject* GetObject() const { return object.get(); }
  // Takes ownership of the operand (may be null) and releases the one held before.
  void SetObject(MvGeomDataObject* operand) { object.reset(operand); }

  MvGeomDataObjectPtr object;
  std::vector<MvSituation> placements;
};
