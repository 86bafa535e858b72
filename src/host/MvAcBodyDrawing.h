// A solid body of the modeler drawn through the host's graphics: as one shaded shell
// (hide, shade, render and proxy graphics) or as the polylines of its face edges
// (wireframe).
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "arx/AcGi.h"
#include "modeler/Body.h"
#include "modeler/OutputTriangleCallback.h"

class AcDbDatabase;
class AcDbEntity;
class AcGiGeometry;

// Collects a body's triangulation in the host's shell form. The caller enters every
// vertex with its shell index before the body is triangulated.
class AsdkBodyAModelerCallBack : public AModeler::OutputTriangleCallback {
 public:
  ~AsdkBodyAModelerCallBack() override = default;
  // Faces of 3 or 4 edges: their count, then per edge its start vertex's index, with
  // one visibility (AcGiVisibility) per index entry. An edge of the body (followed by the
  // next edge of its own face loop) is visible, or a silhouette where it carries the
  // modeler's smooth flag: a reader that draws the shell's edges draws it as the
  // wireframe draws the body, one that hides lines shows it only as an outline. The
  // diagonals the triangulation added are invisible. Other faces are dropped.
  void outputTriangle(AModeler::Edge* edges[], int edgeCount) override;
  void outputTriangleStrip(AModeler::Vertex*[], int) override {}

  std::unordered_map<const AModeler::Vertex*, std::int32_t> vertexIndices;
  std::vector<Adesk::UInt8> edgeVisibility;
  std::vector<std::int32_t> faceList;
};

// The body as one shell: its vertices in body order, the triangulated faces with the
// visibility of their edges, normals made by the host.
void DrawBodyShell(AcGiGeometry& geometry, const AModeler::Body& body);
// Every face's loop as polylines: runs of consecutive Euler edges, each run one
// polyline; an edge shared by two faces is drawn for both.
void DrawBodyEdges(const AModeler::Body& body, AcGiGeometry& geometry);

// Appends the entity to the model space of the database, which then owns it (the
// entity stays open for the caller to close); an alert tells why when it cannot.
void AppendEntityToModelSpace(AcDbDatabase* database, AcDbEntity* entity);
