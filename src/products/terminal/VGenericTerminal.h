// An air terminal of which only the connection is known: its one joint is stored with the
// product as a shape, two sizes and a situation in the product's frame. The import of
// product tables makes them from the joints of imported objects. Not a VTerminal: it has
// no sound data, placements or graphical chain.
//
// Every UpdateJointStructure makes joint 0 anew from the record (pointers to the old
// joint become invalid), so a creator fills jointRecord and then calls it. No named
// parameters; record after the flow controller's part: size1, size2, shape and the
// situation. The k-factor is not filed.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "util/MvSituation.h"
#include "product/VFlowControler.h"
#include "products/circular/MvCircField.h"

// The one joint of a generic terminal.
struct GenericJointRecord {
  // The kinds of joint by shape; any other shape gives a flanged rectangular joint.
  enum Shape : std::int32_t { CircularEnd = 0, Rectangular = 1, FlatOvalEnd = 2 };

  double size1 = 0.0;  // the diameter of a circular joint, the height of the others
  double size2 = 0.0;  // the width of a rectangular or flat-oval joint
  std::int32_t shape = CircularEnd;
  MvSituation situation;  // in the product's frame
};

class VGenericTerminal : public VFlowControler {
  MV_DECLARE_CLASS(VGenericTerminal)

  // A circular record of size 0 at the identity, and a flanged placeholder joint until
  // the first UpdateJointStructure.
  VGenericTerminal();

  // The flow controller's part, then the joint record; the joint is then made anew.
  // Throws MvDef::eRecordRefused when an item cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  int CalcType() override { return 1; }
  bool IsAirDevice() override { return true; }
  // Joint 0's world position.
  AcGePoint3d GetCenter() override;
  // Half the height of joint 0's section above and below the origin; 0 without a
  // section.
  double GetLocalHeight(HeightLocation location) override;
  // The stored size name as it is, even where a product-code pattern exists.
  std::string GetDimensionName() override { return MvProduct::GetDimensionName(); }
  // Deletes joint 0 and puts there a new joint of the record's shape and sizes, at the
  // record's situation.
  void UpdateJointStructure() override;

  GenericJointRecord jointRecord;
  double kFactor = 0.0;  // shown as a text variable; neither filed nor set here

 protected:
  void Initialize() override;

 private:
  std::array<MvCircField, 4> Fields();
};
