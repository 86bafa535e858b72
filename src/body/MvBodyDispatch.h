// The order in which the body dispatch (MvAcisModeler::MakeBodyByClass) tests a
// product's class to pick the branch that builds its body: one table, in the order of
// testing, of 36 positions. A position tests one class or, where a family has a stretch
// of its own order there (the rectangular family at 32, the flat-oval family at 35) or
// several classes share the position (19, 34, 36), several classes in that order.
//
// Every test is a kind test along the class registry (MvObject::IsKindOf): a class takes
// the first row of itself or of its nearest registered ancestor, so a subclass comes
// before its base wherever both have a row. A product that no row takes gets no body.
#pragma once

#include <span>
#include <vector>

class MvAcisModeler;
class MvObjectClass;
class MvProduct;

// What a branch is given for one pass: the product, its parameter list (GetParams, in
// the order of its class), the pass flags and the pipe outer-diameter excess, which the
// dispatch has already added to the size offset.
struct MvBodyPass {
  MvProduct& product;
  const std::vector<double>& params;
  bool withDetails;
  bool insulationPass;
  bool liningPass;
  double excess;
};

// A branch builds the product's body into the context's result body, in the product's
// local frame, and answers true. It checks the length of the parameter list before it
// builds anything: a length its class does not have gives false, the body untouched.
using MvBodyBranch = bool (*)(MvAcisModeler& modeler, const MvBodyPass& pass);

struct MvBodyDispatchRow {
  int position;              // 1 to 36, the position in the order of testing
  MvObjectClass* (*kind)();  // the descriptor of the class tested (its Desc)
  // The branch of the class; null while its family's builders are not there, so that
  // the class and everything below it still stop at this row and get no body.
  MvBodyBranch branch;
};

namespace MvBodyDispatch {

constexpr int kPositions = 36;

// Every row, in the order of testing.
std::span<const MvBodyDispatchRow> Rows();
// The first row that the product's class is of, or null.
const MvBodyDispatchRow* Find(const MvProduct& product);

}  // namespace MvBodyDispatch
