// What one product text or room text consists of: literal pieces and variable names in
// order. Users write a pattern as an expression, literal text with variable names
// between single quotes («Flow: 'FLOW' 'FLOWUNIT'»); there is no escape, so a literal
// cannot hold a quote. The pattern parses such an expression, gives it back for editing
// and files its items; the text templates evaluate it for a product (MvTextTemplate).
//
// The pattern record, through any typed filer: Int item count, then per item Int kind
// (1 literal, 0 variable; any kind but 0 reads as a literal) and String text. It carries
// no tag, version or name: a container files the name where it needs one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "filing/MvDef.h"
#include "joint/MvVectorElement.h"

class MvFiler;

// One piece of a pattern; its text is the literal, or the variable's name without
// quotes.
class MvPatternItem : public MvVectorElement {
 public:
  explicit MvPatternItem(std::string text = {}) : text(std::move(text)) {}
  virtual ~MvPatternItem() = default;
  // A copy of the item's text; the base's is empty.
  virtual std::string GetText() const { return {}; }

  std::string text;
};

// A literal piece.
class MvPatternString : public MvPatternItem {
 public:
  using MvPatternItem::MvPatternItem;
  std::string GetText() const override { return text; }
};

// A variable reference. Whether an item is a variable is decided by this type alone.
class MvPatternVariable : public MvPatternItem {
 public:
  using MvPatternItem::MvPatternItem;
  std::string GetText() const override { return text; }
};

class MvTextPattern : public MvVectorElement {
 public:
  using Items = std::vector<std::unique_ptr<MvPatternItem>>;

  // The result of ParseExpression; success is 2, not 0.
  enum ErrorStatus : int {
    EmptyVariableName = 0,  // two quotes with nothing between
    UnclosedVariable = 1,   // the expression ended inside a variable name
    Parsed = 2,
  };

  // An empty name, no items.
  MvTextPattern() = default;
  // Copies hold new copies of the items, so two patterns never share one.
  MvTextPattern(const MvTextPattern& other);
  MvTextPattern& operator=(const MvTextPattern& other);
  MvTextPattern(MvTextPattern&&) noexcept = default;
  MvTextPattern& operator=(MvTextPattern&&) noexcept = default;
  virtual ~MvTextPattern() = default;

  // Append an item holding a copy of the text (any text, the empty one included).
  void AddString(const std::string& text);
  void AddVariable(const std::string& name);
  // Deletes every item; the name stays.
  void Clear() { items.clear(); }

  // Replaces the items by those of the expression. errorPosition gets the index of each
  // character as it is looked at: on error 0 the second quote, on error 1 and on success
  // the last character; an empty expression leaves it as it was. On an error the items
  // parsed before it stay.
  ErrorStatus ParseExpression(const std::string& expression, int& errorPosition);
  // The items as an expression: literals as they are, variable names between quotes.
  std::string GetUnparsedExpression() const;

  // Replaces the items by those of the record; reading stops at the first failed item,
  // whose status is answered, and the items read before it stay. The name is kept.
  MvDef::ErrorStatus InFields(MvFiler* filer);
  // As InFields, for a record that OutFields wrote: an item of a kind other than 0 or 1
  // is damage, refused (eRecordRefused), not read as a literal.
  MvDef::ErrorStatus InFieldsAsWritten(MvFiler* filer);
  // Writes the record (not the name).
  void OutFields(MvFiler* filer) const;

  const Items& GetItems() const { return items; }
  // True when the item is a variable reference.
  static bool IsVariable(const MvPatternItem& item);

  std::string name;  // the key under which a template keeps the pattern

 private:
  MvDef::ErrorStatus Read(MvFiler* filer, bool asWritten);

  Items items;  // owned, in expression order
};
