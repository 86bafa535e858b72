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

}  // namespace

MvRegisterSeries RegisterSeriesOf(const std::string& setName) {
  if (setName == MvSeriesCircDoubleWall1) return MvRegisterSeries::DoubleWall1;
  if (setName == MvSeriesCircDoubleWall2) return MvRegisterSeries::DoubleWall2;
  return MvRegisterSeries::Other;
}

double RegisterSectionLength(double width1, double width2) { return std::max(width1, width2) + kLengthBeyondRegister; }

std::string RegisterSectionName(const std::string& code, const std::string& setName, const MvRegisterSizes& sizes,
                                bool doubleRegister) {
  double inner = sizes.diameter;
  switch (RegisterSeriesOf(setName)) {
    case MvRegisterSeries::DoubleWall1:
      inner -= kDoubleWall1Walls;
      break;
    case MvRegisterSeries::DoubleWall2:
      inner -= kDoubleWall2Walls;
      break;
    case MvRegisterSeries::Other:
      break;
  }
  MvRectName name(code, "-");
  name.Number(inner).Number(sizes.width1).Number(sizes.height1);
  if (doubleRegister) name.Number(sizes.width2).Number(sizes.height2).Number(sizes.angle / kRadiansPerDegree);
  return name.Text();
}
