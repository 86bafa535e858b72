// Which actuator box a circular damper carries, chosen by its model code: the last two
// characters against the actuator suffixes of the catalogue-code table, in their order,
// then the whole code against the table's two actuator model codes.
#pragma once

#include <optional>
#include <string_view>

// The sizes of MvAcisModeler::MakeActuatorBox, in mm: u across (Z), v radial (Y), w
// along the duct (X) when upright.
struct MvActuatorBoxSize {
  double u, v, w;
  bool upright;
};

// The box of the model code; none for a code shorter than two characters or one that
// neither ends in a suffix nor equals a model code of the table.
std::optional<MvActuatorBoxSize> ActuatorBoxForModel(std::string_view model);
