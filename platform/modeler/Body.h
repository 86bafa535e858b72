// A polyhedral solid (or, for profiles, a sheet of one face) of the modeler: an ordered
// vertex list, a face list whose faces each hold one loop of half-edges, and the chain
// link `next` that hidden-line runs follow. The body owns its vertices, edges and faces;
// pointers to them stay valid until the body is rebuilt (init, assignment, a Boolean, a
// merge); transforms and setPoint keep them. The chain link is not owned.
//
// Choices the callers may rely on (frozen):
// - Rings. A circle about an axis d has its first point on u = Vector3d::ringStart(d)
//   (Z × d, or +X for an axis along Z) and turns towards v = d × u; point i of an n-ring
//   sits at angle 2πi/n, on the circle (inscribed polygon). For an X axis: +Y towards +Z.
// - cylinder and cone: exactly 2n vertices, the ring at the line's second point first,
//   then the ring at its first point, each in ring order; a radius of 0 still gives a
//   ring of n equal points so that the layout stays fixed (such a body has zero-length
//   edges and is not valid: Booleans refuse it).
// - box: the 8 corners in the order x fastest, then y, then z, from the lowest corner;
//   negative size components extend the box backwards.
// - axisRevolution: ceil(approximation · |angle| / 2π) steps (at least 1), one ring of
//   the profile's vertices per step boundary, the ring at `angle` (the end) first and the
//   ring at angle 0 (the start) last; within a ring the profile's vertices in profile
//   order, starting at the vertex farthest from the axis (ties: the one farthest along
//   the axis direction). A full turn shares its start and end ring.
// - reducingElbow: approximationArc steps along the arc, rings of approximationAround
//   points, start ring first; the radius runs linearly from r1 to r2, the arc turns
//   from start to end about centre by the angle below π in their plane (a half turn has
//   no plane and is refused), each ring about the arc's tangent, the start ring's phase
//   by the ring rule about the start tangent and every later ring's phase turned with it.
// - extrusionAlongPath: one ring per path point, each the previous one moved along the
//   segment onto the plane that halves the turn (the last one normal to the last
//   segment); skin: one ring per profile in list order; rectangleToCircleReducer: the
//   convex hull of the rectangle and the circle ring, its faces between the two end
//   faces one smooth surface.
// - sphere: its axis parallel to Z through the centre; the north pole (centre + r·Z)
//   first, then m − 1 rings of `approximation` points from north to south, m =
//   max(2, ceil(approximation / 2)), ring k at the polar angle πk/m, each in ring order
//   about Z (first point on +X, turning towards +Y), then the south pole; one surface.
// - torus: `approximationRing` steps around the axis, each a ring of
//   `approximationTube` points about the tube's centre circle: vertex i·tube + j at
//   the angle 2πi/ring about the axis from u = ringStart(axis), and 2πj/tube about the
//   tube from the radial direction outward towards the axis direction; one surface.
//   The major radius must exceed the minor one.
// - section: keeps the part of the body behind the plane (where signedDistance ≤ 0),
//   so the cut face's normal is the plane's normal.
// - extrusion: the profile ring first, then the moved ring; the extrusion vector is
//   taken literally, the normal only orients arcs; a profile given clockwise is fine.
//   steppedExtrusion: each section's near ring, then its far ring, section by section, then
//   the inner rings of split ends (the near end's first).
// - Sides that are not planar (twisted or reducing shapes) are split into triangles.
// - Booleans run on exact arithmetic; every face of a result is a connected part of one
//   source face and keeps that face's plane (reversed for a face of the subtracted body,
//   so that every normal points out of the result), surface and flags; vertices that
//   only split a straight edge are removed again (a sliver face left with two edges
//   goes), and points the kernel constructs closer to one another than doubles resolve
//   come out as one vertex. A result keeps the kernel's triangles for the next Boolean
//   and interference. A result is the same, vertex for vertex and face for face, wherever
//   in memory (on whichever thread) the operands and the kernel's records lie: the kernel's
//   mesh goes out with its points in lexicographic order of their exact coordinates and
//   its triangles in the order of their points, and a convex hull in the same order.
// - Tolerances: coplanarity for mergeCoplanarEntities 1e-9 in normal and 1e-7·size in
//   distance; zero area below 1e-12·size².
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "modeler/Edge.h"
#include "modeler/Entity.h"
#include "modeler/ErrorCode.h"
#include "modeler/Face.h"
#include "modeler/Line3d.h"
#include "modeler/OutputPolylineCallback.h"
#include "modeler/OutputTriangleCallback.h"
#include "modeler/Plane.h"
#include "modeler/PolygonVertexData.h"
#include "modeler/Transf3d.h"
#include "modeler/Vector2d.h"
#include "modeler/Vertex.h"

namespace AModeler {

struct PolyMesh;
struct TriangleSoup;

enum TriangulationType { kTriangles = 0, kTrianglesAndQuads = 1 };

// What interfere reports.
enum Interference { kApart = 0, kTouching = 1, kOverlapping = 2 };

// Told by mergeCoplanarEntities which face absorbed which (both still valid then).
class MergeCallback {
 public:
  virtual ~MergeCallback() = default;
  virtual void facesMerged(Face* kept, Face* absorbed) = 0;
};

// The modeler's setting that section passes on when the caller does not choose: true
// (the default) keeps a body whose Boolean failed as it was.
extern bool keepInputBodiesWhenBooleanOperationsFail;

class Body : public Entity {
 public:
  Body();
  Body(const Body& other);
  Body(Body&& other) noexcept;
  Body& operator=(const Body& other);
  Body& operator=(Body&& other) noexcept;
  ~Body();

  // A new deep copy, owned by the caller (the chain link is not copied).
  Body* copy() const { return new Body(*this); }
  // Empties the body; `clearNext` also cuts its chain link.
  void init(bool clearNext = true);

  bool isNull() const { return faces_.empty(); }
  // Checks of a closed polyhedron, `checks` -1 meaning all: loops of at least three
  // edges, every half-edge paired with an opposite one, no zero-length edge.
  bool isValid(int checks = -1) const;
  Vertex* vertexList() const { return vertices_.empty() ? nullptr : const_cast<Vertex*>(&vertices_.front()); }
  Face* faceList() const { return faces_.empty() ? nullptr : const_cast<Face*>(&faces_.front()); }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  int faceCount() const { return static_cast<int>(faces_.size()); }
  int edgeCount() const;  // whole edges (paired halves count once)
  double volume() const;  // enclosed volume of a closed body

  Body* next() const { return next_; }
  void setNext(Body* next) { next_ = next; }

  // --- primitives (each returns a new body) ---
  static Body box(const Point3d& corner, const Vector3d& size);
  static Body cylinder(const Line3d& axis, double radius, int approximation);
  // A cylinder whose end circles lie in planes normal to `baseNormal`.
  static Body cylinder(const Line3d& axis, const Vector3d& baseNormal, double radius,
                       int approximation);
  static Body cone(const Line3d& axis, double radius1, double radius2, int approximation);
  // An oblique cone: circles of the two radii about the axis ends, in planes normal to
  // `baseNormal`.
  static Body cone(const Line3d& axis, const Vector3d& baseNormal, double radius1,
                   double radius2, int approximation);
  static Body reducingElbow(const Point3d& centre, const Point3d& start, const Point3d& end,
                            double radius1, double radius2, int approximationArc,
                            int approximationAround);
  // A prism over the profile (vertexData may be null: all edges straight).
  static Body extrusion(const Point3d* points, const PolygonVertexData* vertexData, int count,
                        const Vector3d& normal, const Vector3d& extrusionVector);
  // The same with the far profile scaled by `scale` and turned by `twist` radians about
  // the extrusion direction, both about `basePoint`.
  static Body extrusion(const Point3d* points, const PolygonVertexData* vertexData, int count,
                        const Vector3d& normal, const Vector3d& extrusionVector,
                        const Point3d& basePoint, double scale, double twist);
  // A prism whose section changes in steps along the normal: `steps` sections of `count`
  // points each, one after another in `points` (and in vertexData, which may be null),
  // all given in one plane normal to the normal; section k runs from that plane moved by
  // lengths[0] + ... + lengths[k - 1] along the unit normal on for lengths[k] (> 0). Each
  // section's arcs are cut as in extrusion, every section must come out with as many
  // points, and between two sections one must lie inside the other, their first points
  // joined by a segment across the face between them (sections of one shape about the same
  // centres, as a flat oval and the flat oval grown by a margin). That face is one flat
  // face with a hole, as a union of the prisms gives it. With `splitEnds` an end whose
  // section holds the next one is split along that one's outline into a rim and an inner
  // face, as where the inner prism runs on to the end (a duct united with rings flush with
  // its ends).
  static Body steppedExtrusion(const Point3d* points, const PolygonVertexData* vertexData, int count, int steps,
                               const Vector3d& normal, const double* lengths, bool splitEnds = false);
  // The bodies, each a closed solid and no two touching (the caller answers for that), as
  // one body of several lumps: one Boolean with it does what one with each would.
  // Vertices and faces body by body, each in its own order.
  static Body lumps(const Body* const* bodies, int count);
  // A sheet of one planar face (a profile for sweeps and skins).
  static Body planarFace(const Point3d* points, const PolygonVertexData* vertexData, int count,
                         const Vector3d& normal);
  static Body circleFace(const Point3d& centre, const Vector3d& normal, double radius,
                         int approximation);
  // The profile sheet swept along the path (mitred at the inner points; the profile is
  // moved to path[0] only as far as it already lies there).
  static Body extrusionAlongPath(const Body& profile, const Point3d* path, int count);
  // A solid through profile sheets of equal vertex count, capped at both ends.
  static Body skin(const Body* const* profiles, int count);
  static Body axisRevolution(const Point3d* points, const PolygonVertexData* vertexData,
                             int count, const Vector3d& normal, const Line3d& axis, double angle,
                             int approximation);
  // The convex solid between the rectangle (corner, sizes along X and Y of the corner's
  // plane z = corner.z) and the circle about `circleAxis` (centre at its point).
  static Body rectangleToCircleReducer(const Point3d& corner, const Vector2d& size,
                                       const Line3d& circleAxis, double radius, int approximation);
  static Body convexHull(const Point3d* points, int count);
  static Body sphere(const Point3d& centre, double radius, int approximation);
  // A torus about the axis through its point (the direction's length plays no part).
  static Body torus(const Line3d& axis, double majorRadius, double minorRadius, int approximationRing,
                    int approximationTube);

  // --- transforms (entities stay) ---
  void translate(const Vector3d& v);
  void rotate(const Line3d& axis, double angle);
  void transform(const Transf3d& t);  // a mirror re-orients the loops

  // --- Booleans: throw ErrorCode only for invalid operands, body unchanged (what refuses: end of file) ---
  Body& operator+=(const Body& other);
  Body& operator-=(const Body& other);
  Body& operator*=(const Body& other);
  Body operator+(const Body& other) const;
  Body operator-(const Body& other) const;
  Body operator*(const Body& other) const;

  // Cuts the body by the plane and keeps the part behind it (see the frozen choices).
  // Throws ErrorCode for a plane without a normal or an invalid body; the body is then
  // kept as it was with keepInputBodies, else emptied.
  void section(const Plane& plane, bool keepInputBodies = keepInputBodiesWhenBooleanOperationsFail);

  Interference interfere(const Body& other) const;

  // Faces one at a time as triangles (type kTrianglesAndQuads: convex four-edge faces
  // whole). `allFaces` is accepted for the host's signature; every face is output.
  void triangulate(OutputTriangleCallback* callback, TriangulationType type = kTriangles,
                   bool allFaces = true) const;

  // Unites adjacent coplanar faces (mergeFaces), drops faces of zero area, and removes
  // vertices that only split a straight edge (mergeEdges).
  void mergeCoplanarEntities(bool mergeFaces = true, bool mergeEdges = true,
                             MergeCallback* callback = nullptr);

  // A fresh id for a curved surface (faces with equal non-zero ids are facets of it).
  static int newSurface();
  // Gives every face one new surface and recomputes the approximating edges: the body
  // then shows as one smooth surface.
  void setOneSurface();
  // Recomputes the approximating edges (and their smooth flag) from the faces' surfaces.
  void updateEdgeFlags();

  // --- hidden-line output ---
  // The parameters of this body in a hidden-line run: `hiddenLines` 1 (the default)
  // outputs its hidden pieces too, any other value only its visible ones; the two flags
  // are kept for the host's signature and change nothing (this modeler always resolves
  // exact occlusion and never merges pieces across edges).
  void setHiddenLineParams(int hiddenLines, bool keepA = false, bool keepB = false) {
    hiddenLines_ = hiddenLines;
  }
  int hiddenLinesParam() const { return hiddenLines_; }
  // Hidden-line removal of this body and every body chained behind it by `next`, seen
  // along −Z of view space after `view` (world to view). Draws sharp edges, and of
  // approximating or smooth-flagged edges only those on the silhouette, never bridges;
  // an edge between two faces is drawn once, from its vertex earlier in vertexList() to
  // the later one (the half-edge of that direction goes to the callback), so the output
  // never depends on where the body was allocated; every edge is cut where it crosses
  // the outline of a face in front of it and each piece goes to the callback as a
  // two-point polyline. Sets Entity::kVisibleFlag on the
  // faces with a visible part and clears it on all others. `dummy`, `improvement` and
  // `integerTransform` are accepted for the host's signature and not used. Occlusion
  // tolerance: 1e-9 of the scene's extent (shared edges and T-junctions stay visible).
  void hideDisplay(const Transf3d& view, OutputPolylineCallback* callback, bool dummy = true,
                   int improvement = 0, const Transf3d* integerTransform = nullptr);

  // --- internal ---
  static Body fromMesh(const PolyMesh& mesh);
  PolyMesh toMesh() const;
  // A moved vertex also leaves the triangles of the last Boolean behind.
  void planesChanged() {
    planesDirty_ = true;
    kernelTriangles_.reset();
  }
  void refreshPlanes() const;
  // The closed triangle mesh the last Boolean made this body of (every triangle's source
  // the index of the face it lies in), moved with the body; the next Boolean takes it
  // and interference take it instead of triangulating the faces again, so both sides of
  // every edge are split at the same points. Null once the body was built or changed otherwise. Shared between
  // copies (never changed in place).
  const std::shared_ptr<const TriangleSoup>& kernelTriangles() const { return kernelTriangles_; }
  void setKernelTriangles(std::shared_ptr<const TriangleSoup> triangles) { kernelTriangles_ = std::move(triangles); }

 private:
  void build(const PolyMesh& mesh);
  // Makes this body what build(other.toMesh()) makes it.
  void copyFrom(const Body& other);
  // The vertices pointAt(0), ..., pointAt(count - 1), into an empty body.
  template <class PointAt>
  void appendVertices(size_t count, const PointAt& pointAt);
  // A face of count edges, edge i leaving vertex v with the bridge flag b for
  // {v, b} = cornerAt(i), asked in order, once each; its plane is left to the caller.
  template <class CornerAt>
  Face& appendFace(int surface, uint32_t flags, size_t count, const CornerAt& cornerAt);
  // Pairs the halves, links the faces and sets the edge flags of the faces appended.
  void finishBuild();
  // Pairs every half-edge a -> b with the first b -> a made, where that one is free.
  void pairHalfEdges();

  std::deque<Vertex> vertices_;
  std::deque<Edge> edges_;
  std::deque<Face> faces_;
  std::shared_ptr<const TriangleSoup> kernelTriangles_;
  Body* next_ = nullptr;
  int hiddenLines_ = 1;
  mutable bool planesDirty_ = false;
};

}  // namespace AModeler

// What the Booleans still refuse, and why: only invalid operands. eInvalidBody for one that
// is not closed, holds a point that is not finite or a built face without area, or crosses
// or touches itself (a sweep folded through itself, two parts of it meeting in one point),
// as the kernels take it; eBooleanFailed where both paths (corefinement, then Nef
// polyhedra) fail on such input, where doubles cannot show the result, or where the Nef
// result holds a facet whose points lie on one line, which its conversion back to
// triangles cannot take (the 45-degree circular cross's shell at 64 facets, while its void
// shared the cross's end faces). A result with slivers thinner than rounding can be such
// an invalid operand of the next Boolean: the union of two frustums that meet in one
// circle, whose shell's void then cannot be subtracted (so a flat-oval transition to a
// circle, among them the flat-oval-to-circular transition, the circular branch of a tee or
// cross widened to a boot or an expanded base and a bullhead tee's circular run end, is
// built as one hull instead), or a union whose faces cross at a shallow angle, leaving a
// sliver folded through its neighbours (the flat-oval reducer cross unites its tail last
// for that). Operands that
// share faces, touch along a face or overlap coplanarly are valid: the second path takes
// what corefinement refuses. section refuses a plane without a normal and an invalid body.
