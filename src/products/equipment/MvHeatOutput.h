// The heat output of a radiator or water coil model at given temperatures: the return
// temperature the model reaches when it gives the output a room needs, the water flow
// that takes, and its rated output as a percentage of the need. Computed from one
// rating point of the model, its exponent n and its width and height.
//
// The search walks the return temperature down from the supply temperature - 1 in steps
// of 0.01 K until the output ratio at that temperature, against the rating point's,
// comes within 0.0005 of required / rated; it fails below the rating point's room
// temperature + 5. Each step is a handful of powers; nothing is allocated.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "products/equipment/radiator_data/MvHeatTransferPoint.h"
#include "products/equipment/radiator_data/MvWaterModelData.h"

// What the search found.
struct MvHeatOutput {
  double flow = 0.0;     // required / ((tIn - tReturn) * 4180): kg/s at 4180 J/(kg K)
  double tReturn = 0.0;  // degrees Celsius
  int percent = 0;       // the rating point's output per required * 100, truncated
  int steps = 0;         // the return temperatures tried
};

// The model's exponent and body sizes, and the asked temperatures and output.
struct MvHeatOutputQuestion {
  double n = 0.0;
  double width = 0.0;
  double height = 0.0;
  double tIn = 0.0;       // supply water temperature
  double tOut = 0.0;      // return temperature asked for: it only chooses the rating point
  double tRoom = 0.0;     // room temperature
  double required = 0.0;  // the output the room needs (W)
};

// The question put to a model: its exponent and body sizes with the asked values.
inline MvHeatOutputQuestion AskModel(const MvWaterModelData& model, double tIn, double tOut, double tRoom,
                                     double required) {
  return {model.n, model.width, model.height, tIn, tOut, tRoom, required};
}

// The rating point that answers the question: the last one whose three temperatures
// equal the asked ones exactly; else the first of those whose mean excess over the room
// ((in + out) / 2 - room) lies nearest the asked one, or the first when none lies nearer
// than kFarthestExcess. -1 for none. Point is MvRadiatorHeatTransfer or
// MvCoilHeatTransfer.
inline constexpr double kFarthestExcess = 10000.0;
template <class Point>
int ChooseRatingPoint(const std::vector<Point>& points, const MvHeatOutputQuestion& question) {
  int chosen = -1;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const MvHeatTransferPoint& point = points[i];
    if (point.tempIn == question.tIn && point.tempOut == question.tOut && point.tempRoom == question.tRoom)
      chosen = static_cast<int>(i);
  }
  if (chosen >= 0 || points.empty()) return chosen;
  const double asked = (question.tIn + question.tOut) / 2 - question.tRoom;
  double best = kFarthestExcess;
  chosen = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const MvHeatTransferPoint& point = points[i];
    const double distance = std::abs((point.tempIn + point.tempOut) / 2 - point.tempRoom - asked);
    if (distance < best) {
      best = distance;
      chosen = static_cast<int>(i);
    }
  }
  return chosen;
}

// The search over that rating point. False, the answer untouched, when a value is not
// finite, the search passes below the point's room temperature + 5, the output ratio is
// not a number (a power of a negative base: the return temperature fell below the room
// temperature) or the rated temperature drop does not settle within 1,000 passes. A
// required output of 0 gives percent 0, the flow 0 and tIn - 1.
bool SearchHeatOutput(const MvHeatTransferPoint& point, const MvHeatOutputQuestion& question, MvHeatOutput& answer);

// ChooseRatingPoint, then SearchHeatOutput; false without rating points.
template <class Point>
bool CalcHeatTransfer(const std::vector<Point>& points, const MvHeatOutputQuestion& question, MvHeatOutput& answer) {
  const int chosen = ChooseRatingPoint(points, question);
  return chosen >= 0 && SearchHeatOutput(points[static_cast<std::size_t>(chosen)], question, answer);
}

// The same, written into the three outputs of the products' heat output operation; false
// with none of them written.
template <class Point>
bool CalcHeatTransfer(const std::vector<Point>& points, const MvHeatOutputQuestion& question, double& flow,
                      double& tReturn, int& percent) {
  MvHeatOutput answer;
  if (!CalcHeatTransfer(points, question, answer)) return false;
  flow = answer.flow;
  tReturn = answer.tReturn;
  percent = answer.percent;
  return true;
}
