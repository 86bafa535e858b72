#include "products/circular/VCircFlexReducer.h"

#include "util/MvGe.h"

MV_DEFINE_CLASS(VCircFlexReducer, "VCircFlexReducer", "VCircFlex2")

void VCircFlexReducer::AddPoints(const std::vector<AcGePoint3d>& given) {
  VCircFlex2::AddPoints(given);
  SetLength();
}

void VCircFlexReducer::SetLength() {
  if (points.empty() || GetLength() <= length) return;
  std::vector<AcGePoint3d> trimmed{points.front()};
  double reached = 0.0;
  for (std::size_t j = 1; j < points.size(); ++j) {
    const double segment = points[j - 1].distanceTo(points[j]);
    if (reached + segment > length) {
      // A cut on the point just kept would end the duct with a segment of no length,
      // which leaves the end without a direction.
      if (length - reached > MvGe::DistTol()) {
        trimmed.push_back(MvGe::Polar(points[j - 1], points[j] - points[j - 1], length - reached));
      }
      break;
    }
    trimmed.push_back(points[j]);
    reached += segment;
  }
  points = std::move(trimmed);
}
