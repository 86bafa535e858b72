// The nine calculation values of a radiator or a water coil: set by the modules that
// size it and kept with the product; the texts of the product read the heat output and a
// radiator's two water temperatures.
#pragma once

#include <array>
#include <cstddef>

using MvCalcValues = std::array<double, 9>;

// The heat output (W).
inline constexpr std::size_t kCalcHeatOutput = 8;
// A radiator's two water temperatures (degrees Celsius); their mean gives the water's
// density.
inline constexpr std::size_t kCalcWaterTemperature1 = 4;
inline constexpr std::size_t kCalcWaterTemperature2 = 5;
