// The calculator's grammar on the classic Spirit parser. Spirit is included here only:
// its headers are heavy, and nothing else needs them.
#include "dataproduct/EvaluateExpression.h"

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/spirit/include/classic_core.hpp>
#include <charconv>
#include <map>
#include <vector>

namespace {

namespace sp = boost::spirit::classic;

using CalcNumbers = std::map<std::string, double, mv_less_case_cmp>;

// One node of an item's tree; a node owns its operands.
class CalcNode {
 public:
  virtual ~CalcNode() = default;
  // Appends the node's value as a text of the variable texts; only a variable has one.
  virtual bool GetText(const MvVariableTexts&, std::string&) const { return false; }
  // The node's number; value is written only on success.
  virtual bool GetValue(const CalcNumbers& numbers, double& value) const = 0;
};

using CalcNodePtr = boost::shared_ptr<CalcNode>;

class CalcNodeValue : public CalcNode {
 public:
  explicit CalcNodeValue(double value) : value_(value) {}
  bool GetValue(const CalcNumbers&, double& value) const override {
    value = value_;
    return true;
  }

 private:
  double value_;
};

class CalcNodeVariable : public CalcNode {
 public:
  explicit CalcNodeVariable(std::string name) : name_(std::move(name)) {}
  // Appends the text, so an item goes straight into the result.
  bool GetText(const MvVariableTexts& texts, std::string& text) const override {
    const auto found = texts.find(name_);
    if (found == texts.end()) return false;
    text += found->second;
    return true;
  }
  bool GetValue(const CalcNumbers& numbers, double& value) const override {
    const auto found = numbers.find(name_);
    if (found == numbers.end()) return false;
    value = found->second;
    return true;
  }

 private:
  std::string name_;
};

class CalcNodeNegate : public CalcNode {
 public:
  explicit CalcNodeNegate(CalcNodePtr operand) : operand_(std::move(operand)) {}
  bool GetValue(const CalcNumbers& numbers, double& value) const override {
    double v = 0;
    if (!operand_ || !operand_->GetValue(numbers, v)) return false;
    value = -v;
    return true;
  }

 private:
  CalcNodePtr operand_;
};

// The two-operand operators: both operands are evaluated, then Apply combines them.
class CalcNodePair : public CalcNode {
 public:
  CalcNodePair(CalcNodePtr left, CalcNodePtr right) : left_(std::move(left)), right_(std::move(right)) {}
  bool GetValue(const CalcNumbers& numbers, double& value) const override {
    double l = 0;
    double r = 0;
    if (!left_ || !right_ || !left_->GetValue(numbers, l) || !right_->GetValue(numbers, r)) return false;
    return Apply(l, r, value);
  }

 protected:
  virtual bool Apply(double left, double right, double& value) const = 0;

 private:
  CalcNodePtr left_;
  CalcNodePtr right_;
};

class CalcNodeAdd : public CalcNodePair {
 public:
  using CalcNodePair::CalcNodePair;

 protected:
  bool Apply(double l, double r, double& value) const override {
    value = l + r;
    return true;
  }
};

class CalcNodeSub : public CalcNodePair {
 public:
  using CalcNodePair::CalcNodePair;

 protected:
  bool Apply(double l, double r, double& value) const override {
    value = l - r;
    return true;
  }
};

class CalcNodeMul : public CalcNodePair {
 public:
  using CalcNodePair::CalcNodePair;

 protected:
  bool Apply(double l, double r, double& value) const override {
    value = l * r;
    return true;
  }
};

class CalcNodeDiv : public CalcNodePair {
 public:
  using CalcNodePair::CalcNodePair;

 protected:
  bool Apply(double l, double r, double& value) const override {
    if (r == 0.0) return false;
    value = l / r;
    return true;
  }
};

struct calculator;

// The semantic actions; each reaches the node stack of the call through the grammar.
struct value_op {
  explicit value_op(const calculator& c) : self(c) {}
  void operator()(double value) const;
  const calculator& self;
};

struct variable_op {
  explicit variable_op(const calculator& c) : self(c) {}
  void operator()(const char* first, const char* last) const;
  const calculator& self;
};

template <class T>
struct single_op {
  explicit single_op(const calculator& c) : self(c) {}
  void operator()(const char*, const char*) const;
  const calculator& self;
};

template <class T>
struct dual_op {
  explicit dual_op(const calculator& c) : self(c) {}
  void operator()(const char*, const char*) const;
  const calculator& self;
};

// Every comma-separated item leaves its own tree on the stack, in text order.
struct calculator : public sp::grammar<calculator> {
  explicit calculator(std::vector<CalcNodePtr>& nodes) : stack(nodes) {}

  template <class ScannerT>
  struct definition {
    explicit definition(const calculator& self) {
      expression = term >> *(('+' >> term)[dual_op<CalcNodeAdd>(self)] |
                             ('-' >> term)[dual_op<CalcNodeSub>(self)] | (',' >> term));
      term = factor >> *(('*' >> factor)[dual_op<CalcNodeMul>(self)] |
                         ('/' >> factor)[dual_op<CalcNodeDiv>(self)]);
      factor = sp::real_p[value_op(self)] |
               sp::lexeme_d[(sp::alpha_p | '_') >> *(sp::alnum_p | '_')][variable_op(self)] |
               ('(' >> expression >> ')') | ('-' >> factor)[single_op<CalcNodeNegate>(self)] |
               (',' >> factor) | ('+' >> factor);
    }
    const sp::rule<ScannerT>& start() const { return expression; }

    sp::rule<ScannerT> expression, term, factor;
  };

  std::vector<CalcNodePtr>& stack;
};

void value_op::operator()(double value) const {
  self.stack.push_back(boost::make_shared<CalcNodeValue>(value));
}

void variable_op::operator()(const char* first, const char* last) const {
  self.stack.push_back(boost::make_shared<CalcNodeVariable>(std::string(first, last)));
}

template <class T>
void single_op<T>::operator()(const char*, const char*) const {
  if (self.stack.empty()) return;
  CalcNodePtr operand = self.stack.back();
  self.stack.back() = boost::make_shared<T>(std::move(operand));
}

template <class T>
void dual_op<T>::operator()(const char*, const char*) const {
  if (self.stack.size() < 2) return;
  CalcNodePtr right = std::move(self.stack.back());
  self.stack.pop_back();
  CalcNodePtr left = std::move(self.stack.back());
  self.stack.back() = boost::make_shared<T>(std::move(left), std::move(right));
}

struct assign_number {
  explicit assign_number(double& target) : value(target) {}
  void operator()(double number) const { value = number; }
  double& value;
};

// The variables whose whole text (after leading blanks) is one number.
CalcNumbers ReadNumbers(const MvVariableTexts& texts) {
  CalcNumbers numbers;
  for (const auto& [name, text] : texts) {
    double value = 0;
    const char* first = text.c_str();
    if (sp::parse(first, first + text.size(), sp::real_p[assign_number(value)], sp::space_p).full)
      numbers.emplace_hint(numbers.end(), name, value);
  }
  return numbers;
}

// Parsing, evaluating and freeing a tree each recurse once per operator or parenthesis,
// so a text with more of them than any value needs is refused before it can use up
// the stack.
constexpr std::size_t kMaxOperators = 1000;

bool HasTooManyOperators(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) {
    if (c == '+' || c == '-' || c == '*' || c == '/' || c == ',' || c == '(') {
      if (++count > kMaxOperators) return true;
    }
  }
  return false;
}

void AppendNumber(double value, std::string& result) {
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  result.append(buffer, written.ptr);
}

}  // namespace

bool EvaluateExpression(const std::string& text, const MvVariableTexts& texts, std::string& result) {
  if (HasTooManyOperators(text)) return false;
  const CalcNumbers numbers = ReadNumbers(texts);
  std::vector<CalcNodePtr> stack;
  stack.reserve(4);  // a point's three items without growing
  calculator grammar(stack);
  const char* first = text.c_str();
  const char* last = first + text.size();
  const sp::parse_info<const char*> info = sp::parse(first, last, grammar, sp::space_p);
  if (!info.hit || !(info.full || *info.stop == '\n')) return false;
  for (const CalcNodePtr& tree : stack) {
    if (!result.empty()) result.push_back(',');
    double value = 0;
    if (tree->GetValue(numbers, value)) {
      AppendNumber(value, result);
    } else if (!tree->GetText(texts, result)) {
      result.push_back('0');
    }
  }
  return true;
}
