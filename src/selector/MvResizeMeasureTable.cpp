/*
 * Maps a new height and width onto the parameter names that product classes use, and answers the
 * small questions a resize asks about joints and neighbours. Constant rows are copied into a
 * ResizeMeasureTable, whose names SwapMeasuresIfVertical may exchange; WriteJointMeasures then
 * looks up the class and writes the two sizes into the request's measures. The exchange touches
 * only the table, so it must come before the writing.
 */
#include "selector/MvResizeMeasureTable.h"

#include <numbers>
#include <utility>

#include "joint/MvCircJoint.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"

namespace {

// The height field names the parameter that takes the first value given to WriteJointMeasures,
// whatever that parameter is called: for VFlatOvalEasyBend the first value goes into "width" and
// the second into "height".
struct Row {
  const char* className;
  const char* height;
  const char* width;
};

// Main rows, then branch rows, each in this order.
constexpr Row kFlatOvalMain[] = {
    {"VFlatOvalStraight", "height", "width"},
    {"VFlatOvalEndCap", "height", "width"},
    {"VFlatOvalBend", "height", "width"},
    {"VFlatOvalEasyBend", "width", "height"},
    {"VFlatOvalSharpBend", "height", "width"},
    {"VFlatOvalSharpEasyBend", "width", "height"},
    {"VFlatOvalShortBend", "height", "width"},
    {"VFlatOvalShortEasyBend", "width", "height"},
    {"VFlatOvalCircTrans", "height1", "width1"},
    {"VFlatOvalCircEccTrans", "height1", "width1"},
    {"VFlatOvalRectTrans", "height1", "width1"},
    {"VFlatOvalRectEccTrans", "height", "width"},
    {"VFlatOvalTee", "height1", "width1"},
    {"VFlatOvalExpTee", "height1", "width1"},
    {"VFlatOvalFlatTee", "width1", "height1"},
    {"VFlatOvalCircTee", "height1", "width1"},
    {"VFlatOvalCircExpTee", "height1", "width1"},
    {"VFlatOvalY", "height", "width"},
    {"VFlatOvalConnector", "height", "width"},
    {"VFlatOvalFittingConnector", "height", "width"},
    {"VRectFlatOvalTap", "height", "width"},
    {"VRectFlatOvalBellmouthTap", "height", "width"},
};
// Order matters for the two VFlatOvalFlatTee rows, which name the same parameters crosswise: with
// values 200 and 400 the later row leaves height3 at 200 and width3 at 400.
constexpr Row kFlatOvalBranch[] = {
    {"VFlatOvalTee", "height3", "width3"},
    {"VFlatOvalFlatTee", "width3", "height3"},
    {"VFlatOvalFlatTee", "height3", "width3"},
    {"VFlatOvalCircTee", "height3", "width3"},
    {"VFlatOvalCircExpTee", "height3", "width3"},
};

// Several rows for one class spread the second value over several parameters: values 300 and 500
// give a VRectYBranch a = 300 and b = d = h = 500. Whether "a" takes the height or the width
// differs by class, as VRectStraight and VRectBend show.
constexpr Row kRectMain[] = {
    {"VRectStraight", "b", "a"},
    {"VRectBend", "a", "b"},
    {"VRectBend", "a", "d"},
    {"VRectSharpBend", "a", "b"},
    {"VRectSharpBend", "a", "d"},
    {"VRectTee", "a", "b"},
    {"VRectTee", "a", "d"},
    {"VRectSBend", "b", "a"},
    {"VRectBranch", "d", "a"},
    {"VRectOffsetSilencer", "b", "a"},
    {"VRectSilencer", "b", "a"},
    {"VRectBendSilencer", "a", "b"},
    {"VRectDamper", "b", "a"},
    {"VRectFireDamper", "b", "a"},
    {"VRectLouvreDamper", "b", "a"},
    {"VRectEndCap", "b", "a"},
    {"VCircRectTap", "height", "width"},
    {"VRectYBranch", "a", "b"},
    {"VRectYBranch", "a", "d"},
    {"VRectYBranch", "a", "h"},
    {"VRectDovetail", "a", "b"},
    {"VRectDovetail", "a", "h"},
    {"VRectDovetailX", "a", "b"},
    {"VRectDovetailX", "a", "d"},
    {"VRectDovetailX", "a", "h"},
    {"VRectSharpDovetail", "a", "b"},
    {"VRectSharpDovetail", "a", "d"},
    {"VRectSharpDovetail", "a", "h"},
    {"VRectRadiusBranch", "a", "b"},
    {"VRectRadiusBranch", "a", "d"},
    {"VRectRadiusBranch", "a", "h"},
    {"VRectSharpRadiusBranch", "a", "b"},
    {"VRectSharpRadiusBranch", "a", "d"},
    {"VRectSharpRadiusBranch", "a", "h"},
    // Stored twice; applying it twice changes nothing.
    {"VRectDouble", "a", "b"},
    {"VRectDouble", "a", "b"},
    {"VRectXTee", "a", "b"},
    {"VRectXTee", "a", "d"},
    {"VRectXTee", "a", "h"},
    {"VRectFlowPoint", "height", "width"},
};
constexpr Row kRectBranch[] = {
    {"VRectTee", "x", "h"},
};

template <std::size_t N>
void AddRows(ResizeMeasureTable& table, const Row (&rows)[N], bool branch) {
  for (const Row& row : rows) table.AddMeasurePair(row.className, row.height, row.width, branch);
}

// The class names are the keys and stay as they are, so the row order survives the exchange.
void SwapNames(MvMeasurePairs& pairs) {
  for (auto& [className, names] : pairs) std::swap(names.first, names.second);
}

// When Get finds no class of that name the answer is false, and IsKindOf is not called.
bool IsOfClass(const MvProduct* product, const char* className) {
  const MvObjectClass* named = MvObjectClass::Get(className);
  return named && product->IsKindOf(named);
}

}  // namespace

ResizeMeasureTable::ResizeMeasureTable() {
  AddResetMeasure("VRectBranch", "b");
  AddResetMeasure("VRectTee", "l");
}

// A multimap's emplace places a row behind those already held for the class, which is what lets a
// later row win on writing.
void ResizeMeasureTable::AddMeasurePair(const std::string& className, const std::string& heightMeasure,
                                        const std::string& widthMeasure, bool branch) {
  (branch ? branchMeasures : mainMeasures).emplace(className, std::make_pair(heightMeasure, widthMeasure));
}

void ResizeMeasureTable::AddResetMeasure(const std::string& className, const std::string& measure) {
  resetMeasures.emplace(className, measure);
}

ResizeMeasureTable MakeFlatOvalResizeTable() {
  ResizeMeasureTable table;
  AddRows(table, kFlatOvalMain, false);
  AddRows(table, kFlatOvalBranch, true);
  return table;
}

ResizeMeasureTable MakeRectResizeTable() {
  ResizeMeasureTable table;
  AddRows(table, kRectMain, false);
  AddRows(table, kRectBranch, true);
  return table;
}

void ResetMeasures(const ResizeMeasureTable& table, std::map<std::string, double>& measures,
                   const std::string& className) {
  const auto [first, last] = table.resetMeasures.equal_range(className);
  for (auto row = first; row != last; ++row) measures[row->second] = 0.0;
}

// A class without rows leaves the map as it was, and the caller is not told.
void WriteJointMeasures(const MvMeasurePairs& pairs, std::map<std::string, double>& measures,
                        const std::string& className, double first, double second) {
  const auto [begin, end] = pairs.equal_range(className);
  for (auto row = begin; row != end; ++row) {
    measures[row->second.first] = first;
    measures[row->second.second] = second;
  }
}

bool IsCrossAxisVertical(MvProduct* product) {
  AcGeVector3d crossAxis = product->situation.yAxis;
  if (product->joints.Exists(0)) {
    const MvSituation joint = product->GetGlobalJointSituation(0);
    crossAxis = joint.yAxis;
    if (IsOfClass(product, "VRectBranch")) crossAxis.rotateBy(std::numbers::pi / 2, joint.xAxis);
  }
  // The angle runs from 0 to pi, so an axis pointing down counts as vertical too: 30 and 150
  // degrees pass, 60 and 120 do not.
  const double angle = crossAxis.angleTo(AcGeVector3d(0, 0, 1));
  return angle < std::numbers::pi / 4 || angle > 3 * std::numbers::pi / 4;
}

// The exchange happens in place, so a second call for the same table and product would put the
// names back. Reset rows hold a single name and are left alone.
void SwapMeasuresIfVertical(ResizeMeasureTable& table, MvProduct* product) {
  if (!IsCrossAxisVertical(product)) return;
  SwapNames(table.mainMeasures);
  SwapNames(table.branchMeasures);
}

bool IsKeptNeighbourAt(MvProduct* product, int joint, const MvKeptProducts& kept) {
  const MvProductConnection* connection = product->connections.GetAtJointIndex(joint);
  return connection && kept.contains(connection->otherProductId);
}

// The answer tells only whether the neighbour is kept, not whether size equals the request. With
// 250 requested and no kept neighbour, a circular end of width 160 gives false and 160, while
// another kind of end gives false and 250.
bool EndKeepsRequestedSize(MvProduct* product, int end, const MvKeptProducts& kept, double requested,
                           double& size) {
  size = requested;
  if (IsKeptNeighbourAt(product, end, kept)) return true;
  if (end >= 0)
    if (const MvCircJoint* circular = MvCircJoint::Cast(std::as_const(product->joints)[static_cast<unsigned>(end)]))
      size = circular->dimension.GetWidth();
  return false;
}

// Empty connection entries are skipped, and a product without connections gives true.
bool HasNoKeptNeighbour(MvProduct* product, const MvKeptProducts& kept) {
  for (int i = 0; i < product->connections.size(); ++i) {
    const MvProductConnection* connection = product->connections.GetAt(i);
    if (connection && kept.contains(connection->otherProductId)) return false;
  }
  return true;
}

std::string GetSelectionModel(MvProduct* product) {
  std::string model;
  product->GetExtendedDataValue("AERODUX", "SEL_MODEL", model);
  return model;
}
