// The module's application statics: the one workspace (made at load, unmade when the
// module leaves the process), the access to its project settings, the handler of the
// command "AduxHide2D", the visibility switch of product entities and the operations
// offered to the suite's other modules (replacing a product in a table, closing an
// entity).
#pragma once

#include "arx/AcDb.h"

class AcDbEntity;
class MvDrawingSettings;
class MvProduct;
class MvProductTable;
class MvProjectSettings;
class MvSelector;
class MvWorkspace;

class MvAcMain {
 public:
  // The one global workspace (defined with the other load-time objects).
  static MvWorkspace workspace;
  static MvWorkspace& Workspace() { return workspace; }
  // The project settings of the one global workspace.
  static MvProjectSettings& ProjSettings();

  // A new default drawing-settings record whose plan projection does not depend on the
  // floor levels; the caller owns it.
  static MvDrawingSettings* GetCurrentDrawingSettings();

  // The command "AduxHide2D": erases the model-space references of the plan-outline
  // block "Aerodux_2D" of the working drawing and makes every product entity visible.
  static void Delete2D();
  // Sets every product entity of model space of the working drawing to the visibility.
  static void SetProductVisibilityByParam(AcDb::Visibility visibility);
  // Closes the entity (when there is one); the number is not used.
  static void StraightContinue(AcDbEntity* entity, int unused);
  // Lets newProduct take the place of oldProduct in the table (both belong to it): the
  // placement, system, floor, statuses, flows (and the sound of air terminals) move over,
  // and so does every connection whose partner is in the table; the old product is then
  // marked deleted. Always true.
  static bool SwapProduct(MvProduct* oldProduct, MvProduct* newProduct, MvProductTable* table,
                          MvSelector* selector);
  // Does nothing.
  static void SelectVentDiscipline() {}
};
