// The import's creators of dampers, silencers and terminals, the recall of a product
// that already stands in the drawing, and the insulation every product takes from its
// record. Products made belong to the caller; a creator that cannot make its product
// answers null.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

class MvImportRecord;
class MvProduct;
class MvStandardDiagram;
class MvTableImport;

// A product code written as a model text and a size text around " & ".
struct ImportCodeSplit {
  std::string model;
  std::string size;
};
// The two texts when the first ampersand stands at position 2 or later and not last
// (the characters either side of it are taken as blanks and dropped); else none.
std::optional<ImportCodeSplit> SplitImportCode(const std::string& code);

// The catalogue product of the record's code when it is a circular damper (a circular
// or rectangular-to-circular silencer), placed on the record's two hard joints.
MvProduct* CreateDamper(MvTableImport& import, MvImportRecord& record);
MvProduct* CreateSilencer(MvTableImport& import, MvImportRecord& record);
// A component that is not calculated, made from the record's two hard joints, which it
// keeps in its own coordinates (those of the record's situation).
MvProduct* CreateGenericComponent(MvTableImport& import, MvImportRecord& record);
// A copy of the first terminal template whose size and model agree with the record's
// code, placed on the record's one hard joint; without one, a generic terminal when
// allowed.
MvProduct* CreateTerminal(MvTableImport& import, MvImportRecord& record, bool genericAllowed);
// A terminal that is not calculated, made from the record's one hard joint.
MvProduct* CreateGenericTerminal(MvTableImport& import, MvImportRecord& record);
// A copy of the product of the drawing entity the record names, when its class and size
// agree with the record; placed on the record joint that meets it.
MvProduct* RecallExistingProduct(MvTableImport& import, MvImportRecord& record);
// Replaces the product's insulation by the record's thicknesses, unless it keeps its
// own: hard, partial, or of the record's thicknesses already.
void ApplyImportedInsulation(const MvTableImport& import, const MvImportRecord& record, MvProduct& product);
// Maps the record's first two hard joints to joints 0 and 1 and puts joint 0 on the
// first; nothing for a null product.
void PlaceOnFirstTwoJoints(MvTableImport& import, MvImportRecord& record, MvProduct* product);
// Puts a terminal's lowest hard joint on the record's one hard joint.
void PlaceTerminalOnRecord(MvTableImport& import, MvImportRecord& record, MvProduct* product);

// Whether b starts with a, ignoring case (code page 1252) and taking '+' and '-' for the
// same character.
bool ModelTextMatches(std::string a, std::string b);
// The diagram of a generic terminal: 20 Pa at 10 l/s and 50 Pa at 100 l/s. Owned by the
// caller.
MvStandardDiagram* NewDefaultTerminalDiagram();
// The first n characters of the text.
std::string TruncateText(const std::string& text, std::size_t n);
