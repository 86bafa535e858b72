// An equipment product (a fan, say) whose geometry and data come from a manufacturer's
// catalogue: its body, joints, insertion rules and jig flags from the parametric shape of
// its definition, its names, pictures and performance curves from the definition's
// catalogue record. The definition is a DynamicGeometryLeaf of the drawing, shared by
// every product made from it and named by its object id; until it is stored there (or
// when a product file brought it along and the drawing holds no leaf of its handle) the
// product holds it in memory as its pending definition, shared by the product's clones.
//
// Every query looks the definition up first (the leaf by id, opened for read for the
// query's length, else the pending one) and gives its empty result without one. A body
// build opens nothing while a hold (HoldDefinition) has the definition open: it may then
// run on another thread than the main one, which alone opens the drawing's objects.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arx/AcDbObjectId.h"
#include "calc/MvSoundArray.h"
#include "dataproduct/MvDrawingReads.h"
#include "dyngeom/DynamicGeometryLeaf.h"
#include "dyngeom/MvAcLeafReference.h"
#include "dyngeom/ProductInstance.h"
#include "products/equipment/VEquipment.h"

class MvGeomDataShape;

class VDynamicGeometryProduct : public VEquipment {
  MV_DECLARE_CLASS(VDynamicGeometryProduct)

  using ControlSetting = DynamicGeometry::ProductInstance::ControlSetting;

  VDynamicGeometryProduct() = default;
  ~VDynamicGeometryProduct() override;

  // The VProduct record, the control setting and the definition's handle text; in a
  // product file (MvFileFiler) then the definition's shape record and its instance as
  // XML text, so that the product can be read into another drawing. Reading resolves the
  // handle in the drawing being read (the working one for file filers); a definition
  // found there replaces the one the file brought. The joints are rebuilt.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // The record's copy; it shares the pending definition and copies the key lists.
  MvObject* Clone() override;

  // The instance's name for the user's country; empty without one.
  std::string GetDimensionName() override;
  // Builds the definition's solid into the modeler's result body at its resolution;
  // false only without a result body (true, nothing built, without definition).
  bool Draw(MvAcisModeler* modeler) override;
  // The definition opened for read now (the leaf, or the pending one) for builds on
  // other threads, which read it from the hold (MvDrawingReads.h); holds may overlap,
  // the leaf is closed when the last one ends.
  std::unique_ptr<MvDrawingHold> HoldDefinition();
  // The joints anew from the definition's shape, in the shape's joint order; none
  // without definition. While the definition named is not read yet (a drawing read in
  // handle order) the joints stay as they are.
  void UpdateJointStructure() override;
  // One grip, "Base insert", at the local origin.
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;
  // A break-up rule when UseBreakJig and the product has joints, a centre-rotate rule
  // when UseCenterJig, then the rules of the shape's joints and insert points; nothing
  // without definition.
  void GetInsertRules(std::vector<std::shared_ptr<MvInsertionRule>>& rules) override;
  // Appends the rules of a shape, as GetInsertRules describes them (withBreak: the shape
  // asks for the break jig and the product has joints). The rules drive the host's jigs
  // and entities, so they live in a layer above the product classes, which installs its
  // maker at load; null (no rules) until then.
  using InsertRuleMaker = void (*)(const MvGeomDataShape& shape, bool withBreak,
                                   std::vector<std::shared_ptr<MvInsertionRule>>& rules);
  static InsertRuleMaker insertRuleMaker;
  // The definition's leaf.
  void AddDeepCloneDependencies(MvAcDeepCloneInterface& clones) override;
  // A record per joint, all values 0, its system type 3 for "Inlet", 1 for "Exhaust", 2
  // for "Outlet" (any case), else 0; with exactly two joints an empty type at the second
  // gives 3.
  MvStartPointMap GetStartPoints() override;
  // Takes nothing: false.
  bool SetStartPointData(int index, MvCalcStartData data) override;

  // The definition shape's flags (false without definition).
  bool UseBreakJig() const;
  bool UseCenterJig() const;
  bool SupportsControl() const;
  std::string GetProductTypeTag() const;
  std::map<std::string, std::string> GetDescriptions() const;
  // text unchanged without definition.
  void GetCurrentDescription(const char* country, std::string& text) const;
  void GetCurrentPicture(const char* country, std::string& text) const;

  ControlSetting GetControlSetting() const { return controlSetting; }
  void SetControlSetting(ControlSetting setting) { controlSetting = setting; }

  // --- definition storage ---
  // Makes a new pending definition of copies of the shape (its child objects shared)
  // and the instance, with the keys and titles of the levels it is to be stored under.
  void SetTempProductData(DynamicGeometry::ProductInstance& instance, const MvGeomDataShape& shape,
                          std::vector<std::string> titles, std::vector<std::string> keys);
  // Stores the pending definition in the working drawing under "ADUX_DYNAMIC_GEOMETRY",
  // one level per key (as many as there are both keys and titles; a new level takes its
  // title, a level that has one keeps it), the leaf under the instance's InstanceID; a
  // given jig text replaces the shape's first. True when stored: the product then names
  // the leaf and the pending definition and both lists are released. False when nothing
  // was stored (no pending definition, no keys or titles, no root, the leaf refused):
  // the pending definition and the lists stay, so the product keeps its geometry.
  bool BuildProductDataFromTemp(const char* useBreakJig, const char* useCenterJig);
  const AcDbObjectId& GetProductDefinitionId() const { return definitionId; }
  // Names the leaf (of the product's drawing) as the definition, giving up a pending one,
  // and makes the joints from it again.
  void SetProductDefinitionId(const AcDbObjectId& id);
  // A copy of the definition's instance; false, out unchanged, without definition.
  bool GetProductDefinition(DynamicGeometry::ProductInstance& out) const;

  // --- performance (flows in l/s, pressures in Pa) ---
  // The working point at the joint for the requested point, by the control setting: 1
  // the requested point; 2 the requested flow on the lowest step curve reaching the
  // pressure; otherwise the system curve's crossing with the lowest curve above the
  // requested point.
  bool FindWorkingPoint(MvJoint* joint, double flow, double pressure, double& workingFlow, double& workingPressure);
  // The power curve of the curve above the requested point, at the requested flow.
  bool FindPower(MvJoint* joint, double flow, double pressure, double& power);
  // The sound at the joint for the requested point.
  bool FindSound(MvJoint* joint, double flow, double pressure, MvSoundArray& sound);
  bool CalculateSound(ControlSetting setting, int upper, int lower, const AcGePoint3d& point,
                      const AcGePoint3d& upperPoint, const AcGePoint3d& lowerPoint, const char* soundType,
                      MvSoundArray& sound);
  // The flow direction tag of the joint's shape joint; empty when it has none.
  std::string GetSoundDirection(MvJoint* joint) const;
  // The first joint of the shape with the joint's direction tag and another sound tag.
  bool FindCorrespondingJoint(MvJoint* joint, MvJoint*& other);
  // The definition has curve properties and the first has polynomials.
  bool HasCurveProperties() const;
  void SelectCurveDirections(std::vector<std::string>& directions) const;
  void CollectPolynoms(const char* direction, const char* quantity, std::vector<DynamicGeometry::Polynom>& result) const;
  void CollectPolynomsByName(const char* direction, const char* name,
                             std::vector<DynamicGeometry::Polynom>& result) const;
  void GetPolynomName(const char* direction, const char* quantity, std::string& name) const;
  void GetSound(const char* direction, const char* stepName, const char* type,
                std::map<double, MvSoundArray>& sounds) const;
  // No catalogue product has a diagram: false.
  bool QueryDiagram(int, int, DynamicGeometry::MvDiagramFan*& diagram) const;

 private:
  // Opens the definition into reference; false without one.
  bool OpenDefinition(MvAcLeafReference& reference) const;
  static MvGeomDataShape* ShapeOf(const MvAcLeafReference& reference);
  class DefinitionHold;
  // The curve properties whose crossings with the system curve through the requested
  // point bracket it: upper the lowest above it, lower the first below (or on) it.
  bool FindCalcCurveProperty(MvJoint* joint, double flow, double pressure, int& upper, int& lower,
                             AcGePoint3d& upperPoint, AcGePoint3d& lowerPoint);
  // The joint's position in the joint list (−1 when it is not in it) and the tags of
  // the shape's joint there.
  int JointPosition(const MvJoint* joint) const;
  static void JointTags(const MvGeomDataShape& shape, int position, std::string& direction, std::string& soundType);

  ControlSetting controlSetting = DynamicGeometry::ProductInstance::kUndefined;
  AcDbObjectId definitionId;
  std::vector<std::string> dictionaryTitles;
  std::vector<std::string> dictionaryKeys;
  std::shared_ptr<DynamicGeometryLeaf> pendingDefinition;
  // The definition the holds took, while there are any (heldBy counts them); Draw reads
  // it in place of opening the leaf. Not copied: a clone holds nothing.
  std::unique_ptr<MvAcLeafReference> heldDefinition;
  int heldBy = 0;
};
