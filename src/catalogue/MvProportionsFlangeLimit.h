// The project file's flat-oval flange limit kept in the module's one proportions table.
#pragma once

#include "catalogue/MvProportions.h"
#include "settings/MvFlatOvalFlangeLimit.h"

class MvProportionsFlangeLimit : public MvFlatOvalFlangeLimit {
 public:
  double Limit() const override { return MvProportions::Instance().Values().foFlangeLimit; }
  void SetLimit(double limit) const override { MvProportions::Instance().SetFoFlangeLimit(limit); }
};
