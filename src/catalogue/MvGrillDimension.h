// One grille size record of the catalogue: the sizes and the model of a grille saddle.
// The catalogue owns its records and destroys them through the virtual destructor.
#pragma once

#include <string>

#include "filing/MvDef.h"

class MvFiler;

class MvGrillDimension {
 public:
  MvGrillDimension() = default;
  MvGrillDimension(const MvGrillDimension&) = default;
  MvGrillDimension& operator=(const MvGrillDimension&) = default;
  virtual ~MvGrillDimension() = default;

  // Reads the seven fields; answers the first failure (the record is then incomplete
  // and must not be used), eOk when all were read.
  virtual MvDef::ErrorStatus InFields(MvFiler* filer);
  virtual void OutFields(MvFiler* filer) const;

  double length1 = 0.0;  // first length of the grille saddle
  double length2 = 0.0;  // second length of the grille saddle
  double height = 0.0;
  double width = 0.0;
  double extra = 0.0;    // handed to the saddle unchanged
  std::string name;      // the model of the grille saddle
  bool flag = false;     // filed with the record; nothing reads it
};
