// Temporary on-screen segments (the host's XOR vectors), not drawing objects: a record
// of the segments to show and of those shown last, so that each redraw can take the
// old picture off first. The error-log display of the system checks keeps its markers
// in such records. Main thread only.
#pragma once

#include <optional>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "modeler/OutputPolylineCallback.h"
#include "modeler/Transf3d.h"

namespace AModeler {
class Body;
}  // namespace AModeler

class MvProduct;

struct MvVectorSegment {
  AcGePoint3d start;
  AcGePoint3d end;
};

class MvVectorDraw {
 public:
  MvVectorDraw() = default;

  // Draws the new segments; unless this is the first redraw, with erasePrevious the
  // segments drawn last are drawn again first, which takes them off the screen.
  void Redraw(bool erasePrevious);
  int SegmentCount() const { return static_cast<int>(newSegments.size()); }
  // Segment index + 1 from the start of segment index to the point, the list grown as
  // needed; a negative index continues from the last segment so made (nothing before
  // the first one).
  void AddSegmentTo(const AcGePoint3d& point, int index);

  std::vector<MvVectorSegment> newSegments;  // what the next Redraw draws (world coordinates)

 private:
  std::vector<MvVectorSegment> previousSegments;
  bool firstDraw = true;
  std::optional<int> currentIndex;
};

// Collects the visible edges of a hidden-line run as world segments of a vector record.
class MvVectorAModelerCallBack : public AModeler::OutputPolylineCallback {
 public:
  // The target is not owned; viewToWorld undoes the view transform of the run.
  MvVectorAModelerCallBack(MvVectorDraw* target, const AModeler::Transf3d& viewToWorld)
      : target(target), viewToWorld(viewToWorld) {}

  void outputPolyline(AModeler::Edge* edges[], const AModeler::Point3d points[], int count, bool closed,
                      bool visible) override;

 private:
  MvVectorDraw* target;
  AModeler::Transf3d viewToWorld;
};

// Shows the visible edges of the product's body (grown by its insulation) at the
// resolution, seen along the current view direction; nothing when it cannot be built.
void ShowProductEdges(MvVectorDraw& target, MvProduct* product, int resolution);
// Shows the visible edges of the body seen along the current view direction (the system
// variable VIEWDIR, in the current UCS), replacing the record's new segments; nothing
// when VIEWDIR cannot be read or the modeler fails.
void ShowBodyEdges(MvVectorDraw& target, const AModeler::Body& body);
