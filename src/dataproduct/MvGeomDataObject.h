// The base of the geometry objects of the parametric shape tree: solids, combinations
// of solids and markers, each with its own placement. A tree holds numbers and texts
// only; expressions of its XML form are evaluated when it is read.
//
// Operands and children are shared through MvGeomDataObjectPtr, so one object may belong
// to several shapes or operations; none refers to its owner.
#pragma once

#include <memory>

#include "dataproduct/mv_less_case_cmp.h"
#include "object/MvClassFamily.h"
#include "util/MvSituation.h"

class MvJointPList;
class MvXMLfilerX;
namespace AModeler {
class Body;
}

class MvGeomDataObject : public MvObject {
  MV_DECLARE_CLASS(MvGeomDataObject)

  MvGeomDataObject() = default;
  ~MvGeomDataObject() override = default;

  // The record of the filer form: the placement, then what each class adds.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;

  // A new object of the same class with equal fields, owned by the caller; operations
  // copy their operands too. A class without its own Copy gives an MvGeomDataObject of
  // the same placement.
  virtual MvGeomDataObject* Copy() const;
  // Reads or writes the XML form with the filer's current element as the object's
  // element ("Origin", "Vector", "RotVector" first); with parameters, the values read
  // are evaluated with them. Always true.
  virtual bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters);
  // The object's solid in its parent's coordinates, written into body (the caller's,
  // passed empty): CreateLocalBody, then the placement applied. False, with body
  // emptied, when the solid is invalid or null or the modeler raised an error; false
  // with what CreateLocalBody left when that refused.
  virtual bool CreateBody(AModeler::Body& body, unsigned int resolution);
  // The object's solid in its own coordinates, resolution the facet count of curved
  // shapes. Markers and the base make none and answer false. Modeler errors pass on.
  virtual bool CreateLocalBody(AModeler::Body& body, unsigned int resolution);
  // Inserts the object's joint into the list (which takes it); only joint markers have
  // one, the others answer false.
  virtual bool CreateJoints(MvJointPList* joints);

  MvSituation placement;

 protected:
  // A new object of the operand's Copy, for operations that own copies of their
  // operands; empty for an empty operand.
  static std::shared_ptr<MvGeomDataObject> CopyOf(const std::shared_ptr<MvGeomDataObject>& operand) {
    return std::shared_ptr<MvGeomDataObject>(operand ? operand->Copy() : nullptr);
  }
};

using MvGeomDataObjectPtr = std::shared_ptr<MvGeomDataObject>;
