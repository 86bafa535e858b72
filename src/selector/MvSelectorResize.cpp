// Resizing: a new product of the old product's kind with new cross-section sizes, asked
// of the catalogue through the selector's creation (a circular flow point, which the
// catalogue does not hold, is made anew). The old product is never changed,
// except by the in-place kinds (the grille saddle and the rectangular tap on a circular
// duct), which take the new diameter themselves; the new one belongs to the caller.
#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "catalogue/MvMeasureMap.h"
#include "selector/MvProductBuilder.h"
#include "selector/MvResizeMeasureTable.h"
#include "selector/MvSelector.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "product/MvSetGroupManager.h"
#include "products/circular/MvCirc45BranchPiece.h"
#include "products/circular/MvCircTeePiece.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircCleanBend.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircFlex2.h"
#include "products/circular/VCircRectTap.h"
#include "products/circular/VCircSaddle.h"
#include "products/circular/VCircSaddle45.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircYBranch.h"
#include "products/circular/VTelescopeWallDuct.h"
#include "products/terminal/VCircFlowPoint.h"
#include "products/terminal/VGrillCircSaddle.h"
#include "util/MvGe.h"

namespace {

using Measures = std::map<std::string, double>;

// What a kind asks the catalogue for.
enum class Request {
  MainAndBranch,          // main and branch diameter and the snapped angle
  MainAndBranchNoAngle,   // main and branch diameter
  Bend,                   // the snapped angle and the diameter (special bends made anew)
  Indexing,               // size1 as the class's indexing measure
  IndexingOwnClass,       // the same of the old product's own class
  DiameterAndLength,      // size1 under the row's diameter name, the old length
  Diameter,               // size1 under the row's diameter name
  IndexingFlexKind,       // size1 as the indexing measure of the row's class, or of the
                          // flexible reducer for one
  InPlace,                // none: the old product takes a catalogue straight's diameter
  TapSectionMeasures,     // size1 and the old parameters, of the old product's own class
  FlowPoint,              // none: a new circular flow point of size1 declaring the old
                          // flow and pressure loss
};

// What the new product takes from the old one besides its placement.
enum class Copy { Nothing, Length, ControlPoints, Points, Extrusion };

// Whether the request carries the model's joint group or the recorded model.
enum class Model { No, Yes, AtMainJoint };

// The measures of a section (a register or tap section) after its diameter, by their
// place in its parameter list (the diameter's place, 0, is not read).
constexpr const char* kRegisterSectionMeasures[] = {nullptr, "width1", "height1", "width2", "height2", "angle",
                                                    "minductdiameter", "doubleregister", "grilltype", "spiralseam"};
constexpr const char* kTapSectionMeasures[] = {nullptr,   "width1",          "height1",        "width2",    "height2",
                                               "angle",   "minductdiameter", "doubleregister", "spiralseam"};
constexpr std::size_t kMinDuctDiameterPlace = 6;
static_assert(std::size(kRegisterSectionMeasures) > kMinDuctDiameterPlace &&
              std::size(kTapSectionMeasures) > kMinDuctDiameterPlace);

struct Row {
  const char* className;
  Request request;
  bool jointGroup;
  Model model;
  const char* mainName = "diameter1";  // the diameter measure (the main one of T rows)
  Copy copy = Copy::Nothing;
  // The names of a section's parameters (TapSectionMeasures rows: the register and the
  // tap sections).
  std::span<const char* const> sectionMeasures = {};
};

// In the order they are tested; every derived class comes before its base, so the
// first row the product is a kind of decides.
constexpr Row kRows[] = {
    {"VCircExcTee", Request::MainAndBranch, true, Model::Yes},
    {"VCircExcXTee", Request::MainAndBranch, true, Model::Yes},
    {"VCircTee", Request::MainAndBranch, true, Model::Yes},
    {"VCircTee45", Request::MainAndBranchNoAngle, false, Model::No},
    {"VCircXTee", Request::MainAndBranch, true, Model::Yes},
    {"VCircXTee45", Request::MainAndBranchNoAngle, false, Model::AtMainJoint},
    {"VCircSharpBend", Request::Bend, true, Model::Yes},
    {"VCircBend", Request::Bend, true, Model::Yes},
    {"VCircStraight", Request::IndexingOwnClass, false, Model::Yes, "", Copy::Length},
    {"VCircEndCap", Request::Indexing, true, Model::Yes},
    {"VCircCleanCap", Request::Indexing, true, Model::Yes},
    {"VRectCircTap", Request::Indexing, true, Model::Yes},
    {"VCircExcSaddle", Request::MainAndBranch, false, Model::Yes, "diameter"},
    {"VCircSaddle", Request::MainAndBranch, false, Model::Yes, "diameter"},
    {"VCircSaddle45", Request::MainAndBranchNoAngle, false, Model::No, "diameter"},
    {"VCircYBranch", Request::MainAndBranch, false, Model::Yes},
    {"VCircCleanYBend", Request::MainAndBranchNoAngle, false, Model::Yes},
    {"VCircCleanBend", Request::MainAndBranchNoAngle, false, Model::Yes},
    {"VCircBalancingDamper", Request::Indexing, false, Model::Yes},
    {"VCircCAVDamper", Request::Indexing, false, Model::Yes},
    {"VCircFireDamper", Request::Indexing, false, Model::Yes},
    {"VCircShutoffDamper", Request::Indexing, false, Model::Yes},
    {"VCircSilencer", Request::DiameterAndLength, false, Model::Yes},
    {"VCircBendSilencer", Request::DiameterAndLength, false, Model::Yes},
    {"VRectCircSilencer", Request::DiameterAndLength, false, Model::Yes, "diameter"},
    {"VCircSpigotConnector", Request::Indexing, false, Model::Yes},
    {"VCircClips", Request::Indexing, false, Model::Yes},
    {"VCircSocketConnector", Request::Indexing, false, Model::Yes},
    {"VCircFlowPoint", Request::FlowPoint, false, Model::No},
    {"VCircSlideConnector", Request::Diameter, false, Model::Yes, "diameter", Copy::Length},
    {"VGrillCircSaddle", Request::InPlace, false, Model::Yes},
    {"VCircRectTap", Request::InPlace, false, Model::Yes},
    {"VCircInspectionHatch", Request::Diameter, false, Model::Yes, "diameter"},
    {"VCircFlex", Request::Indexing, false, Model::Yes, "", Copy::ControlPoints},
    {"VRegisterSection", Request::TapSectionMeasures, false, Model::No, "", Copy::Nothing, kRegisterSectionMeasures},
    {"VCircRectTapSection", Request::TapSectionMeasures, false, Model::No, "", Copy::Nothing, kTapSectionMeasures},
    {"VCircFlex2", Request::IndexingFlexKind, false, Model::Yes, "", Copy::Points},
    {"VTelescopeWallDuct", Request::Indexing, false, Model::Yes, "", Copy::Extrusion},
};

bool IsKindOf(const MvProduct* product, const char* className) {
  const MvObjectClass* named = MvObjectClass::Get(className);
  return named && product->IsKindOf(named);
}

const Row* RowOf(const MvProduct* product) {
  for (const Row& row : kRows)
    if (IsKindOf(product, row.className)) return &row;
  return nullptr;
}

// The main and branch diameters of a K; false when the product is none.
template <class K>
bool DiametersOf(MvProduct* product, double& main, double& branch) {
  const auto* fitting = dynamic_cast<const K*>(product);
  if (!fitting) return false;
  main = fitting->GetDiameter();
  branch = fitting->GetDiameter3();
  return true;
}

// The main and branch diameters of a circular branch fitting; 0 for other products.
void BranchFittingDiameters(MvProduct* product, double& main, double& branch) {
  main = branch = 0.0;
  DiametersOf<MvCircTeePiece>(product, main, branch) || DiametersOf<MvCirc45BranchPiece>(product, main, branch) ||
      DiametersOf<VCircSaddle>(product, main, branch) || DiametersOf<VCircSaddle45>(product, main, branch) ||
      DiametersOf<VCircYBranch>(product, main, branch) || DiametersOf<VCircCleanBend>(product, main, branch);
}

// The product's "angle" (radians; 0 when it has none) snapped to the nearest circular
// bend angle, in degrees.
double SnappedDataAngle(MvProduct* product) {
  Measures data;
  product->GetData(data);
  const auto angle = data.find("angle");
  return MvGe::GetDiscreteBendAngle(angle != data.end() ? angle->second : 0.0);
}

// The in-place kinds stay in the drawing: they take the diameter the catalogue gives a
// straight of the request (the straight is only asked, never kept) and are not replaced.
void TakeCatalogueDiameter(MvSelector& selector, MvProduct* product, double size, const std::string& model) {
  const std::unique_ptr<MvProduct> straight(
      selector.NewProduct(MvObjectClass::Get("VCircStraight"), size, "", "", "", model));
  const auto* circular = dynamic_cast<const VCircStraight*>(straight.get());
  if (!circular) return;
  const double diameter = circular->GetDiameter();
  // The grille saddle places its joint as it takes the diameter; the tap only stores it.
  if (auto* grille = dynamic_cast<VGrillCircSaddle*>(product)) {
    grille->SetDiameter(diameter);
  } else if (auto* tap = dynamic_cast<VCircRectTap*>(product)) {
    if (tap->GetDiameter() == diameter) return;
    tap->SetDiameter(diameter);
    tap->UpdateJointStructure();
  }
}

// A section's request: size1 as its diameter and its other parameters as they are;
// false, nothing asked, when its smallest duct diameter exceeds size1 (or it publishes
// fewer parameters than its row names).
bool SectionMeasures(MvProduct* product, std::span<const char* const> names, double size, MvMeasureMap& measures) {
  std::vector<double> params;
  product->GetParams(params);
  if (params.size() < names.size() || params[kMinDuctDiameterPlace] > size) return false;
  measures.Add("diameter1", size);
  for (std::size_t place = 1; place < names.size(); ++place) measures.Add(names[place], params[place]);
  return true;
}

// The old product's geometry that the row copies, before the placement is taken.
void CopyGeometry(Copy copy, MvProduct* product, MvProduct* resized) {
  if (copy == Copy::ControlPoints) {
    const auto* flex = dynamic_cast<const VCircFlex*>(product);
    auto* resizedFlex = dynamic_cast<VCircFlex*>(resized);
    if (!flex || !resizedFlex) return;
    AcGePoint3dArray points;
    flex->GetControlPoints(points, true);
    resizedFlex->SetControlPoints(points, true);
  } else if (copy == Copy::Points) {
    auto* flex = dynamic_cast<VCircFlex2*>(product);
    auto* resizedFlex = dynamic_cast<VCircFlex2*>(resized);
    if (!flex || !resizedFlex) return;
    resizedFlex->AddPoints(flex->GetPoints());
    resizedFlex->SetStartDirection(flex->StartDirection());
    resizedFlex->SetEndDirection(flex->EndDirection());
  } else if (copy == Copy::Extrusion) {
    auto* duct = dynamic_cast<VTelescopeWallDuct*>(product);
    if (!duct) return;
    const AcGePoint3d base = duct->BasePoint();
    resized->Stretch(base, base + duct->GetExtrusion());
  }
}

// The bend angle for the new diameter: the discipline's angles for that size, the
// circular bend angles for a product without a discipline.
double SnappedBendAngle(MvProduct* bend, double angle, double size) {
  MvDisciplineBase* discipline = bend->GetDiscipline();
  return discipline ? MvGe::GetDiscreteBendAngle(angle, size, discipline) : MvGe::GetDiscreteBendAngle(angle);
}

}  // namespace

double MvSelector::LiningAllowance(const MvProduct* product) const {
  return 2 * pBuilder->pSetGroups->GetLiningThickness(product->setName);
}

void MvSelector::TakePlacement(MvProduct* product, MvProduct* resized, bool keepLength) {
  resized->situation.Set(product->situation);
  if (keepLength) resized->SetLength(product->GetLength());
  resized->SetCenter(product->GetCenter());
}

MvProduct* MvSelector::ResizeProduct(MvProduct* product, double size1, double size2, bool flag) {
  return ResizeProduct(product, size1, size2, -1, flag);
}

MvProduct* MvSelector::ResizeProduct(MvProduct* product, int jointIndex, double size) {
  return ResizeProduct(product, size, 0.0, jointIndex, false);
}

// The flag has no effect on resizing.
MvProduct* MvSelector::ResizeProduct(MvProduct* product, double size1, double size2, int jointIndex, bool) {
  if (!product || !pBuilder) return nullptr;
  const std::string recorded = GetSelectionModel(product);
  if (const double lining = LiningAllowance(product); lining != 0.0) {
    size1 += lining;
    size2 += lining;
  }
  const Row* row = RowOf(product);
  if (!row) return nullptr;
  const std::string jointGroup = row->jointGroup ? pBuilder->GetJointGroupName(product->model) : std::string();
  const bool mainJoint = jointIndex >= 0 && !IsEndOneOrThree(jointIndex);
  const bool withModel = row->model == Model::Yes || (row->model == Model::AtMainJoint && mainJoint);
  const std::string model = withModel ? recorded : std::string();
  MvObjectClass* rowClass = MvObjectClass::Get(row->className);

  MvProduct* resized = nullptr;
  switch (row->request) {
    case Request::MainAndBranch:
    case Request::MainAndBranchNoAngle: {
      double main = size1;
      double branch = size2;
      if (jointIndex >= 0) {
        double oldMain = 0.0;
        double oldBranch = 0.0;
        BranchFittingDiameters(product, oldMain, oldBranch);
        main = IsEndOneOrThree(jointIndex) ? oldMain : size1;
        branch = IsEndOneOrThree(jointIndex) ? size1 : oldBranch;
      }
      if (row->request == Request::MainAndBranch)
        resized = NewProduct(rowClass, row->mainName, main, "diameter3", branch, "angle", SnappedDataAngle(product),
                             "", jointGroup, "", model);
      else
        resized = NewProduct(rowClass, row->mainName, main, "diameter3", branch, "", jointGroup, "", model);
      break;
    }
    case Request::Bend: {
      const VCircBend* bend = VCircBend::Cast(product);
      const double angle = bend ? bend->GetAngle() : 0.0;
      if (product->maker == "SPECIAL")
        resized = NewCircBend(size1, angle * 180.0 / std::numbers::pi, jointGroup);
      else
        resized = NewProduct(rowClass, "angle", SnappedBendAngle(product, angle, size1), row->mainName, size1, "",
                             jointGroup, "", model);
      break;
    }
    case Request::Indexing:
      resized = NewProduct(rowClass, size1, "", jointGroup, "", model);
      break;
    case Request::IndexingFlexKind: {
      MvObjectClass* made = IsKindOf(product, "VCircFlexReducer") ? MvObjectClass::Get("VCircFlexReducer") : rowClass;
      resized = NewProduct(made, size1, "", jointGroup, "", model);
      break;
    }
    case Request::IndexingOwnClass:
      resized = NewProduct(product->IsA(), size1, "", jointGroup, "", model);
      break;
    case Request::DiameterAndLength:
      resized = NewProduct(rowClass, row->mainName, size1, "length", product->GetLength(), "", jointGroup, "", model);
      break;
    case Request::Diameter:
      resized = NewProduct(rowClass, row->mainName, size1, "", jointGroup, "", model, true);
      break;
    case Request::InPlace:
      TakeCatalogueDiameter(*this, product, size1, model);
      return nullptr;
    case Request::TapSectionMeasures: {
      MvMeasureMap measures;
      if (!SectionMeasures(product, row->sectionMeasures, size1, measures)) return nullptr;
      resized = NewProduct(product->IsA(), measures, "", "", "", "");
      break;
    }
    case Request::FlowPoint: {
      const auto* point = dynamic_cast<const VCircFlowPoint*>(product);
      if (!point) return nullptr;
      resized = new VCircFlowPoint(size1, point->GetFlow(), point->GetPressureLoss());
      break;
    }
  }
  if (!resized) return nullptr;
  CopyGeometry(row->copy, product, resized);
  TakePlacement(product, resized, row->copy == Copy::Length);
  if (!recorded.empty()) resized->SetExtendedData("AERODUX", "SEL_MODEL", recorded.c_str());
  return resized;
}

namespace {

// A circular branch fitting family: the classes it makes (the first the product is a
// kind of), the ends that give the main and the branch size (a second end is asked when
// the first leads to no kept product) and its measure names.
struct BranchFamily {
  const char* family[2];
  const char* made[3];
  int mainEnds[2];
  int branchEnds[2];
  const char* mainName;
  bool withAngle;
  bool jointGroup;
};

constexpr int kNoEnd = -1;

constexpr BranchFamily kBranchFamilies[] = {
    {{"VCircTee", "VCircTee45"}, {"VCircExcTee", "VCircTee", "VCircTee45"}, {0, 2}, {1, kNoEnd}, "diameter1", true,
     true},
    {{"VCircXTee", "VCircXTee45"}, {"VCircExcXTee", "VCircXTee", "VCircXTee45"}, {0, 2}, {1, 3}, "diameter1", true,
     false},
    {{"VCircSaddle", "VCircSaddle45"}, {"VCircExcSaddle", "VCircSaddle", "VCircSaddle45"}, {0, kNoEnd},
     {1, kNoEnd}, "diameter", true, false},
    {{"VCircYBranch", nullptr}, {"VCircYBranch", nullptr, nullptr}, {0, kNoEnd}, {1, kNoEnd}, "diameter1", true,
     false},
    {{"VCircCleanYBend", nullptr}, {"VCircCleanYBend", nullptr, nullptr}, {0, kNoEnd}, {2, kNoEnd}, "diameter1",
     false, false},
    {{"VCircCleanBend", nullptr}, {"VCircCleanBend", nullptr, nullptr}, {0, kNoEnd}, {2, kNoEnd}, "diameter1", false,
     false},
};

bool IsKindOfAny(const MvProduct* product, const char* const (&names)[2]) {
  for (const char* name : names)
    if (name && IsKindOf(product, name)) return true;
  return false;
}

MvObjectClass* FirstClassOf(const MvProduct* product, const char* const (&names)[3]) {
  for (const char* name : names)
    if (name && IsKindOf(product, name)) return MvObjectClass::Get(name);
  return nullptr;
}

// The size an end pair gives: the first end's request when it leads to a kept product,
// else the second end's answer (the first's without a second end).
double EndPairSize(MvProduct* product, const int (&ends)[2], const MvKeptProducts& kept, double requested) {
  double size = requested;
  if (EndKeepsRequestedSize(product, ends[0], kept, requested, size) || ends[1] == kNoEnd) return size;
  EndKeepsRequestedSize(product, ends[1], kept, requested, size);
  return size;
}

}  // namespace

MvProduct* MvSelector::ResizeProduct(MvProduct* product, const MvKeptProducts& kept, double mainSize,
                                     double branchSize) {
  if (!product || !pBuilder) return nullptr;
  const std::string selected = GetSelectionModel(product);
  const std::string jointGroup = pBuilder->GetJointGroupName(product->model);
  if (const double lining = LiningAllowance(product); lining != 0.0) {
    mainSize += lining;
    branchSize += lining;
  }
  const auto family = std::find_if(std::begin(kBranchFamilies), std::end(kBranchFamilies),
                                   [product](const BranchFamily& f) { return IsKindOfAny(product, f.family); });
  if (family == std::end(kBranchFamilies)) return nullptr;
  const double main = EndPairSize(product, family->mainEnds, kept, mainSize);
  const double branch = EndPairSize(product, family->branchEnds, kept, branchSize);
  if (HasNoKeptNeighbour(product, kept)) return nullptr;
  MvObjectClass* made = FirstClassOf(product, family->made);
  const std::string familyJointGroup = family->jointGroup ? jointGroup : std::string();
  MvProduct* resized =
      family->withAngle
          ? NewProduct(made, family->mainName, main, "diameter3", branch, "angle", SnappedDataAngle(product), "",
                       familyJointGroup, "", selected)
          : NewProduct(made, family->mainName, main, "diameter3", branch, "", familyJointGroup, "", selected);
  if (!resized) return nullptr;
  TakePlacement(product, resized, true);
  if (!selected.empty()) resized->SetExtendedData("AERODUX", "SEL_MODEL", selected.c_str());
  return resized;
}
