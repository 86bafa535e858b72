// The geometry of the recording drawings: every call becomes one item of the session's
// recorder, in world coordinates with the session's traits. One implementation serves
// the world and the viewport geometry.
#pragma once

#include "arx/AcGiViewportGeometry.h"
#include "arx/AcGiWorldGeometry.h"

// A reference is all this header needs. The session holds the geometries by value, so it is the
// session that needs these classes complete.
class AcGiRecordingSession;

// Base supplies the virtual interface. The only state here is the session reference, so a
// transform pushed through the world geometry is also seen by the viewport geometry of the same
// session.
template <class Base>
class AcGiRecordingGeometryT : public Base {
 public:
  // session is not owned and outlives the geometry.
  explicit AcGiRecordingGeometryT(AcGiRecordingSession& session) : session_(session) {}

  void getModelToWorldTransform(AcGeMatrix3d& matrix) const override;
  void getWorldToModelTransform(AcGeMatrix3d& matrix) const override;
  // Pushes and pops must be paired by the drawable; what is left over stays on the session's stack
  // until its top-level drawing ends.
  bool pushModelTransform(const AcGeVector3d& normal) override;
  bool pushModelTransform(const AcGeMatrix3d& matrix) override;
  bool popModelTransform() override;

  bool circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) const override;
  bool circle(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) const override;
  // The sweep is in radians, and its sign gives the sense about the normal. The start vector need
  // not lie exactly in the plane; it is projected there.
  bool circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                   const AcGeVector3d& startVector, double sweepAngle,
                   AcGiArcType arcType = kAcGiArcSimple) const override;
  bool circularArc(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end,
                   AcGiArcType arcType = kAcGiArcSimple) const override;
  bool polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList, const AcGeVector3d* pNormal = nullptr,
                Adesk::IntPtr lBaseSubEntMarker = -1) const override;
  bool polygon(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList) const override;
  bool mesh(Adesk::UInt32 rows, Adesk::UInt32 columns, const AcGePoint3d* pVertexList,
            const AcGiEdgeData* pEdgeData = nullptr, const AcGiFaceData* pFaceData = nullptr,
            const AcGiVertexData* pVertexData = nullptr, bool bAutoGenerateNormals = true) const override;
  // The face list is a run of loops, each a count followed by that many zero-based vertex indices:
  // 4, 0, 1, 2, 3 is one quadrilateral. One bad loop drops the whole shell.
  bool shell(Adesk::UInt32 nbVertex, const AcGePoint3d* pVertexList, Adesk::UInt32 faceListSize,
             const Adesk::Int32* pFaceList, const AcGiEdgeData* pEdgeData = nullptr,
             const AcGiFaceData* pFaceData = nullptr, const AcGiVertexData* pVertexData = nullptr,
             const resbuf* pResBuf = nullptr, bool bAutoGenerateNormals = true) const override;
  bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction, double height,
            double width, double oblique, const ACHAR* pMsg) const override;
  bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
            const ACHAR* pMsg, Adesk::Int32 length, bool raw, const AcGiTextStyle& style) const override;
  bool draw(AcGiDrawable* pDrawable) const override;

 protected:
  // Protected because the eye-coordinate calls of the derived viewport geometry record through it
  // too.
  AcGiRecordingSession& session_;
};

using AcGiRecordingWorldGeometry = AcGiRecordingGeometryT<AcGiWorldGeometry>;

class AcGiRecordingViewportGeometry : public AcGiRecordingGeometryT<AcGiViewportGeometry> {
 public:
  using AcGiRecordingGeometryT::AcGiRecordingGeometryT;
  // Eye points are taken to world through the session viewport's eye-to-world transform,
  // whatever model transform is pushed.
  bool polylineEye(Adesk::UInt32 nbPoints, const AcGePoint3d* pPoints) const override;
  bool polygonEye(Adesk::UInt32 nbPoints, const AcGePoint3d* pPoints) const override;
};

// Keeps including files from instantiating these themselves; the bodies are not visible here, so
// another Base would fail to link.
extern template class AcGiRecordingGeometryT<AcGiWorldGeometry>;
extern template class AcGiRecordingGeometryT<AcGiViewportGeometry>;
