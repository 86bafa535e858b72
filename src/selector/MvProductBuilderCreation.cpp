// Products made from catalogue codes and from requested measures, and the member steps
// both use (traits, measures, joint kinds, angle conversion, priorities).
#include <algorithm>
#include <numbers>
#include <utility>

#include "selector/MvProductBuilder.h"
#include "joint/MvInsulation.h"
#include "joint/MvJoint.h"
#include "joint/MvJointIterator.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "product/MvSetGroupManager.h"
#include "settings/MvContextSystem.h"

namespace {

// A new object of the class registered under name when that class is X's class or
// registered below it; null otherwise, with nothing made, so that a name the data chose
// badly constructs nothing.
template <class X>
X* CreateOfFamily(const std::string& name) {
  // Three refusals come before construction: an unknown name, an X without a descriptor, and a
  // class outside X's family.
  MvObjectClass* named = MvObjectClass::Get(name.c_str());
  if (!named || !X::gpDesc || !named->IsA(X::gpDesc)) return nullptr;
  MvObject* made = named->CreateMvObject();
  X* typed = X::Cast(made);
  // An object that fails the cast would have no owner, so it is deleted here.
  if (!typed) delete made;
  return typed;
}

}  // namespace

// The caller owns the result and must handle null, which is the answer for an unknown name or a
// class that is not a product.
MvProduct* MvProductBuilder::CreateProduct(const std::string& className) {
  return CreateOfFamily<MvProduct>(className);
}

// Makes a product of a catalogue size; null when the size has no product link, no group record or
// no usable class. The size name must be set before SetProductTraits and SetMeasures, which both
// look up their tables by it. SetProductTraits in turn fills the model that the last step may
// store.
MvProduct* MvProductBuilder::NewProduct(std::string dimensionId, std::string systemName, bool storeModel) {
  if (!dimensionProducts.contains(dimensionId)) return nullptr;
  GroupInfo* record = GetGroupInfo(groupInfos, GetProductGroupName(dimensionId));
  if (!record) return nullptr;
  MvProduct* product = CreateProduct(record->className);
  if (!product) return nullptr;
  if (!systemName.empty()) product->systemName = std::move(systemName);
  product->productSizeName = std::move(dimensionId);
  SetProductTraits(product);
  SetMeasures(product);
  SetJoints(product, record);
  if (!record->maker.empty()) product->maker = record->maker;
  if (storeModel && !product->model.empty())
    product->SetExtendedData("AERODUX", "SEL_MODEL", product->model.c_str());
  return product;
}

MvProduct* MvProductBuilder::NewProduct(MvObjectClass* productClass, const std::map<std::string, double>& measures,
                                        std::string setName, std::string /*jointGroupName*/,
                                        std::string /*productCode*/, std::string disciplineName) {
  if (!productClass) return nullptr;
  MvProduct* product = CreateProduct(productClass->GetName());
  if (!product) return nullptr;
  SetDefaultMeasures(product, measures, std::move(disciplineName));
  if (!setName.empty()) product->setName = std::move(setName);
  FinishMadeToMeasure(product);
  return product;
}

// Shared with FinishConfigProduct. The size name is taken last, from the product as the insulation
// and joint steps leave it.
void MvProductBuilder::FinishMadeToMeasure(MvProduct* product) {
  pSetGroups->AddInsulationToProduct(product);
  HandleFlatOvalJoints(product);
  HandleRectJoints(product, PlainRectJoint);
  product->productSizeName = product->GetDimensionName();
}

// Each lookup stands alone: a size missing from a table leaves the matching fields as they were.
void MvProductBuilder::SetProductTraits(MvProduct* product) {
  const std::string& code = product->productSizeName;
  if (const auto link = dimensionProducts.find(code); link != dimensionProducts.end()) {
    product->model = link->second;
    if (const auto record = groupInfos.find(link->second); record != groupInfos.end())
      product->setName = record->second.setName;
  }
  if (const auto entry = dimensionInsulations.find(code); entry != dimensionInsulations.end()) {
    product->insulation = std::make_unique<MvInsulation>();
    product->insulation->AddSingleLayerSegment(entry->second.thickness, true, entry->second.external);
  }
}

void MvProductBuilder::SetMeasures(MvProduct* product) {
  const std::string& code = product->productSizeName;
  std::map<std::string, double> data;
  const auto values = dimensionParams.find(code);
  const auto names = classMeasures.find(product->IsA()->GetName());
  if (values != dimensionParams.end() && names != classMeasures.end()) {
    // A size may carry more values than its class has measures: the surplus has no
    // name and is ignored.
    const std::size_t count = std::min(values->second.size(), names->second.size());
    // Values and names pair up by position, so the order of the class's measures matters. If a
    // name occurs twice, try_emplace keeps the first value.
    for (std::size_t i = 0; i < count; ++i) data.try_emplace(names->second[i].name, values->second[i]);
  }
  // Catalogue angles are in degrees and must be converted before SetData takes them.
  RecalcAngleMeasure(data);
  product->SetData(data);
  // A size without an article number gets an empty entry in the table, so making a product can add
  // to it.
  product->SetArtNr(dimensionArtNrs.try_emplace(code).first->second);
}

// Kinds are matched to joints by position until either runs out: with three kinds and two joints
// the third kind is unused. A kind that names no joint class leaves that joint in place but still
// uses up its position. The joint structure is updated even when there is no record or group.
void MvProductBuilder::SetJoints(MvProduct* product, GroupInfo* record) {
  if (const auto group = record ? jointGroups.find(record->jointGroupName) : jointGroups.end();
      group != jointGroups.end()) {
    const std::vector<std::string>& kinds = group->second;
    std::size_t count = 0;
    for (MvJointIterator it(&product->joints, false); !it.Done() && count < kinds.size(); it++, ++count) {
      if (MvJoint* joint = CreateOfFamily<MvJoint>(kinds[count])) product->joints.Replace(it.Index(), joint);
    }
  }
  product->UpdateJointStructure();
}

// Only names the product already has are taken from the request, and its other values become 0.
// FinishConfigProduct differs in keeping them. An empty request changes nothing.
void MvProductBuilder::SetDefaultMeasures(MvProduct* product, const std::map<std::string, double>& measures,
                                          std::string /*disciplineName*/) {
  if (measures.empty()) return;
  std::map<std::string, double> data;
  product->GetData(data);
  for (auto& [name, value] : data) {
    const auto requested = measures.find(name);
    value = requested != measures.end() ? requested->second : 0.0;
  }
  product->SetData(data);
}

// Converts in place, so it must run once per set of values: 45 becomes 0.785, and a second run
// would make it 0.0137. Absent names are not added.
void MvProductBuilder::RecalcAngleMeasure(std::map<std::string, double>& measures) {
  for (const char* name : {"angle", "bootAngle"}) {
    if (const auto entry = measures.find(name); entry != measures.end())
      entry->second *= std::numbers::pi / 180.0;
  }
}

// A name already given is kept; without a current system an empty one stays empty.
void MvProductBuilder::ValidateDiscipline(std::string& disciplineName) {
  if (!disciplineName.empty()) return;
  if (const MvContextSystem* system = MvContextSystem::GetCurrentSystem()) disciplineName = system->discipline;
}

void MvProductBuilder::SetPriorityProducts(std::vector<std::string> productIds) {
  std::int32_t priority = 1;
  for (const std::string& productId : productIds) {
    // Unknown ids use up no number: for A, an unknown id and B, the priorities are 1 and 2.
    // NewConfigProduct tries lower numbers first. Records not listed keep their priority.
    if (GroupInfo* record = GetGroupInfo(groupInfos, productId)) record->priority = priority++;
  }
}
