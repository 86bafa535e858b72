// Which named parameters of a rectangular or flat-oval product carry the height and the
// width of a new section when the product is resized, per class, for the main section and
// for the branch (third end) of tees, and which parameters are zeroed before the new
// selection; the rule that exchanges height and width for products whose cross axis
// stands vertical; and the small rules the resize operations share.
//
// A resize builds its table on the stack, may swap it, applies it and drops it: nothing
// is kept between calls. Rows of one class keep the order they were added in, so a later
// row wins where two name the same parameter.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

class MvProduct;
class MvProductId;

// Class name -> (height measure, width measure), rows of a class in insertion order.
using MvMeasurePairs = std::multimap<std::string, std::pair<std::string, std::string>>;
using MvKeptProducts = std::set<MvProductId>;

class ResizeMeasureTable {
 public:
  // The two reset rows: "b" of a VRectBranch and "l" of a VRectTee.
  ResizeMeasureTable();

  void AddMeasurePair(const std::string& className, const std::string& heightMeasure,
                      const std::string& widthMeasure, bool branch);
  void AddResetMeasure(const std::string& className, const std::string& measure);

  MvMeasurePairs mainMeasures;
  MvMeasurePairs branchMeasures;
  std::multimap<std::string, std::string> resetMeasures;
};

// The reset rows and the rows of the flat-oval classes: every main row, then every
// branch row.
ResizeMeasureTable MakeFlatOvalResizeTable();
// The reset rows and the rows of the rectangular classes (and the two circular products
// with a rectangular section, the rectangular tap and flow point).
ResizeMeasureTable MakeRectResizeTable();

// Every reset measure of the class := 0 in the map, added when missing.
void ResetMeasures(const ResizeMeasureTable& table, std::map<std::string, double>& measures,
                   const std::string& className);
// For every row of the class in row order: its first measure := first, its second :=
// second, added when missing.
void WriteJointMeasures(const MvMeasurePairs& pairs, std::map<std::string, double>& measures,
                        const std::string& className, double first, double second);

// Whether the product's cross axis lies within 45 degrees of the vertical (strictly): the
// second axis of joint 0's world situation (for a VRectBranch turned a quarter about that
// situation's first axis), or of the product's own situation without a joint 0.
bool IsCrossAxisVertical(MvProduct* product);
// Exchanges the two measures of every main and branch row when the product's cross axis
// is vertical, so that the new height goes where the width would have gone.
void SwapMeasuresIfVertical(ResizeMeasureTable& table, MvProduct* product);

// The size an end of a branch fitting takes: true with the requested size when the
// product connected there is kept (resized with it); otherwise false, with the end's own
// diameter when the end is circular, else the requested size.
bool EndKeepsRequestedSize(MvProduct* product, int end, const MvKeptProducts& kept, double requested,
                           double& size);
// Whether none of the product's connections leads to a kept product.
bool HasNoKeptNeighbour(MvProduct* product, const MvKeptProducts& kept);
// Whether the product's connection at the joint leads to a kept product.
bool IsKeptNeighbourAt(MvProduct* product, int joint, const MvKeptProducts& kept);

// The model the product was selected with (extended data "AERODUX", "SEL_MODEL"); empty
// when it has none.
std::string GetSelectionModel(MvProduct* product);
// Ends 1 and 3 are the branch ends of tees and crosses.
constexpr bool IsEndOneOrThree(int end) { return end == 1 || end == 3; }
