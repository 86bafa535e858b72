// A geometry object of the shape tree: a Boolean operation on two objects. Copy gives
// the copy operands of its own; the copy constructor shares them.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataBool : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataBool)

  MvGeomDataBool() = default;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvGeomDataBool* Copy() const override;
  bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) override;
  bool CreateLocalBody(AModeler::Body& body, unsigned int resolution) override;

  // The operands, still owned by the operation; null when empty.
  MvGeomDataObject* GetFirst() const { return first.get(); }
  MvGeomDataObject* GetSecond() const { return second.get(); }
  int GetType() const { return Type; }
  // Take ownership of the operand (may be null) and release the one held before.
  void SetFirst(MvGeomDataObject* object) { first.reset(object); }
  void SetSecond(MvGeomDataObject* object) { second.reset(object); }
  void SetType(int type) { Type = type; }

  MvGeomDataObjectPtr first;
  MvGeomDataObjectPtr second;
  // 0 union, 1 intersection, 2 the first minus the second; other values make no solid.
  int Type = 0;
};
