// The geometry calls a drawable draws with. Points are in model coordinates: the world
// transformed by the model transforms pushed so far. Every call answers true when the
// drawing is to stop (the regeneration was aborted), false to go on.
#pragma once

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcAdesk.h"
#include "arx/AcArray.h"
#include "arx/AcGi.h"
#include "arx/AcRxObject.h"

class AcDbPolyline;
class AcGeCurve2d;
class AcGiDrawable;
class AcGiImageBGRA32;
class AcGiPolyline;
struct AcGiClipBoundary;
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

  // The further calls. Each draws through the calls above unless a geometry answers it
  // itself, so that every geometry of the host draws them.
  // A polyline object: its points, normal and marker.
  virtual bool polyline(const AcGiPolyline& polyline) const;
  // Each polyline in turn, until one asks to stop.
  virtual bool polyPolyline(Adesk::UInt32 nbPolylines, const AcGiPolyline* pPolylines) const;
  // Polygon i has numPolygonPoints[i] points, taken in turn from polygonPoints, and is
  // drawn once at each of its numPolygonPositions[i] positions, taken in turn from
  // polygonPositions: the position's offset from the origin added to its points.
  virtual bool polyPolygon(Adesk::UInt32 numPolygonIndices, const Adesk::UInt32* numPolygonPositions,
                           const AcGePoint3d* polygonPositions, const Adesk::UInt32* numPolygonPoints,
                           const AcGePoint3d* polygonPoints) const;
  // A lightweight polyline, drawn as that entity draws itself.
  virtual bool pline(const AcDbPolyline& lwBuf) const;
  // Construction lines run without end; this host draws bounded geometry only, so
  // neither draws anything.
  virtual bool xline(const AcGePoint3d& one, const AcGePoint3d& two) const;
  virtual bool ray(const AcGePoint3d& origin, const AcGePoint3d& through) const;
  // The image with its lower left corner at position, its rows along u and its columns
  // along v (u and v span the whole image). This host has no raster output: the image is
  // drawn as its frame.
  virtual bool image(const AcGiImageBGRA32& image, const AcGePoint3d& position, const AcGeVector3d& u,
                     const AcGeVector3d& v) const;
  // count dots at start + i * step, each a polyline of one point twice.
  virtual bool rowOfDots(Adesk::UInt32 count, const AcGePoint3d& start, const AcGeVector3d& step) const;
  // The ellipse about center in the plane of normal, its major axis the normal's
  // arbitrary x axis turned by the tilt; from the start to the end parameter angle,
  // counter-clockwise. Drawn as a polyline of 64 segments a turn, a sector or chord as
  // a polygon.
  virtual bool ellipticalArc(const AcGePoint3d& center, const AcGeVector3d& normal, double majorAxisLength,
                             double minorAxisLength, double startDegreeInRads, double endDegreeInRads,
                             double tiltDegreeInRads, AcGiArcType arcType = kAcGiArcSimple) const;
  // This host does not clip drawings: a boundary is never pushed (false), and popping
  // does nothing.
  virtual bool pushClipBoundary(AcGiClipBoundary* pBoundary);
  virtual void popClipBoundary();
  // The extents a drawable declares; this host measures what is drawn instead.
  virtual void setExtents(AcGePoint3d* newExtents) const;
  // 2D curves that bound a fill; this host fills polygons and shells only, so it draws
  // nothing.
  virtual bool edge(const AcArray<AcGeCurve2d*>& edges) const;
  // Pushed like a model transform and popped with popModelTransform; the world
  // behaviours push the identity. The transform pushed is answered.
  virtual AcGeMatrix3d pushPositionTransform(AcGiPositionTransformBehavior behavior, const AcGePoint3d& offset);
  virtual AcGeMatrix3d pushScaleTransform(AcGiScaleTransformBehavior behavior, const AcGePoint3d& extents);
  virtual AcGeMatrix3d pushOrientationTransform(AcGiOrientationTransformBehavior behavior);
};
