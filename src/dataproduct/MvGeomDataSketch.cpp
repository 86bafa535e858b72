/*
 * Stores an outline as two parallel lists, points and bulges, and turns it into a planar face. The
 * filer record has one count for both lists, while the XML form exchanges them separately, so
 * their lengths may differ in memory. MakeProfile evens that out for the modeler, and
 * CreateLocalBody builds the face from the profile and adds it to the body.
 */
#include "dataproduct/MvGeomDataSketch.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "dataproduct/MvGeomDataOperands.h"
#include "filing/MvRecordRead.h"
#include "modeler/Body.h"
#include "modeler/PolyMesh.h"
#include "product/MvBodyTransform.h"

MV_DEFINE_CLASS(MvGeomDataSketch, "MvGeomDataSketch", "MvGeomDataObject")

void MvGeomDataSketch::InFields(MvFiler* filer) {
  MvGeomDataObject::InFields(filer);
  points.clear();
  bulges.clear();
  // One count serves both lists: all the points come first, then all the bulges, so the two loops
  // cannot be merged.
  const std::uint32_t count = MvGeomDataOperands::ReadCount(filer);
  for (std::uint32_t i = 0; i < count; ++i) {
    AcGePoint3d point;
    MvRecordRead::Read(filer, &point);
    points.push_back(point);
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    double bulge = 0.0;
    MvRecordRead::Read(filer, &bulge);
    bulges.push_back(bulge);
  }
  MvRecordRead::Read(filer, &Normal);
}

void MvGeomDataSketch::OutFields(MvFiler* filer) {
  MvGeomDataObject::OutFields(filer);
  filer->WriteULong(static_cast<std::uint32_t>(points.size()));
  for (const AcGePoint3d& point : points) filer->WritePoint(point);
  // The loop runs over the points so that the bulges match the one count written: 4 points with
  // the single bulge 0.5 give 0.5, 0, 0, 0, and bulges beyond the points are left out.
  for (std::size_t i = 0; i < points.size(); ++i) filer->WriteDouble(i < bulges.size() ? bulges[i] : 0.0);
  filer->WriteVector(Normal);
}

MvGeomDataSketch* MvGeomDataSketch::Copy() const {
  return new MvGeomDataSketch(*this);
}

bool MvGeomDataSketch::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  MvGeomDataObject::Serialize(filer, parameters);
  ExchangeParameter(filer, parameters, Normal, "Normal");
  ExchangeList<AcGePoint3d>(filer, points, "SketchPoints", "Point",
                            [parameters](MvXMLfilerX* f, AcGePoint3d& item, const char* name) {
                              return ExchangeParameterItem(f, parameters, item, name);
                            });
  ExchangeList<double>(filer, bulges, "SketchBulges", "Bulge",
                       [parameters](MvXMLfilerX* f, double& item, const char* name) {
                         return ExchangeParameterItem(f, parameters, item, name);
                       });
  return true;
}

bool MvGeomDataSketch::MakeProfile(Profile& profile, unsigned int resolution) const {
  if (points.empty()) return false;
  profile.points.reserve(points.size());
  profile.vertices.reserve(points.size());
  // Both lists get one entry per point, so count() is valid for both arrays passed to the modeler.
  for (std::size_t i = 0; i < points.size(); ++i) {
    profile.points.push_back(MvToModeler(points[i]));
    profile.vertices.emplace_back(AModeler::PolygonVertexData::kBulge, i < bulges.size() ? bulges[i] : 0.0,
                                  static_cast<int>(resolution));
  }
  return true;
}

bool MvGeomDataSketch::CreateLocalBody(AModeler::Body& body, unsigned int resolution) {
  Profile profile;
  if (!MakeProfile(profile, resolution)) return false;
  const AModeler::Body face =
      AModeler::Body::planarFace(profile.points.data(), profile.vertices.data(), profile.count(), MvToModeler(Normal));
  if (body.isNull()) {
    body = face;
    return true;
  }
  // The face joins what the body holds, as a face of its own.
  AModeler::PolyMesh mesh = body.toMesh();
  const AModeler::PolyMesh added = face.toMesh();
  // The added face numbers its points from 0, so its indices must move past the points already
  // there. With 8 points in the mesh the offset is 8, and a loop 0, 1, 2 becomes 8, 9, 10. The
  // size has to be taken before the insertion below changes it.
  const int offset = static_cast<int>(mesh.points.size());
  mesh.points.insert(mesh.points.end(), added.points.begin(), added.points.end());
  // The face is taken by value because its loop is renumbered and it is then moved into the mesh.
  for (AModeler::PolyFace f : added.faces) {
    for (int& index : f.loop) index += offset;
    mesh.faces.push_back(std::move(f));
  }
  body = AModeler::Body::fromMesh(mesh);
  return true;
}
