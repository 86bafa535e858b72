// A private drawing context that captures the shells a drawable draws: the drawable's
// world drawing gets an AsdkCustomWorldDraw, whose geometry keeps every shell as an
// AsdkShellData record (vertices and face list copied) and answers every other call
// without keeping anything. Nothing in the module makes one; it is a service for the
// suite's other modules. The four classes carry run-time class information under their
// own names once their rxInit has run.
#pragma once

#include <memory>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "arx/AcArray.h"
#include "arx/AcGiContext.h"
#include "arx/AcGiSubEntityTraits.h"
#include "arx/AcGiWorldDraw.h"
#include "arx/AcGiWorldGeometry.h"

class AcGiEdgeData;
class AcGiFaceData;
class AcGiVertexData;

// One captured shell. It owns its lists and data objects. The face-list walks step over
// a hole loop (a negative count) without counting it and stop where a count would run
// past the end of the list, so a damaged list is never read beyond its size.
class AsdkShellData final {
 public:
  AsdkShellData() = default;
  AsdkShellData(const AsdkShellData&) = delete;
  AsdkShellData& operator=(const AsdkShellData&) = delete;
  ~AsdkShellData();

  // The faces of the list (hole loops not counted).
  int faceCount() const;
  // The vertex references of those faces.
  int vertexReferenceCount() const;
  // Gives every face the colour index (new face data owned by the record); 0.
  virtual int setFaceColor(short color);

  Adesk::UInt32 nbVertex = 0;
  AcGePoint3d* pVertexList = nullptr;  // owned, nbVertex points
  Adesk::UInt32 faceListSize = 0;
  Adesk::Int32* pFaceList = nullptr;  // owned, faceListSize entries
  AcGiEdgeData* pEdgeData = nullptr;      // owned, may be null
  AcGiFaceData* pFaceData = nullptr;      // owned, may be null
  AcGiVertexData* pVertexData = nullptr;  // owned, may be null

 private:
  // Calls visit(vertexCount) for each face the walk counts.
  template <class Visit>
  void WalkFaces(Visit visit) const;

  std::vector<short> faceColors_;  // what pFaceData points at
};

class AsdkCustomWorldDraw;

class AsdkCustomSubEntityTraits : public AcGiSubEntityTraits {
  ACRX_DECLARE_MEMBERS(AsdkCustomSubEntityTraits)

  static void rxInit();

  void setColor(Adesk::UInt16 color) override { color_ = color; }
  Adesk::UInt16 color() const override { return color_; }
  void setTrueColor(const AcCmEntityColor& color) override { trueColor_ = color; }
  AcCmEntityColor trueColor() const override { return trueColor_; }
  void setLayer(AcDbObjectId layerId) override { layer_ = layerId; }
  AcDbObjectId layerId() const override { return layer_; }
  void setLineType(AcDbObjectId linetypeId) override { linetype_ = linetypeId; }
  AcDbObjectId lineTypeId() const override { return linetype_; }
  // Kept, not read back.
  void setSelectionMarker(Adesk::IntPtr marker) override { marker_ = static_cast<Adesk::Int32>(marker); }
  void setFillType(AcGiFillType fillType) override { fillType_ = fillType; }
  AcGiFillType fillType() const override { return fillType_; }
  void setLineWeight(AcDb::LineWeight lineWeight) override { lineWeight_ = lineWeight; }
  AcDb::LineWeight lineWeight() const override { return lineWeight_; }
  void setLineTypeScale(double scale) override { linetypeScale_ = scale; }
  double lineTypeScale() const override { return linetypeScale_; }
  void setThickness(double thickness) override { thickness_ = thickness; }
  double thickness() const override { return thickness_; }

 private:
  Adesk::UInt16 color_ = 5;
  AcCmEntityColor trueColor_{AcCmEntityColor::kByColor, 0, 0, 0};
  AcDbObjectId layer_;
  AcDbObjectId linetype_;
  Adesk::Int32 marker_ = 1;
  AcGiFillType fillType_ = kAcGiFillAlways;
  AcDb::LineWeight lineWeight_ = AcDb::kLnWt000;
  double linetypeScale_ = 0.0;
  double thickness_ = 0.0;
};

class AsdkCustomContext : public AcGiContext {
  ACRX_DECLARE_MEMBERS(AsdkCustomContext)

  static void rxInit();

  bool isPsOut() const override { return false; }
  bool isPlotGeneration() const override { return false; }
  // The host's working database.
  AcDbDatabase* database() const override;
  bool isBoundaryClipping() const override { return false; }
};

class AsdkCustomWorldGeometry : public AcGiWorldGeometry {
  ACRX_DECLARE_MEMBERS(AsdkCustomWorldGeometry)

  static void rxInit();

  // draw is not owned and outlives the geometry.
  explicit AsdkCustomWorldGeometry(AsdkCustomWorldDraw& draw) : draw_(draw) {}

  // The matrix is left as it is.
  void getModelToWorldTransform(AcGeMatrix3d&) const override {}
  void getWorldToModelTransform(AcGeMatrix3d&) const override {}
  bool pushModelTransform(const AcGeVector3d&) override { return false; }
  bool pushModelTransform(const AcGeMatrix3d&) override { return false; }
  bool popModelTransform() override { return false; }

  bool circle(const AcGePoint3d&, double, const AcGeVector3d&) const override { return false; }
  bool circle(const AcGePoint3d&, const AcGePoint3d&, const AcGePoint3d&) const override { return false; }
  bool circularArc(const AcGePoint3d&, double, const AcGeVector3d&, const AcGeVector3d&, double,
                   AcGiArcType) const override {
    return false;
  }
  bool circularArc(const AcGePoint3d&, const AcGePoint3d&, const AcGePoint3d&, AcGiArcType) const override {
    return false;
  }
  bool polyline(Adesk::UInt32, const AcGePoint3d*, const AcGeVector3d*, Adesk::IntPtr) const override { return false; }
  bool polygon(Adesk::UInt32, const AcGePoint3d*) const override { return false; }
  bool mesh(Adesk::UInt32, Adesk::UInt32, const AcGePoint3d*, const AcGiEdgeData*, const AcGiFaceData*,
            const AcGiVertexData*, bool) const override {
    return false;
  }
  // Keeps a copy of the vertices and the face list as a new record of the drawing; the
  // edge, face and vertex data are not kept. False.
  bool shell(Adesk::UInt32 nbVertex, const AcGePoint3d* pVertexList, Adesk::UInt32 faceListSize,
             const Adesk::Int32* pFaceList, const AcGiEdgeData*, const AcGiFaceData*, const AcGiVertexData*,
             const resbuf*, bool) const override;
  bool text(const AcGePoint3d&, const AcGeVector3d&, const AcGeVector3d&, double, double, double,
            const ACHAR*) const override {
    return false;
  }
  bool text(const AcGePoint3d&, const AcGeVector3d&, const AcGeVector3d&, const ACHAR*, Adesk::Int32, bool,
            const AcGiTextStyle&) const override {
    return false;
  }
  bool draw(AcGiDrawable*) const override { return false; }

  // The further calls keep nothing either. The answers are the context's own (true for
  // the polyline object, the two poly forms, images, rows of dots and elliptical arcs);
  // the module's drawables never make these calls.
  bool polyline(const AcGiPolyline&) const override { return true; }
  bool polyPolyline(Adesk::UInt32, const AcGiPolyline*) const override { return true; }
  bool polyPolygon(Adesk::UInt32, const Adesk::UInt32*, const AcGePoint3d*, const Adesk::UInt32*,
                   const AcGePoint3d*) const override {
    return true;
  }
  bool pline(const AcDbPolyline&) const override { return false; }
  bool xline(const AcGePoint3d&, const AcGePoint3d&) const override { return false; }
  bool ray(const AcGePoint3d&, const AcGePoint3d&) const override { return false; }
  bool image(const AcGiImageBGRA32&, const AcGePoint3d&, const AcGeVector3d&, const AcGeVector3d&) const override {
    return true;
  }
  bool rowOfDots(Adesk::UInt32, const AcGePoint3d&, const AcGeVector3d&) const override { return true; }
  bool ellipticalArc(const AcGePoint3d&, const AcGeVector3d&, double, double, double, double, double,
                     AcGiArcType) const override {
    return true;
  }
  bool pushClipBoundary(AcGiClipBoundary*) override { return false; }
  void popClipBoundary() override {}
  void setExtents(AcGePoint3d*) const override {}
  bool edge(const AcArray<AcGeCurve2d*>&) const override { return false; }
  // Nothing is pushed, so the model transform stays the identity.
  AcGeMatrix3d pushPositionTransform(AcGiPositionTransformBehavior, const AcGePoint3d&) override {
    return AcGeMatrix3d::kIdentity;
  }
  AcGeMatrix3d pushScaleTransform(AcGiScaleTransformBehavior, const AcGePoint3d&) override {
    return AcGeMatrix3d::kIdentity;
  }
  AcGeMatrix3d pushOrientationTransform(AcGiOrientationTransformBehavior) override { return AcGeMatrix3d::kIdentity; }

 private:
  AsdkCustomWorldDraw& draw_;
};

class AsdkCustomWorldDraw : public AcGiWorldDraw {
  ACRX_DECLARE_MEMBERS(AsdkCustomWorldDraw)

  static void rxInit();

  AsdkCustomWorldDraw();
  AsdkCustomWorldDraw(const AsdkCustomWorldDraw&) = delete;
  AsdkCustomWorldDraw& operator=(const AsdkCustomWorldDraw&) = delete;
  // Deletes the records that were never handed out through the accessors.
  ~AsdkCustomWorldDraw() override;

  AcGiRegenType regenType() const override { return kAcGiHideOrShadeCommand; }
  bool regenAbort() const override { return false; }
  AcGiSubEntityTraits& subEntityTraits() const override { return *traits_; }
  AcGiGeometry* rawGeometry() const override { return geometry_.get(); }
  bool isDragging() const override { return false; }
  AcGiContext* context() override { return context_.get(); }
  double deviation(AcGiDeviationType, const AcGePoint3d&) const override { return deviation_; }
  Adesk::UInt32 numberOfIsolines() const override { return 1; }
  AcGiWorldGeometry& geometry() const override { return *geometry_; }

  void setDeviation(double deviation) { deviation_ = deviation; }
  // The initial (empty) record and the captured ones, in capture order. The caller owns
  // what it is handed, and the drawing forgets it: records captured later are new.
  AsdkShellData* initialShell();
  AcArray<AsdkShellData*> shells();

  // For the geometry: appends a captured record (the drawing owns it until handed out).
  void addShell(AsdkShellData* shell) { shells_.append(shell); }

 private:
  AcArray<AsdkShellData*> shells_;
  AsdkShellData* initial_;
  std::unique_ptr<AsdkCustomSubEntityTraits> traits_;
  std::unique_ptr<AsdkCustomWorldGeometry> geometry_;
  std::unique_ptr<AsdkCustomContext> context_;
  double deviation_ = 0.1;
};
