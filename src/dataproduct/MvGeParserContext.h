// The reading state of one geometry text of a generic product definition: the text, the
// token last read and the place of the next unread character.
//
// Tokens: "(" and ")" stand alone; a "," or "/" before a token is stepped over; a token is
// then the run of ASCII letters, digits and "+", "-", ".", "*", "/" from there. Any other
// character (a blank, ";", a second ",") gives no token and stays unread, so a geometry
// text is written without blanks: Cylinder(0,0,0,0,0,L,D).
#pragma once

#include <string>

class MvGeParserContext {
 public:
  // Copies the text; the cursor stands at its first character, the token is empty.
  explicit MvGeParserContext(std::string text) : text(std::move(text)) {}
  virtual ~MvGeParserContext() = default;

  bool IsAtEnd() const { return cursor >= text.size(); }
  // Reads the next token; false at the end of the text or where no token begins.
  bool NextToken();
  const std::string& Token() const { return token; }

 private:
  std::string text;
  std::string token;
  std::string::size_type cursor = 0;
};
