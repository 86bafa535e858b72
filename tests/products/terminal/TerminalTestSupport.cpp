/*
 * Writes products to DWG record bytes in memory, reads them back, composes records of chosen
 * versions by hand, and measures a product's body and chain. Both directions put an MvAcDwgFiler
 * over an AcDbDwgByteFiler, so a test handles a record as a plain std::string. Composed records
 * are joined in a fixed order: product prefix, flow controller part, terminal part, then what the
 * caller appends. The fixture registers the classes first, since ReadDwgRecord creates its product
 * by class name.
 */
#include "TerminalTestSupport.h"

#include <algorithm>

#include "arx/AcDbDwgByteFiler.h"
#include "product/MvAcisModeler.h"
#include "product/MvChainLink.h"
#include "product/MvGraphicalChain.h"
#include "filing/MvAcDwgFiler.h"
#include "modeler/Body.h"
#include "object/MvBuildAllClasses.h"
#include "product/VProduct.h"
#include "products/kit/ProductKit.h"
#include "products/terminal/VTerminal.h"

namespace terminal_test {

namespace {

std::string Record(MvProduct& product, bool productPartOnly) {
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler adapter(&out);
  // The qualified call bypasses virtual dispatch, so only VProduct's own fields are written; the
  // plain call reaches the most derived OutFields.
  if (productPartOnly)
    static_cast<VProduct&>(product).VProduct::OutFields(&adapter);
  else
    product.OutFields(&adapter);
  return out.bytes();
}

}  // namespace

void RegisteredClassesTest::SetUpTestSuite() { MvBuildAllClasses(); }

void ExpectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected, const std::string& where) {
  EXPECT_NEAR(actual.distanceTo(expected), 0, 1e-9) << where << " at " << actual.x << " " << actual.y << " "
                                                    << actual.z;
}

std::string DwgRecord(MvProduct& product) { return Record(product, false); }

std::string ItemsAfterProductPart(MvProduct& product) {
  // Cuts by length alone, which holds as long as the full record begins with the same product
  // part. The product is written twice and must not change in between.
  return Record(product, false).substr(Record(product, true).size());
}

std::unique_ptr<MvProduct> ReadDwgRecord(const char* className, const std::string& bytes) {
  std::unique_ptr<MvProduct> read(MvProduct::Create(className));
  ReadDwgRecordInto(*read, bytes);
  return read;
}

void ReadDwgRecordInto(MvProduct& product, const std::string& bytes) {
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, bytes);
  MvAcDwgFiler adapter(&in);
  product.InFields(&adapter);
}

std::string RecordOf(int version, const std::vector<const char*>& hardJoints, const std::string& items) {
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler adapter(&out);
  kit::WriteProductPrefix(adapter, version, hardJoints);
  return out.bytes() + items;
}

// Version 20, for example, gets the double, the bool, the two doubles and the second bool, but not
// the int, which starts at 501.
std::string FlowControlerPartOf(int version) {
  std::string part;
  if (version > 9) part += kit::DwgDoubles({1.0}) + kit::DwgBool(false) + kit::DwgDoubles({0.0, 0.0});
  if (version > 11) part += kit::DwgBool(false);
  if (version > 500) part += kit::DwgInt(0);
  return part;
}

std::string TerminalPartOf(int version) {
  std::string part = FlowControlerPartOf(version);
  // These thresholds are inclusive, unlike those above: version 9 has the ninth double here but
  // still nothing from FlowControlerPartOf.
  if (version >= 3) part += kit::DwgDoubles({0, 0, 0, 0, 0, 0, 0, 0});
  if (version >= 9) part += kit::DwgDoubles({0});
  if (version >= 13) part += kit::DwgInt(0) + kit::DwgDoubles({35});
  if (version >= 403) part += kit::DwgText("");
  return part;
}

bool BodyBox(MvProduct& product, AcGePoint3d& minimum, AcGePoint3d& maximum) {
  MvAcisModeler modeler;
  if (!modeler.MakeBodyByClass(&product, true, false, false)) return false;
  const AModeler::Body& body = modeler.GetBody();
  // The first vertex seeds both corners; starting from zero would pull the origin into a box that
  // lies away from it. Without vertices the result is false and the corners stay as the caller
  // passed them.
  bool first = true;
  for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next()) {
    const AModeler::Point3d& p = v->point();
    if (first) {
      minimum = maximum = AcGePoint3d(p.x, p.y, p.z);
      first = false;
      continue;
    }
    minimum = AcGePoint3d(std::min(minimum.x, p.x), std::min(minimum.y, p.y), std::min(minimum.z, p.z));
    maximum = AcGePoint3d(std::max(maximum.x, p.x), std::max(maximum.y, p.y), std::max(maximum.z, p.z));
  }
  return !first;
}

std::vector<MvSituation> LinkPlacements(VTerminal& terminal) {
  MvGraphicalChain chain;
  terminal.GetGraphicalChain(chain);
  std::vector<MvSituation> placements;
  for (const auto& link : chain.GetLinks()) placements.push_back(link->placement);
  return placements;
}

}  // namespace terminal_test
