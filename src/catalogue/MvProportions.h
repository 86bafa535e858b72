// The product proportions table. Only the flat-oval flange limit is held so far: the
// width (mm) above which flat-oval products get flanges, 250.0 after construction and
// replaced by the project file's value when a project is read.
//
// One process-wide instance exists, made on first use and kept until the process ends;
// the product base hands it out as its proportions.
#pragma once

class MvProportions {
 public:
  MvProportions() = default;

  // The one instance; never null, owned by the class.
  static MvProportions* Shared();

  double flatOvalFlangeLimit = 250.0;
};
