#include "products/circular/MvCircField.h"

#include "filing/MvDef.h"
#include "filing/MvFiler.h"
#include "joint/MvCircDim.h"
#include "joint/MvRectDim.h"
#include "object/ExchangeMap.h"

void ExchangeCircFields(ExchangeMap* map, std::span<const MvCircField> fields) {
  for (const MvCircField& field : fields) {
    if (field.name == nullptr) continue;
    if (field.rect != nullptr) {
      AddExchangeItem(map, field.name, field.rect->HeightField());
      AddExchangeItem(map, field.widthName, field.rect->WidthField());
      continue;
    }
    AddExchangeItem(map, field.name, field.section != nullptr ? field.section->DiameterField() : field.value);
  }
}

void WriteCircFields(MvFiler* filer, std::span<const MvCircField> fields) {
  for (const MvCircField& field : fields) {
    if (field.section != nullptr) {
      filer->WriteItem(*field.section);
    } else if (field.rect != nullptr) {
      filer->WriteItem(*field.rect);
    } else if (field.integer != nullptr) {
      filer->WriteItem(static_cast<int>(*field.integer));
    } else {
      filer->WriteItem(*field.value);
    }
  }
}

bool ReadCircFields(MvFiler* filer, int version, std::span<const MvCircField> fields) {
  bool whole = true;
  for (const MvCircField& field : fields) {
    if (version < field.fromVersion) {
      whole = false;
      if (field.section != nullptr) {
        field.section->Set(0.0);
      } else if (field.rect != nullptr) {
        field.rect->Set(0.0, 0.0);
      } else if (field.integer != nullptr) {
        *field.integer = 0;
      } else {
        *field.value = 0.0;
      }
      continue;
    }
    MvDef::ErrorStatus es = MvDef::eOk;
    if (field.section != nullptr) {
      es = filer->ReadItem(field.section);
    } else if (field.rect != nullptr) {
      es = filer->ReadItem(field.rect);
    } else if (field.integer != nullptr) {
      int read = 0;
      es = filer->ReadItem(&read);
      *field.integer = read;
    } else {
      es = filer->ReadItem(field.value);
    }
    if (es != MvDef::eOk) throw MvDef::eRecordRefused;
  }
  return whole;
}
