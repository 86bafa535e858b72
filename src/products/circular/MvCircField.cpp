/*
 * Runs a product's list of measures through publishing, writing or reading, so that the list alone
 * fixes the names, the record order and the version limits. Publishing picks its branch by the
 * pointer type an entry holds; writing and reading leave that choice to the overloads of the
 * filer's item calls.
 */
#include "products/circular/MvCircField.h"

#include "filing/MvDef.h"
#include "filing/MvFiler.h"
#include "filing/MvCircDim.h"
#include "filing/MvRectDim.h"
#include "object/ExchangeMap.h"
#include "util/MvSituation.h"

namespace {

// What a record too old to hold the field leaves in it.
void Unset(MvCircDim* section) { section->Set(0.0); }
void Unset(MvRectDim* section) { section->Set(0.0, 0.0); }
void Unset(MvSituation* situation) { *situation = MvSituation(); }
// Takes the real, the int, the text and the flag; the sections and the placement match the
// overloads above, which win over a template.
template <class T>
void Unset(T* value) {
  *value = T{};
}

}  // namespace

void ExchangeCircFields(ExchangeMap* map, std::span<const MvCircField> fields) {
  for (const MvCircField& field : fields) {
    // An entry without a name is still written and read, so its place in the list matters all the
    // same.
    if (field.name == nullptr) continue;
    if (MvCircDim* const* section = std::get_if<MvCircDim*>(&field.target)) {
      AddExchangeItem(map, field.name, (*section)->DiameterField());
    } else if (MvRectDim* const* rect = std::get_if<MvRectDim*>(&field.target)) {
      AddExchangeItem(map, field.name, (*rect)->HeightField());
      AddExchangeItem(map, field.widthName, (*rect)->WidthField());
    } else if (double* const* value = std::get_if<double*>(&field.target)) {
      AddExchangeItem(map, field.name, *value);
    }
  }
}

void WriteCircFields(MvFiler* filer, std::span<const MvCircField> fields) {
  for (const MvCircField& field : fields)
    std::visit([filer](const auto* target) { filer->WriteItem(*target); }, field.target);
}

bool ReadCircFields(MvFiler* filer, int version, std::span<const MvCircField> fields) {
  bool whole = true;
  for (const MvCircField& field : fields) {
    // With fromVersion 12, a version 11 record gives up no item here, and the next entry reads the
    // item that follows.
    if (version < field.fromVersion) {
      whole = false;
      std::visit([](auto* target) { Unset(target); }, field.target);
      continue;
    }
    const MvDef::ErrorStatus es =
        std::visit([filer](auto* target) { return filer->ReadItem(target); }, field.target);
    if (es != MvDef::eOk) throw MvDef::eRecordRefused;
  }
  return whole;
}
