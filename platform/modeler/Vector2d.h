// A two-dimensional size or displacement (the rectangle of rectangleToCircleReducer).
#pragma once

namespace AModeler {

struct Vector2d {
  double x = 0, y = 0;
};

}  // namespace AModeler
