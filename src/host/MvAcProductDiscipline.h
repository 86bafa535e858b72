// The discipline of a product's system when it is not ventilation: the entity's tool
// tip and listing name such products by their discipline (heating, plumbing, ...).
#pragma once

#include <memory>
#include <string>

#include "settings/MvDisciplineBase.h"

class MvContextSystem;
class MvProduct;

struct ProductDiscipline {
  MvContextSystem* system = nullptr;             // the product's system, the project's; may be null
  std::unique_ptr<MvDisciplineBase> discipline;  // null for none and for ventilation
};

// The product's system in the project settings and, when the system's discipline for its
// system type is another than ventilation, that discipline.
ProductDiscipline NonVentilationDiscipline(MvProduct* product);

// How the drawing names the product's kind: the catalogue's type description of its
// class, or the class name when the catalogue has none.
std::string ProductTypeText(MvProduct* product);
