// A catalogue record of the dynamic geometry: one entry of a catalogue's menu, the
// command that inserts its products and how the insertion runs. The flags among its
// texts (Encrypted, UseBreakJig, UseCenterInsert) are texts too.
//
// The record is of no registered class: IsA answers null, so Clone and creation by name
// give nothing.
#pragma once

#include <string>

#include "object/MvObject.h"

class MvXMLfilerX;

namespace DynamicGeometry {

class CatalogItem : public MvObject {
 public:
  CatalogItem() = default;

  MvObjectClass* IsA() const override { return nullptr; }
  MvObject* Make() override { return new CatalogItem(); }

  // The fourteen texts as elements "Company", "Command", "DialogType", "DialogTitle",
  // "Path", "Shapes", "Encrypted", "Icon", "Tooltip", "LayerClass", "LayerKey",
  // "ContactFile", "UseBreakJig", "UseCenterInsert". Always true.
  bool Serialize(MvXMLfilerX* filer);

  std::string Company;
  std::string Path;
  std::string Shapes;
  std::string Encrypted;
  std::string Command;
  std::string DialogType;
  std::string DialogTitle;
  std::string Icon;
  std::string Tooltip;
  std::string LayerClass;
  std::string LayerKey;
  std::string ContactFile;
  std::string UseBreakJig;
  std::string UseCenterInsert;
};

}  // namespace DynamicGeometry
