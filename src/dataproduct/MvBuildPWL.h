// Piecewise-linear curves of functions: a function sampled into 2^depth segments of
// equal width held as a tree, and the intersection of two such curves.
#pragma once

#include <functional>
#include <vector>

#include "dataproduct/MvPWLBase.h"

using MvPWLFunctionOfX = std::function<double(double)>;

// The curve of f over [x0, x1]: depth ≤ 0 one segment from (x0, f(x0)) to (x1, f(x1))
// (f called for x0, then x1), else a node of the two halves' curves of depth − 1. f is
// called twice per segment.
MvPWLPtr MvBuildPWL(int depth, double x0, double x1, const MvPWLFunctionOfX& f);

// The crossings of f over [x0, x1] (depth1) and g over [u0, u1] (depth2), f's segment
// first; each then refined on depth-4 curves of both functions over the x ranges of its
// two segments, and the refined records replace records. False, records untouched, when
// the coarse curves do not cross.
bool MvIntersectFunctions(int depth1, double x0, double x1, const MvPWLFunctionOfX& f, int depth2, double u0, double u1,
                          const MvPWLFunctionOfX& g, std::vector<MvPWLIntersection>& records);
