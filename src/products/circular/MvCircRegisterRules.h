// What the circular sections that carry registers or rectangular taps in their wall share
// (the register section and the rectangular tap section): the length that follows the
// wider register, the double-wall series their names and codes tell apart, and the name
// of a section whose class holds no code pattern for it.
#pragma once

#include <string>
#include <string_view>

// What a section's code ends with in its series: first in the first circular double-wall
// series, second in the second, nothing in any other (names compared exactly).
std::string_view RegisterSeriesSuffix(const std::string& setName, std::string_view first, std::string_view second);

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
