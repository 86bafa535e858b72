// The plot of a recording: geometry projected on a view's plane and written as an SVG picture.
// The picture is kCanvas x kCanvas pixels on white; the drawing's projected extents are
// scaled uniformly to fit inside a margin of kMargin pixels and centred, eye x to the
// right and eye y up. Colours come from the traits (ByLayer from the layer, ByBlock as
// 7), linetypes become dash patterns, shells and meshes show their visible edges.
#pragma once

#include <string>

#include "arx/AcGiGeometryRecorder.h"
#include "arx/AcGiRecordingViewport.h"

class AcGiSvgPlot {
 public:
  static constexpr double kCanvas = 1000.0;
  static constexpr double kMargin = 20.0;

  // Writes through a temporary file that replaces path only when every write succeeded;
  // false (path untouched) otherwise. Layers and linetypes are read from the databases
  // of the recorded ids. The picture is turned counter-clockwise by the quarter turns
  // (the plot rotation of the layout).
  static bool Write(const std::string& path, const AcGiGeometryRecorder& recording,
                    const AcGiRecordingViewport& viewport, int quarterTurns = 0);
};
