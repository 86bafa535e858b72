// What the circular sections that carry registers or rectangular taps in their wall share
// (the register section and the rectangular tap section): the length that follows the
// wider register, the double-wall series their names and codes tell apart, and the name
// of a section whose class holds no code pattern for it.
#pragma once

#include <string>

// The series of a section as its name and code tell them: the default series or one of
// the two circular double-wall series (names compared exactly).
enum class MvRegisterSeries { Other, DoubleWall1, DoubleWall2 };
MvRegisterSeries RegisterSeriesOf(const std::string& setName);

// The section's length: 10 more than the wider of its two registers (mm).
double RegisterSectionLength(double width1, double width2);

// The name without a code pattern: the code, the inner diameter (the diameter less the
// walls of a double-wall series: 2 for the first, 4 for the second) and the first
// register's width and height, and for a double register the second's and the angle in
// degrees, each after "-" and written without decimals.
struct MvRegisterSizes {
  double diameter;
  double width1;
  double height1;
  double width2;
  double height2;
  double angle;  // radians
};
std::string RegisterSectionName(const std::string& code, const std::string& setName, const MvRegisterSizes& sizes,
                                bool doubleRegister);
