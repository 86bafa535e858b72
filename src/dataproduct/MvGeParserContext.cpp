/*
 * Cuts a geometry text into tokens, one for each call; at the end of the text the last token stays
 * readable.
 */
#include "dataproduct/MvGeParserContext.h"

#include "dataproduct/MvGeParserText.h"

bool MvGeParserContext::NextToken() {
  if (IsAtEnd()) return false;
  token.clear();
  const char first = text[cursor];
  if (first == '(' || first == ')') {
    token = first;
    ++cursor;
    return true;
  }
  if (first == ',' || first == '/') ++cursor;
  while (!IsAtEnd() && MvGeParserText::IsTermCharacter(text[cursor])) token += text[cursor++];
  return !token.empty();
}
