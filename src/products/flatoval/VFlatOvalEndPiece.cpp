/*
 * Publishes, files, copies, checks and names a piece made of one section and a length. Exchange,
 * InFields, OutFields and GetParams all take their measures from the virtual Fields(), so a
 * derived class that extends the list extends all four together.
 */
#include "products/flatoval/VFlatOvalEndPiece.h"

#include "products/flatoval/MvFlatOvalRules.h"

std::vector<MvFlatOvalField> VFlatOvalEndPiece::Fields() {
  return {MvFlatOvalField::Section("height", "width", dimension), MvFlatOvalField::Real("length", length)};
}

// The lining allowance is not among the filed measures, so a plain copy through a record would not
// carry over the value this piece holds.
MvObject* VFlatOvalEndPiece::Clone() { return CloneKeepingLining<VProduct>(*this); }

void VFlatOvalEndPiece::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeFlatOvalFields(map, Fields());
}

// The product part must be read before the measures, matching the order in OutFields.
void VFlatOvalEndPiece::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadFlatOvalMeasures(*this, filer, Fields(), liningAllowance);
}

void VFlatOvalEndPiece::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteFlatOvalFields(filer, Fields());
}

void VFlatOvalEndPiece::GetParams(std::vector<double>& params) { params = FlatOvalFieldValues(Fields()); }

// The length test is strict, so a piece whose length is still 0 fails until a length is set.
bool VFlatOvalEndPiece::GeometryOK() {
  const double height = dimension.GetHeight();
  const double width = dimension.GetWidth();
  return IsFlatOvalSection(height, width) && SizesAboveLining(liningAllowance, {width, height}) && length > 0;
}

// A non-empty pattern text replaces the built name entirely; the code and sizes are put together
// only when the pattern gives nothing.
std::string VFlatOvalEndPiece::GetDimensionName() {
  if (std::string pattern = FlatOvalPatternName(*this); !pattern.empty()) return pattern;
  return MvFlatOvalName(model, liningAllowance).Size(dimension.GetWidth(), dimension.GetHeight()).Text();
}
