/*
 * Holds a product's insulation segments and keeps them fitted to its geometry. A segment's start
 * and end are distances from the product's start point, whereas the product's own coordinates have
 * their origin at mid-length, so picking shifts by half the length. SetSegmentPoints places one
 * stretch from two picks, and Stretch moves and trims all of them when the product's ends change.
 * Filing writes the segment count, the segments and last the partial flag.
 */
#include "joint/MvInsulation.h"

#include <algorithm>

#include "acge/AcGeContext.h"
#include "filing/MvCopyFiler.h"
#include "util/MvGe.h"

MV_DEFINE_CLASS(MvInsulation, "MvInsulation", "MvObject")

namespace {
// AddSegment reads back what OutFields has just written in full, so this must stay at or above the
// version that brings in the segment's last items.
constexpr int kVersion = 600;
}

int MvInsulation::AddSegment(MvInsulationSegment& segment, bool isPartial) {
  MvCopyFiler filer;
  segment.OutFields(&filer);
  segments.emplace_back().InFields(&filer, kVersion);
  // The flag belongs to the whole insulation, so the latest call decides for the earlier segments
  // too.
  partial = isPartial;
  return static_cast<int>(segments.size()) - 1;
}

MvInsulationSegment& MvInsulation::AddSingleLayerSegment(double thickness, bool hard, bool external) {
  // The stretch stays 0 to 0 and the partial flag is left alone; the stretch has no effect while
  // the insulation is not partial.
  MvInsulationSegment& segment = segments.emplace_back();
  segment.AddLayer(thickness, external, "");
  segment.hard = hard;
  return segment;
}

double MvInsulation::ExternalThickness() const {
  // The first positive sum wins, not the largest: sums of 0, 2 and 3 give 2.
  for (const MvInsulationSegment& s : segments)
    if (s.ExternalThickness() > 0) return s.ExternalThickness();
  return 0.0;
}

double MvInsulation::InternalThickness() const {
  for (const MvInsulationSegment& s : segments)
    if (s.InternalThickness() > 0) return s.InternalThickness();
  return 0.0;
}

bool MvInsulation::IsHard() const {
  // One hard segment makes the whole insulation hard, and Stretch then refuses it.
  return std::any_of(segments.begin(), segments.end(), [](const auto& s) { return s.hard; });
}

int MvInsulation::PickSegment(const AcGePoint3d& point, const MvSituation& situation, double length,
                              bool nearest) const {
  if (segments.empty()) return -1;
  if (!partial) return 0;
  // In the product's own coordinates the axis is local x, with 0 at mid-length.
  const AcGePoint3d local = situation.GetMatrix().inverse() * point;
  const double half = length / 2;
  int winner = -1;
  double best = 0.0;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    // For a length of 100, a stretch from 20 to 50 lies at x from -30 to 0.
    const AcGePoint3d from(segments[i].start - half, 0, 0);
    const AcGePoint3d to(segments[i].end - half, 0, 0);
    const double distance = MvGe::ClosestPoint(from, to, local).distanceTo(local);
    // The strict comparison leaves a tie with the earlier segment.
    if (winner < 0 || distance < best) {
      winner = static_cast<int>(i);
      best = distance;
    }
  }
  const MvInsulationSegment& won = segments[winner];
  // Only the position along the axis is tested, so a point off to the side still hits when it is
  // level with the stretch.
  if (!nearest && (local.x < won.start - half || local.x > won.end - half)) return -1;
  return winner;
}

bool MvInsulation::SetSegmentPoints(int index, const AcGePoint3d& a, const AcGePoint3d& b,
                                    const AcGePoint3d& p, const AcGePoint3d& q) {
  constexpr double eps = 0.0001;
  const int count = static_cast<int>(segments.size());
  if (index < 0 || index >= count) return false;
  // Both picks are brought onto a-b and turned into distances from a; the swap below makes their
  // order irrelevant.
  double s = a.distanceTo(MvGe::ClosestPoint(a, b, p));
  double e = a.distanceTo(MvGe::ClosestPoint(a, b, q));
  if (s > e) std::swap(s, e);
  MvInsulationSegment& target = segments[index];
  const auto assign = [&target](double from, double to) {
    target.start = from;
    target.end = to;
    return true;
  };
  if (count == 1) return assign(s, e);
  for (int k = 0; k < count; ++k) {
    if (k == index) continue;
    const MvInsulationSegment& other = segments[k];
    if (s < other.start + eps) return assign(s, other.start > e ? e : e + eps);
    // A start inside another segment moves to that segment's end: with a neighbour from 0 to 30,
    // picks at 20 and 50 give 30 to 50.
    if (other.end > s) s = other.end;
    // Keeps the stretch from turning round or vanishing: picks at 10 and 20 against that neighbour
    // give 30 to 30.0001.
    if (e <= s + eps) e = s + eps;
    // Ends at the last other segment, which is the one before the end of the list when the target
    // itself is last.
    if (k == count - 1 || (k + 1 == index && k == count - 2)) return assign(s, e);
  }
  return false;
}

bool MvInsulation::Stretch(const AcGePoint3d& oldStart, const AcGePoint3d& oldEnd,
                           const AcGePoint3d& newStart, const AcGePoint3d& newEnd,
                           const MvSituation& newSituation) {
  const AcGeTol& tol = AcGeContext::gTol;
  if (!partial || IsHard()) return false;
  const bool sameStart = oldStart.isEqualTo(newStart, tol);
  const bool sameEnd = oldEnd.isEqualTo(newEnd, tol);
  if (sameStart && sameEnd) return false;
  if (sameEnd) {
    // Stretches are measured from the start, so when only the start moves they shift by the change
    // in length to stay in place. Growing from 100 to 120 turns 20 to 50 into 40 to 70.
    const double delta = newStart.distanceTo(newEnd) - oldStart.distanceTo(oldEnd);
    for (MvInsulationSegment& s : segments) {
      s.start += delta;
      s.end += delta;
    }
  }
  // The origin is at mid-length, so the end point's local x is half the length; newSituation must
  // already belong to the new end points.
  const double length = 2 * (newSituation.GetMatrix().inverse() * newEnd).x;
  // Erasing invalidates the iterator, so the scan starts again after each removal. With length 60,
  // a stretch of 40 to 70 is cut to 40 to 60 and one of 65 to 80 is removed; the list may end up
  // empty.
  for (bool removed = true; removed;) {
    removed = false;
    for (auto it = segments.begin(); it != segments.end(); ++it) {
      if (0 > it->start) {
        if (0 >= it->end) {
          segments.erase(it);
          removed = true;
          break;
        }
        it->start = 0;
      }
      if (it->end > length) {
        if (length <= it->start) {
          segments.erase(it);
          removed = true;
          break;
        }
        it->end = length;
      }
    }
  }
  return true;
}

// The result is dropped here; a caller that must know of a failure uses the overload with a
// version.
void MvInsulation::InFields(MvFiler* filer) { InFields(filer, kVersion); }

bool MvInsulation::InFields(MvFiler* filer, int version) {
  segments.clear();
  int count = 0;
  if (filer->ReadItem(&count) != MvDef::eOk || count < 0) return false;
  for (int i = 0; i < count; ++i) {
    if (!segments.emplace_back().InFields(filer, version)) return false;
  }
  return filer->ReadItem(&partial) == MvDef::eOk;
}

void MvInsulation::OutFields(MvFiler* filer) {
  filer->WriteItem(static_cast<int>(segments.size()));
  for (MvInsulationSegment& s : segments) s.OutFields(filer);
  filer->WriteItem(partial);
}
