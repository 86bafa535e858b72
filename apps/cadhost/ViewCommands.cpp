/*
 * Changes the current view and the UCS from typed arguments. ZOOM and UCS split off an option
 * word, match it by prefix and hand the rest to the parsers of PointText. Three coordinate systems
 * meet here: typed points are in the UCS, UcsToWorld takes them to world coordinates, and
 * worldToDisplay takes those to the display plane in which the view centre is set. VPOINT is the
 * exception, as its direction is used as typed, without the UCS. A refused argument prints the
 * usage and returns false.
 */
#include "ViewCommands.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string_view>

#include "PointText.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcEdSystemVariables.h"
#include "arx/AcGiRegeneration.h"
#include "arx/AcUt.h"

namespace {

// The option word and the rest of the argument.
std::pair<std::string, std::string> SplitOption(const std::string& argument) {
  // Without a blank, space is npos: the whole argument is the option and the rest is empty.
  const size_t space = argument.find_first_of(" \t");
  std::string option = argument.substr(0, space);
  for (auto& c : option) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const size_t rest = space == std::string::npos ? std::string::npos : argument.find_first_not_of(" \t", space);
  return {option, rest == std::string::npos ? "" : argument.substr(rest)};
}

// A leading '_' marks an option typed untranslated, as applications send them.
bool IsOption(std::string_view typed, const std::string& option) {
  // Any prefix matches, so "E", "EXT" and "_E" all mean EXTENTS, while "EXTENTSX" does not. The
  // empty test matters because an empty prefix, left by "_" alone, would match every option.
  if (typed.starts_with('_')) typed.remove_prefix(1);
  return !typed.empty() && option.compare(0, typed.size(), typed) == 0;
}

AcGePoint3d UcsToWorld(const AcGePoint3d& point) {
  AcGeMatrix3d ucs;
  acedGetCurrentUCS(ucs);
  return ucs * point;
}

// Fits the view around what a regeneration draws, seen along the view direction.
bool ZoomExtents(AcDbDatabase& drawing) {
  AcDbCurrentView& view = drawing.currentView();
  AcGiGeometryRecorder recorder;
  AcGiRegeneration::regenerate(&drawing, view.viewport(), recorder);
  const AcGeMatrix3d toDisplay = view.worldToDisplay();
  // The limits start inside out, so the first point sets both; if nothing was drawn, low stays
  // above high, which the test below relies on.
  double low[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  double high[2] = {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
  const auto take = [&](const AcGePoint3d& point, double radius) {
    // Only x and y on the display count; depth along the view direction is dropped. The radius
    // widens the box on all four sides, so a circle counts with its full size and not just its
    // centre.
    const AcGePoint3d at = toDisplay * point;
    for (int k = 0; k < 2; ++k) {
      low[k] = std::min(low[k], at[k] - radius);
      high[k] = std::max(high[k], at[k] + radius);
    }
  };
  for (const AcGiRecordedItem& item : recorder.items()) {
    if (item.kind == AcGiRecordedItem::Kind::kText) {
      // A text covers its box, not only the point it stands on.
      for (const AcGePoint3d& corner : acgiTextCorners(item)) take(corner, 0.0);
      continue;
    }
    for (const AcGePoint3d& point : item.points) take(point, item.radius);
  }
  if (low[0] > high[0]) {
    // An empty drawing has no extents to fit; that is no failure.
    acutPrintf(L"\nNothing to zoom to\n");
    return true;
  }
  view.setCenter(AcGePoint2d((low[0] + high[0]) / 2, (low[1] + high[1]) / 2));
  // The view size is a height, so the width is converted by the screen's proportions and the
  // larger one wins. On a screen of 4 by 3, a drawing 40 wide and 10 high needs max(10, 30) = 30.
  const double height = std::max(high[1] - low[1], (high[0] - low[0]) * AcDbCurrentView::kScreenHeight /
                                                       AcDbCurrentView::kScreenWidth);
  // A single point has no height or width; the view then moves to it and keeps its size.
  if (height > 0.0) view.setViewSize(height);
  acutPrintf(L"\nView size %ls\n", ShownNumber(view.viewSize()).c_str());
  return true;
}

// "x,y[,z] height", or the point alone (an empty answer to the height), which keeps the
// view's height.
bool ZoomCenter(AcDbDatabase& drawing, std::string text) {
  // Trailing blanks must go first, or the last blank would be taken for the one before the height.
  // With only blanks, npos + 1 is 0 and the whole text is erased.
  text.erase(text.find_last_not_of(" \t") + 1);
  const size_t space = text.find_last_of(" \t");
  AcGePoint3d center;
  double height = drawing.currentView().viewSize();
  bool valid = ParsePointText(space == std::string::npos ? text : text.substr(0, space), center);
  if (space != std::string::npos) valid = valid && ParseNumberText(text.substr(space + 1), height);
  // Written as a negation so that a NaN height is refused too, along with zero and negative ones.
  if (!valid || !(height > 0.0)) {
    acutPrintf(L"\nUsage: ZOOM Center x,y height\n");
    return false;
  }
  AcDbCurrentView& view = drawing.currentView();
  // The view direction must already be in force here, since worldToDisplay depends on it; the
  // depth of the result is not used.
  const AcGePoint3d onScreen = view.worldToDisplay() * UcsToWorld(center);
  view.setCenter(AcGePoint2d(onScreen.x, onScreen.y));
  view.setViewSize(height);
  acutPrintf(L"\nView size %ls\n", ShownNumber(view.viewSize()).c_str());
  return true;
}

}  // namespace

bool VpointCommand(AcDbDatabase& drawing, const std::string& argument) {
  AcGeVector3d typed;
  // The view is touched only when the text parsed; a direction that the view itself refuses gets
  // the same usage line.
  if (!ParseDirectionText(argument, typed) || drawing.currentView().setViewDirection(typed) != Acad::eOk) {
    acutPrintf(L"\nUsage: VPOINT x,y,z (not 0,0,0)\n");
    return false;
  }
  acutPrintf(L"\nView from %ls\n", ShownVector(typed).c_str());
  return true;
}

bool ZoomCommand(AcDbDatabase& drawing, const std::string& argument) {
  const auto [option, rest] = SplitOption(argument);
  // Words after EXTENTS fail this test and fall through to the usage line.
  if (IsOption(option, "EXTENTS") && rest.empty()) return ZoomExtents(drawing);
  if (IsOption(option, "CENTER")) return ZoomCenter(drawing, rest);
  acutPrintf(L"\nUsage: ZOOM Extents | ZOOM Center x,y height\n");
  return false;
}

bool UcsCommand(const std::string& argument) {
  const auto [option, rest] = SplitOption(argument);
  AcGeMatrix3d ucs;
  AcGePoint3d origin;
  if (IsOption(option, "WORLD") && rest.empty()) {
    ucs.setToIdentity();
  } else if (IsOption(option, "ORIGIN") && ParsePointText(rest, origin)) {
    // Starting from the current UCS keeps its axes; only the origin is replaced. UcsToWorld still
    // sees the old UCS, as the new one is set further down: with the origin at 10,0,0 and world
    // axes, typing 5,0,0 moves it to 15,0,0.
    acedGetCurrentUCS(ucs);
    ucs.setTranslation(UcsToWorld(origin).asVector());
  } else {
    acutPrintf(L"\nUsage: UCS World | UCS Origin x,y,z\n");
    return false;
  }
  if (acedSetCurrentUCS(ucs) != Acad::eOk) {
    acutPrintf(L"\nCannot set the UCS\n");
    return false;
  }
  // The origin is reported in world coordinates, so it can differ from the numbers typed.
  const AcGePoint3d at = ucs * AcGePoint3d::kOrigin;
  acutPrintf(L"\nUCS origin %ls\n", ShownPoint(at).c_str());
  return true;
}
