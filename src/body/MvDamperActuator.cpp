/*
 * Pairs fixed box sizes with catalogue-code roles and resolves each role to its text only while
 * comparing.
 */
#include "body/MvDamperActuator.h"

#include "catalogue/MvCatalogueCodes.h"

namespace {

using Role = MvCatalogueCodeRole;

struct SuffixBox {
  Role suffix;
  MvActuatorBoxSize size;
};

// In the order of comparison.
constexpr SuffixBox kSuffixBoxes[] = {
    {Role::ActuatorSuffix1, {66, 59, 116, true}},  {Role::ActuatorSuffix2, {81, 58, 139, true}},
    {Role::ActuatorSuffix3, {88, 64, 139, true}},  {Role::ActuatorSuffix4, {92, 76, 191, false}},
    {Role::ActuatorSuffix5, {98, 82, 155, false}}, {Role::ActuatorSuffix6, {98, 93, 248, false}},
    {Role::ActuatorSuffix7, {77, 84, 104, false}},
};

// The same sizes as the ActuatorSuffix7 box, but upright.
constexpr MvActuatorBoxSize kModelBox{77, 84, 104, true};

}  // namespace

std::optional<MvActuatorBoxSize> ActuatorBoxForModel(std::string_view model) {
  // For a shorter code the unsigned size() - 2 would wrap round and substr would throw.
  if (model.size() < 2) return std::nullopt;
  const std::string_view suffix = model.substr(model.size() - 2);
  for (const SuffixBox& box : kSuffixBoxes)
    if (suffix == CatalogueCode(box.suffix)) return box.size;
  // Reached only when no suffix matched, so a listed suffix wins over a whole-code match.
  if (model == CatalogueCode(Role::ActuatorModel1) || model == CatalogueCode(Role::ActuatorModel2)) return kModelBox;
  return std::nullopt;
}
