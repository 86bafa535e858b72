// An evaluator of the bracketed arithmetic inside a text, offered to the suite's other
// modules: Parse copies a text with every "\xA7[expression]" replaced by the value of the
// expression, written without decimals.
//
// An expression holds numbers and quoted parameter names ('width') joined by + - * /,
// evaluated from left to right with * and / before + and -; there are no parentheses, no
// unary minus and no functions. A number token is read as strtod reads it in the C locale
// (so "1e-3" is cut at the minus sign into 1e and 3, giving -2).
//
// Inputs without a defined value are answered so:
// - "\xA7[" without a "]" later in the text is copied unchanged;
// - a quoted name the parameters lack, a token that opens a quote it does not close, an
//   empty operand: 0;
// - an expression longer than kMaxExpression characters, a value that is not finite
//   (a division by zero) or whose text would be longer than kMaxValueText characters:
//   the expression gives the empty text.
//
// The parameters are given at construction and not owned: both copies of a copied
// evaluator share them, and they must not change while an expression is evaluated. One
// object evaluates one expression at a time.
#pragma once

#include <map>
#include <string>

class MvParseProduct {
 public:
  using Parameters = std::map<std::string, double>;

  static constexpr char kSectionSign = '\xA7';
  static constexpr std::size_t kMaxExpression = 79;
  static constexpr std::size_t kMaxValueText = 15;

  explicit MvParseProduct(const Parameters* parameters);

  std::string Parse(const char* text);
  // The prefix followed by the processed text.
  std::string Parse(const char* text, const std::string& prefix);
  // True when the text starts with the section sign and "[" and is at least 3 long.
  bool IsEval(const char* text) const;
  // The characters from the start through the first "]"; 0 when the text has none.
  int GetLength(const char* text) const;
  // The value text of the expression that starts the text; sets length to GetLength.
  std::string GetValue(const char* text, int& length);

  // The evaluation steps over the expression held and the position in it.
  double Expression();
  double Term();
  double Factor();
  double GetToken();
  // The character at the position ('\0' at the end); the position stays.
  char LookAhead() const;
  void Move(int count);

 private:
  int position = 0;
  std::string expression;
  const Parameters* parameters;
};
