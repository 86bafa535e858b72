// The product proportions table. Only the flat-oval flange limit is held so far: the
// width (mm) above which flat-oval products get flanges, 250.0 after construction and
// replaced by the project file's value when a project is read.
#pragma once

class MvProportions {
 public:
  // The width (mm) above which flat-oval products get flanges.
  double flatOvalFlangeLimit = 250.0;

  // The one process-wide table, made at first use and never freed (the proportions
  // outlive every product that reads them).
  static MvProportions& Instance();
};
