/*
 * Works out the text that names a product at its current size, beside small helpers for composing
 * such names and cleaning coordinates. A catalogue product's parameters are gathered first, the
 * pattern held for its model is evaluated with them, and the stored name steps in when that yields
 * no text.
 */
#include "product/MvDimensionName.h"

#include <cmath>
#include <map>

#include "joint/MvFlatOvalJoint.h"
#include "product/VRectFlanged.h"
#include "product/MvCodePatternInterpreter.h"
#include "product/MvProduct.h"
#include "product/VProduct.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

namespace {

constexpr std::size_t kMaxNumberText = 50;
constexpr double kTinyCoordinate = 1e-8;

template <class Coordinates>
Coordinates& ZeroTiny(Coordinates& value) {
  for (double* c : {&value.x, &value.y, &value.z}) {
    // The bound itself is kept: -3e-9 becomes 0, 1e-8 stays.
    if (std::fabs(*c) < kTinyCoordinate) *c = 0.0;
  }
  return value;
}

}  // namespace

std::string GetPatternDimensionName(MvProduct& product) {
  std::map<std::string, double> parameters;
  product.GetData(parameters);
  const std::string* pattern = product.FindProductCodePattern(product.model);
  std::string name;
  if (pattern != nullptr && !pattern->empty()) {
    try {
      std::string evaluated;
      // The result goes to a separate string and is moved over only on success, so text left by a
      // failed evaluation never reaches the name.
      if (ParseCodePattern(&parameters, pattern->c_str(), evaluated)) name = std::move(evaluated);
    } catch (...) {
      // A pattern that cannot be evaluated names nothing: the stored name stands.
      name.clear();
    }
  }
  // The qualified call matters: VProduct's own GetDimensionName comes back to this function, so
  // going through it would recurse without end.
  return name.empty() ? product.MvProduct::GetDimensionName() : name;
}

// Defined here, beside the rule it applies.
std::string VProduct::GetDimensionName() { return GetPatternDimensionName(*this); }

const char* GetDimensionNameSeparator() {
  const std::string country = MvRegUnits::GetCountryName();
  return country == "SE" || country == "HU" ? " " : "-";
}

std::string FormatDimensionNumber(double value, int decimals) {
  std::string text = FormatFixed(value, decimals);
  // A text of 50 characters is still kept, one of 51 becomes "0".
  if (text.size() > kMaxNumberText || text == "-0") return "0";
  return text;
}

void AppendFlangeToDimensionName(std::string& name, MvProduct* product, int jointIndex) {
  // The index must be tested before the cast below, which would turn -1 into a huge unsigned one.
  if (product == nullptr || jointIndex < 0) return;
  MvJoint* joint = static_cast<const MvJointPList&>(product->joints)[static_cast<unsigned>(jointIndex)];
  if (MvFlatOvalJoint* flatOval = MvFlatOvalJoint::Cast(joint)) {
    name += GetDimensionNameSeparator();
    name += flatOval->GetFlangeTypeAsString();
  } else if (VRectFlanged* flanged = VRectFlanged::Cast(joint)) {
    name += GetDimensionNameSeparator();
    name += flanged->GetFlangeTypeAsString(false);
    // This hyphen is fixed, so where the separator is a blank the name still ends in "-LOOSE".
    if (flanged->GetFlangeStatus() == 1) name += "-LOOSE";
  }
}

void AddJointSize(MvJointSizeMap& map, int jointIndex, const std::string& first, const std::string& second) {
  map.emplace(jointIndex, std::make_pair(first, second));
}

void AddJointSize(MvJointSizeMap& map, int jointIndex, const std::string& name) {
  AddJointSize(map, jointIndex, name, std::string());
}

std::string GetTextFromWord(const std::string& text, int wordIndex) {
  if (wordIndex < 0) return std::string();
  std::size_t start = 0;
  // Each round moves start past one more blank: in "A 200 mm" index 1 gives "200 mm". Two blanks
  // in a row enclose an empty word, so index 1 of "A  B" gives " B".
  for (int word = 0; word < wordIndex; ++word) {
    const std::size_t blank = text.find(' ', start);
    if (blank == std::string::npos) return std::string();
    start = blank + 1;
  }
  return text.substr(start);
}

AcGePoint3d& ZeroTinyCoordinates(AcGePoint3d& point) { return ZeroTiny(point); }

AcGeVector3d& ZeroTinyCoordinates(AcGeVector3d& vector) { return ZeroTiny(vector); }
