#include "products/circular/MvCircRegisterRules.h"

#include <algorithm>

#include "products/rectangular/MvRectRules.h"
#include "util/MvUtil.h"

namespace {

// The section is this much longer than its wider register (mm).
constexpr double kLengthBeyondRegister = 10;
// The walls the double-wall series take off the duct diameter in the name (mm).
constexpr double kDoubleWall1Walls = 2, kDoubleWall2Walls = 4;
constexpr double kRadiansPerDegree = 0.017453292519943295;

// The walls of a section's series, in its name.
double SeriesWalls(const std::string& setName) {
  if (setName == MvSeriesCircDoubleWall1) return kDoubleWall1Walls;
  if (setName == MvSeriesCircDoubleWall2) return kDoubleWall2Walls;
  return 0.0;
}

}  // namespace

std::string_view RegisterSeriesSuffix(const std::string& setName, std::string_view first, std::string_view second) {
  if (setName == MvSeriesCircDoubleWall1) return first;
  if (setName == MvSeriesCircDoubleWall2) return second;
  return {};
}

double RegisterSectionLength(double width1, double width2) { return std::max(width1, width2) + kLengthBeyondRegister; }

std::string RegisterSectionName(const std::string& code, const std::string& setName, const MvRegisterSizes& sizes,
                                bool doubleRegister) {
  MvRectName name(code, "-");
  name.Number(sizes.diameter - SeriesWalls(setName)).Number(sizes.width1).Number(sizes.height1);
  if (doubleRegister) name.Number(sizes.width2).Number(sizes.height2).Number(sizes.angle / kRadiansPerDegree);
  return name.Text();
}
