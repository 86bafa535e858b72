// One insulation series of a pipe series: its number and the insulation a new pipe gets
// at each of the 16 nominal diameters (kNominalDiameters). Always filed at version 600.
#pragma once

#include <array>
#include <cstdint>

#include "joint/MvInsulation.h"

class _InsulationSerie {
 public:
  static constexpr std::array<int, 16> kNominalDiameters = {10, 12, 15,  18,  22,  25,  32,  40,
                                                            50, 65, 80, 100, 125, 150, 200, 250};

  virtual ~_InsulationSerie() = default;
  // False when an item could not be read whole.
  virtual bool InFields(MvFiler* filer);
  virtual void OutFields(MvFiler* filer);

  std::int32_t id = 0;
  std::array<MvInsulation, 16> insulations;
};
