// Configured products: products made to requested measures that take only their class,
// joint kinds and identity from a catalogue product id.
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "selector/MvProductBuilder.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"

void MvProductBuilder::FinishConfigProduct(MvProduct* product, const std::map<std::string, double>& measures,
                                           const std::string& setName) {
  std::map<std::string, double> data;
  product->GetData(data);
  for (auto& [name, value] : data) {
    if (const auto requested = measures.find(name); requested != measures.end()) value = requested->second;
  }
  // Requests give angles in radians or degrees; a value beyond a full turn is degrees.
  if (const auto angle = data.find("angle"); angle != data.end() && angle->second > 2.0 * std::numbers::pi)
    angle->second = angle->second * std::numbers::pi / 180.0;
  // The set name is in place before SetData: the defaults (the lining) follow the set.
  if (!setName.empty()) product->setName = setName;
  product->SetData(data);
  FinishMadeToMeasure(product);
}

MvProduct* MvProductBuilder::NewConfigProduct(MvObjectClass* productClass, const std::map<std::string, double>& measures,
                                              std::string /*disciplineName*/, std::string jointGroupName,
                                              std::string setName) {
  if (!productClass) return nullptr;
  std::string className = productClass->GetName();
  std::vector<std::string> found;
  // Aliased classes stand for several product kinds, not all of which can take the
  // requested measures: each candidate's geometry is tested.
  const bool testGeometry = classAliases.contains(className);
  if (testGeometry) GetPriorityProducts(setName, className, jointGroupName, found);
  if (found.empty()) GetProductIds(className, found, setName);

  // By priority; equal priorities in the order found.
  std::multimap<std::int32_t, std::string> candidates;
  for (const std::string& productId : found) {
    if (!jointGroupName.empty() && GetJointGroupName(productId) != jointGroupName) continue;
    if (const auto record = groupInfos.find(productId); record != groupInfos.end())
      candidates.emplace(record->second.priority, productId);
  }
  if (candidates.empty()) candidates.emplace(1, std::string());

  std::unique_ptr<MvProduct> product;
  for (const auto& [priority, productId] : candidates) {
    product.reset();
    GroupInfo* record = GetGroupInfo(groupInfos, productId);
    if (record) className = record->className;
    product.reset(CreateProduct(className));
    if (!product) continue;
    product->model = productId;
    if (record) {
      product->SetArtNr(record->artNr);
      SetJoints(product.get(), record);
    }
    FinishConfigProduct(product.get(), measures, setName);
    if (!testGeometry || product->GeometryOK()) break;
  }
  return product.release();
}

MvProduct* MvProductBuilder::NewConfigProduct(std::string productId, const std::map<std::string, double>& measures) {
  GroupInfo* record = GetGroupInfo(groupInfos, productId);
  if (!record) return nullptr;
  MvProduct* product = CreateProduct(record->className);
  if (!product) return nullptr;
  product->model = std::move(productId);
  product->setName = record->setName;
  SetJoints(product, record);
  FinishConfigProduct(product, measures, std::string());
  return product;
}
