// The product proportions table. Held so far: the flat-oval flange limit (the width,
// mm, above which flat-oval products get flanges, 250.0 after construction and replaced
// by the project file's value when a project is read) and the two lengths by which each
// flanged flat-oval end lengthens a product.
#pragma once

class MvProportions {
 public:
  // The width (mm) above which flat-oval products get flanges.
  double flatOvalFlangeLimit = 250.0;
  // The collar and the flange thickness of a flanged flat-oval end (3 and 1/4 inch);
  // together they set the joint off from the product's body.
  double foFlangeCollar = 3 * 25.4;
  double foFlangeThickness = 0.25 * 25.4;

  // The one process-wide table, made at first use and never freed (the proportions
  // outlive every product that reads them).
  static MvProportions& Instance();
};
