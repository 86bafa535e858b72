/*
 * Unpacks the parameter list of a body pass and hands its values to one of the modeler's shape
 * builders. A list of the wrong length makes a branch return false before it calls the modeler.
 * Branches that share a list layout go through a template that does the unpacking, and pass it a
 * lambda naming their builder, so each shared value order is written once.
 */
#include "body/MvTapBodyBranches.h"

#include <vector>

#include "product/MvAcisModeler.h"

namespace {

// How much wider than the duct clips are drawn.
constexpr double kClipsAddition = 5.0;

// A suction head's eight values, its diameters grown by g, to the builder.
template <class Build>
bool BuildSuctionHead(MvAcisModeler& modeler, const MvBodyPass& pass, Build build) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 8) return false;
  const double g = modeler.sizeOffset;
  // Heights and width stay plain. The builder takes sizeOffset off the four nozzle diameters again
  // to find those above 0, so they must grow by that same offset: a nominal 0 at offset 2 arrives
  // as 2 and is still left out.
  build(p[0] + g, p[1] + g, p[2] + g, p[3] + g, p[4] + g, p[5], p[6], p[7]);
  return true;
}

// A register or tap section's list, of which the builder takes the first six values and
// the eighth (the seventh, the smallest duct diameter, shapes nothing).
template <class Build>
bool BuildRegisterPlates(const MvBodyPass& pass, Build build) {
  const std::vector<double>& p = pass.params;
  // Longer lists pass too; values after the eighth are ignored.
  if (p.size() < 8) return false;
  build(p[0], p[1], p[2], p[3], p[4], p[5], p[7]);
  return true;
}

}  // namespace

namespace MvTapBodyBranches {

bool Clips(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 2) return false;
  // Diameter 200 at size offset 2 gives a cylinder 207 across.
  modeler.MakeCenteredCylinder(p[0] + modeler.sizeOffset + kClipsAddition, p[1]);
  return true;
}

bool VerticalSuctionHead(MvAcisModeler& modeler, const MvBodyPass& pass) {
  return BuildSuctionHead(modeler, pass, [&](auto... values) { modeler.MakeVerticalSuctionHead(values...); });
}

bool SuctionHead(MvAcisModeler& modeler, const MvBodyPass& pass) {
  return BuildSuctionHead(modeler, pass, [&](auto... values) { modeler.MakeSuctionHead(values...); });
}

bool CircRectTap(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 4) return false;
  // The list has the length last, the builder wants it second.
  modeler.MakeCircRectTap(p[0], p[3], p[1], p[2], modeler.sizeOffset);
  return true;
}

bool RegisterSection(MvAcisModeler& modeler, const MvBodyPass& pass) {
  return BuildRegisterPlates(pass, [&](auto... values) { modeler.MakeRegisterSection(values...); });
}

bool CircRectTapSection(MvAcisModeler& modeler, const MvBodyPass& pass) {
  return BuildRegisterPlates(pass, [&](auto... values) { modeler.MakeCircRectTapSection(values...); });
}

bool FlatOvalLateralTap(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  // The fourth value is required though not passed on.
  if (p.size() != 4) return false;
  modeler.MakeFlatOvalLateralTap(p[0], p[1], p[2]);
  return true;
}

bool FlatOvalBootTap(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 3) return false;
  modeler.MakeFlatOvalBootTap(p[0], p[1], p[2]);
  return true;
}

bool FlatOvalExpTap(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 3) return false;
  modeler.MakeFlatOvalExpTap(p[0], p[1], p[2]);
  return true;
}

}  // namespace MvTapBodyBranches
