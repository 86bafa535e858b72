// One dynamic-geometry product definition kept in the drawing: the parametric shape its
// products build their bodies and joints from, and the product's catalogue record. All
// products of one definition name the one leaf; the drawing owns it through its
// dictionary.
//
// The shape is an MvGeomDataShape, made through the class registry and held as an
// MvObject because the shape tree's classes build on this catalogue; the leaf owns it
// (its child objects may be shared with other shapes). DXF carries the record after the
// object's groups (AcDbDxfCarrier.h).
#pragma once

#include <memory>
#include <string>

#include "arx/AcDbDxfCarrier.h"
#include "arx/AcDbObject.h"
#include "arx/AcRxClass.h"
#include "dyngeom/ProductInstance.h"

class DynamicGeometryLeaf : public AcDbDxfCarried<AcDbObject> {
  ACRX_DECLARE_MEMBERS(DynamicGeometryLeaf)

  // A default shape (null when the shape class is not registered) and instance.
  DynamicGeometryLeaf();
  // The given shape, which the leaf takes, and a copy of the instance.
  DynamicGeometryLeaf(std::unique_ptr<MvObject> shape, const DynamicGeometry::ProductInstance& instance);
  ~DynamicGeometryLeaf() override;

  // Registers the class with the host once per load (see MvAcRegisterClass); the
  // second form passes an application-name-change callback and gives the class object.
  static void rxInit();
  static AcRxClass* rxInitClass(AppNameChangeFuncPtr appNameChange);
  // Deletes the class object from the host (at unload).
  static void rxUninit();

  // The record: the object's, the shape's filer record, then the instance as one XML
  // text. An instance text that does not parse is kept and written back unchanged (the
  // leaf shows a default instance meanwhile), until an instance is stored into the
  // leaf; a shape record that is refused makes the leaf a proxy (eMakeMeProxy). So does
  // a record that would not be written back as it was read: a damaged one whose shape
  // the tree's readers mend (a null child left out, an axis set square) or whose text a
  // lenient parse takes only in part (an element of a misspelt name dropped).
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  // The shape (an MvGeomDataShape), owned by the leaf; null only without the class.
  MvObject* GetShape() const { return shape.get(); }
  // Takes the shape and a copy of the instance, replacing what the leaf held (an
  // unreadable instance text included). The leaf must be open for write.
  void SetDefinition(std::unique_ptr<MvObject> newShape, const DynamicGeometry::ProductInstance& newInstance);
  const DynamicGeometry::ProductInstance& GetInstance() const { return instance; }
  // Reads the instance from its XML text; a text that does not parse leaves a default
  // instance and is kept, and logged, to be written back unchanged. False then.
  bool SetInstanceText(const std::string& text);
  // The instance text kept because it did not parse; empty when none.
  const std::string& GetUnreadInstanceText() const { return unreadInstanceText; }

 private:
  // Whether the items from start up to the filer's position are those the leaf would
  // write for the shape and text read; true for a filer that cannot hand them out.
  static bool ReadAsWritten(AcDbDwgFiler* filer, Adesk::Int64 start, MvObject& readShape, const std::string& text);
  // The shape's record and the instance text.
  static void WriteDefinition(AcDbDwgFiler* filer, MvObject& definitionShape, const std::string& text);

  std::unique_ptr<MvObject> shape;
  DynamicGeometry::ProductInstance instance;
  std::string unreadInstanceText;
};
