#include "object/MvObject.h"

#include <memory>

#include "object/ExchangeMap.h"
#include "object/MvClassFamily.h"

MV_DEFINE_CLASS(MvObject, "MvObject", "MvUnknown")

MvObject::FieldCopy MvObject::fieldCopy = nullptr;

void MvObject::SetData(const DataMap& data) {
  ExchangeMap map;
  Exchange(&map);
  for (const auto& [name, value] : data) {
    if (double* field = map.Find(name)) *field = value;
  }
  SetDefaultData();
}

void MvObject::GetData(DataMap& data) {
  data.clear();
  ExchangeMap map(data);
  Exchange(&map);
}

void MvObject::SetDefaultData() {}

void MvObject::InFields(MvFiler* filer) {}

void MvObject::OutFields(MvFiler* filer) {}

MvObject* MvObject::Clone() {
  if (fieldCopy == nullptr) return nullptr;
  const MvObjectClass* own = IsA();
  // The copy is made by name from the root, so a class left loose or never registered
  // gives none.
  MvObjectClass* found = own ? MvObjectClass::Get(own->GetName().c_str()) : nullptr;
  std::unique_ptr<MvObject> copy(found ? found->CreateMvObject() : nullptr);
  // A reader that refuses the record throws; the half-read copy goes with it.
  if (copy) fieldCopy(*this, *copy);
  return copy.release();
}

void MvObject::Exchange(ExchangeMap* map) {}

std::string MvObject::GetClassName() const {
  const MvObjectClass* cls = IsA();
  return cls != nullptr ? cls->GetName() : std::string();
}

bool MvObject::IsKindOf(const MvObjectClass* cls) const {
  const MvObjectClass* own = IsA();
  return own && own->IsA(cls);
}
