/*
 * Reads a product record, ties the product to the project's systems, and answers the catalogue's
 * questions about it. The class tests compare the exact registered name with two fixed lists, so a
 * class derived from a listed one is not covered by its parent's entry. The pattern question goes
 * by the product's model instead.
 */
#include "product/VProduct.h"

#include <array>
#include <string_view>

#include "settings/MvAcMain.h"
#include "settings/MvContextSystem.h"
#include "settings/MvProjectSettings.h"

MV_DEFINE_CLASS(VProduct, "VProduct", "MvProduct")

namespace {

// The registered names of the abstract bases.
constexpr std::array<std::string_view, 13> kAbstractClasses{
    "VProduct",  "VTerminal", "VCircSimpleTerminal", "VFlowControler", "VVAVunit",       "VCircTee45",
    "VCircXTee45", "VCircSaddle45", "VCoil",       "VFlowPoint",     "VCircFlowPoint", "VRectFlowPoint",
    "VFlatOvalFlowPoint"};

constexpr std::array<std::string_view, 4> kFlowPointClasses{"VFlowPoint", "VCircFlowPoint", "VRectFlowPoint",
                                                            "VFlatOvalFlowPoint"};

template <std::size_t N>
bool ClassNamed(const MvObject& object, const std::array<std::string_view, N>& names) {
  const MvObjectClass* cls = object.IsA();
  // Without a registered class nothing matches, so IsConcrete and IsUserDefineable both answer
  // true.
  if (!cls) return false;
  const std::string& name = cls->GetName();
  for (std::string_view candidate : names)
    if (name == candidate) return true;
  return false;
}

}  // namespace

void VProduct::InFields(MvFiler* filer) {
  MvProduct::InFields(filer);
  if (systemName.empty()) return;
  // The base record must be read first, as it supplies the name looked up here. A name the project
  // does not know keeps the name and discipline already read.
  const MvContextSystem* system = MvAcMain::ProjSettings().GetSystem(systemName.c_str());
  if (!system) return;
  systemName = system->systemName;
  SetDiscipline(system->discipline);
}

bool VProduct::IsConcrete() { return !ClassNamed(*this, kAbstractClasses); }

bool VProduct::IsUserDefineable() { return !ClassNamed(*this, kFlowPointClasses); }

bool VProduct::hasCodePattern() {
  const std::string* pattern = FindProductCodePattern(model);
  return pattern != nullptr && !pattern->empty();
}
