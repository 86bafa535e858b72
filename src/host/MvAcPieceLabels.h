// Piece labels: a short text naming a product (its handle, piece label or calculation
// number) laid flat on up to five faces of its body that face the viewer, read from
// left to right on the screen, each on a filled background box. Without a body one
// label is written at the product's display centre, parallel to the screen.
//
// The placement builds the product's body in the global modeler context (grown by its
// external insulation, without joint details) and so replaces the body the world
// drawing left there; the search works on a copy.
#pragma once

#include <string>

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"

class AcGiViewportDraw;
class MvProduct;

namespace AModeler {
class Body;
}

// One product's label on its way through the placement.
struct PieceLabelRequest {
  double height = 0.0;
  double widthFactor = 0.7;
  AcGiViewportDraw* draw = nullptr;  // not owned
  MvProduct* product = nullptr;      // not owned
  std::string text;
  AcGeVector3d towardViewer;  // world; set when the body was built
  AcGeMatrix3d eyeToWorld;
  // Along the label's normal: -1 behind the box, negated when plotting; 0 on a face.
  double lift = -1.0;
  AcGeVector3d textDirection{1, 0, 0};  // eye coordinates
  const AModeler::Body* body = nullptr;  // owned by the caller of the placement
};

// The labels of the product in this viewport, when the project shows piece labels and
// the product is not "EXISTING".
void DrawPieceLabels(AcGiViewportDraw* draw, MvProduct* product);
// Up to five labels on faces whose normals differ by 90 degrees or more.
void PlaceLabelsOnFaces(PieceLabelRequest& request);
// The same search once, without the text-footprint test: at most one label.
void PlaceLabelOnFace(PieceLabelRequest& request);
// One label in the frame at the world point: the text roughly centred on the point and
// lifted by lift along the frame's z, over a box of colour 254.
void DrawLabelText(AcGiViewportDraw* draw, MvProduct* product, const std::string& text, const AcGeMatrix3d& frame,
                   double lift, double height, double widthFactor, const AcGePoint3d& point);
// True when the point lies on the end plane of a hard joint (through its world origin,
// normal to its direction) within the host's point tolerance.
bool IsOnJointPlane(MvProduct* product, const AcGePoint3d& point);
