// The base of the terminals combined with a plenum box (box diffusers and box grilles): a
// text of the combination, which no terminal class interprets, and the turn of the box.
//
// Its record part holds only these two, from the versions below, the text first: a box
// terminal class files the terminal part (VTerminal's InFields, OutFields), then this
// part, then its own fields. Not concrete: the box classes are.
#pragma once

#include <array>
#include <string>

#include "products/circular/MvCircField.h"
#include "products/terminal/VTerminal.h"

class VTerminalCombination : public VTerminal {
  MV_DECLARE_CLASS(VTerminalCombination)

  VTerminalCombination() = default;

  // The combination's part of a record of the product's version (read by the product
  // part before): the text from version 5, the turn from version 501; a record without
  // them leaves them empty and 0. Throws MvDef::eRecordRefused when an item cannot be
  // read.
  void InFields(MvFiler* filer) override;
  // The text, then the turn.
  void OutFields(MvFiler* filer) override;
  // False for this base only.
  bool IsConcrete() override;

  std::string combinationText;
  // A turn of the box's shapes and grips about the local z axis, radians; set by the
  // diffuser box's rotation grip (body/MvDiffusorBoxGrip.h).
  double boxRotation = 0.0;

 protected:
  // What a box terminal class files before its own fields: the terminal part, then the
  // combination part.
  void ReadBoxTerminalParts(MvFiler* filer);
  void WriteBoxTerminalParts(MvFiler* filer);

 private:
  std::array<MvCircField, 2> Fields();
};
