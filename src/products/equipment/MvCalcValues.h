// The nine calculation values of a radiator or a water coil: set by the modules that
// size it and kept with the product; the texts of the product read the heat output and a
// radiator's two water temperatures.
#pragma once

#include <array>
#include <cstddef>

using MvCalcValues = std::array<double, 9>;

// A radiator's water flow.
inline constexpr std::size_t kCalcWaterFlow = 0;
// The heat output (W).
inline constexpr std::size_t kCalcHeatOutput = 8;
// A radiator's two water temperatures (degrees Celsius); their mean gives the water's
// density.
inline constexpr std::size_t kCalcWaterTemperature1 = 4;
inline constexpr std::size_t kCalcWaterTemperature2 = 5;

// The density of water (kg/m³) at the mean of a radiator's two water temperatures.
inline double RadiatorWaterDensity(const MvCalcValues& values) {
  const double t = (values[kCalcWaterTemperature1] + values[kCalcWaterTemperature2]) / 2;
  return -0.0032 * t * t - 0.0965 * t + 1000.8;
}
