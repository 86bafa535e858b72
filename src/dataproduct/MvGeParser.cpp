/*
 * Reads a token stream of geometry words, each followed by arguments in parentheses, and turns one
 * object per call into a chain link or a joint. Arguments are small arithmetic terms evaluated
 * with the product's data. A second pass over the same syntax gathers the names used in the
 * arguments without evaluating them.
 */
#include "dataproduct/MvGeParser.h"

#include <algorithm>
#include <charconv>

#include "dataproduct/MvGeParserText.h"
#include "win/WinCrt.h"

namespace {

// Without a product the map is empty, so each name in a term counts as 0.
MvObject::DataMap ParametersOf(MvObject* product) {
  MvObject::DataMap parameters;
  if (product != nullptr) product->GetData(parameters);
  return parameters;
}

// The longest leading decimal number of the factor, 0 when there is none (as atof reads
// it, but in every locale and without atof's hexadecimal, "inf" and "nan" forms, which
// would take parameter names such as INF for numbers).
double LeadingDecimal(const std::string& factor) {
  double value = 0.0;
  // The factor must not be empty. Trailing letters are ignored: 10mm reads as 10.
  if (factor.front() < '0' || factor.front() > '9') return value;
  std::from_chars(factor.data(), factor.data() + factor.size(), value, std::chars_format::general);
  return value;
}

void AddName(std::vector<std::string>& names, std::string name) {
  // The linear search keeps the names in order of first use; names differing in case count as
  // different.
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
}

}  // namespace

bool MvGeParser::ParseObject(MvGeParserContext& context, MvObject* product, LinkList& links, JointList& joints) {
  // The data is fetched once per call and shared by all the arguments.
  const MvObject::DataMap parameters = ParametersOf(product);
  while (!context.IsAtEnd()) {
    if (!context.NextToken()) return false;
    std::unique_ptr<MvGeParserObjBase> object = CreateObject(context.Token());
    // Words that name no object are passed over.
    if (object == nullptr) continue;
    if (!context.NextToken()) return false;
    // An object whose arguments fail is dropped, and the search goes on from the current token.
    if (!ParseArguments(context, parameters, *object)) continue;
    // The link is tried first; an object that makes neither link nor joint is discarded and the
    // loop continues.
    if (std::unique_ptr<MvChainLink> link = object->MakeLink()) {
      links.push_back(std::move(link));
      return true;
    }
    if (std::unique_ptr<MvJoint> joint = object->MakeJoint()) {
      joints.push_back(std::move(joint));
      return true;
    }
  }
  return false;
}

// Unlike ParseObject, this does not stop at the first object but goes on through the text, adding
// to names.
bool MvGeParser::CollectVariableNames(MvGeParserContext& context, std::vector<std::string>& names) {
  while (!context.IsAtEnd()) {
    if (!context.NextToken()) return false;
    if (CreateObject(context.Token()) == nullptr) continue;
    if (!context.NextToken()) return false;
    CollectArgumentNames(context, names);
  }
  return false;
}

// The comparison ignores case but needs the whole word; null tells the callers to skip it.
std::unique_ptr<MvGeParserObjBase> MvGeParser::CreateObject(const std::string& word) {
  const char* text = word.c_str();
  if (_stricmp(text, "Box") == 0) return std::make_unique<MvGeParserObjBox>();
  if (_stricmp(text, "Bulge") == 0) return std::make_unique<MvGeParserObjBulge>();
  if (_stricmp(text, "Cone") == 0) return std::make_unique<MvGeParserObjCone>();
  if (_stricmp(text, "Cylinder") == 0) return std::make_unique<MvGeParserObjCyl>();
  if (_stricmp(text, "PipeEnd") == 0) return std::make_unique<MvGeParserObjPEJoint>();
  return nullptr;
}

bool MvGeParser::ParseArguments(MvGeParserContext& context, const MvObject::DataMap& parameters,
                                MvGeParserObjBase& object) {
  // The caller must already have moved to the token after the object's word.
  if (context.Token() != "(") return false;
  while (!context.IsAtEnd()) {
    if (!context.NextToken()) return false;
    if (context.Token() == ")") return true;
    // Values are stored in text order, one per token.
    object.values.push_back(EvaluateTerm(context.Token(), parameters));
  }
  // The end of the text closes the list just as a parenthesis does.
  return true;
}

bool MvGeParser::CollectArgumentNames(MvGeParserContext& context, std::vector<std::string>& names) {
  if (context.Token().empty() || context.Token().front() != '(') return false;
  while (!context.IsAtEnd()) {
    if (!context.NextToken()) return false;
    const std::string& token = context.Token();
    if (token == ")") return true;
    // Each run of letters is a name: Width/2+Height gives Width and Height.
    for (std::string::size_type i = 0; i < token.size();) {
      if (!MvGeParserText::IsLetter(token[i])) {
        ++i;
        continue;
      }
      const std::string::size_type start = i;
      while (i < token.size() && MvGeParserText::IsLetter(token[i])) ++i;
      AddName(names, token.substr(start, i - start));
    }
  }
  return true;
}

double MvGeParser::EvaluateTerm(const std::string& term, MvObject* product) {
  // ParseObject uses the overload taking a map, which spares it a fetch for each argument.
  return EvaluateTerm(term, ParametersOf(product));
}

// Adds up signed products from left to right. With Width 300, 2*Width-10 first forms 600, then the
// minus ends that product and starts the next, giving 590. Parentheses are not handled: a
// character that cannot start a product ends the evaluation with the sum so far.
double MvGeParser::EvaluateTerm(const std::string& term, const MvObject::DataMap& parameters) {
  const std::string::size_type n = term.size();
  std::string::size_type i = 0;
  double result = 0.0;
  while (i < n) {
    const char sign = term[i];
    if (sign == '+' || sign == '-')
      ++i;
    else if (!MvGeParserText::IsLetterOrDigit(sign))
      return result;
    double product = 0.0;
    char op = '\0';
    while (i < n) {
      double value = 0.0;
      if (MvGeParserText::IsLetterOrDigit(term[i])) {
        const std::string::size_type start = i;
        while (i < n && (MvGeParserText::IsLetterOrDigit(term[i]) || term[i] == '.')) ++i;
        const std::string factor = term.substr(start, i - start);
        value = LeadingDecimal(factor);
        // A zero not written with a leading 0 means the factor is a name; a name missing from the
        // parameters stays 0.
        if (value == 0.0 && factor.front() != '0') {
          const auto parameter = parameters.find(factor);
          if (parameter != parameters.end()) value = parameter->second;
        }
      } else {
        op = term[i];
        // A plus or minus is left unread, for the outer loop to take as the next sign.
        if (op != '*' && op != '/') break;
        ++i;
      }
      // A factor of 0 is skipped and the pending operator waits for the next one.
      if (value == 0.0) continue;
      if (op == '*')
        product *= value;
      else if (op == '/')
        product /= value;
      else
        product = value;
      op = '\0';
    }
    // Where the text starts without a sign, sign holds the first letter or digit, and the product
    // is added.
    result = sign == '-' ? result - product : result + product;
  }
  return result;
}
