/*
 * Samples functions into trees of line segments by repeated halving, and intersects two such trees
 * first coarsely, then again around each crossing found.
 */
#include "dataproduct/MvBuildPWL.h"

#include "dataproduct/MvPWLFunction.h"
#include "dataproduct/MvPWLTreeNode.h"

MvPWLPtr MvBuildPWL(int depth, double x0, double x1, const MvPWLFunctionOfX& f) {
  if (depth <= 0) {
    const double y0 = f(x0);
    const double y1 = f(x1);
    return std::make_shared<MvPWLFunction>(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
  }
  // Depth 2 over [0, 8] splits at 4, then at 2 and 6, giving four segments.
  const double xm = 0.5 * (x0 + x1);
  MvPWLPtr left = MvBuildPWL(depth - 1, x0, xm, f);
  MvPWLPtr right = MvBuildPWL(depth - 1, xm, x1, f);
  return std::make_shared<MvPWLTreeNode>(std::move(left), std::move(right));
}

bool MvIntersectFunctions(int depth1, double x0, double x1, const MvPWLFunctionOfX& f, int depth2, double u0, double u1,
                          const MvPWLFunctionOfX& g, std::vector<MvPWLIntersection>& records) {
  constexpr int kRefinedDepth = 4;
  std::vector<MvPWLIntersection> coarse;
  if (!MvBuildPWL(depth1, x0, x1, f)->Intersect(MvBuildPWL(depth2, u0, u1, g), true, coarse)) return false;
  std::vector<MvPWLIntersection> refined;
  for (const MvPWLIntersection& record : coarse) {
    // Sixteen pieces now cover one coarse segment: a width of 1.6 is sampled every 0.1. The f
    // curve stays the receiver, which keeps its segment first.
    const MvPWLPtr fine = MvBuildPWL(kRefinedDepth, record.firstStart.x, record.firstEnd.x, f);
    fine->Intersect(MvBuildPWL(kRefinedDepth, record.secondStart.x, record.secondEnd.x, g), true, refined);
  }
  records = std::move(refined);
  return true;
}
