#include "dataproduct/VGenericProduct.h"

#include "arx/AcDbDatabase.h"
#include "host/MvAcBlocks.h"
#include "settings/MvInstallation.h"

MV_DEFINE_CLASS(VGenericProduct, "VGenericProduct", "VProduct")

namespace {

std::unique_ptr<MvFlatRepDefinition> CopyOf(const std::unique_ptr<MvFlatRepDefinition>& definition) {
  if (definition == nullptr) return nullptr;
  auto copy = std::make_unique<MvFlatRepDefinition>();
  copy->symbolName = definition->symbolName;
  copy->joints = definition->joints;
  return copy;
}

}  // namespace

MvObject* VGenericProduct::Clone() {
  MvObject* copy = VProduct::Clone();
  if (auto* generic = dynamic_cast<VGenericProduct*>(copy)) {
    generic->horizontalFlatRep = CopyOf(horizontalFlatRep);
    generic->verticalFlatRep = CopyOf(verticalFlatRep);
    generic->symbolScaleX = symbolScaleX;
    generic->symbolScaleY = symbolScaleY;
    generic->productType = productType;
    generic->altDimTxt = altDimTxt;
    generic->shrunk = shrunk;
    generic->shrunkHorizontal = shrunkHorizontal;
  }
  return copy;
}

std::string VGenericProduct::SymbolFolder() { return MvInstallation::MainDir() + "\\symbols"; }

const char* VGenericProduct::Query2dReplacement(bool horizontal, bool) {
  static const std::string none;
  const MvFlatRepDefinition* definition = (horizontal ? horizontalFlatRep : verticalFlatRep).get();
  const std::string& name = definition != nullptr ? definition->symbolName : none;
  if (!MvAcIsSafeBlockName(name)) return nullptr;
  AcDbDatabase side(false, true);
  const std::wstring path = MvAcDrawingPath(SymbolFolder() + "\\" + name + ".dwg");
  if (side.readDwgFile(path.c_str(), 1, false, nullptr) != Acad::eOk) return nullptr;
  return name.c_str();
}

bool VGenericProduct::ShrinkTo2dReplacement(bool horizontal) {
  if (!shrunk && Query2dReplacement(horizontal, true) != nullptr) {
    shrunk = true;
    shrunkHorizontal = horizontal;
    UpdateJointStructure();
  }
  return shrunk;
}
