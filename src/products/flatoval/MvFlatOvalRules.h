// The rules every flat-oval product class follows alike: the lining allowance and the
// two section predicates, the proportion values the classes read, and the one builder of
// their size texts (dimension names).
//
// A flat-oval section is a height (between the flat sides, the diameter of the
// half-round sides) and a width (across the half-round sides); a valid one is wider
// than high. Sizes print width first, each less the lining allowance.
//
// The proportion values are the flat-oval fields of MvProportionValues
// (MvProduct::pProportions->Values()); the names the length rules give them map onto
// the fields so:
//   sharpBendLegLength            -> foSharpBendAddition
//   teeRunCollar                  -> foTeeBranchAddition
//   expTeeRunCollar               -> foExpTeeBranchAddition
//   yBranchOffset                 -> foYOffset
//   flatOvalStraightMinLength     -> foStraightMinLength
//   flatOvalConnectorLength       -> foConnectorLength
//   flatOvalConnectorThickness    -> foConnectorThickness
//   the flange collar 76.2        -> foFlangeCollar
//   the flange thickness 6.35     -> foFlangeThickness
//   bootTeeRunCollar              -> foBootOffset
//   radiussedTeeBranchLength      -> foRadiussedTeeAddition
//   teeBranchLength               -> foTeeLengthAddition
//   circBootTeeBranchLength       -> foBootCircTeeAddition
//   bootTeeBranchLength           -> foBootTeeAddition
//   reducerTeeLength              -> foReducerTeeAddition
//   radiussedTeeMaxRunSize        -> foRadiussedMaxSize
//   radiussedTeeMaxBranchSize     -> foRadiussedMaxBranch
//   bullheadTeeCollar             -> foBullheadAddition
//   bullheadTeeTReduction         -> foBullheadDeduction
//   sBendMinLength                -> foSBendMinLength
//   sBendMaxLength                -> foSBendMaxLength
//   sBendCollar                   -> foSBendStraight
//   circTransLength               -> foTransLength
//   reducerAllowance              -> foTransLengthAlt
//   longReducerAllowance          -> foReducerLengthAlt
//   insulationStopMaleLength      -> foInsulationStopMaleLength
//   insulationStopLength          -> foInsulationStopLength
//   tapBranchLength               -> foTapAddition
//   lateralTapBranchLength        -> foLateralTapAddition
//   rectTransQuadFactor           -> foRectTransA
//   rectTransLinearFactor         -> foRectTransB
//   rectTransBaseLength           -> foRectTransC
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

class MvFlatOvalDim;
class MvJointPList;
enum class MvCatalogueCodeRole;
class MvObject;
class MvProduct;
class VProduct;
struct MvProportionValues;

// The proportion table's values; the table's own defaults while no table is made.
const MvProportionValues& FlatOvalProportions();

// Twice the internal (lining) thickness of the product's insulation; 0 without one.
// The classes cache it at the end of reading their record.
double FlatOvalLiningAllowance(const MvProduct& product);

// A copy of a lined product through its record (the Parent class's Clone) that keeps
// the product's lining allowance, which the record does not hold; null when the record
// cannot be copied.
template <class Parent, class Product>
MvObject* CloneKeepingLining(Product& product) {
  MvObject* copy = product.Parent::Clone();
  if (auto* same = dynamic_cast<Product*>(copy)) same->liningAllowance = product.liningAllowance;
  return copy;
}

// Whether two sizes are the same to the flat-oval checks: within 1e-10.
bool IsSameFlatOvalSize(double a, double b);
// Whether the section is no round one: width and height not the same size.
bool IsFlatOvalSection(double height, double width);
// Whether every size lies above the lining allowance (strictly).
bool SizesAboveLining(double liningAllowance, std::initializer_list<double> sizes);

// Gives joint 0 (when it is a flat-oval joint) the section and the place of a piece's
// first end at (x, 0, 0): facing -x, its y axis -y (product coordinates).
void PlaceFlatOvalStartEnd(MvJointPList& joints, const MvFlatOvalDim& section, double x);
// Joints 0 and 1 of a straight piece whose ends lie half from its middle: joint 0 as
// above at -half, joint 1 at (half, 0, 0) facing +x, its y axis +y. Other joints are left
// as they are.
void PlaceFlatOvalEnds(MvJointPList& joints, const MvFlatOvalDim& section, double half);
// The same with a section of each end's own: first at joint 0, second at joint 1.
void PlaceFlatOvalEnds(MvJointPList& joints, const MvFlatOvalDim& first, const MvFlatOvalDim& second, double half);

// The joint order of a piece with a female and a male end (a reducer, an insulation
// stop): when joint 0 is a VFlatOvalFemale and joint 1 a VFlatOvalMale (or kinds derived
// from them), or the other way round, and the female end sits at the end that is
// strictly narrower (the sections' widths, first at joint 0, second at joint 1), the two
// joint objects change places, so a female end always lands at the wider end. Only the
// joints move: the caller places whatever joint then sits at each index with that end's
// section. Any other pair of joints stays.
void PlaceFemaleJointAtWiderEnd(MvProduct& product, const MvFlatOvalDim& first, const MvFlatOvalDim& second);

// Whether a product code is the role's catalogue code, ignoring case (the long forms of
// the reducers and transitions are told by their whole code).
bool IsCatalogueCodeIgnoringCase(std::string_view code, MvCatalogueCodeRole role);

// A size text built group by group: the product code and a blank (or the code directly
// followed by an angle), then size groups joined by "-", each printed less the lining
// allowance with no decimals (halves away from zero) and followed by the flange texts of
// the joints the class names.
class MvFlatOvalName {
 public:
  // The code, then a blank.
  MvFlatOvalName(std::string_view code, double liningAllowance);
  // The code, the angle in whole degrees, the degree sign (the byte 0xB0) and a blank.
  static MvFlatOvalName WithAngle(std::string_view code, double radians, double liningAllowance);

  // A flat-oval group: width, "x", height.
  MvFlatOvalName& Size(double width, double height);
  // A flat-oval group of the section, then the flange text of the joint at that end.
  MvFlatOvalName& End(MvProduct& product, int jointIndex, const MvFlatOvalDim& section);
  // A circular group: the diameter.
  MvFlatOvalName& Diameter(double diameter);
  // A number that loses no lining allowance (a length), as a group of its own.
  MvFlatOvalName& Length(double length);
  // The separator and flange text of each joint (AppendFlangeToDimensionName): the
  // flange type of a flat-oval joint, nothing for a circular or missing one.
  MvFlatOvalName& Flanges(MvProduct& product, std::initializer_list<int> jointIndices);

  const std::string& Text() const { return text; }

 private:
  MvFlatOvalName(double liningAllowance, std::string first);
  void NextGroup();

  std::string text;
  double lining;
  bool firstGroup = true;
};

// The text of the class's product-code pattern for the product's code when the class
// holds a non-empty pattern and it gives a text; empty otherwise (the class then builds
// its own).
std::string FlatOvalPatternName(VProduct& product);
