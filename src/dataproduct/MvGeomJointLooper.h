// The common base of the visitors that walk a shape's joints: visiting the shape visits
// each child in list order; a child of a class the visitor does not handle is passed
// over. Joints are numbered 0, 1, ... in that order, circular and rectangular ones
// together, as the shape creates the product's joints; objects inside operations are
// not visited.
#pragma once

#include "dataproduct/MvGeomDataShape.h"
#include "object/MvVisitor.h"
#include "object/MvVisitorImpl.h"

struct MvGeomJointLooper : public MvVisitor, public MvVisitorImpl<MvGeomDataShape> {
  bool Visit(const MvGeomDataShape* shape) override;
};
