// The program context that editing, sizing and joining work in: the project settings
// (held by value), the product catalogue and the selector over it (both owned), and the
// text and layer templates that the text code reads (not owned, null unless a user of
// the class sets them). The one instance is MvAcMain::Workspace(); it lives until the
// process ends.
#pragma once

#include <memory>

#include "settings/MvProjectSettings.h"

class MvLayerTemplate;
class MvProduct;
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
  // The selector over the workspace's catalogue; never null, owned by the workspace.
  MvSelector* GetSelector() const { return selector.get(); }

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
  std::unique_ptr<MvSelector> selector;
  MvLayerTemplate* layerTemplate = nullptr;        // not owned
  MvTextTemplate* textTemplate = nullptr;          // not owned
  MvRoomTextTemplate* roomTextTemplate = nullptr;  // not owned
  MvProjectSettings settings;
};
