// A rectangular fire damper: no default length and no size check, and it can be turned
// end for end.
#pragma once

#include "products/rectangular/VRectDamper.h"

class VRectFireDamper : public VRectDamper {
  MV_DECLARE_CLASS(VRectFireDamper)

  VRectFireDamper();
  using VRectDamper::VRectDamper;

  // The product defaults only: the length keeps what it holds.
  void SetDefaultData() override;
  bool GeometryOK() override { return true; }
  // Reverses the first axis (origin and second axis stay) and, with a table, exchanges
  // joints 0 and 1 in the connections. The joints are not rebuilt. True.
  bool Flip(MvProductTable* table) override;

 protected:
  // The length 0 and nothing else.
  void Initialize() override;
};
