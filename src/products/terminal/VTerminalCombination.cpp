/*
 * Files the text and the box turn that box terminals add to a record, and joins that part to the
 * terminal's in the one order both directions share.
 */
#include "products/terminal/VTerminalCombination.h"

MV_DEFINE_CLASS(VTerminalCombination, "VTerminalCombination", "VTerminal")

namespace {

// The record versions from which the combination's fields are filed.
constexpr int kCombinationFirstWithText = 5;
constexpr int kCombinationFirstWithRotation = 501;

}  // namespace

std::array<MvCircField, 2> VTerminalCombination::Fields() {
  return {MvCircField::Text(combinationText, kCombinationFirstWithText),
          MvCircField::Real(nullptr, boxRotation, kCombinationFirstWithRotation)};
}

// Does not read the terminal part, so the version must already be set when this runs.
void VTerminalCombination::InFields(MvFiler* filer) { ReadCircFields(filer, version, Fields()); }

void VTerminalCombination::OutFields(MvFiler* filer) { WriteCircFields(filer, Fields()); }

void VTerminalCombination::ReadBoxTerminalParts(MvFiler* filer) {
  // Goes first because it reads the version that gates the combination's fields: version 100, for
  // example, has the text but no turn.
  VTerminal::InFields(filer);
  VTerminalCombination::InFields(filer);
}

void VTerminalCombination::WriteBoxTerminalParts(MvFiler* filer) {
  VTerminal::OutFields(filer);
  VTerminalCombination::OutFields(filer);
}

bool VTerminalCombination::IsConcrete() { return GetClassName() != "VTerminalCombination"; }
