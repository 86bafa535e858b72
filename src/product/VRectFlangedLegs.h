// The leg lengths of rectangular fittings made long enough for flanges: a leg that is
// shorter than a flange of length L grows to hold it. The legs are product parameters
// ("e", "f" of bends; "l", "m", "n" of tees, with "h" and "r"), changed through
// MvProduct::SetData so the product recomputes its geometry.
#pragma once

class MvProduct;

class VRectFlangedLegs {
 public:
  // A sharp bend's leg (named leg) takes t = tan(angle / 2) * r of its length for the
  // corner: when L exceeds what is left, the leg becomes t + L.
  static void FitSharpBendLeg(MvProduct& bend, const char* leg, double length);
  // A bend's leg becomes L when it is shorter.
  static void FitBendLeg(MvProduct& bend, const char* leg, double length);
  // The tee's upstream, branch and downstream legs each grow to L where the joint at list
  // index 0, 1 or 2 is flanged; "l", "m" and "n" are set in that order. Every one of
  // those flanged joints then gets the flange length L, locked or not.
  static void FitTee(MvProduct& tee, double length);
};
