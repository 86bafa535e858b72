// One pipe size of a pipe series: dimensions, weights and factors, the discipline group
// and the material, all kept as the texts read from the pipe-series files. Numbers are
// converted only where they are used (PipeItemNumber).
#pragma once

#include <string>

#include "filing/MvXMLstorable.h"

class MvPipeItem : public MvXMLstorable {
 public:
  MV_DECLARE_CLASS(MvPipeItem)

  // Equal when every field but Discipline is equal.
  bool operator==(const MvPipeItem& other) const;
  // True as soon as one field, taken in file element order, is less than the other's.
  // A field-wise test, not an ordering: A < B and B < A may both hold.
  bool operator<(const MvPipeItem& other) const;

  // Answers the result of the last element, "LengthExpansionFactor"; an earlier missing
  // element leaves its field as it was.
  bool Serialize(MvXMLfiler* filer) override;

  std::string SeriesName;
  std::string NominalDimension;
  std::string NominalDimensionInch;
  std::string OuterDiameter;
  std::string InnerDiameter;
  std::string WallThickness;
  std::string WeightPerMeter;
  std::string StandardLength;
  std::string Ytrahet;
  std::string BendRadius;
  std::string ReductionAngle;
  std::string BranchLengthDiameter;
  std::string LengthExpansionFactor;
  std::string Discipline;
  std::string Material;
};

// The leading number of an item text, as the C library's atof reads it but whatever the
// locale; 0 for a text without one.
double PipeItemNumber(const std::string& text);
