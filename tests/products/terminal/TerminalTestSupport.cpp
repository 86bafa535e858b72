#include "TerminalTestSupport.h"

#include <algorithm>

#include "arx/AcDbDwgByteFiler.h"
#include "body/MvAcisModeler.h"
#include "host/MvAcDwgFiler.h"
#include "modeler/Body.h"
#include "product/VProduct.h"

namespace terminal_test {

namespace {

std::string Record(MvProduct& product, bool productPartOnly) {
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler adapter(&out);
  if (productPartOnly)
    static_cast<VProduct&>(product).VProduct::OutFields(&adapter);
  else
    product.OutFields(&adapter);
  return out.bytes();
}

}  // namespace

std::string DwgRecord(MvProduct& product) { return Record(product, false); }

std::string ItemsAfterProductPart(MvProduct& product) {
  return Record(product, false).substr(Record(product, true).size());
}

std::unique_ptr<MvProduct> ReadDwgRecord(const char* className, const std::string& bytes) {
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, bytes);
  MvAcDwgFiler adapter(&in);
  std::unique_ptr<MvProduct> read(MvProduct::Create(className));
  read->InFields(&adapter);
  return read;
}

bool BodyBox(MvProduct& product, AcGePoint3d& minimum, AcGePoint3d& maximum) {
  MvAcisModeler modeler;
  if (!modeler.MakeBodyByClass(&product, true, false, false)) return false;
  const AModeler::Body& body = modeler.GetBody();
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

}  // namespace terminal_test
