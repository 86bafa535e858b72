// The modeler context of one body build: the facet resolution of round shapes, the
// amounts by which sizes and lengths grow, whether accessories are left out, the wall
// thickness of shells, and the result body that every body builder writes into.
//
// The module keeps one global context for the drawing of product entities (Global);
// other callers make a context of their own for one query. A context owns its body;
// the next build overwrites it, so a caller that keeps a body copies it.
//
// Body builders work in the product's local frame (X the run axis from inlet to
// outlet, Y the branch side, Z the third axis), centred on the origin unless said
// otherwise. A builder that makes a body replaces `body`; the curved shapes have
// `resolution` facets per full turn. Builders check none of their sizes; what the
// modeler refuses it throws as an AModeler::ErrorCode, which passes to the caller.
//
// Not re-entrant: a build inside another build of the same context overwrites its
// fields. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcGePoint3dArray.h"
#include "modeler/Body.h"

class MvGraphicalChain;
class MvProduct;
class MvSituation;

// True when a length is too small (below 1e-8) or too large (above 1e12) to build a
// shape of; callers skip such shapes.
bool IsDegenerateSize(double length);

class MvAcisModeler {
 public:
  static constexpr int kMinResolution = 1;
  static constexpr int kMaxResolution = 256;
  // Product bodies need at least this many facets per turn (MakeProductBody).
  static constexpr int kMinProductResolution = 4;

  // The body variants of MakeProductBody.
  enum BodyMode {
    kLiningInside = 0,       // inside of the lining
    kInsulationOutside = 1,  // outside of the external insulation
    kPlain = 2,              // the product itself
    kInsulated = 3,          // grown by the external insulation
    kShell = 4,              // hollow shell of the plain body
    kInsulatedShell = 5,     // hollow shell of the insulated body
  };

  MvAcisModeler() = default;
  MvAcisModeler(const MvAcisModeler&) = delete;
  MvAcisModeler& operator=(const MvAcisModeler&) = delete;

  // The one context of entity drawing, a load-time object of the module (made with the
  // defaults, unmade when the module leaves the process). Main thread only.
  static MvAcisModeler& Global();

  int GetResolution() const { return resolution; }
  // True and the resolution set for 1..256; otherwise false and the resolution kept.
  bool SetResolution(int facets);
  AModeler::Body& GetBody() { return body; }
  // Replaces the body by an empty one.
  void Clear() { body = AModeler::Body(); }
  // Replaces the body by the one of a circular surplus piece along local x: a collar of
  // collarDiameter from -thickness to 0, the tube of tubeDiameter from 0 to length and a
  // collar from length to length + thickness, each end drawn 0.0001 in so that the
  // three meet inside one another's faces, at the context's resolution.
  void MakeCircSurplusBody(double tubeDiameter, double collarDiameter, double length, double thickness);

  // --- basic solids ---

  // Carries the body from the situation's coordinates into those the situation is
  // given in, by the situation's matrix (its axes normalised).
  void TransformToSituation(const MvSituation& situation);
  // Unites the axis-parallel box from corner to corner + size (a negative component
  // extends it backwards) into the body.
  void AddBox(const AcGePoint3d& corner, const AcGeVector3d& size);
  // The box of the three extents (along Z, along Y, along X: in this order) centred on
  // the origin, then transformed by the matrix.
  void MakeCenteredBox(double sizeZ, double sizeY, double sizeX, const AcGeMatrix3d& matrix);
  // The cylinder of the diameter along X, its ends pulled in by 0.0001 from ±length/2 so
  // that bodies meeting end to end share no face.
  void MakeCenteredCylinder(double diameter, double length);
  // The frustum along X from diameter1 at −length/2 to diameter2 at +length/2.
  void MakeCenteredCone(double diameter1, double diameter2, double length);
  // The stub of taps and saddles: a cylinder along X ending flat in the base plane
  // x = −length/2; a tilt above 0 (the angle between its axis and the base plane; π/2 is
  // upright) turns it about +Z towards +Y, 0 or less leaves it upright; with the +Y half of its base drawn out along +Y by
  // length·tan(shear) when the shear is above 0; then transformed by the matrix.
  void MakeCutCylinder(double diameter, double length, const AcGeMatrix3d& matrix, double shear,
                       double tilt);
  // The flat-oval prism along X of extent sizeZ along Z and sizeY along Y (the curved
  // ends on the smaller extent; equal extents give a circle), from −length/2 to
  // +length/2, then transformed by the matrix.
  void MakeCenteredFlatOval(double sizeZ, double sizeY, double length, const AcGeMatrix3d& matrix);
  // Operation 0 unites, operation 1 subtracts the cylinder along X from −length/2 to
  // +length/2, transformed by the matrix, into or from the target; any other operation
  // leaves the target as it is.
  void CombineCylinder(AModeler::Body& target, double diameter, double length, int operation,
                       const AcGeMatrix3d& matrix);
  // The eccentric reducer along X: diameter1 centred at −length/2, diameter2 at
  // +length/2 raised so that both ends touch z = diameter1/2.
  void MakeEccentricCone(double diameter1, double diameter2, double length);
  // Replaces the target by the prism of the height along +Z over the quarter disc of the
  // radius in x <= 0, y >= 0 (angle below π) or the half disc x <= 0 (angle π or more).
  void MakeCircularSector(double height, double radius, double angle, AModeler::Body& target);

  // The convex hull of the points as a new body.
  static AModeler::Body ConvexHull(const std::vector<AModeler::Point3d>& points);

  // --- circular fitting shapes ---
  // All in the product's local frame, X the run axis and Y the branch side. Each
  // replaces the body unless it says otherwise; branches are cylinders of the given
  // diameter from the run axis.

  // The radiused bend of leg length t (from an end to the corner of the end tangents)
  // through the angle a about Z: centreline radius R = t/tan(a/2), from the end at
  // (R cos a, R sin a, 0) to the end at (R, 0, 0), corner at (R, t, 0). Where the duct
  // radius reaches R, both move to where the inner side closes at a radius of 0.0001.
  void MakeCircBend(double diameter, double legLength, double angle);
  // The mitred bend of two straight legs, in the placement of MakeCircBend: one sweep of
  // the duct's circle from the end at (R, 0, 0) through the corner, its ring there in the
  // mitre plane, each leg a surface of its own (the mitre shows as an edge).
  void MakeCircSharpBend(double diameter, double legLength, double angle);
  // MakeCircBend with a cleaning spigot on the middle of the centreline along +Z.
  void MakeCircCleanBend(double diameter, double spigotDiameter, double legLength, double spigotLength,
                         double angle);
  // MakeCircBend with a spigot radially outward in the bend plane from the middle of
  // the centreline.
  void MakeCircCleanYBend(double diameter, double spigotDiameter, double legLength, double spigotLength,
                          double angle);
  // The tee: the run cone from inlet1 at −length/2 to outlet at +length/2, the branch
  // from the run axis at branchPosition − length/2 (measured from the inlet end) at the
  // angle towards +Y. With a boot angle above 0.001 the branch is a boot, a
  // rectangle-to-circle transition whose foot is drawn out towards −X. Nothing stands
  // beyond the inlet end.
  void MakeCircTee(double inlet, double branch, double length, double branchLength, double bootAngle,
                   double outlet, double branchPosition, double angle);
  // The 45-degree tee: the branch leans towards +X from half the nominal inlet
  // diameter before the middle.
  void MakeCircTee45(double inlet, double branch, double length, double branchLength, double nominalInlet);
  // The cross: the tee's run and first branch, the second branch mirrored to −Y.
  void MakeCircCross(double inlet, double outlet, double branch, double branch2, double length,
                     double branchLength, double branchPosition, double angle, double branch2Length);
  // The 45-degree cross: MakeCircTee45 with a mirrored second branch towards −Y. Under a
  // negative size offset (a shell's void) the run and branches go on past their four
  // ends by the length offset.
  void MakeCircCross45(double inlet, double branch, double branch2, double length, double branchLength,
                       double nominalInlet);
  // The eccentric tee: the branch along +Y from the axis to branchLength, its top flush
  // with the top of the run (z = diameter/2).
  void MakeCircEccTee(double diameter, double branch, double length, double branchLength);
  // The eccentric cross: the top-flush branch from y = −branchLength to +branchLength.
  void MakeCircEccCross(double diameter, double branch, double length, double branchLength);
  // The branch piece that sits on a duct of the diameter: the branch of MakeCircTee
  // without the duct; a boot angle above 0 draws the −X side of its lower part out
  // into a shoe (the angle's value is not used).
  void MakeCircSaddle(double duct, double branch, double branchLength, double bootAngle, double length,
                      double branchPosition, double angle);
  // The 45-degree saddle: the branch of MakeCircTee45 without the duct.
  void MakeCircSaddle45(double duct, double branch, double branchLength, double nominalDuct);
  // The eccentric saddle: the top-flush branch of MakeCircEccTee without the duct.
  void MakeCircEccSaddle(double duct, double branch, double branchLength);
  // The Y branch: two legs at ±angle from the inlet's end at the origin, each a cone to
  // its diameter at its leg length, filled to the inlet; an inlet straight along −X of
  // inletLength when that is above 0. Nothing stands beyond the inlet end. Under a
  // negative size offset (a shell's void) the inlet and legs go on past their ends by the
  // length offset, straight at their end sizes.
  void MakeCircYBranch(double inlet, double leg1Diameter, double inletLength, double leg1, double leg2Diameter,
                       double leg2, double angle);
  // The collar of an inspection hatch on a duct of the nominal diameter: a flat oval of
  // height (along Z) × width (along X) rising along +Y by the length above the duct
  // surface, all grown by sizeOffset (given here, the builder adds it itself), less the
  // duct.
  void MakeCircInspectionHatch(double nominalDuct, double height, double width, double length,
                               double sizeOffset);
  // The sliding gate: in the plain pass (sizeOffset exactly 0) its blade, a slab 5.0
  // drawing units thick, replaces the body; in every pass the duct, its axis raised to
  // −height1/2 + d/2 + length2 for the duct's own diameter d (the diameter less the size
  // offset: grown and shrunk passes keep the duct's axis, so that a shell's void lies
  // inside the duct), is united.
  void MakeCircSlidingGate(double diameter, double length, double length2, double height1, double height2,
                           double width);
  // The operating shaft of a damper on a duct of the diameter: a stub along +Y from the
  // duct surface, stubLength long. Into the body and a copy into the target; nothing
  // at all with omitAccessories. The caller restores its own body before uniting the
  // target.
  void MakeRadialStub(double duct, double stubDiameter, double stubLength, AModeler::Body& target);
  // The actuator of a damper, sizes in mm (converted to the drawing's unit): a box w
  // long along X (a quarter of it towards +X), v deep along +Y from the radial
  // distance and u across along Z; not upright, it is turned a quarter about Y so
  // that its long side lies across the duct. Into the body and a copy into the target;
  // nothing at all with omitAccessories.
  void MakeActuatorBox(double radialDistance, AModeler::Body& target, double u, double v, double w,
                       bool upright);

  // --- rectangular bend shapes ---
  // Frame: the start face in the plane y = 0 from its inner edge at x = 0 to its width,
  // the height along Z centred on z = 0; the flow leaves the start face towards +Y and
  // turns towards −X. The sizes are taken as given (callers add the size offset).

  // The radiused bend of height H from the start width W0 to the end width W, leg K
  // (centreline radius K/tan(F/2)), start straight S0, angle F (kept 0.00001 short)
  // and end straight S1. A bend too tight for its width gets a sharp inner corner of
  // radius 0.0001 and is moved so that its outer edge stays in place.
  void MakeRectBend(double H, double W, double W0, double K, double S0, double F, double S1);
  // The mitred bend of two hulls: the start leg from width W0, the mitre, the end leg of
  // width W after the angle F (between 0 and π exclusive).
  void MakeRectMitreBend(double H, double W, double W0, double K, double S0, double F);
  // The right-angle mitred bend with straights S0 before and S1 after the mitre.
  void MakeRightAngleMitreBend(double H, double W, double S0, double S1);
  // The offset bend along X from the inlet face (height H0) at −L/2 to the outlet face
  // (height H1) at +L/2, the outlet's top V above the inlet's, width W along Y, with
  // straights of S0 and S1 (one side of each lengthened by SBendLengthening).
  void MakeRectSBend(double H0, double W, double V, double L, double S0, double S1, double H1);
  // What the sloped middle of an offset bend adds to its straights: the search in steps
  // of the unit for the first run x with x + S0 + S1 + H0·tan(atan(|V|/x)/2) at least L,
  // the slope term of the step before; 0 when L does not exceed S0 + S1. The steps that
  // surely continue the search (below L − S0 − S1 − H0) are skipped.
  static double SBendLengthening(double H0, double V, double L, double S0, double S1, double unit);

  // --- rectangle-to-circle transitions and reducer hulls, along X ---

  // The rectangle H × W (Z × Y) centred in x = −L/2 to the circle of diameter D centred
  // on the axis in x = L/2.
  void MakeRectCircTransition(double H, double W, double D, double L);
  // As MakeRectCircTransition, the circle's centre T below the rectangle's top edge and
  // S beyond its −Y edge.
  void MakeEccRectCircTransition(double H, double W, double D, double T, double S, double L);
  // The hull from the rectangle H1 × W1 centred in x = −L/2 to H2 × W2 in x = L/2, its
  // top edge T below and its −Y edge S beyond the first one's, both offsets rounded to
  // whole units (halves away from zero).
  void MakeRectReducerHull(double H1, double W1, double H2, double W2, double T, double S, double L);
  // Unites into the body the hull from x = X0 to X0 + L, the offsets as given, the
  // first rectangle centred on the axis.
  void AddRectReducerHull(double H1, double W1, double H2, double W2, double T, double S, double L, double X0);

  // --- rectangular tees, roof transitions and boxes ---

  // The tee of height Ht: the inlet (width Wi) along X to the branch (width Wb, along
  // −Y, Lb beyond the outlet's side), the outlet (width Wo) top-aligned with the inlet
  // at y = Wi/2; legs Li and Lo; with R above 0 concave fillets of radius R in the two
  // inner corners.
  void MakeRectTee(double Wi, double Wb, double Wo, double Ht, double Li, double Lo, double Lb, double R);
  // MakeRectTee with the outlet raised by V along +Y, the middle a hull between the two.
  void MakeRectOffsetTee(double Wi, double Wb, double Wo, double Ht, double Li, double Lo, double Lb, double R,
                         double V);
  // The square R × R × Ht from the origin less the cylinder of radius R about Z.
  void MakeCornerFillet(double R, double Ht);
  // The square tube (walls 50) around Wd × Hd along Z from −Ln/2 to Ln/2 and, unless
  // omitAccessories, the roof plate at the angle An, Dp below the top end.
  void MakeRectRoofTransition(double Wd, double Hd, double Ln, double Dp, double An);
  // The round tube from Do to Di (a solid cylinder when equal) with the roof plate of
  // MakeRectRoofTransition. Sizes are taken without growth; a size offset below 0
  // builds nothing and leaves the body as it is. A roof angle whose cosine is below
  // 0.001 gets no plate (nor does the rectangular one).
  void MakeCircRoofTransition(double Do, double Di, double Ln, double Dp, double An);
  // The box Sx × Sy × Sz centred on the origin with a spigot of diameter Dm and length
  // Ls along −X, 2 of it inside the box.
  void MakeSimpleTerminalBody(double Dm, double Ls, double Sy, double Sz, double Sx);
  // Operation 0 unites, 1 subtracts the box of the extents centred on the origin,
  // transformed by the matrix, into or from the target; any other leaves it unchanged.
  void CombineBox(AModeler::Body& target, double Sz, double Sy, double Sx, int operation,
                  const AcGeMatrix3d& matrix);
  // The rectangular surplus piece along X: an end box W1 × H1 from −Le to 0, the middle
  // W2 × H2 from 0 to Lm and an end box from Lm to Lm + Le, each drawn 0.0001 towards
  // +X so that they meet inside one another.
  void MakeRectSurplusBody(double W1, double H1, double W2, double H2, double Lm, double Le);

  // --- flat-oval transitions, along X ---
  // Sections as MakeCenteredFlatOval lays them out: height along Z, width along Y, lying
  // (curved ends at ±Y) when the height is below the width, else upright. The start
  // section's orientation rules: an end section of the other orientation is turned a
  // quarter to match it. Each curved end is a frustum between the end planes, the flat
  // middle a reducer hull (its offsets to whole units, as MakeRectReducerHull takes them);
  // where one end is a circle, MakeFlatOvalTransition makes the hull of all three pieces
  // instead, one solid whose curved sides keep their frustum's surface.

  // From h1 × w1 centred in x = −L/2 to h2 × w2 in x = L/2, the end's top edge
  // offsetHeight above the start's and its −Y edge offsetWidth beyond the start's (both
  // 0: flush; (h2 − h1)/2 and (w2 − w1)/2: concentric). Two circles need no middle.
  void MakeFlatOvalTransition(double h1, double w1, double h2, double w2, double offsetHeight,
                              double offsetWidth, double L);
  // Unites into the body the transition from h1 × w1 centred on the axis in x = x0 to
  // h2 × w2 centred at (y, z) = (offY, −offZ) in x = x0 + L (sizes below 0 count as 0).
  void AddFlatOvalReducerTail(double h1, double w1, double h2, double w2, double offZ, double offY, double L,
                              double x0);
  // From h1 × w1 to the circle of diameter D, placed by the offsets as an end section.
  void MakeFlatOvalCircTransition(double h1, double w1, double D, double offsetHeight, double offsetWidth,
                                  double L);
  // From h1 × w1 to the rectangle h2 × w2, placed by the offsets as an end section: each
  // curved end joins the rectangle by a rectangle-to-circle transition.
  void MakeFlatOvalRectTransition(double h1, double w1, double h2, double w2, double offsetHeight,
                                  double offsetWidth, double L);

  // --- flat-oval bends ---
  // Radiused and mitred bends in the frame of MakeRectBend: the start face in y = 0, the
  // plain section (the size in the plane less sizeOffset) from x = 0, the flow along +Y
  // turning towards −X by the angle; T the leg from an end face to the vertex. The easy
  // variants lay the height in the plane of the bend instead of the width. Sizes come
  // grown by sizeOffset.

  // The radiused bend: an elbow per curved end and a rectangular bend for the flat middle.
  // The easy variant, should the modeler refuse to unite the middle with the elbows,
  // takes the elbows less the middle instead.
  void MakeFlatOvalBend(double h, double w, double angle, double T, bool easy);
  // The mitred bend of two legs of length L from the vertex, cut in the mitre at 45
  // degrees; made for a right angle. g is the size offset in the sizes.
  void MakeFlatOvalSharpBend(double h, double w, double L, double angle, double g, bool easy);
  // The offset bend along X from −L/2 (centred at y = −offset/2) to L/2 (y = +offset/2),
  // straight ends of e and a turned middle; the easy variant offsets in the direction of
  // the height. No offset gives the straight prism.
  void MakeFlatOvalSBend(double h, double w, double L, double offset, double e, bool easy);

  // --- flat-oval tees, crosses and Y pieces, along X ---
  // The run height1 × width1 from −length1/2 to length1/2. A branch is a transition from
  // its base (branch height × length3, top edges flush) to its outlet height3 × width3,
  // length2 long from the run axis at the angle from +X: towards −Y with its width along
  // the run, or with flat towards +Z with its width along Y. A branch off the right angle
  // by AngleTol or more starts width1/(2 tan angle) back along the run, so that its axis
  // meets the run's side at x = 0. The boot value shifts the outlet along the branch's
  // width. Nothing stands beyond the run's −X end. Sizes come grown by sizeOffset.

  void MakeFlatOvalTee(double width1, double height1, double width3, double height3, double length1,
                       double length2, double length3, double angle, bool flat, double boot);
  // The tee with a second branch, its outlet height4 × width4 and its base length4, turned
  // half about X to the opposite side.
  void MakeFlatOvalCross(double width1, double height1, double width3, double height3, double width4,
                         double height4, double length1, double length2, double length3, double length4,
                         double angle, bool flat, double boot);
  // The cross with a concentric reducer from the run to height2 × width2 over length5
  // beyond the run's +X end.
  void MakeFlatOvalReducerCross(double width1, double height1, double width2, double height2, double width3,
                                double height3, double width4, double height4, double length1, double length2,
                                double length3, double length4, double length5, double angle, bool flat,
                                double boot);
  // The inlet from x = −length1 to 0 and two legs of length2 at ±45 degrees in the
  // width's plane, one section throughout.
  void MakeFlatOvalY(double width, double height, double length1, double length2);
  // The inlet height1 × width1 rising along +Y into the cross piece of depth t, and the
  // outlets height2 × width2 at x = −x and height3 × width3 at x = +y; length is the
  // cross piece's width along Y. An outlet 2 wider than outlet 3 is cut flush.
  void MakeFlatOvalBullheadTee(double width1, double height1, double width2, double height2, double width3,
                               double height3, double length, double x, double y, double t);

  // --- taps, suction heads and register sections ---
  // Sizes come plain; these builders add sizeOffset where they use it.

  // On the curved side of a flat-oval duct of height height1 along X: a tap of outlet
  // height × width (its width along X) standing along +Y to the proportions' tap addition
  // above the duct's top, widened towards its base: the boot tap one-sided (straight at
  // +X), the expanded tap on both sides; less the duct.
  void MakeFlatOvalBootTap(double height, double width, double height1);
  void MakeFlatOvalExpTap(double height, double width, double height1);
  // The stub at 45 degrees from the duct's top towards +X, half its width plus the
  // proportions' lateral tap addition long outside the duct.
  void MakeFlatOvalLateralTap(double height, double width, double height1);
  // The box h × w (Z × X) from the axis of a duct of diameter d to len beyond its surface,
  // less the duct, all grown by g.
  void MakeCircRectTap(double d, double len, double h, double w, double g);
  // The duct of diameter1 with a short tap of width1 × height1, and one of width2 × height2
  // turned by the angle about X when the flag rounds to a whole number other than 0.
  void MakeCircRectTapSection(double diameter1, double width1, double height1, double width2, double height2,
                              double angle, double doubleRegister);
  // The duct of diameter1 and, in the plain size only (sizeOffset 0), a register plate 2
  // thick on its surface, and a second one turned by the angle for any flag not 0.
  void MakeRegisterSection(double diameter1, double width1, double height1, double width2, double height2,
                           double angle, double doubleRegister);
  // The connection of diameter D on top of a hood cone from height2 to 0 widening to the
  // width, and a nozzle per diameter d1..d4 going down height1, on the circle of a
  // quarter of the width. The nozzles present: as many as the last nominal diameter (less
  // sizeOffset) above 0 reaches, each at its turn 2πk/n; one of nominal 0 is left out.
  void MakeVerticalSuctionHead(double D, double d1, double d2, double d3, double d4, double height1,
                               double height2, double width);
  // The same with a double cone for the hood and nozzles slanting outwards at 45 degrees.
  void MakeSuctionHead(double D, double d1, double d2, double d3, double d4, double height1, double height2,
                       double width);

  // --- pipes ---

  // Unites into the body a pipe of the diameter along the points: straights between
  // them, and at every inner point an elbow of bend radius 1.5 × the pipe radius.
  // Nothing for fewer than two points. The corners are exact at right angles only.
  void MakePipeAlongPoints(double diameter, const AcGePoint3dArray& points);

  // --- graphical chains, swept bodies and the air handler's parts ---
  // The callers add the size offset to the sizes they pass where they want it; only the
  // part box grows by it itself. None applies the length offset.

  // Replaces the body by the union of the chain's link bodies, each built in its own
  // frame and placed by its placement (cone and cylinder links as they build
  // themselves). A link with a degenerate size, or of no known kind, adds nothing; a
  // chain without any gives an empty body. The bulge builds its arc with four times the
  // resolution (at most kMaxResolution).
  void MakeGraphicalChainBody(const MvGraphicalChain& chain);
  // The chain body of an air terminal, from the chain that the terminal fills
  // (VTerminal::GetGraphicalChain); any other product leaves the body as it is.
  void MakeTerminalBody(MvProduct* product);
  // Replaces the body by the circle of the diameter swept along the polyline of the
  // points, its faces made one smooth surface (SmoothBodyFaces). The circle lies at
  // points[0], normal towards points[1]; fewer than two points give an empty body.
  void SweepCircleAlongPoints(double diameter, std::span<const AcGePoint3d> points);
  // What the body of a segmented flexible duct is made of, in the product's local frame.
  struct FlexSegments {
    AcGePoint3d start;                // the duct's start point
    AcGePoint3d end;                  // its end point
    AcGeVector3d startVector;         // the connection piece at the start, from start
    AcGeVector3d endVector;           // the one at the end, from end
    double stubDiameter = 0.0;        // of the connection pieces
    double bareDiameter = 0.0;        // of the one straight of a duct without points
    double outerDiameter = 0.0;       // of the straights and bends along the points
    std::vector<AcGePoint3d> points;  // the centre line
  };
  // Replaces the body by the segmented flexible duct: a connection piece at each end
  // whose vector is longer than 0.001; without points one straight from start to end;
  // otherwise straights along the points with an elbow in every turn of more than about
  // 8.1 degrees (a smaller turn leaves a gap at its corner). The elbows' bend radius is
  // 1.01 times the outer radius; an elbow the modeler refuses is left out. Where the
  // modeler refuses a union of these pieces, or sweptDucts is set, the straights and elbows
  // are one sweep of the section along the same centre line instead (mitred at the ends of
  // the straights and at every step of the elbows), the connection pieces united to it.
  void MakeSegmentedFlexBody(const FlexSegments& duct);
  // Unites into the body the box of one function part of an air handler: from the part's
  // origin along its X by s3 less 0.0001, along its Y by s2 and along its Z by s1, grown
  // by half the size offset on each side across.
  void AddFunctionPartBox(double s1, double s2, double s3, const MvSituation& situation);

  // --- further builders, for the suite's other modules ---
  // None applies the size or the length offset.

  // Replaces the body by the flexible duct of the diameter along the curve of the four
  // control points sampled in count points as a flexible duct samples it
  // (VCircFlex::GetCurvePoints), swept as SweepCircleAlongPoints sweeps.
  void MakeFlexBodyFromControlPoints(double diameter, const std::array<AcGePoint3d, 4>& controls,
                                     std::uint32_t count);
  // Replaces the body by the main cylinder along X from −mainLength/2 to mainLength/2
  // with one branch: from the main axis at offset beyond the start end, branchLength long
  // at the angle from +X towards +Y. What of the branch reaches behind the start end
  // within one main diameter of the axis is cut away.
  void MakeBranchedCylinder(double mainDiameter, double branchDiameter, double mainLength, double branchLength,
                            double offset, double angle);
  // As MakeBranchedCylinder with a second branch from the same point, mirrored to −Y.
  void MakeDoubleBranchedCylinder(double mainDiameter, double branchDiameter1, double branchDiameter2,
                                  double mainLength, double branchLength, double offset, double angle);
  // Into out, and returned: a stub at each soft joint of the product, reaching from
  // innerLength behind the joint's plane to outerLength in front of it along the joint's
  // axis (a cylinder at a circular joint, a box at a rectangular one, nothing at any
  // other), in the drawing under the product's placement. The body is left holding the
  // last stub.
  AModeler::Body& MakeSoftJointStubs(AModeler::Body& out, MvProduct& product, double outerLength,
                                     double innerLength);

  // --- product bodies ---

  // The body of the product in the mode (BodyMode), in world coordinates. extraSize is
  // added to the size offset of the outer body; withFlanges adds flat-oval collars and
  // rectangular flange frames at the joints; omitAccessoryBodies becomes omitAccessories
  // before anything else. False, without a message, for a resolution below 4, a null
  // product, geometry that SetDefaultData cannot repair (the product is changed by that
  // call, without undo), a mode outside 0..5, modes 0 and 1 without the insulation
  // thickness they need, and a failed pass; the body then holds whatever the failed
  // pass left. sizeOffset and lengthOffset keep the values of the last pass.
  bool MakeProductBody(MvProduct* product, int mode, double extraSize, bool withFlanges,
                       bool omitAccessoryBodies);
  // Whether MakeProductBody of the product in the mode (no extra size, with flanges) builds
  // what it builds in kPlain, provided it meets no accessory (metAccessory stays false) or
  // leaves them out in both: the plain mode itself, or the insulated one of a product
  // without insulation and without the rectangular flange frames that mode leaves open.
  static bool BuildsPlainBody(const MvProduct& product, int mode);
  // Whether MakeProductBody builds the product's body in the product's own frame from the
  // product alone and only then places it, so that every product of the same record but
  // for its placement, identity and calculated values has that body placed at its own
  // situation: not for flexible ducts (routed through the drawing, their soft joints
  // placed there) nor for the products that build themselves.
  static bool BuildsInOwnFrame(const MvProduct& product);
  // One pass of MakeProductBody: the product's body in its local frame, built by the
  // product itself (at once, without the offsets) or else by the class dispatch
  // (body/MvBodyDispatch.h), which first adds the pipe outer-diameter excess to
  // sizeOffset and leaves it so. False when no branch builds the product.
  bool MakeBodyByClass(MvProduct* product, bool withDetails, bool insulationPass, bool liningPass);

  // The outer diameter of the product's pipe item at the nominal size minus that size,
  // looked up with the product's model as the current pipe series name (restored
  // afterwards); 0 for ventilation products and where the series has no such item.
  static double PipeExcess(MvProduct* product, double nominal);
  // The outer and inner diameter and the wall thickness of the product's pipe item at
  // the nominal size, looked up as PipeExcess does; all 0 where there is no such item.
  static void PipeItem(MvProduct* product, double nominal, double& outer, double& inner, double& wall);

  int resolution = 8;            // facets per full turn of every curved shape
  double sizeOffset = 0.0;       // added to every cross-section size a builder passes
  double lengthOffset = 0.0;     // by which end caps shorten in the void of a shell
  bool omitAccessories = false;  // accessory builders add nothing
  bool metAccessory = false;     // an accessory builder was reached since MakeProductBody began
  double shellThickness = 0.5;   // the wall of the shell modes
  // The segmented flexible duct is built as one sweep (MakeSegmentedFlexBody): set for a
  // pass of a shell built again so that the modeler can subtract its void.
  bool sweptDucts = false;
  // A segmented flexible duct was built since the shell began: only such a shell can be
  // built otherwise once more.
  bool metSegmentedFlex = false;
  // What the modeler refused in the last MakeProductBody that failed on a refusal
  // (AModeler::eOk otherwise).
  AModeler::ErrorCode refusal = AModeler::eOk;
  AModeler::Body body;           // the result, owned; every build overwrites it

 private:
  // The shapes above as new bodies, in their own frames (no matrix).
  static AModeler::Body CenteredBox(double sizeZ, double sizeY, double sizeX);
  AModeler::Body CenteredFlatOval(double sizeZ, double sizeY, double length) const;
  // Flat ovals one after another along +X from x = start, each of its sizes and length
  // and each lying inside the next or round the next: one stepped prism, as their union.
  struct FlatOvalStep {
    double sizeZ, sizeY, length;
  };
  // With `splitEnds` an end whose flat oval holds the next one is split along its outline.
  AModeler::Body SteppedFlatOval(std::initializer_list<FlatOvalStep> steps, double start,
                                 bool splitEnds = false) const;
  // The profile sheet of CenteredFlatOval in the plane x = 0, facing +X.
  AModeler::Body FlatOvalFace(double sizeZ, double sizeY) const;
  AModeler::Body AxisCylinder(double diameter, double from, double to) const;
  // The cylinder of the radius from one point to the other.
  AModeler::Body Cylinder(const AModeler::Point3d& from, const AModeler::Point3d& to, double radius) const;
  // The branch less what stands beyond the inlet end at x = inletEnd of a run of the
  // diameter. Branches are cut before they join the run: the run ends in that plane,
  // and cutting the united body there is what the modeler most often refuses.
  static AModeler::Body CutBeyondInlet(AModeler::Body branch, double inletEnd, double diameter);
  // The mitred bend of two legs: the profile sheet, lying in the plane normal to the first
  // leg at legEnds[0], swept to the corner and on to legEnds[1], the legs meeting in the
  // plane that halves the turn; `halfWidth` is how far the profile reaches from the leg's
  // axis on the inner side, `beyond` how far both ends go on past their end planes.
  static AModeler::Body MitredSweep(const AModeler::Body& profile, const AModeler::Point3d legEnds[2],
                                    const AModeler::Point3d& corner, double halfWidth, double beyond);
  // The rectangular tee; sloped makes the middle the hull up to the outlet raised by V.
  void MakeTeeBody(double Wi, double Wb, double Wo, double Ht, double Li, double Lo, double Lb, double R, double V,
                   bool sloped);

  // Sets the offsets of one pass and runs it.
  bool RunPass(MvProduct* product, double size, double length, bool withDetails,
               bool insulationPass, bool liningPass);
  // Steps of MakeProductBody: the passes of the mode, the collars, the frames.
  bool BuildModeBody(MvProduct* product, int mode, double extraSize);
  // Which pass of a shell builds its segmented flexible ducts as one sweep.
  enum class Pass { kNone, kOuter, kVoid, kBoth };
  // The shell modes' body: the outer pass less the void pass, the outer body grown by
  // `grown` in the insulated shell.
  bool BuildShell(MvProduct* product, int mode, double grown, Pass swept);
  void AddFlatOvalCollars(MvProduct* product, int mode);
  // The rings of a flat-oval straight whose body is the solid prism of its section, its two
  // joints at its ends, without a Boolean: true where they were added (or lie inside the
  // body and add nothing), false where the straight's collars are left to the union.
  bool AddFlatOvalStraightRings(MvProduct* product, int mode, double ring, double grow);
  // Whether the body (of the volume given) already holds the sleeve of a flat-oval joint
  // placed so, of the sizes and length, behind a ring of the length: then the sleeve adds
  // nothing, and the collar is its ring alone.
  bool HoldsSleeve(const AModeler::Transf3d& placement, double sizeZ, double sizeY, double sleeve, double ring,
                   double volume) const;
  void AddRectFlangeFrames(MvProduct* product, int mode, double extraSize);
};
