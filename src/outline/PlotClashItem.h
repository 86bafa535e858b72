// The clash check of the outline-block pass: plan boxes and convex hulls of product
// bodies, and the item of one product with the items found to overlap it in plan.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "joint/MvVectorElement.h"

namespace AModeler {
class Body;
}  // namespace AModeler

class MvProduct;
class MvProductTable;

// The extent in x and y of a body's vertices.
struct PlanBox {
  // Widens the box over every vertex, the first vertex setting it; a body without
  // vertices leaves it as it is.
  void Set(const AModeler::Body& body);
  // Bounds included.
  bool Contains(double x, double y) const;
  // The x ranges and the y ranges both overlap, bounds included.
  bool Overlaps(const PlanBox& other) const;

  double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// The plan convex hull of body vertices. Points are kept on the 1e-5 grid, as 64-bit
// integer steps (so no drawing coordinate overflows them), ordered by x, then y; points
// closer than a step are one point.
class PlanHull {
 public:
  struct GridPoint {
    std::int64_t x, y;
    auto operator<=>(const GridPoint&) const = default;
  };

  // Adds every vertex of the body, truncated toward zero onto the grid.
  void AddBodyVertices(const AModeler::Body& body);
  void Add(double x, double y);
  // Gift wrapping counter-clockwise seen from +Z from the point with the smallest y (the
  // largest x among those), the start point not repeated; a point between its two
  // neighbours on an edge is dropped. Empties the set but for the start point.
  void Wrap(std::vector<AcGePoint3d>& polygon);
  // The hull of the body's (or the bodies') vertices alone.
  void OfBody(const AModeler::Body& body, std::vector<AcGePoint3d>& polygon);
  void OfBodies(const std::list<AModeler::Body>& bodies, std::vector<AcGePoint3d>& polygon);

  // The point of the set whose direction from current turns least counter-clockwise from
  // direction (a turn of 0 counts as a full one), taken out of the set; current when
  // there is none.
  GridPoint NextPoint(const GridPoint& current, const AcGeVector3d& direction);

  static AcGePoint3d ToPoint(const GridPoint& p);

 private:
  std::set<GridPoint> points;
};

// Replaces the body by a prism one unit high over the plan polygon from z = 0; false when
// the modeler refuses the polygon or the prism is not a valid solid.
bool MakeHullBody(AModeler::Body& body, const std::vector<AcGePoint3d>& polygon);

class PlotClashItem : public MvVectorElement {
 public:
  PlotClashItem() = default;
  // The box of the body; no hull yet.
  PlotClashItem(AModeler::Body* body, MvProduct* product, AModeler::Body* grownBody, std::size_t index);
  // Bodies, product, box and hull state; a copy has no hull and no clashes of its own.
  PlotClashItem(const PlotClashItem& other);
  PlotClashItem& operator=(const PlotClashItem&) = delete;
  virtual ~PlotClashItem();

  // Whether the other item overlaps this one in plan: a clash found before holds, boxes
  // apart do not, an item without a hull clashes, else the hull prisms share volume (a
  // modeler error counts as a clash).
  bool Clashes(PlotClashItem& other);
  // The prism over the plan hull of body, made when first asked; none when it cannot be
  // made (and then never tried again). Owned by the item.
  AModeler::Body* GetHullBody();
  void DropHullBody();

  PlanBox box;
  std::unique_ptr<AModeler::Body> hullBody;
  AModeler::Body* body = nullptr;       // not owned
  AModeler::Body* grownBody = nullptr;  // not owned
  MvProduct* product = nullptr;         // not owned
  // Indices into the pass's item vector: the item itself and every item clashing with it,
  // in vector (address) order.
  std::set<std::size_t> clashes;
  std::size_t index = 0;  // of the item in that vector
  bool hullFailed = false;
};

// Copies of the insulated bodies (resolution 32, with flanges) of the table's products
// in table order, appended to the list; whether the list then holds any.
bool CollectProductBodies(MvProductTable* table, std::list<AModeler::Body>& bodies);
// A closed polyline of the plan points in reverse order, both widths the project's line
// width, into model space of the working drawing.
void DrawPlanPolygon(const std::vector<AcGePoint3d>& points);
