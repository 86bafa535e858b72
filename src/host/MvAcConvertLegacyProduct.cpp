#include "host/MvAcConvertLegacyProduct.h"

#include <memory>
#include <numbers>

#include "filing/MvCopyFiler.h"
#include "joint/MvJoint.h"
#include "joint/MvJointIterator.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"

namespace {

// One new parameter and where its value comes from: old[from] * scale - old[minus] / 2
// (the terms without a name are left out), or the constant when from is null.
struct Assignment {
  const char* name;
  const char* from;
  double scale;
  const char* minusHalfOf;
  double constant;
};

struct Conversion {
  const char* legacyClass;
  const char* currentClass;
  std::initializer_list<Assignment> assignments;
};

constexpr double kQuarterTurn = std::numbers::pi / 4;

// In this order: the first row whose legacy class the product is or derives from wins.
const Conversion kConversions[] = {
    {"VCircTee45",
     "VCircTee",
     {{"diameter1", "diameter1", 1, nullptr, 0},
      {"diameter2", "diameter1", 1, nullptr, 0},
      {"diameter3", "diameter3", 1, nullptr, 0},
      {"length", "length", 1, nullptr, 0},
      {"length3", "length2", 1, nullptr, 0},
      {"length4", "length", 0.5, "diameter1", 0},
      {"bootAngle", nullptr, 0, nullptr, 0},
      {"angle", nullptr, 0, nullptr, kQuarterTurn}}},
    {"VCircXTee45",
     "VCircXTee",
     {{"diameter1", "diameter1", 1, nullptr, 0},
      {"diameter2", "diameter1", 1, nullptr, 0},
      {"diameter3", "diameter3", 1, nullptr, 0},
      {"diameter4", "diameter3", 1, nullptr, 0},
      {"length", "length", 1, nullptr, 0},
      {"length3", "length2", 1, nullptr, 0},
      {"length4", "length", 0.5, "diameter1", 0},
      {"angle", nullptr, 0, nullptr, kQuarterTurn}}},
    {"VCircSaddle45",
     "VCircSaddle",
     {{"diameter", "diameter", 1, nullptr, 0},
      {"diameter3", "diameter3", 1, nullptr, 0},
      {"length3", "length3", 1, nullptr, 0},
      {"angle", nullptr, 0, nullptr, kQuarterTurn}}},
};

// A parameter the old product does not publish counts as 0.
double Old(const MvObject::DataMap& old, const char* name) {
  if (name == nullptr) return 0.0;
  const auto found = old.find(name);
  return found != old.end() ? found->second : 0.0;
}

const Conversion* ConversionOf(const MvProduct* product) {
  const MvObjectClass* own = product->IsA();
  if (own == nullptr) return nullptr;
  for (const Conversion& conversion : kConversions) {
    const MvObjectClass* legacy = MvObjectClass::Get(conversion.legacyClass);
    if (legacy != nullptr && own->IsA(legacy)) return &conversion;
  }
  return nullptr;
}

}  // namespace

void MvAcCopyBaseProductData(MvProduct* source, MvProduct* target) {
  // A plain product with as many hard joints as the source, so that the joints and
  // connections of the base record have somewhere to go.
  MvProduct carrier;
  for (MvJointIterator it(&source->joints, true); !it.Done(); it++) {
    if (it.Joint() != nullptr) carrier.joints.Insert(new MvJoint(true));
  }
  MvCopyFiler whole;
  source->OutFields(&whole);
  carrier.MvProduct::InFields(&whole);
  MvCopyFiler base;
  carrier.MvProduct::OutFields(&base);
  // Only the base part is read: the class's own reader would refuse the record that
  // ends there, and its fields keep the target's values.
  target->MvProduct::InFields(&base);
}

MvProduct* MvAcConvertLegacyProduct(MvProduct* product) {
  if (product == nullptr) return nullptr;
  const Conversion* conversion = ConversionOf(product);
  if (conversion == nullptr) return product;
  std::unique_ptr<MvProduct> legacy(product);
  std::unique_ptr<MvProduct> current(MvProduct::Create(conversion->currentClass));
  // A build without the current class keeps the legacy product as it is.
  if (!current) return legacy.release();
  // The new product's parameters as its constructor gave them: reading the base record
  // clears the published parameters.
  MvObject::DataMap old;
  MvObject::DataMap data;
  legacy->GetData(old);
  current->GetData(data);
  MvAcCopyBaseProductData(legacy.get(), current.get());
  for (const Assignment& a : conversion->assignments) {
    data[a.name] = a.from != nullptr ? Old(old, a.from) * a.scale - Old(old, a.minusHalfOf) / 2 : a.constant;
  }
  current->SetData(data);
  return current.release();
}
