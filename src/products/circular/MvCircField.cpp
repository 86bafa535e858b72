#include "products/circular/MvCircField.h"

#include "filing/MvDef.h"
#include "filing/MvFiler.h"
#include "joint/MvCircDim.h"
#include "object/ExchangeMap.h"

void ExchangeCircFields(ExchangeMap* map, std::span<const MvCircField> fields) {
  for (const MvCircField& field : fields) {
    AddExchangeItem(map, field.name, field.section != nullptr ? field.section->DiameterField() : field.value);
  }
}

void WriteCircFields(MvFiler* filer, std::span<const MvCircField> fields) {
  for (const MvCircField& field : fields) {
    if (field.section != nullptr) {
      filer->WriteItem(*field.section);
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
      } else {
        *field.value = 0.0;
      }
      continue;
    }
    const MvDef::ErrorStatus es = field.section != nullptr ? filer->ReadItem(field.section) : filer->ReadItem(field.value);
    if (es != MvDef::eOk) throw MvDef::eRecordRefused;
  }
  return whole;
}
