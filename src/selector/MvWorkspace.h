// The program context that editing, sizing and joining work in: the project settings
// (held by value), the product catalogue and the selector over it (both owned), and the
// text and layer templates that the text code reads (not owned, null unless a user of
// the class sets them). The one instance is MvAcMain::Workspace(), made at load and
// unmade when the module leaves the process.
#pragma once

#include <memory>

#include "settings/MvProjectSettings.h"

class MvLayerTemplate;
class MvProduct;
class MvProductBuilder;
class MvRoomTextTemplate;
class MvSelector;
class MvTextTemplate;

class MvWorkspace {
 public:
  MvWorkspace();
  ~MvWorkspace();
  // A workspace owns its catalogue and selector; a member-wise copy would release them
  // twice, and no operation needs a second workspace.
  MvWorkspace(const MvWorkspace&) = delete;
  MvWorkspace& operator=(const MvWorkspace&) = delete;

  // The embedded settings; never null, owned by the workspace.
  MvProjectSettings* GetSettings() { return &settings; }
  // The catalogue (filled at start-up) and the selector over it; never null, owned by
  // the workspace.
  MvProductBuilder* GetCatalogue() const { return catalogue.get(); }
  MvSelector* GetSelector() const { return selector.get(); }
  // The catalogue's type description of the product's class; empty when it has none.
  std::string GetTypeDescription(MvProduct* product) const;

  MvLayerTemplate* GetLayerTemplate() const { return layerTemplate; }
  MvTextTemplate* GetTextTemplate() const { return textTemplate; }
  MvRoomTextTemplate* GetRoomTextTemplate() const { return roomTextTemplate; }
  void SetLayerTemplate(MvLayerTemplate* value) { layerTemplate = value; }
  void SetTextTemplate(MvTextTemplate* value) { textTemplate = value; }
  void SetRoomTextTemplate(MvRoomTextTemplate* value) { roomTextTemplate = value; }

  // Set by the command that erases the plan outlines; it never goes back to false.
  bool AreOutlinesErased() const { return outlinesErased; }
  void SetOutlinesErased() { outlinesErased = true; }

 private:
  bool outlinesErased = false;
  // Declared in this order so that the catalogue goes before the selector over it.
  std::unique_ptr<MvSelector> selector;
  std::unique_ptr<MvProductBuilder> catalogue;
  MvLayerTemplate* layerTemplate = nullptr;        // not owned
  MvTextTemplate* textTemplate = nullptr;          // not owned
  MvRoomTextTemplate* roomTextTemplate = nullptr;  // not owned
  MvProjectSettings settings;
};
