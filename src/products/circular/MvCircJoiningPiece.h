// What the short circular pieces that join two ends share (socket and spigot
// connectors, clips, cleaning straights): a diameter and a length, and two joints of one
// kind, joint 0 at -length/2 facing -x and joint 1 at +length/2 facing +x. Not a
// registered class: its subclasses are, each under "VProduct".
//
// Its named parameters, the diameter (under the name the subclass gives) and "length",
// are in this order after the product part its record fields (a circular-dimension item,
// a double).
#pragma once

#include <array>
#include <vector>

#include "filing/MvCircDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"
#include "product/MvCircStraightPiece.h"

class MvCircJoiningPiece : public VProduct {
 public:
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  double GetLength() override { return length; }
  MvDimension* GetDimension() override { return &diameter; }
  using VProduct::GetParams;
  // [diameter, length]
  void GetParams(std::vector<double>& params) override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;

  MvCircDim diameter;
  double length = 0.0;  // mm

 protected:
  // newEnd makes one end joint (owned by the caller); diameterName is the diameter's
  // named parameter, a literal.
  using EndMaker = MvCircEndMaker;
  MvCircJoiningPiece(EndMaker newEnd, const char* diameterName);
  // Sets both measures and places the joints; no defaults are applied.
  MvCircJoiningPiece(EndMaker newEnd, const char* diameterName, double diameter, double length);

  void Exchange(ExchangeMap* map) override;
  // Joints 0 and 1 from the end maker.
  void Initialize() override;

 private:
  std::array<MvCircField, 2> Fields();

  EndMaker newEnd;
  const char* diameterName;
};
