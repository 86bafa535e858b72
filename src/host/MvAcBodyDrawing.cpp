/*
 * Hands a modeler body to the host's graphics and puts entities into model space. For a shell,
 * DrawBodyShell numbers the body's vertices first; the triangulation then calls back
 * outputTriangle, which looks those numbers up and fills the face and visibility lists the shell
 * is made from. DrawBodyEdges needs no triangulation and walks the face loops directly.
 */
#include "host/MvAcBodyDrawing.h"

#include "acge/AcGePoint3d.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcEdInput.h"
#include "arx/AcGiEdgeData.h"
#include "arx/AcGiGeometry.h"

namespace {

AcGePoint3d ToAcGe(const AModeler::Point3d& p) { return AcGePoint3d(p.x, p.y, p.z); }

}  // namespace

void AsdkBodyAModelerCallBack::outputTriangle(AModeler::Edge* edges[], int edgeCount) {
  // Leaving before the first push keeps the two lists in step: a count in faceList is followed by
  // that many indices, with one visibility for each index.
  if (edgeCount != 3 && edgeCount != 4) return;
  faceList.push_back(edgeCount);
  for (int i = 0; i < edgeCount; ++i) {
    const AModeler::Edge* edge = edges[i];
    const auto index = vertexIndices.find(edge->vertex());
    faceList.push_back(index != vertexIndices.end() ? index->second : 0);
    // For a loop a, b, c, d and the triangle a, b, c, the next of a is b and that of b is c, but
    // the next of c is d and not a, so c stands for the diagonal.
    const bool ofTheBody = edge->next() == edges[(i + 1) % edgeCount];
    edgeVisibility.push_back(!ofTheBody                                      ? kAcGiInvisible
                             : edge->isFlagOff(AModeler::Entity::kSmoothFlag) ? kAcGiVisible
                                                                              : kAcGiSilhouette);
  }
}

void DrawBodyShell(AcGiGeometry& geometry, const AModeler::Body& body) {
  AsdkBodyAModelerCallBack callback;
  std::vector<AcGePoint3d> vertices;
  vertices.reserve(static_cast<size_t>(body.vertexCount()));
  for (const AModeler::Vertex* v = body.vertexList(); v != nullptr; v = v->next()) {
    callback.vertexIndices.emplace(v, static_cast<std::int32_t>(vertices.size()));
    vertices.push_back(ToAcGe(v->point()));
  }
  body.triangulate(&callback, AModeler::kTrianglesAndQuads, true);
  if (vertices.empty() || callback.faceList.empty()) return;
  AcGiEdgeData edgeData;
  edgeData.setVisibility(callback.edgeVisibility.data());
  geometry.shell(static_cast<Adesk::UInt32>(vertices.size()), vertices.data(),
                 static_cast<Adesk::UInt32>(callback.faceList.size()), callback.faceList.data(), &edgeData);
}

void DrawBodyEdges(const AModeler::Body& body, AcGiGeometry& geometry) {
  std::vector<AcGePoint3d> run;
  for (const AModeler::Face* face = body.faceList(); face != nullptr; face = face->next()) {
    const AModeler::Edge* first = face->edgeLoop();
    if (first == nullptr) continue;
    run.clear();
    const AModeler::Edge* edge = first;
    do {
      const AModeler::Edge* successor = edge->next();
      if (edge->isEulerEdge()) {
        if (run.empty()) run.push_back(ToAcGe(edge->point()));
        run.push_back(ToAcGe(successor->point()));
      }
      // Coming back to the first edge also ends a run. With edges 0, 1 and 3 Euler and 2 not, the
      // loop gives the polylines p0 p1 p2 and p3 p0.
      const bool ends = !successor->isEulerEdge() || successor == first;
      if (ends && !run.empty()) {
        geometry.polyline(static_cast<Adesk::UInt32>(run.size()), run.data());
        run.clear();
      }
      edge = successor;
    } while (edge != first);
  }
}

void AppendEntityToModelSpace(AcDbDatabase* database, AcDbEntity* entity) {
  AcDbBlockTable* blocks = nullptr;
  if (database == nullptr || database->getSymbolTable(blocks, AcDb::kForRead) != Acad::eOk) {
    acedAlert(L"\nFailed to get block table");
    return;
  }
  AcDbBlockTableRecord* model = nullptr;
  const Acad::ErrorStatus opened = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
  blocks->close();
  // The test of opened comes first because model can be used, and later closed, only after a
  // successful open.
  if (opened != Acad::eOk || model->appendAcDbEntity(entity) != Acad::eOk) {
    acedAlert(L"Failed to append solid to MODEL SPACE!");
  }
  if (opened == Acad::eOk) model->close();
}
