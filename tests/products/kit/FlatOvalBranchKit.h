// What the kit's rows of the flat-oval tees and crosses share: the proportion table's
// defaults their length rules take, the lateral length rules at the rows' angle, the
// body position and a store for the rows' names.
#pragma once

#include <cmath>
#include <numbers>
#include <set>
#include <string>

namespace kit {

// The rows' lateral angle.
inline constexpr double kLateral = std::numbers::pi / 4;
// The place of the classes' bodies in the body dispatch.
inline constexpr int kFittingBody = 35;
// The proportion table's defaults (mm).
inline constexpr double kRunCollar = 2 * 25.4;
inline constexpr double kExpRunCollar = 3 * 25.4;
inline constexpr double kBootCollar = 4 * 25.4;
inline constexpr double kBranchLength = 2 * 25.4;
inline constexpr double kRadiussedBranchLength = 25.4;
inline constexpr double kCircBootBranchLength = 4 * 25.4;
inline constexpr double kBootBranchLength = 6 * 25.4;
inline constexpr double kReducerTeeLength = 6 * 25.4;

// The lateral rules at kLateral for a branch that wide on a run that wide: the run's
// length, and the branch end's distance from the run's axis.
inline double LateralLength1(double branchWidth) { return branchWidth / std::sin(kLateral) + 2 * kRunCollar; }
inline double LateralLength2(double branchWidth, double runWidth) {
  return branchWidth / (2 * std::tan(kLateral)) + kBranchLength + runWidth / (2 * std::sin(kLateral));
}

// The text, kept for the rest of the program (a row's names point to it).
inline const char* Kept(const std::string& text) {
  static std::set<std::string> texts;
  return texts.insert(text).first->c_str();
}

}  // namespace kit
