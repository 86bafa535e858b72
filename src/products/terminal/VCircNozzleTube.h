// A circular nozzle duct: a straight tube that discharges its air through nozzles along
// its length, arranged by a flow-pattern name ("300", "270", "180", "90", "2x90", "0").
// Its one joint, female, is the inlet at the origin facing +x; the tube runs back from it
// along -x. Unlike the catalogue's terminals it computes its own pressure and sound
// diagram from its diameter, length, pattern and flow (UpdateDiagram).
//
// Named parameters: "diameter" and "length". Record after the terminal part: the
// diameter (a circular-dimension item), length, the pattern name, the option flag and
// circJointType, which the tube files but does not consult.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "filing/MvCircDim.h"
#include "products/circular/MvCircField.h"
#include "products/terminal/VTerminal.h"

class VCircNozzleTube : public VTerminal {
  MV_DECLARE_CLASS(VCircNozzleTube)

  // The shortest tube SetLength gives (mm).
  static constexpr double kMinLength = 500.0;

  // Empty sizes and pattern, and a new joint.
  VCircNozzleTube();
  // Stores the sizes and places the joint; builds no diagram.
  VCircNozzleTube(double diameter, double length, std::string flowPattern, bool optionFlag);

  // The terminal part and the tube's fields; the joint made again for a record older
  // than version 12 and placed; then the diagram, as UpdateDiagram gives it for the tube
  // read (a diagram the record holds counts as built for the sizes read). Throws
  // MvDef::eRecordRefused when an item cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  double GetLength() override { return length; }
  // The length, at least kMinLength, and the joint placed for it; the diagram stays.
  void SetLength(double value) override;
  // Halfway along the tube.
  AcGePoint3d GetCenter() override;
  // The series prefix, the diameter, the pattern's code (290 for "2x90", 0 for a name
  // the tube does not know), the length and "1" or "0" for the option flag, joined by
  // "-", the numbers without decimals: "MNT-160-180-3000-1".
  std::string GetDimensionName() override;
  // Joint 0 takes the diameter at the origin, facing +x, its second axis +y.
  void UpdateJointStructure() override;
  // One grip, "Connection", at the joint.
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;
  // One pipe of the tube's diameter and length, back along -x from the joint.
  void GetGraphicalChain(MvGraphicalChain& chain) override;
  // It hangs on a wall and nowhere else.
  void GetPlacementParams(int& defaultPlacement, int& allowedPlacements) override;
  // Half the diameter above and below the axis, whatever the placement.
  double GetLocalHeight(HeightLocation location, PlacementType placement) override;
  double GetLocalHeight(HeightLocation location) override;

  // Rebuilds the product's diagram (one damper position, four points at 80 to 110 % of
  // the flow, or of the tube's nominal flow while the flow is 0) unless the diagram it
  // has was built or read for the tube's diameter, length and pattern and the flow is 0
  // or the one it was built for. Builds nothing, the diagram kept, for a diameter,
  // length or pattern value of 0 or less.
  void UpdateDiagram();
  // Adds the tube's pattern names and values to the map; a name the map holds keeps its
  // value.
  void GetFlowPatternMap(std::map<std::string, int>& patterns) const;

  std::map<std::string, int> flowPatterns;  // the value of each pattern name; not filed
  double length = 0.0;                       // mm
  MvCircDim dimension;
  std::string flowPattern;
  bool optionFlag = false;
  double diagramFlow = 0.0;  // l/s: the flow UpdateDiagram last ran for; not filed

 protected:
  void Exchange(ExchangeMap* map) override;
  // A new female joint 0 and the pattern names.
  void Initialize() override;

 private:
  // What the diagram is computed from besides the flow.
  struct DiagramBasis {
    double diameter = 0.0;  // mm
    double length = 0.0;    // mm
    int pattern = 0;        // the pattern's value
    bool operator==(const DiagramBasis&) const = default;
  };
  DiagramBasis Basis() const;
  std::array<MvCircField, 5> Fields();

  // The basis of the diagram the tube built or read; not filed.
  DiagramBasis diagramBasis;
};
