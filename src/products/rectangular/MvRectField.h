// One measure of a rectangular product that is both a named parameter (GetData, SetData)
// and an item of the class's record after the product part: a section, filed as one
// rectangular-dimension item (the carrier decides whether height or width comes first)
// and published as its width and its height under the class's two names, or a real.
//
// A class lists its measures in record order and publishes, writes and reads them
// through the functions below. A list points into its product's fields and is valid only
// while that product lives.
#pragma once

#include <span>

class ExchangeMap;
class MvFiler;
class MvRectDim;

struct MvRectField {
  static MvRectField Section(const char* widthName, const char* heightName, MvRectDim& section) {
    return {widthName, heightName, &section, nullptr};
  }
  // A null name: filed only, no named parameter.
  static MvRectField Real(const char* name, double& value) { return {name, nullptr, nullptr, &value}; }

  const char* name;        // the real's name (null: filed only), or the section's width name
  const char* heightName;  // the section's height name, or null
  MvRectDim* section;      // the section, or null
  double* value;           // the real, or null
};

// Publishes each measure: a section's width, then its height, each under its name.
void ExchangeRectFields(ExchangeMap* map, std::span<const MvRectField> fields);
// Writes every measure, in the list's order.
void WriteRectFields(MvFiler* filer, std::span<const MvRectField> fields);
// Reads every measure, in the list's order. Throws MvDef::eRecordRefused when an item
// cannot be read: a record cut short is refused as a whole, and the product must then be
// discarded.
void ReadRectFields(MvFiler* filer, std::span<const MvRectField> fields);
