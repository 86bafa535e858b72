// The parser of the geometry texts of generic product definitions: one text, such as
// Cylinder(0,0,0,0,0,L,D) or PipeEnd(0,0,0,-1,0,0,0,1,0,D), gives one link of a
// product's graphical chain or one of its joints (the keywords: MvGeParserObjBase.h,
// matched without regard to case). Words before a keyword are skipped; a keyword whose
// arguments do not begin with "(" or are too few yields nothing, and reading goes on
// after it. A missing ")" at the end of the text is forgiven.
//
// Terms are evaluated against the product's named parameters (MvObject::GetData) by the
// rule the definitions were written for, which is not arithmetic as usual: a term is a
// sum of products read from left to right without precedence beyond that; a number is
// the longest leading decimal of a run of letters, digits and "." (atof), else the
// parameter of that exact name, else 0; and a factor of 0 is skipped, so A*0 = A and
// A/0 = A and no division by 0 occurs. A parameter missing from the product is 0 and so
// is skipped alike (A*Q = A), though a product that starts with it stays 0 (Q*3 = 0).
// A term that begins with neither a sign, a letter nor a digit (".5") is 0.
//
// The parser holds no state: it runs wherever its callers run, the loader's worker too.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "product/MvChainLink.h"
#include "dataproduct/MvGeParserContext.h"
#include "dataproduct/MvGeParserObjBase.h"
#include "joint/MvJoint.h"
#include "object/MvObject.h"

class MvGeParser {
 public:
  using LinkList = std::vector<std::unique_ptr<MvChainLink>>;
  using JointList = std::vector<std::unique_ptr<MvJoint>>;

  virtual ~MvGeParser() = default;

  // Reads the context up to the first keyword object that yields a link or a joint and
  // appends that to links or joints; false when the text ends first or a token cannot
  // be read. product (may be null: no parameters) gives the named parameters.
  bool ParseObject(MvGeParserContext& context, MvObject* product, LinkList& links, JointList& joints);
  // Appends to names every parameter name the argument lists of the text's keyword
  // objects use that names does not hold yet: each run of ASCII letters in a term (D1
  // names D, W/2+H names W and H). Always false; names is the outcome.
  bool CollectVariableNames(MvGeParserContext& context, std::vector<std::string>& names);

  // The keyword object of the word (the caller's), or null for no keyword.
  static std::unique_ptr<MvGeParserObjBase> CreateObject(const std::string& word);
  // With the current token "(": appends the value of every term up to ")" or the end
  // of the text to the object's values; false when the token is no "(" or a token
  // cannot be read.
  bool ParseArguments(MvGeParserContext& context, const MvObject::DataMap& parameters, MvGeParserObjBase& object);
  // The names of one argument list, the current token beginning with "(".
  bool CollectArgumentNames(MvGeParserContext& context, std::vector<std::string>& names);
  // The value of one term (see above).
  static double EvaluateTerm(const std::string& term, MvObject* product);
  static double EvaluateTerm(const std::string& term, const MvObject::DataMap& parameters);
};
