/*
 * Publishes, writes and reads a product's measures by walking one list of fields. A non-null
 * section pointer marks a section; otherwise the field is a real. Writing and reading depend on
 * the same list order, since items carry no names.
 */
#include "products/rectangular/MvRectField.h"

#include "filing/MvDef.h"
#include "filing/MvFiler.h"
#include "filing/MvRectDim.h"
#include "object/ExchangeMap.h"

void ExchangeRectFields(ExchangeMap* map, std::span<const MvRectField> fields) {
  for (const MvRectField& field : fields) {
    if (field.section != nullptr) {
      AddExchangeItem(map, field.name, field.section->WidthField());
      AddExchangeItem(map, field.heightName, field.section->HeightField());
    } else if (field.name != nullptr) {
      AddExchangeItem(map, field.name, field.value);
    }
  }
}

void WriteRectFields(MvFiler* filer, std::span<const MvRectField> fields) {
  for (const MvRectField& field : fields) {
    if (field.section != nullptr) {
      filer->WriteItem(*field.section);
    } else {
      // Unlike publishing, this ignores the name, so a nameless real is still filed.
      filer->WriteItem(*field.value);
    }
  }
}

void ReadRectFields(MvFiler* filer, std::span<const MvRectField> fields) {
  for (const MvRectField& field : fields) {
    const MvDef::ErrorStatus es =
        field.section != nullptr ? filer->ReadItem(field.section) : filer->ReadItem(field.value);
    // Stops at the first failure, when the fields before it have already been overwritten.
    if (es != MvDef::eOk) throw MvDef::eRecordRefused;
  }
}
