// The base of the discipline tree (ventilation, pipework, sewers and their kinds). A
// discipline tells which bend angles its systems allow.
//
// For now a plain class with only what the geometry helpers need; it becomes a model
// object of the class registry (derived from MvObject) together with the discipline
// classes.
#pragma once

#include <vector>

class MvDisciplineBase {
 public:
  MvDisciplineBase() = default;
  MvDisciplineBase(const MvDisciplineBase&) = default;
  MvDisciplineBase& operator=(const MvDisciplineBase&) = default;
  virtual ~MvDisciplineBase() = default;

  // Appends the allowed bend angles in degrees, ascending, for a size (a diameter in
  // millimetres) to the list; it only appends, so callers pass an empty list. The base
  // discipline allows no angles and appends nothing.
  virtual void GetPossibleAngles(double size, std::vector<double>& angles) const;
};
