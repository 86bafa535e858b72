// One measure of a product that is both a named parameter (GetData, SetData) and a field
// of the product's record after its base's part: a section, filed as a circular-dimension
// item and published by its diameter, a rectangular outlet, filed as a
// rectangular-dimension item and published by its height and its width, or a real. An
// enumeration (a cap's joint type), a text, a flag and a placement are filed only: a
// 32-bit int, a text, a flag and a situation item, published under no name; so is a
// section or a real given no name.
//
// A class lists its measures in record order, each with the first record version that
// holds it, and publishes, writes and reads them through the functions below, so that
// its parameters and its record cannot drift apart. A list points into its product's
// fields and is valid only while that product lives.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

class ExchangeMap;
class MvCircDim;
class MvFiler;
class MvRectDim;
class MvSituation;

struct MvCircField {
  // The product's field the measure is kept in.
  using Target = std::variant<MvCircDim*, double*, std::int32_t*, MvRectDim*, std::string*, bool*, MvSituation*>;

  static MvCircField Section(const char* name, MvCircDim& section, int fromVersion = 0) {
    return {name, nullptr, &section, fromVersion};
  }
  static MvCircField Real(const char* name, double& value, int fromVersion = 0) {
    return {name, nullptr, &value, fromVersion};
  }
  static MvCircField Int(std::int32_t& value, int fromVersion = 0) { return {nullptr, nullptr, &value, fromVersion}; }
  // Published as heightName and widthName.
  static MvCircField Rect(const char* heightName, const char* widthName, MvRectDim& section, int fromVersion = 0) {
    return {heightName, widthName, &section, fromVersion};
  }
  static MvCircField Text(std::string& value, int fromVersion = 0) { return {nullptr, nullptr, &value, fromVersion}; }
  static MvCircField Flag(bool& value, int fromVersion = 0) { return {nullptr, nullptr, &value, fromVersion}; }
  static MvCircField Place(MvSituation& value, int fromVersion = 0) {
    return {nullptr, nullptr, &value, fromVersion};
  }

  const char* name;       // null for a field that is filed only; a rectangular section's height
  const char* widthName;  // a rectangular section's width; null for every other field
  Target target;
  int fromVersion;  // the first record version that holds the measure
};

// Publishes each named measure under its name.
void ExchangeCircFields(ExchangeMap* map, std::span<const MvCircField> fields);
// Writes every measure, in the list's order.
void WriteCircFields(MvFiler* filer, std::span<const MvCircField> fields);
// Reads, in the list's order, the measures that a record of this version holds; the
// others become 0 (unset: an empty text, a cleared flag, the identity placement). Gives
// whether the record held them all. Throws MvDef::eRecordRefused when an item cannot be
// read: a record that fails part-way is refused as a whole.
bool ReadCircFields(MvFiler* filer, int version, std::span<const MvCircField> fields);
