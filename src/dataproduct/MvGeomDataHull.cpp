/*
 * Keeps a list of points and builds their convex hull on demand. The record form stores a count
 * followed by the points, while the XML form stores a container with one element per point. The
 * order of the points is kept in both forms.
 */
#include "dataproduct/MvGeomDataHull.h"

#include <vector>

#include "dataproduct/MvGeomDataExchange.h"
#include "dataproduct/MvGeomDataOperands.h"
#include "filing/MvRecordRead.h"
#include "modeler/Body.h"
#include "product/MvBodyTransform.h"

MV_DEFINE_CLASS(MvGeomDataHull, "MvGeomDataHull", "MvGeomDataObject")

void MvGeomDataHull::InFields(MvFiler* filer) {
  MvGeomDataObject::InFields(filer);
  // Reading into a used object replaces its points instead of adding to them.
  points.clear();
  const std::uint32_t count = MvGeomDataOperands::ReadCount(filer);
  // No room is reserved from the count, so a wrong, huge number in the record does not cause one
  // huge allocation up front.
  for (std::uint32_t i = 0; i < count; ++i) {
    AcGePoint3d point;
    MvRecordRead::Read(filer, &point);
    points.push_back(point);
  }
}

void MvGeomDataHull::OutFields(MvFiler* filer) {
  MvGeomDataObject::OutFields(filer);
  filer->WriteULong(static_cast<std::uint32_t>(points.size()));
  for (const AcGePoint3d& point : points) filer->WritePoint(point);
}

MvGeomDataHull* MvGeomDataHull::Copy() const {
  return new MvGeomDataHull(*this);
}

bool MvGeomDataHull::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  MvGeomDataObject::Serialize(filer, parameters);
  // Loading appends here, unlike InFields: an object that already holds 4 points and loads 8 ends
  // with 12. The lambda passes parameters on, so each point's text can hold expressions.
  ExchangeList<AcGePoint3d>(filer, points, "Points", "Point",
                            [parameters](MvXMLfilerX* f, AcGePoint3d& item, const char* name) {
                              return ExchangeParameterItem(f, parameters, item, name);
                            });
  return true;
}

// The resolution is ignored because a hull of points has only flat faces.
bool MvGeomDataHull::CreateLocalBody(AModeler::Body& body, unsigned int) {
  std::vector<AModeler::Point3d> corners;
  corners.reserve(points.size());
  for (const AcGePoint3d& point : points) corners.push_back(MvToModeler(point));
  // The number and position of the points are not checked here; CreateBody of the base tests the
  // result and rejects an invalid or null solid.
  body = AModeler::Body::convexHull(corners.data(), static_cast<int>(corners.size()));
  return true;
}
