// The modeler context of one body build: the facet resolution of round shapes, the
// amounts by which sizes and lengths grow, whether accessories are left out, the wall
// thickness of shells, and the result body that every body builder writes into.
//
// The module keeps one global context for the drawing of product entities (Global);
// other callers make a context of their own for one query. A context owns its body;
// the next build overwrites it, so a caller that keeps a body copies it.
#pragma once

#include "modeler/Body.h"

class MvAcisModeler {
 public:
  static constexpr int kMinResolution = 1;
  static constexpr int kMaxResolution = 256;

  MvAcisModeler() = default;
  MvAcisModeler(const MvAcisModeler&) = delete;
  MvAcisModeler& operator=(const MvAcisModeler&) = delete;

  // The one context of entity drawing; lives until the process ends. Main thread only.
  static MvAcisModeler& Global();

  int GetResolution() const { return resolution; }
  // True and the resolution set for 1..256; otherwise false and the resolution kept.
  bool SetResolution(int facets);
  AModeler::Body& GetBody() { return body; }
  // Replaces the body by an empty one.
  void Clear() { body = AModeler::Body(); }
  // Replaces the body by the one of a circular surplus piece along local x: a collar of
  // collarDiameter from -thickness to 0, the tube of tubeDiameter from 0 to length and a
  // collar from length to length + thickness, each end drawn 0.0001 in so that the
  // three meet inside one another's faces, at the context's resolution.
  void MakeCircSurplusBody(double tubeDiameter, double collarDiameter, double length, double thickness);

  int resolution = 8;
  double sizeOffset = 0.0;
  double lengthOffset = 0.0;
  bool omitAccessories = false;
  double shellThickness = 0.5;
  AModeler::Body body;
};
