// The user's configuration of product texts: the named text patterns, which pattern each
// kind of product text (a directive such as "Circular Damper" or "Flowtext") uses, and the
// variable manager with its replacement texts for variable values. It evaluates patterns
// for products into text rows, and is filed as the template file "MvTeTemp":
//
//   String "MvTeTemp", Int version 1 (a reader takes any version up to 1), Int pattern
//   count, Int variable count, Int link count; per pattern String name and the pattern
//   record (MvTextPattern.h), in name order; per link String pattern name, String
//   directive, in pattern-name order; per variable String name, Int pair count and per
//   pair String value, String shown text, in name and value order.
//
// Only the pattern links are filed; the directive links are their inverse as read, so a
// pattern linked from two directives keeps one link through a write and a read.
//
// Copies are whole (the variable managers share their queries); a moved template is
// left empty. Used on the host's main thread only.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "room_text/MvTextPattern.h"
#include "room_text/MvVariableManager.h"

class MvProduct;

class MvTextTemplate {
 public:
  // No patterns or links; the variables defined; the built-in directives and those of
  // the installation's sub-class file.
  MvTextTemplate();

  // Hands the file name to the designation registry of the variable manager.
  void Initialize(const std::string& fileName);
  // Deletes every variable and pattern, then defines the variables again; the links and
  // the directives stay.
  void CreateDefaults();
  // Adds the sub-class names of "subClasses.qpd" in the database folder to the
  // directives; whatever records could be read are used. Nothing when it cannot be
  // opened.
  void AddSubClasses();

  // The pattern of the product's kind of text (its directive by class), or null. A link
  // to a pattern name without a pattern makes that pattern, empty.
  MvTextPattern* GetPattern(MvProduct* product);
  // The pattern of the name or null; with create, the pattern of the name, made empty
  // when missing. The template owns it; the pointer stays valid until the patterns are
  // cleared (CreateDefaults, ReadFileData).
  MvTextPattern* GetPattern(const std::string& name, bool create);
  // The pattern linked to the directive (made when missing, as GetPattern), or null for
  // an empty or unlinked directive.
  MvTextPattern* GetPatternFromDirective(const std::string& directive);
  MvTextPattern* GetFlowPattern() { return GetPatternFromDirective("Flowtext"); }
  // Inserts every pattern name into names, which is not cleared first.
  void GetPatternNames(std::set<std::string>& names) const;
  // Links the directive to the pattern name; a pattern name or a directive already
  // linked keeps its first link.
  void AddLink(const std::string& patternName, const std::string& directive);

  // The pattern named exactly like the product's class, evaluated on one line (empty
  // values give nothing, "\r\n" stays); empty without such a pattern.
  std::string GetTextName(MvProduct* product, MvVariableManager::DisplayType displayType);
  // Appends the pattern's rows for the product to rows: empty values give a blank, rows
  // break at "\r\n" in the whole text, and a list still empty gets the row "void".
  void GetTextRows(MvProduct* product, const MvTextPattern& pattern, std::vector<std::string>& rows,
                   MvVariableManager::DisplayType displayType);
  // The marking form: empty values give nothing, rows break at "\r\n" within one value,
  // and marks gets the index in rows of every row holding a character of a variable's
  // value; a list still empty gets "void", marked 0.
  void GetTextRows(MvProduct* product, const MvTextPattern& pattern, std::vector<std::string>& rows,
                   std::set<int>& marks, MvVariableManager::DisplayType displayType);

  // Reads the template file. False, the template as it was, when the file cannot be
  // opened, is of another tag or a later version, or cannot be read whole; a file read
  // whole replaces the patterns, links and replacement texts (the directives stay).
  bool ReadFileData(const std::string& fileName);
  // Writes the template file; false when it cannot be written whole (the old file then
  // stays as it was).
  bool WriteFileData(const std::string& fileName) const;

  const std::map<std::string, MvTextPattern>& GetPatterns() const { return patterns; }
  MvVariableManager& GetVariableManager() { return variableManager; }
  // Pattern name to directive, and directive to pattern name.
  const std::map<std::string, std::string>& GetPatternLinks() const { return patternLinks; }
  const std::map<std::string, std::string>& GetDirectiveLinks() const { return directiveLinks; }
  const std::set<std::string>& GetDirectives() const { return directives; }

 private:
  std::map<std::string, MvTextPattern> patterns;  // each pattern's name is its key
  MvVariableManager variableManager;
  std::map<std::string, std::string> patternLinks;
  std::map<std::string, std::string> directiveLinks;
  std::set<std::string> directives;
};
