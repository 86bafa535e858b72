// One measure of a flat-oval product that is both a named parameter (GetData, SetData)
// and an item of the class's record after the product part: a flat-oval section, filed
// as one flat-oval dimension item and published as its height and its width under the
// class's two names; a rectangular section (the other end of a transition), filed as one
// rectangular dimension item and published the same way; a circular section, filed as
// one circular dimension item and published by its diameter; or a real.
//
// A class lists its measures in record order and publishes, writes and reads them
// through the functions below. A list points into its product's fields and is valid only
// while that product lives.
#pragma once

#include <span>
#include <vector>

class ExchangeMap;
class MvCircDim;
class MvFiler;
class MvFlatOvalDim;
class MvProduct;
class MvRectDim;

struct MvFlatOvalField {
  static MvFlatOvalField Section(const char* heightName, const char* widthName, MvFlatOvalDim& section) {
    return {heightName, widthName, &section, nullptr, nullptr, nullptr};
  }
  static MvFlatOvalField RectSection(const char* heightName, const char* widthName, MvRectDim& section) {
    return {heightName, widthName, nullptr, &section, nullptr, nullptr};
  }
  static MvFlatOvalField Diameter(const char* name, MvCircDim& section) {
    return {name, nullptr, nullptr, nullptr, &section, nullptr};
  }
  static MvFlatOvalField Real(const char* name, double& value) {
    return {name, nullptr, nullptr, nullptr, nullptr, &value};
  }

  const char* name;           // the real's or diameter's name, or the section's height name
  const char* widthName;      // the section's width name, or null
  MvFlatOvalDim* section;     // the flat-oval section, or null
  MvRectDim* rectangle;       // the rectangular section, or null
  MvCircDim* circle;          // the circular section, or null
  double* value;              // the real, or null
};

// Publishes each measure: a section's height, then its width.
void ExchangeFlatOvalFields(ExchangeMap* map, std::span<const MvFlatOvalField> fields);
// Writes every measure, in the list's order.
void WriteFlatOvalFields(MvFiler* filer, std::span<const MvFlatOvalField> fields);
// Reads every measure, in the list's order. Throws MvDef::eRecordRefused when an item
// cannot be read: a record cut short is refused as a whole, and the product must then be
// discarded.
void ReadFlatOvalFields(MvFiler* filer, std::span<const MvFlatOvalField> fields);
// The rest of a lined class's record once its parent's part is read: every measure
// (ReadFlatOvalFields), the joints placed again from them, and the lining allowance
// taken from the insulation just read.
void ReadFlatOvalMeasures(MvProduct& product, MvFiler* filer, std::span<const MvFlatOvalField> fields,
                          double& liningAllowance);
// The measures' values in the list's order, a section as its height and its width.
std::vector<double> FlatOvalFieldValues(std::span<const MvFlatOvalField> fields);
