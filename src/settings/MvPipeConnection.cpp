/*
 * Adds, finds and removes water points through the shared list helpers. Adding accepts an empty
 * second text while look-up and removal by name refuse one.
 */
#include "settings/MvPipeConnection.h"

#include "settings/MvNamedEntries.h"

namespace {

// The predicate refers to the two strings without copying them, so it must be used while they
// live; the callers pass their own parameters and use it within the same call.
auto IsPoint(const std::string& name, const std::string& text2) {
  return [&name, &text2](const MvWaterPoint& point) { return point.name == name && point.text2 == text2; };
}

}  // namespace

bool MvPipeConnection::AddWaterPoint(std::string pointName, std::string text2, std::string text3, double value1,
                                     double value2, double value3, double value4) {
  if (pointName.empty()) return false;
  // The values are matched to the members by position, so this order has to follow the declaration
  // order of MvWaterPoint.
  waterPoints.push_back(
      MvWaterPoint{std::move(pointName), std::move(text2), std::move(text3), value1, value2, value3, value4});
  return true;
}

MvWaterPoint* MvPipeConnection::GetWaterPoint(std::string pointName, std::string text2) {
  if (pointName.empty() || text2.empty()) return nullptr;
  return MvNamedEntries::FindFirst(waterPoints, IsPoint(pointName, text2));
}

// Later points move down by one: after removing index 1, the former index 2 is found at 1.
bool MvPipeConnection::RemoveWaterPoint(int index) { return MvNamedEntries::EraseAt(waterPoints, index); }

bool MvPipeConnection::RemoveWaterPoint(std::string pointName, std::string text2) {
  if (pointName.empty() || text2.empty()) return false;
  return MvNamedEntries::EraseFirst(waterPoints, IsPoint(pointName, text2));
}
