// The plot of a recording: geometry projected on a view's plane and written as an SVG picture.
// Without a window the picture is kCanvas x kCanvas pixels on white; the drawing's
// projected extents are scaled uniformly to fit inside a margin of kMargin pixels and
// centred, eye x to the right and eye y up. With a window the picture shows that window
// alone on a page of its proportions, kCanvas pixels wide; a window turned across by the
// quarter turns is fitted whole into that page. Each layer's geometry is one group, <g id="layer name">.
// Colours come from the traits (ByLayer from the layer, ByBlock as 7), linetypes become
// dash patterns, shells and meshes show their visible edges, or in a shaded picture
// their faces filled back to front (arx/AcGiShadedFaces.h).
#pragma once

#include <optional>
#include <string>

#include "acge/AcGePoint2d.h"

#include "arx/AcGiGeometryRecorder.h"
#include "arx/AcGiRecordingViewport.h"

// The rectangle of the view's plane a plot shows, in the viewport's eye coordinates.
struct AcGiPlotWindow {
  AcGePoint2d center;
  double width = 0.0;
  double height = 0.0;
};

struct AcGiPlotOptions {
  int quarterTurns = 0;  // the picture turned counter-clockwise (the layout's plot rotation)
  bool shaded = false;   // faces filled back to front in place of their edges
  std::optional<AcGiPlotWindow> window;  // none: the extents of what was drawn
};

class AcGiSvgPlot {
 public:
  static constexpr double kCanvas = 1000.0;
  static constexpr double kMargin = 20.0;

  // Writes through a temporary file that replaces path only when every write succeeded;
  // false (path untouched) otherwise, with the file and the reason in error when given.
  // Layers and linetypes are read from the databases of the recorded ids.
  static bool Write(const std::string& path, const AcGiGeometryRecorder& recording,
                    const AcGiRecordingViewport& viewport, const AcGiPlotOptions& options = {},
                    std::wstring* error = nullptr);
};
