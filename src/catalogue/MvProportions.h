// The product proportions table; for now only the flat-oval flange limit that the
// flange code and the project file share.
#pragma once

class MvProportions {
 public:
  // The width (mm) above which flat-oval products get flanges.
  double flatOvalFlangeLimit = 250.0;

  // The one process-wide table, made at first use and never freed.
  static MvProportions& Instance();
};
