/*
 * Places the three ends of a one-section tee, derives its default lengths and files its measures.
 * UpdateJoints takes the run's width, the size of run end 2 and its distance from Run(), places
 * the branch itself and hands the two run situations to PlaceRunEnds, so a variant can override
 * either hook and keep the geometry. Fields() is the one list that exchanging, reading and writing
 * share, so its order is the record order. The measures have to be set before the joints are
 * placed, because placement reads them.
 */
#include "products/flatoval/VFlatOvalBullheadTee.h"

#include "catalogue/MvProportionValues.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/VFlatOvalMale.h"
#include "product/MvDimensionName.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "products/rectangular/MvRectJoints.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VFlatOvalBullheadTee, "VFlatOvalBullheadTee", "VProduct")

namespace {

// How much larger than run end 0 run end 2 may be.
constexpr double kRunEnd2Allowance = 0.0001;

}  // namespace

// Initialize is named with its class because a virtual call from a constructor would not reach a
// derived override; a derived class has to call its own.
VFlatOvalBullheadTee::VFlatOvalBullheadTee() { VFlatOvalBullheadTee::Initialize(); }

VFlatOvalBullheadTee::VFlatOvalBullheadTee(double height1, double width1, double length, double x, double t) {
  VFlatOvalBullheadTee::Initialize();
  dimension.Set(height1, width1);
  this->length = length;
  this->x = x;
  this->t = t;
  // Comes last, since placement reads dimension and x; a later change to either needs the joints
  // placed again.
  UpdateJointStructure();
}

void VFlatOvalBullheadTee::Initialize() {
  ResetJoints<VFlatOvalMale, VFlatOvalMale, VFlatOvalMale>(joints);
  setName = MvSeriesFlatOval;
}

std::vector<MvFlatOvalField> VFlatOvalBullheadTee::Fields() {
  return {MvFlatOvalField::Section("height1", "width1", dimension), MvFlatOvalField::Real("length", length),
          MvFlatOvalField::Real("x", x), MvFlatOvalField::Real("t", t)};
}

MvObject* VFlatOvalBullheadTee::Clone() { return CloneKeepingLining<VProduct>(*this); }

void VFlatOvalBullheadTee::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeFlatOvalFields(map, Fields());
}

void VFlatOvalBullheadTee::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  // Fields() hands out the same list here and in OutFields, so a measure added or moved there
  // changes what is read and written alike.
  ReadFlatOvalMeasures(*this, filer, Fields(), liningAllowance);
}

void VFlatOvalBullheadTee::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteFlatOvalFields(filer, Fields());
}

void VFlatOvalBullheadTee::SetRunDefaults(double runWidth, double defaultX) {
  VProduct::SetDefaultData();
  const MvProportionValues& table = FlatOvalProportions();
  length = runWidth + table.foBullheadAddition;
  x = defaultX;
  // Needs the length set above. With a run width of 400, and supposing an addition of 50 and a
  // deduction of 30, length is 450 and t is 420.
  t = length - table.foBullheadDeduction;
}

void VFlatOvalBullheadTee::SetDefaultData() {
  const double width1 = dimension.GetWidth();
  SetRunDefaults(width1, width1 / 2 + FlatOvalProportions().foBullheadAddition);
  // Cleared here and not in SetRunDefaults, so a variant that shares that helper decides for
  // itself whether its lining allowance stays.
  liningAllowance = 0.0;
}

void VFlatOvalBullheadTee::GetInsertJointIndices(int& first, int& second) {
  first = 0;
  second = 2;
}

VFlatOvalBullheadTee::RunLayout VFlatOvalBullheadTee::Run() const {
  // Both run ends have the branch's width, so the sideways shift in UpdateJoints comes to 0 for
  // this class.
  return {dimension.GetWidth(), dimension.GetWidth(), x};
}

void VFlatOvalBullheadTee::PlaceRunEnds(const MvSituation& end0, const MvSituation& end2) {
  PlaceJointOf<MvFlatOvalJoint>(joints, 0, dimension, end0);
  PlaceJointOf<MvFlatOvalJoint>(joints, 2, dimension, end2);
}

void VFlatOvalBullheadTee::UpdateJoints() {
  // The branch follows the run width, never its own; a narrower run end 2 is shifted
  // across so that the far side of the run lies straight over both run ends.
  const RunLayout run = Run();
  // A run 400 wide with an addition of 50 puts the branch end at y = -250: 200 to the near side,
  // then 50 beyond it.
  const double branchY = run.width / 2 + FlatOvalProportions().foBullheadAddition;
  PlaceJointOf<MvFlatOvalJoint>(joints, 1, dimension,
                                MvSituation(AcGePoint3d(0, -branchY, 0), AcGeVector3d(0, -1, 0), AcGeVector3d(1, 0, 0)));
  // With a run of 400 and an end 2 of 300, end 2 moves to y = 50; its far edge is then 50 + 150 =
  // 200, level with that of end 0.
  PlaceRunEnds(MvSituation(AcGePoint3d(-x, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 1, 0)),
               MvSituation(AcGePoint3d(run.end2X, (run.width - run.end2Size) / 2, 0), AcGeVector3d(1, 0, 0),
                           AcGeVector3d(0, -1, 0)));
}

void VFlatOvalBullheadTee::GetParams(std::vector<double>& params) {
  params = {dimension.GetWidth(), dimension.GetHeight(), length, x, t};
}

bool VFlatOvalBullheadTee::GeometryOK() {
  const double height1 = dimension.GetHeight();
  const double width1 = dimension.GetWidth();
  return IsFlatOvalSection(height1, width1) && SizesAboveLining(liningAllowance, {width1, height1});
}

bool VFlatOvalBullheadTee::RunEnd2NoLarger(double end2Size, double end0Size) {
  // The allowance absorbs rounding between sizes meant to be equal: against 400, an end of
  // 400.00005 passes and one of 400.001 does not.
  return end2Size <= end0Size + kRunEnd2Allowance;
}

MvFlatOvalName VFlatOvalBullheadTee::BranchName(int flangeJoint) {
  MvFlatOvalName name(model, liningAllowance);
  name.Size(dimension.GetWidth(), dimension.GetHeight()).Flanges(*this, {flangeJoint});
  return name;
}

std::string VFlatOvalBullheadTee::GetDimensionName() { return BranchName(0).Text(); }

bool VFlatOvalBullheadTee::GetJointSizeMap(MvJointSizeMap& map) const {
  for (int index = 0; index < 3; ++index) AddJointSize(map, index, "height1", "width1");
  return true;
}
