// The geometry calls a drawable draws with. Points are in model coordinates: the world
// transformed by the model transforms pushed so far. Every call answers true when the
// drawing is to stop (the regeneration was aborted), false to go on.
#pragma once

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcAdesk.h"
#include "arx/AcGi.h"
#include "arx/AcRxObject.h"

class AcGiDrawable;
class AcGiEdgeData;
class AcGiFaceData;
class AcGiTextStyle;
class AcGiVertexData;
struct resbuf;

class AcGiGeometry : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcGiGeometry)

  ~AcGiGeometry() override = default;

  virtual void getModelToWorldTransform(AcGeMatrix3d& matrix) const = 0;
  virtual void getWorldToModelTransform(AcGeMatrix3d& matrix) const = 0;
  // By normal: the arbitrary-axis frame of the normal. By matrix: that matrix. Both act
  // after the transforms already pushed.
  virtual bool pushModelTransform(const AcGeVector3d& normal) = 0;
  virtual bool pushModelTransform(const AcGeMatrix3d& matrix) = 0;
  virtual bool popModelTransform() = 0;

  virtual bool circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) const = 0;
  virtual bool circle(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) const = 0;
  // From startVector counter-clockwise about normal through sweepAngle (radians).
  virtual bool circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                           const AcGeVector3d& startVector, double sweepAngle,
                           AcGiArcType arcType = kAcGiArcSimple) const = 0;
  virtual bool circularArc(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end,
                           AcGiArcType arcType = kAcGiArcSimple) const = 0;
  virtual bool polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList,
                        const AcGeVector3d* pNormal = nullptr, Adesk::IntPtr lBaseSubEntMarker = -1) const = 0;
  virtual bool polygon(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList) const = 0;
  // rows x columns vertices, row by row; edge data has the row edges first, then the
  // column edges.
  virtual bool mesh(Adesk::UInt32 rows, Adesk::UInt32 columns, const AcGePoint3d* pVertexList,
                    const AcGiEdgeData* pEdgeData = nullptr, const AcGiFaceData* pFaceData = nullptr,
                    const AcGiVertexData* pVertexData = nullptr, bool bAutoGenerateNormals = true) const = 0;
  // Face list: per face its vertex count and that many vertex indices. Edge data has
  // one entry per face-list index entry, in face-list order.
  virtual bool shell(Adesk::UInt32 nbVertex, const AcGePoint3d* pVertexList, Adesk::UInt32 faceListSize,
                     const Adesk::Int32* pFaceList, const AcGiEdgeData* pEdgeData = nullptr,
                     const AcGiFaceData* pFaceData = nullptr, const AcGiVertexData* pVertexData = nullptr,
                     const resbuf* pResBuf = nullptr, bool bAutoGenerateNormals = true) const = 0;
  virtual bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                    double height, double width, double oblique, const ACHAR* pMsg) const = 0;
  // length -1: up to the terminating zero.
  virtual bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                    const ACHAR* pMsg, Adesk::Int32 length, bool raw, const AcGiTextStyle& style) const = 0;
  // Draws another drawable in the current model transform and traits.
  virtual bool draw(AcGiDrawable* pDrawable) const = 0;
};
