/*
 * Keeps a text pattern as an ordered list of literal and variable items and converts it to and
 * from two forms: an expression with variable names in single quotes, and a filer record. The
 * item's class alone tells a variable from a literal, so copying, unparsing and writing all ask
 * IsVariable.
 */
#include "room_text/MvTextPattern.h"

#include "filing/MvFiler.h"

namespace {

constexpr int kLiteralKind = 1;
constexpr int kVariableKind = 0;

}  // namespace

MvTextPattern::MvTextPattern(const MvTextPattern& other) : name(other.name) {
  items.reserve(other.items.size());
  for (const auto& item : other.items) {
    if (IsVariable(*item)) {
      AddVariable(item->text);
    } else {
      AddString(item->text);
    }
  }
}

MvTextPattern& MvTextPattern::operator=(const MvTextPattern& other) {
  // The copy is finished before this pattern changes. The temporary must reach a move assignment;
  // without one this line would call itself endlessly.
  if (this != &other) *this = MvTextPattern(other);
  return *this;
}

void MvTextPattern::AddString(const std::string& text) { items.push_back(std::make_unique<MvPatternString>(text)); }

void MvTextPattern::AddVariable(const std::string& name) {
  items.push_back(std::make_unique<MvPatternVariable>(name));
}

bool MvTextPattern::IsVariable(const MvPatternItem& item) {
  return dynamic_cast<const MvPatternVariable*>(&item) != nullptr;
}

MvTextPattern::ErrorStatus MvTextPattern::ParseExpression(const std::string& expression, int& errorPosition) {
  Clear();
  std::string collected;
  bool inVariable = false;
  for (std::size_t i = 0; i < expression.size(); ++i) {
    // On an unclosed variable this is left at the last character, not at the opening quote; an
    // empty expression leaves it unset.
    errorPosition = static_cast<int>(i);
    const char ch = expression[i];
    if (ch != '\'') {
      collected.push_back(ch);
      continue;
    }
    if (inVariable) {
      // For a'b'c the items are literal a, variable b, literal c. For a'' this returns with
      // position 2, and literal a stays in the pattern.
      if (collected.empty()) return EmptyVariableName;
      AddVariable(collected);
    } else if (!collected.empty()) {
      AddString(collected);
    }
    inVariable = !inVariable;
    collected.clear();
  }
  if (inVariable) return UnclosedVariable;
  if (!collected.empty()) AddString(collected);
  return Parsed;
}

std::string MvTextPattern::GetUnparsedExpression() const {
  std::string expression;
  for (const auto& item : items) {
    if (IsVariable(*item)) {
      expression += '\'';
      expression += item->text;
      expression += '\'';
    } else {
      expression += item->text;
    }
  }
  return expression;
}

MvDef::ErrorStatus MvTextPattern::InFields(MvFiler* filer) { return Read(filer, false); }

MvDef::ErrorStatus MvTextPattern::InFieldsAsWritten(MvFiler* filer) { return Read(filer, true); }

MvDef::ErrorStatus MvTextPattern::Read(MvFiler* filer, bool asWritten) {
  int count = 0;
  const MvDef::ErrorStatus counted = filer->ReadItem(&count);
  // The old items go even when the count could not be read; after a later failure the items read
  // so far remain.
  Clear();
  if (counted != MvDef::eOk) return counted;
  // Each item is read before it is kept, so a damaged count ends at the first failed
  // read and never makes the pattern allocate for items that are not there.
  for (int i = 0; i < count; ++i) {
    int kind = 0;
    std::string text;
    if (MvDef::ErrorStatus es = filer->ReadItem(&kind); es != MvDef::eOk) return es;
    if (MvDef::ErrorStatus es = filer->ReadItem(&text); es != MvDef::eOk) return es;
    // Only the strict form refuses other kinds; the plain one takes every kind but 0 as a literal.
    if (asWritten && kind != kVariableKind && kind != kLiteralKind) return MvDef::eRecordRefused;
    if (kind == kVariableKind) {
      AddVariable(text);
    } else {
      AddString(text);
    }
  }
  return MvDef::eOk;
}

void MvTextPattern::OutFields(MvFiler* filer) const {
  // Read expects this order: the count, then kind and text for each item.
  filer->WriteItem(static_cast<int>(items.size()));
  for (const auto& item : items) {
    filer->WriteItem(IsVariable(*item) ? kVariableKind : kLiteralKind);
    filer->WriteItem(item->text);
  }
}
