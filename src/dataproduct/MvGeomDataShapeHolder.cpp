/*
 * Keeps a shape as its ID and raw XML text when loading, and builds a real shape from that text
 * only when MakeShapeFromHolder is called with variable values. One holder can therefore yield
 * several shapes, each parsed anew with its own values. The pattern methods work on one static map
 * that the holders share.
 */
#include "dataproduct/MvGeomDataShapeHolder.h"

#include "dataproduct/MvGeomDataShape.h"
#include "filing/MvXMLfilerXLoader.h"
#include "object/MvClassFamily.h"

MvObject::PatternMap MvGeomDataShapeHolder::productCodePatterns;

void MvGeomDataShapeHolder::SetProductCodePattern(std::string key, std::string pattern) {
  MvClassFamily::AddPattern(productCodePatterns, std::move(key), std::move(pattern));
}

MvObject::PatternMap MvGeomDataShapeHolder::GetProductCodePatterns() {
  return productCodePatterns;
}

const std::string* MvGeomDataShapeHolder::FindProductCodePattern(const std::string& key) const {
  return MvClassFamily::FindPattern(productCodePatterns, key);
}

MvObjectClass* MvGeomDataShapeHolder::IsA() const {
  return nullptr;
}

MvObject* MvGeomDataShapeHolder::Make() {
  return new MvGeomDataShapeHolder();
}

MvVisitor::VisitResult MvGeomDataShapeHolder::AcceptVisitor(MvVisitor* visitor) const {
  return DispatchVisit<MvGeomDataShapeHolder>(this, visitor);
}

bool MvGeomDataShapeHolder::Serialize(MvXMLfilerX* filer) {
  if (filer->GetMode() != MvXMLfilerX::kLoad) return true;
  // The ID has to be read first: reading it consumes the element, so the text taken next is
  // without it.
  filer->ExchangeValue(ID, "ID");
  filer->GetNodeText(shapeText);
  return true;
}

std::shared_ptr<MvGeomDataShape> MakeShapeFromHolder(const MvGeomDataShapeHolder& holder,
                                                     const std::map<std::string, std::string>& values) {
  // The std::map hands its names over in sorted order, so of "WIDTH" and "width" the upper-case
  // one comes first and counts.
  const MvVariableTexts variables(values.begin(), values.end());
  MvXMLfilerXLoader loader;
  if (!loader.LoadText(holder.shapeText.c_str()) || !loader.HasRootElement()) return nullptr;
  auto shape = std::make_shared<MvGeomDataShape>();
  if (!shape->Serialize(&loader, &variables)) return nullptr;
  return shape;
}
