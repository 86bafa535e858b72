#include "products/flatoval/MvFlatOvalField.h"

#include "filing/MvDef.h"
#include "filing/MvFiler.h"
#include "joint/MvCircDim.h"
#include "joint/MvFlatOvalDim.h"
#include "object/ExchangeMap.h"
#include "product/MvProduct.h"
#include "products/flatoval/MvFlatOvalRules.h"

void ExchangeFlatOvalFields(ExchangeMap* map, std::span<const MvFlatOvalField> fields) {
  for (const MvFlatOvalField& field : fields) {
    if (field.section != nullptr) {
      AddExchangeItem(map, field.name, field.section->HeightField());
      AddExchangeItem(map, field.widthName, field.section->WidthField());
    } else if (field.circle != nullptr) {
      AddExchangeItem(map, field.name, field.circle->DiameterField());
    } else {
      AddExchangeItem(map, field.name, field.value);
    }
  }
}

void WriteFlatOvalFields(MvFiler* filer, std::span<const MvFlatOvalField> fields) {
  for (const MvFlatOvalField& field : fields) {
    if (field.section != nullptr) {
      filer->WriteItem(*field.section);
    } else if (field.circle != nullptr) {
      filer->WriteItem(*field.circle);
    } else {
      filer->WriteItem(*field.value);
    }
  }
}

void ReadFlatOvalFields(MvFiler* filer, std::span<const MvFlatOvalField> fields) {
  for (const MvFlatOvalField& field : fields) {
    MvDef::ErrorStatus es = MvDef::eOk;
    if (field.section != nullptr) {
      es = filer->ReadItem(field.section);
    } else if (field.circle != nullptr) {
      es = filer->ReadItem(field.circle);
    } else {
      es = filer->ReadItem(field.value);
    }
    if (es != MvDef::eOk) throw MvDef::eRecordRefused;
  }
}

void ReadFlatOvalMeasures(MvProduct& product, MvFiler* filer, std::span<const MvFlatOvalField> fields,
                          double& liningAllowance) {
  ReadFlatOvalFields(filer, fields);
  product.UpdateJointStructure();
  liningAllowance = FlatOvalLiningAllowance(product);
}
