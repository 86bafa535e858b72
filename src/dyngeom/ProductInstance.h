// One orderable product of a manufacturer catalogue (dynamic geometry): a product node
// with its instance identifier, pictures, web links and technical parameters per
// country or parameter, its performance curves and its parametric shape.
//
// Copies own their curve properties, maps and shape; only the node's children are
// shared (see ProductNode).
#pragma once

#include <string>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "calc/MvSoundArray.h"
#include "dyngeom/CurveProperty.h"
#include "dyngeom/ProductNode.h"
#include "dyngeom/Shape.h"

namespace DynamicGeometry {

// The fan diagram a product could provide; catalogue products provide none.
class MvDiagramFan;

class ProductInstance : public ProductNode {
  MV_DECLARE_CLASS(ProductInstance)

  // How a product's fan is controlled (texts: ControlSettingToText).
  enum ControlSetting : int { kUndefined = 0, kElectronic = 1, kTransformer = 2, kNone = 3 };

  ProductInstance() = default;

  // The node's texts, then a second "ID" (InstanceID), "WebLinks" (items "WebLink"),
  // "Pictures" (items "FileName"), "Picture", "TechnicalParameters" (items "Parameter",
  // attributes "ID" and "value"), "CurveProperties" (items "CurveProperty") and the
  // shape inside "Shape". False only when there is no "Shape" element.
  bool Serialize(MvXMLfilerX* filer) override;

  // Appends a copy of every polynomial of that quantity, respectively display name, of
  // the curve properties of that direction, each with XMin and XMax set to its
  // property's working air flows.
  void CollectPolynoms(const char* direction, const char* quantity, std::vector<Polynom>& result) const;
  void CollectPolynomsByName(const char* direction, const char* name, std::vector<Polynom>& result) const;
  // Only an empty name is filled: with the display name of the first polynomial of that
  // quantity in the curve properties of that direction.
  void GetPolynomName(const char* direction, const char* quantity, std::string& name) const;
  // Appends the distinct directions of the curve properties in ascending order.
  void SelectCurveDirections(std::vector<std::string>& directions) const;
  // Always false, diagram untouched.
  bool QueryDiagram(int, int, MvDiagramFan*& diagram) const;

  // The entry for the country, else for "COM"; the picture then falls back on Picture,
  // the web link leaves text unchanged.
  void GetCurrentPicture(const char* country, std::string& text) const;
  void GetCurrentWebLink(const char* country, std::string& text) const;

  // Adds the sounds of that type of every curve property of that direction and step.
  void GetSound(const char* direction, const char* stepName, const char* type, SoundSet& set) const;
  // The spectrum at the working point W. The base spectra are the two sounds of type
  // "1" of the curve property a (or, without exactly two of them, its two of type "2").
  // With setting kElectronic the product runs between the steps a and b: A and B are
  // their operating points on the system curve through W, and the levels are
  // interpolated in the logarithm of the power and then linearly in the pressure;
  // otherwise the spectrum of a at the flow A.x. When the type asked for is not the base
  // type (ignoring case), the lowest-flow spectrum of that type of the first curve
  // property is added band by band. False, result unspecified, for an index that is no
  // curve property, a step without usable sounds or powers (a spectrum of fewer than
  // eight bands, a missing power curve, equal or non-positive powers, A.y = B.y).
  bool CalculateSound(ControlSetting setting, int a, int b, const AcGePoint3d& W, const AcGePoint3d& A,
                      const AcGePoint3d& B, const char* type, MvSoundArray& result) const;

  std::string InstanceID;
  std::string Picture;
  StringMap Pictures;
  StringMap TechnicalParameters;
  StringMap WebLinks;
  std::vector<CurveProperty> CurveProperties;
  DynamicGeometry::Shape Shape;

 private:
  // The curve property of that index, or null.
  const CurveProperty* PropertyAt(int index) const;
};

}  // namespace DynamicGeometry
