// One unit of a quantity: the value in the unit is factor * root value + offset, and its
// texts show `digits` decimals.
#pragma once

struct MvUnit {
  double factor = 1.0;
  double offset = 0.0;
  int digits = 1;

  double Value(double rootValue) const { return factor * rootValue + offset; }
  double RootValue(double value) const { return (value - offset) / factor; }
};
