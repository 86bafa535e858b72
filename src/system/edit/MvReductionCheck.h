// One call of MvSystemResolver::ConnectWithReductionCheck: the two ends to be joined,
// the flags of the call, the case their joints select and the fittings that case
// inserts. Where an inserted fitting leaves a gap of another kind, the check makes a
// nested check on the fitting's free end and the remaining end, one level deeper.
//
// The check holds nothing of its own: the joints it reads are the products' own (a
// joint's world form differs from it only by the situation, which the check keeps), and
// the table, the selector and the products stay the caller's. A fitting belongs to the
// check from the selector until it is added to the table, which then owns it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "util/MvSituation.h"

class MvJoint;
class MvObjectClass;
class MvProduct;
class MvProductTable;
class MvSelector;

class MvReductionCheck {
 public:
  // What every nested check passes on unchanged, and the depth of this one.
  struct Call {
    MvProductTable* table = nullptr;
    MvSelector* selector = nullptr;
    bool eccentric = false;
    bool passedOn = false;  // has no effect of its own
    const std::string* fittingName = nullptr;
    int depth = 0;
  };
  // Nested checks deeper than this fail: a catalogue whose fittings keep leaving gaps
  // ends the call, not the stack.
  static constexpr int kMaxDepth = 16;

  MvReductionCheck(const Call& call, MvProduct* p1, MvProduct* p2, int j1, int j2, bool noOffset, bool offset);
  MvReductionCheck(const MvReductionCheck&) = delete;
  MvReductionCheck& operator=(const MvReductionCheck&) = delete;

  bool Connect();

 private:
  using Owned = std::unique_ptr<MvProduct>;
  using Measures = std::map<std::string, double>;

  // One of the two ends: the product, its joint index, its joint (the product's; null
  // for none) and the joint's world situation.
  struct End {
    End(MvProduct* product, int index);
    MvProduct* product;
    int index;
    MvJoint* joint;
    MvSituation situation;
  };

  // How a case ends: with the final step (the systems unified, r the result), or at
  // once with false.
  enum class Outcome { kFinalStep, kAtOnce };

  Outcome Dispatch();
  void UnifySystems();

  // The cases of circular ends.
  Outcome InsulationStop(double difference);
  Outcome Reduction();
  Outcome Coupling(MvObjectClass* productClass);
  Outcome SocketConnector();
  // The cases of flat-oval and rectangular ends, and of ends of two shapes.
  Outcome FlatOvalOffset();
  Outcome FlatOvalConnector();
  Outcome FlatOvalFittingConnector();
  Outcome FlatOvalReduction();
  Outcome RectSBend();
  Outcome RectReducer();
  Outcome MatchingRectEnds();
  Outcome RectCircTransition();
  Outcome FlatOvalCircTransition();
  Outcome FlatOvalRectTransition();
  Outcome PlaceRectReducer(const End& a, const End& b, Measures measures);

  // A fitting of the class from the selector; null without a selector or when none fits.
  Owned Ask(MvObjectClass* productClass, Measures measures, const std::string& range = "",
            const std::string& jointGroup = "") const;
  MvProduct* Add(Owned product) const;
  // Connects the fitting's joint 0 to one end and its joint 1 to the other.
  void Between(const End& atZero, MvProduct* fitting, const End& atOne) const;
  // Disconnects a fitting inserted here from everything and deletes it.
  void Remove(MvProduct* fitting) const;
  // Removes a fitting put at the product; a keep-length mark it took goes back.
  void Withdraw(MvProduct* fitting, MvProduct* at) const;
  bool Nested(MvProduct* p1, int j1, MvProduct* p2, int j2) const;
  // A straight piece at the male end `at` of a product that cannot stretch, then the
  // nested check between the piece's free joint 1 and the other end (the piece first
  // when pieceFirst); a piece whose check fails is withdrawn. Nothing when no piece was
  // put there.
  std::optional<bool> ThroughPiece(const End& at, MvProduct* other, int otherIndex, bool pieceFirst) const;
  // Where P2 stretches, sets the fitting's joint that meets P1 on P1's joint.
  void OnFirstEnd(MvProduct* fitting, int fittingJoint) const;

  Call call;
  End first;
  End second;
  bool noOffset;
  bool offset;
  bool r = true;
};
