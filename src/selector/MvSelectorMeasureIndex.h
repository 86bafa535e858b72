// Search index over the sizes of one group of catalogue products: for every measure the
// values that the sizes have (with the sizes' dimension ids), and for every size its
// value of each measure.
//
// Values closer than 1e-8 count as one size; among equal sizes the dimension ids keep
// the order in which they were added (the catalogue's order, which decides which of
// several equal sizes is offered first). See MvMeasureValueList.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/MvMeasureValueList.h"

class MvSelectorMeasureIndex {
 public:
  using ValueList = MvMeasureValueList;
  // Orders (dimension id, measure) pairs by id, then measure, with one comparison of each
  // text; also compares views, so a lookup copies no text.
  struct CodeMeasureLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const int byId = std::string_view(a.first).compare(std::string_view(b.first));
      return byId != 0 ? byId < 0 : std::string_view(a.second) < std::string_view(b.second);
    }
  };

  // Adds one value of one size: (value -> id) to the measure's list (also when the same
  // pair is there) and ((id, measure) -> value) unless that pair has a value already.
  void addValue(const std::string& measure, double value, const std::string& dimensionId);
  bool hasMeasure(const std::string& measure) const;
  // Appends the ids that the value search gives on the measure's list; nothing when the
  // measure is not indexed.
  void findCodes(const std::string& measure, double value, bool exact, std::vector<std::string>& ids) const;
  // Keeps of ids those that the value search gives among their own values of the measure;
  // ids without a value for the measure drop out.
  void narrowCodes(const std::string& measure, double value, bool exact, std::vector<std::string>& ids) const;
  // The value search: the ids of the values equal to value within 1e-10; else, unless
  // exact, those of the next larger value, or of the largest value (last added first)
  // when every value is below the request.
  static void findCodesByValue(const ValueList& list, double value, bool exact, std::vector<std::string>& ids);
  // Appends the id of the smallest value of the measure greater than value (by 1e-8 or
  // more; the first of equal ones), when it is less than 100000 above value.
  void findNextLargerCode(const std::string& measure, double value, std::vector<std::string>& ids) const;
  // A listing for debugging: each measure as "Key: <name> Content\n" on the error stream,
  // its entries as "\t\t<value>  <id>" on standard output, numbers in the C locale.
  void dump() const;

  std::map<std::string, ValueList> measureValues;
  std::map<std::pair<std::string, std::string>, double, CodeMeasureLess> codeValues;  // (dimension id, measure) -> value
};
