/*
 * Each walk over a measure list branches on whichever pointer of the field is set: flat-oval
 * section, rectangle, circle, and otherwise the real. Writing and reading take the same branches
 * in the same order, so a record must be read with a list shaped like the one that wrote it. The
 * pointers lead into the product, so reading fills its own fields directly. A new kind of measure
 * needs a branch in all four walks.
 */
#include "products/flatoval/MvFlatOvalField.h"

#include "filing/MvDef.h"
#include "filing/MvFiler.h"
#include "filing/MvCircDim.h"
#include "filing/MvFlatOvalDim.h"
#include "filing/MvRectDim.h"
#include "object/ExchangeMap.h"
#include "product/MvProduct.h"
#include "products/flatoval/MvFlatOvalRules.h"

void ExchangeFlatOvalFields(ExchangeMap* map, std::span<const MvFlatOvalField> fields) {
  for (const MvFlatOvalField& field : fields) {
    if (field.section != nullptr) {
      AddExchangeItem(map, field.name, field.section->HeightField());
      AddExchangeItem(map, field.widthName, field.section->WidthField());
    } else if (field.rectangle != nullptr) {
      AddExchangeItem(map, field.name, field.rectangle->HeightField());
      AddExchangeItem(map, field.widthName, field.rectangle->WidthField());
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
    } else if (field.rectangle != nullptr) {
      filer->WriteItem(*field.rectangle);
    } else if (field.circle != nullptr) {
      filer->WriteItem(*field.circle);
    } else {
      // Reached when the other three pointers are null, and value is dereferenced unchecked, so
      // each field must have one of its four pointers set.
      filer->WriteItem(*field.value);
    }
  }
}

void ReadFlatOvalFields(MvFiler* filer, std::span<const MvFlatOvalField> fields) {
  for (const MvFlatOvalField& field : fields) {
    MvDef::ErrorStatus es = MvDef::eOk;
    if (field.section != nullptr) {
      es = filer->ReadItem(field.section);
    } else if (field.rectangle != nullptr) {
      es = filer->ReadItem(field.rectangle);
    } else if (field.circle != nullptr) {
      es = filer->ReadItem(field.circle);
    } else {
      es = filer->ReadItem(field.value);
    }
    // The throw leaves a half-read product: measures before this one already hold the record's
    // values, those after it still their former ones.
    if (es != MvDef::eOk) throw MvDef::eRecordRefused;
  }
}

std::vector<double> FlatOvalFieldValues(std::span<const MvFlatOvalField> fields) {
  std::vector<double> values;
  // Two slots per field is the upper bound: a section and two reals reserve 6 and fill 4.
  values.reserve(2 * fields.size());
  for (const MvFlatOvalField& field : fields) {
    if (field.section != nullptr) {
      values.push_back(field.section->GetHeight());
      values.push_back(field.section->GetWidth());
    } else if (field.rectangle != nullptr) {
      values.push_back(field.rectangle->GetHeight());
      values.push_back(field.rectangle->GetWidth());
    } else if (field.circle != nullptr) {
      values.push_back(field.circle->GetWidth());
    } else {
      values.push_back(*field.value);
    }
  }
  return values;
}

void ReadFlatOvalMeasures(MvProduct& product, MvFiler* filer, std::span<const MvFlatOvalField> fields,
                          double& liningAllowance) {
  ReadFlatOvalFields(filer, fields);
  // Joints are placed from the measures, so this follows the read; a refused record throws before
  // joints or allowance change.
  product.UpdateJointStructure();
  liningAllowance = FlatOvalLiningAllowance(product);
}
