// Editing operations over a product table that the caller owns.
//
// So far it holds what the breaks at duct crossings need: the check of the pair whose
// soft joints are divided at a cut. The division itself (the openings with their
// connections) is not built yet: the soft joints stay with the cut straight.
#pragma once

#include "acge/AcGePoint3d.h"

class MvProduct;
class MvProductTable;

class MvSystemEditor {
 public:
  // Divides the soft joints of straight, cut between cutStart and cutEnd, between it
  // and clone (its copy, which is to become the piece beyond cutEnd). Only two straights
  // of one shape (circular, rectangular or flat-oval) can be divided: false, nothing
  // changed, for any other pair or a null one.
  static bool DivideSoftJoints(AcGePoint3d cutStart, AcGePoint3d cutEnd, MvProduct* straight, MvProduct* clone,
                               MvProductTable* table);
};
