// One measure of a circular fitting that is both a named parameter (GetData, SetData)
// and a field of the product's record after the product part: a section, filed as a
// circular-dimension item and published by its diameter, a rectangular outlet, filed as
// a rectangular-dimension item and published by its height and its width, or a real. An
// enumeration (a cap's joint type) is filed as a 32-bit int and published under no name.
//
// A class lists its measures in record order, each with the first record version that
// holds it, and publishes, writes and reads them through the functions below. A list
// points into its product's fields and is valid only while that product lives.
#pragma once

#include <cstdint>
#include <span>

class ExchangeMap;
class MvCircDim;
class MvFiler;
class MvRectDim;

struct MvCircField {
  static MvCircField Section(const char* name, MvCircDim& section, int fromVersion = 0) {
    return {name, &section, nullptr, fromVersion};
  }
  static MvCircField Real(const char* name, double& value, int fromVersion = 0) {
    return {name, nullptr, &value, fromVersion};
  }
  // Filed only: no named parameter.
  static MvCircField Int(std::int32_t& value, int fromVersion = 0) {
    return {nullptr, nullptr, nullptr, fromVersion, &value};
  }
  // Published as heightName and widthName.
  static MvCircField Rect(const char* heightName, const char* widthName, MvRectDim& section, int fromVersion = 0) {
    return {heightName, nullptr, nullptr, fromVersion, nullptr, &section, widthName};
  }

  const char* name;                 // null for a field that is filed only
  MvCircDim* section;               // the section, or null
  double* value;                    // the real, or null
  int fromVersion;                  // the first record version that holds the measure
  std::int32_t* integer = nullptr;  // the int, or null
  MvRectDim* rect = nullptr;        // the rectangular section, or null
  const char* widthName = nullptr;  // the rectangular section's width; name is its height
};

// Publishes each named measure under its name.
void ExchangeCircFields(ExchangeMap* map, std::span<const MvCircField> fields);
// Writes every measure, in the list's order.
void WriteCircFields(MvFiler* filer, std::span<const MvCircField> fields);
// Reads, in the list's order, the measures that a record of this version holds; the
// others become 0 (unset). Gives whether the record held them all. Throws
// MvDef::eRecordRefused when an item cannot be read: a record that fails part-way is
// refused as a whole.
bool ReadCircFields(MvFiler* filer, int version, std::span<const MvCircField> fields);
