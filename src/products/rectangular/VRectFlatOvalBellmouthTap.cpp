/*
 * Reuses the flat-oval tap whole and only passes a longer default length to its shared routine,
 * which keeps a positive length already set.
 */
#include "products/rectangular/VRectFlatOvalBellmouthTap.h"

#include "products/rectangular/MvRectRules.h"

MV_DEFINE_CLASS(VRectFlatOvalBellmouthTap, "VRectFlatOvalBellmouthTap", "VRectFlatOvalTap")

namespace {

// Three inches.
constexpr double kBellmouthTapLength = 76.2;

}  // namespace

void VRectFlatOvalBellmouthTap::SetDefaultData() { SetDefaultDataWithLength(RectMeasureDefault(kBellmouthTapLength)); }
