/*
 * Builds the text by which products are compared for numbering and the name of the series they
 * count in. NumberingKey puts the system prefix of the key kind before either the GUID or the
 * joined parts, and the helpers give empty text where their part does not apply.
 */
#include "system/edit/MvNumberingKey.h"

#include "object/MvClassFamily.h"
#include "product/MvProduct.h"
#include "product/VRectFlanged.h"
#include "products/circular/VCircStraight.h"
#include "products/rectangular/VRectStraight.h"
#include "settings/MvContextSystem.h"
#include "settings/MvMaterials.h"
#include "util/MvUtil.h"

std::string CircStraightLengthText(MvProduct* product) {
  if (!MvClassFamily::IsOfRegisteredClass<VCircStraight>(product)) return "";
  return FormatNumber(product->GetLength(), 0);
}

std::string FlangeCodeText(MvProduct* product) {
  std::string codes[4];
  // An empty code still leaves its dash, so four empty codes give "----".
  VRectFlanged::GenerateFlangeCodes(product, codes[0], codes[1], codes[2], codes[3]);
  return "-" + codes[0] + "-" + codes[1] + "-" + codes[2] + "-" + codes[3];
}

std::string TapStraightGuid(MvProduct* product) {
  if (!product->IsRectangular() || !MvClassFamily::IsOfRegisteredClass<VRectStraight>(product)) return "";
  // With the GUID in it, the key of a tapped straight equals no other product's, even when all the
  // other parts agree.
  return product->joints.NumberOfSoftJoints() > 0 ? product->GetGuid() : "";
}

void NumberingKey(int keyKind, MvProduct* product, std::string& key, std::string& series) {
  std::string material;
  const auto equalParts = [&] {
    return product->GetDimensionName() + CircStraightLengthText(product) + product->customString +
           FlangeCodeText(product) + GetMaterialName(material, product->material) + TapStraightGuid(product);
  };
  const std::string systemClass = SystemTypeName(product->systemClass);
  switch (keyKind) {
    case 0:
      key = product->GetGuid();
      series.clear();
      return;
    case 1:
      key = equalParts();
      series.clear();
      return;
    case 2:
      key = product->systemName + product->GetGuid();
      series = product->systemName;
      return;
    case 3:
      key = product->systemName + equalParts();
      series = product->systemName;
      return;
    case 4:
      key = product->systemName + systemClass + product->GetGuid();
      series = product->systemName + systemClass;
      return;
    default:
      // Kinds outside 0 to 4 land here as well. System name "S1" and class text "Supply" give the
      // series "S1Supply".
      key = product->systemName + systemClass + equalParts();
      series = product->systemName + systemClass;
      return;
  }
}
