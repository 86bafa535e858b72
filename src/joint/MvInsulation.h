// The insulation and lining of a product: segments, each covering the whole product
// (not partial: the first segment counts) or its own stretch along the product's axis.
// A product owns at most one, through a pointer; the insulation holds its segments by
// value, so copies are deep.
#pragma once

#include <vector>

#include "acge/AcGePoint3d.h"
#include "joint/MvInsulationSegment.h"
#include "object/MvClassFamily.h"
#include "util/MvSituation.h"

class MvInsulation : public MvObject {
  MV_DECLARE_CLASS(MvInsulation)

  MvInsulation() = default;

  // Appends a copy of segment (made through a copy filer), sets the partial flag and
  // answers the new index.
  int AddSegment(MvInsulationSegment& segment, bool partial);
  // Appends a segment with one layer of thickness outside (external) or inside; the
  // reference is valid until the segment list changes.
  MvInsulationSegment& AddSingleLayerSegment(double thickness, bool hard, bool external);
  // Of the first segment whose sum is positive; 0 when none is.
  double ExternalThickness() const;
  double InternalThickness() const;
  bool IsHard() const;
  bool IsPartial() const { return partial; }
  // The segment at point of a product placed by situation with that length; -1 when
  // there is none, or when nearest is false and the point lies beside the winner.
  int PickSegment(const AcGePoint3d& point, const MvSituation& situation, double length,
                  bool nearest) const;
  // Sets the stretch of segment index from the picks p and q along the product a-b.
  bool SetSegmentPoints(int index, const AcGePoint3d& a, const AcGePoint3d& b,
                        const AcGePoint3d& p, const AcGePoint3d& q);
  // Fits the segments to the product's new end points; false when nothing was done.
  bool Stretch(const AcGePoint3d& oldStart, const AcGePoint3d& oldEnd, const AcGePoint3d& newStart,
               const AcGePoint3d& newEnd, const MvSituation& newSituation);

  // Reads at the newest version.
  void InFields(MvFiler* filer) override;
  // Replaces the segments with those filed at version; false when a count is bad or a
  // read failed (the insulation then holds what was read).
  bool InFields(MvFiler* filer, int version);
  void OutFields(MvFiler* filer) override;

  std::vector<MvInsulationSegment> segments;
  bool partial = false;
};
