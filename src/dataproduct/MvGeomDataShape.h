// One shape of the parametric shape tree: its descriptive texts and its geometry objects
// in order. The shape shares its children (never empty pointers) with whoever else holds
// them; a copy-constructed shape shares them with its source.
#pragma once

#include <string>
#include <vector>

#include "dataproduct/MvGeomDataObject.h"
#include "object/MvClassFamily.h"

class MvJointPList;
class MvXMLfilerX;
namespace AModeler {
class Body;
}

class MvGeomDataShape : public MvObject {
  MV_DECLARE_CLASS(MvGeomDataShape)

  MvGeomDataShape() = default;
  ~MvGeomDataShape() override = default;

  // The filer form: "ProductTypeTag", "ControlSupport", "UseBreakJig", the number of
  // children and each child. "ID" and the UseCenterJig text are not in it. Reading
  // empties the child list first.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // The XML form with the current element as the shape's: "ID", "ProductTypeTag",
  // "ControlSupport" and "UseBreakJig" as child elements (never evaluated), then one
  // element per child. Reading appends children until an element names no geometry
  // object class; that element and the ones after it stay unread. Always true.
  virtual bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters);
  // Unites the solid of each child, in its own coordinates (the child's placement is not
  // applied: catalogue shapes are authored so), into body, which is not emptied first. A
  // child that makes no solid, or whose build or union raises any error, adds nothing.
  // Always true.
  virtual bool CreateBody(AModeler::Body& body, unsigned int resolution);
  // Inserts the joint of each circular and rectangular child, in child order, into the
  // list (which takes them); joints inside operations are not made. Always true.
  virtual bool CreateJoints(MvJointPList* joints);

  // Whether the text "ControlSupport", "UseBreakJig" or UseCenterJig is set: not empty
  // and its leading integer greater than 0.
  bool SupportsControl() const;
  bool UseBreakJig() const;
  bool UseCenterJig() const;

  std::string ID;
  std::string ProductTypeTag;
  std::string ControlSupport;
  std::string useBreakJigText;   // filed as "UseBreakJig"
  std::string useCenterJigText;  // never filed; set by the one who builds the shape
  std::vector<MvGeomDataObjectPtr> children;
};
