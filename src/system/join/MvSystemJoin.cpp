/*
 * Prepares the ground for joining two product ends: it copies the caller's table for a try, puts
 * straights at ends that cannot stretch, and turns branch fittings towards a main duct. The
 * constructor stores ids and joint indices and sets up the selector; the two product pointers stay
 * null until SetTemporaryTable binds them to a temporary table. That same call puts the working
 * indices back and takes the first end's cross-section, so it has to come before a try uses any of
 * them. Products made on the way are stamped from the property product, which SetPropertyProduct
 * fills beforehand.
 */
#include "system/join/MvSystemJoin.h"

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "selector/MvSelector.h"
#include "selector/MvWorkspace.h"
#include "joint/MvCircJoint.h"
#include "filing/MvDimension.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvJoint.h"
#include "joint/MvRectJoint.h"
#include "joint/VCircCurvedOpening.h"
#include "joint/VCircFemale.h"
#include "joint/VCircGrasp.h"
#include "joint/VPipeEnd.h"
#include "object/MvObjectClass.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircExcSaddle.h"
#include "products/circular/VCircExcTee.h"
#include "products/circular/VCircExcXTee.h"
#include "products/circular/VCircInsulationStop.h"
#include "products/circular/VCircSaddle.h"
#include "products/circular/VCircSpigotConnector.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircTee.h"
#include "products/circular/VCircXTee.h"
#include "products/equipment/VCoil.h"
#include "products/equipment/VRadiator.h"
#include "products/flatoval/VFlatOvalInsulationStop.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/rectangular/VRectStraight.h"
#include "products/terminal/VGenericTerminal.h"
#include "products/terminal/VGrillCircSaddle.h"
#include "products/terminal/VTerminal.h"
#include "system/edit/MvSystemResolver.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

using MvClassFamily::IsOfRegisteredClass;

namespace {

// The system classes a radiator or coil gives the fittings at its two sides.
constexpr int kSupplyClass = 0;
constexpr int kReturnClass = 4;

// The product's joint at the index, read only; null for an index it has none at.
const MvJoint* JointToRead(const MvProduct& product, int index) {
  if (index < 0 || index >= static_cast<int>(product.joints.size())) return nullptr;
  return product.joints[static_cast<unsigned int>(index)];
}

// The diameter of a straight read only (the dimension's getter is not const); 0 without
// a dimension.
double DiameterOf(const MvProduct& straight) {
  const MvDimension* dimension = const_cast<MvProduct&>(straight).GetDimension();
  return dimension != nullptr ? dimension->GetWidth() : 0.0;
}

// Puts one-joint products back onto the openings of circular straights, where a moved
// or resized straight left them: a grasping end sits on a curved opening, facing it.
// What it does not change it only reads, so that a table that shares its products
// clones only those it puts back.
void AlignOpeningProducts(MvProductTable& table) {
  for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
    // By the registry: a measure unit counts as a straight without being one in C++, so
    // its diameter comes through the virtual dimension.
    const MvProduct* straight = it.ReadCurrentProduct();
    // A straight without a dimension is passed over because DiameterOf would report 0 for it, and
    // a grille on it would be given that diameter.
    if (!IsOfRegisteredClass<VCircStraight>(straight) || straight->deleted ||
        const_cast<MvProduct*>(straight)->GetDimension() == nullptr)
      continue;
    for (int position = 0; position < straight->connections.size(); ++position) {
      const MvProductConnection* connection = straight->connections.GetAt(position);
      const MvProduct* read = table.ReadProduct(connection->otherProductId);
      // A product with a single joint has no other connection that moving it could pull apart. One
      // with more joints is left where it is.
      if (read == nullptr || read->joints.size() != 1) continue;
      if (!IsOfRegisteredClass<VCircCurvedOpening>(JointToRead(*straight, connection->jointIndex))) continue;
      if (!IsOfRegisteredClass<VCircGrasp>(JointToRead(*read, connection->otherJointIndex))) continue;
      const MvSituation opening = straight->GetGlobalJointSituation(connection->jointIndex);
      // Opposite turns the grasp's axis round, so two joints that face each other compare as
      // equal. Position and axis direction count; a roll about the axis is not noticed and does
      // not cause a move.
      const auto placed = [&](const MvProduct& product) {
        const MvSituation grasp = product.GetGlobalJointSituation(connection->otherJointIndex).Opposite();
        return !MvGe::IsFartherThan(opening.origin.distanceTo(grasp.origin), MvGe::DistTol()) && MvGe::IsEqual(opening.xAxis, grasp.xAxis);
      };
      // A grille takes the straight's diameter in any case, which may move its grasp.
      const bool grille = MvClassFamily::Cast<VGrillCircSaddle>(read) != nullptr;
      if (!grille && placed(*read)) continue;
      // From here on the product is to be changed, so it is fetched again for writing. The copy
      // returned may be a different object from the one read above, which is why the later steps
      // use this pointer.
      MvProduct* other = table.GetProduct(connection->otherProductId);
      if (other == nullptr) continue;
      if (VGrillCircSaddle* saddle = MvClassFamily::Cast<VGrillCircSaddle>(other)) saddle->SetDiameter(DiameterOf(*straight));
      // Tested again on the writable product, since a new diameter may have moved the grasp off
      // the opening, or left it in place with nothing to turn.
      if (placed(*other)) continue;
      other->RotateToSituation(connection->otherJointIndex, opening, true);
    }
  }
}

// The straight a non-stretchable product gets at a joint: the class, its measures and
// range, and whether it lies turned a quarter about its axis.
struct StraightRequest {
  MvObjectClass* productClass = nullptr;
  double size = 0.0;  // of the class's indexing measure, for a circular end
  std::map<std::string, double> measures;
  std::string range;
  bool turned = false;
};

// What StraightInserted asks for at the joint; no class for a joint it does not serve.
StraightRequest RequestFor(MvProduct* product, MvJoint* joint, int index, bool rectangular) {
  StraightRequest request;
  const MvDimension* dimension = joint->GetDimension();
  if (MvCircJoint::Cast(joint) != nullptr) {
    // A female end cannot be served by a straight directly. It asks for a connector in the
    // product's own range, even an empty one, and returns before the fallbacks below.
    if (IsOfRegisteredClass<VCircFemale>(joint)) {
      request.productClass = VCircSpigotConnector::gpDesc;
      request.size = dimension->GetWidth();
      request.range = product->setName;
      return request;
    }
    request.range = product->setName.empty() ? std::string(MvSeriesVexa) : product->setName;
    // Joint 1 of an insulation stop takes the normalized series name. As this is the first branch,
    // the replacement of the rectangular series is not applied to such an end.
    if (index == 1 && IsOfRegisteredClass<VCircInsulationStop>(product)) {
      request.range = NormalizeSeriesName(request.range);
    } else if (request.range == MvSeriesRect) {
      request.range = MvSeriesVexa;
    }
    request.productClass = VCircStraight::gpDesc;
    request.size = dimension->GetWidth();
    return request;
  }
  const double height = dimension->GetHeight();
  const double width = dimension->GetWidth();
  if (MvFlatOvalJoint::Cast(joint) != nullptr) {
    request.range = product->setName;
    if (index == 1 && IsOfRegisteredClass<VFlatOvalInsulationStop>(product))
      request.range = NormalizeSeriesName(request.range);
    request.productClass = VFlatOvalStraight::gpDesc;
    // The larger measure is requested as the width, and the turn makes up for the swap. An end 400
    // high and 200 wide asks for height 200 and width 400, turned; equal measures are not turned.
    request.turned = height > width;
    request.measures = {{"height", request.turned ? width : height}, {"width", request.turned ? height : width}};
    return request;
  }
  if (MvRectJoint::Cast(joint) != nullptr && rectangular) {
    request.productClass = VRectStraight::gpDesc;
    // Here a is the larger side: width 200 and height 300 give a = 300, b = 200 and a quarter
    // turn. Without the rectangular flag this block is skipped and the request keeps its null
    // class, which StraightInserted takes as a refusal.
    request.turned = height > width;
    request.measures = {{"a", request.turned ? height : width}, {"b", request.turned ? width : height}};
  }
  return request;
}

// How AimProduct turns a fitting: spun about its other joint, turned about the duct it
// sits on, or not at all (eccentric fittings would move their branch off the line).
enum class AimMode { kPivot, kSaddle, kRefused };

AimMode AimModeOf(MvProduct* product) {
  if (IsOfRegisteredClass<VCircBend>(product)) return AimMode::kPivot;
  // The eccentric classes are tested before the plain tee, cross and saddle, so that one
  // registered as a kind of its plain counterpart is still refused. Keep this order when adding
  // classes.
  if (IsOfRegisteredClass<VCircExcTee>(product) || IsOfRegisteredClass<VCircExcXTee>(product) ||
      IsOfRegisteredClass<VCircExcSaddle>(product))
    return AimMode::kRefused;
  if (IsOfRegisteredClass<VCircTee>(product) || IsOfRegisteredClass<VCircXTee>(product)) return AimMode::kPivot;
  if (IsOfRegisteredClass<VCircSaddle>(product)) return AimMode::kSaddle;
  return AimMode::kRefused;
}

}  // namespace

MvSystemJoin::MvSystemJoin(MvWorkspace* workspace, MvProductTable* workingTable, MvProductId firstId,
                           MvProductId secondId, int firstJoint, int secondJoint)
    : j1(firstJoint),
      j2(secondJoint),
      firstJointOfConstruction(firstJoint),
      secondJointOfConstruction(secondJoint),
      firstId(firstId),
      secondId(secondId),
      workspace(workspace),
      workingTable(workingTable),
      sewerAngles{45.0, 67.0, 88.0, 90.0} {
  // Without a workspace or a first product the selector's settings stay as they were; the members
  // above are set in either case.
  MvProduct* product = workingTable != nullptr ? workingTable->GetProduct(firstId) : nullptr;
  if (product == nullptr || workspace == nullptr) return;
  MvSelector* selector = workspace->GetSelector();
  // An empty system name leaves the selector on its current system.
  if (!product->systemName.empty()) selector->SetSystem(product->systemName);
  MvJoint* joint = JointAt(product, firstJoint);
  // The fallback to joint 0 serves the system type alone; the stored joint indices keep the values
  // passed in.
  if (joint == nullptr) joint = JointAt(product, 0);
  if (IsOfRegisteredClass<VPipeEnd>(joint)) selector->SetSystemType(joint->GetSystemType());
}

// The members first get their defaults from the class, then the assignment fills them, so copying
// has a single implementation to maintain.
MvSystemJoin::MvSystemJoin(const MvSystemJoin& other) { *this = other; }

MvSystemJoin::MvSystemJoin(MvSystemJoin&& other) noexcept { *this = std::move(other); }

MvSystemJoin& MvSystemJoin::operator=(const MvSystemJoin& other) {
  if (this == &other) return *this;
  CopyShared(other);
  joinDimension = CloneDimension(other.joinDimension.get());
  return *this;
}

// The join dimension is the one member handed over. The rest is copied, so the source keeps its
// ids, indices and pointers.
MvSystemJoin& MvSystemJoin::operator=(MvSystemJoin&& other) noexcept {
  if (this == &other) return *this;
  CopyShared(other);
  joinDimension = std::move(other.joinDimension);
  return *this;
}

// Defined here, where MvDimension is a complete type: the header merely forward-declares it, and
// destroying the unique_ptr member needs the full class.
MvSystemJoin::~MvSystemJoin() = default;

// A member added to the class needs a line here, or copies and moves silently lose it.
void MvSystemJoin::CopyShared(const MvSystemJoin& other) {
  preferredBendAngle = other.preferredBendAngle;
  eccentric = other.eccentric;
  j1 = other.j1;
  j2 = other.j2;
  firstJointOfConstruction = other.firstJointOfConstruction;
  secondJointOfConstruction = other.secondJointOfConstruction;
  // Plain pointers: after a copy both joiners refer to the same products of the same temporary
  // table, and both become invalid when that table is deleted.
  first = other.first;
  second = other.second;
  firstSituation = other.firstSituation;
  secondSituation = other.secondSituation;
  firstId = other.firstId;
  secondId = other.secondId;
  aim = other.aim;
  joinDiameter = other.joinDiameter;
  workspace = other.workspace;
  propertyProduct.floor = other.propertyProduct.floor;
  propertyProduct.systemName = other.propertyProduct.systemName;
  propertyProduct.systemClass = other.propertyProduct.systemClass;
  workingTable = other.workingTable;
  stopWhenBestSolutionFound = other.stopWhenBestSolutionFound;
  sewerAngles = other.sewerAngles;
}

// Cloning gives each list its own products, so the original and the copy can each go through
// DeleteSolutions without freeing the other's.
MvSystemJoin::SolutionList MvSystemJoin::CopySolutions(const SolutionList& list) {
  const auto copy = [](MvProduct* product) {
    return product != nullptr ? dynamic_cast<MvProduct*>(product->Clone()) : nullptr;
  };
  SolutionList copies;
  copies.reserve(list.size());
  for (const auto& [one, other] : list) copies.emplace_back(copy(one), copy(other));
  return copies;
}

// A product may stand in the list once, as every entry is deleted. Null entries do no harm, and
// the emptied list can be passed in again.
void MvSystemJoin::DeleteSolutions(SolutionList& list) {
  for (const auto& [one, other] : list) {
    delete one;
    delete other;
  }
  list.clear();
}

void MvSystemJoin::SetPropertyProduct(MvProduct* product) {
  if (product == nullptr) return;
  propertyProduct.floor = product->floor;
  propertyProduct.systemName = product->systemName;
  if (IsOfRegisteredClass<VRadiator>(product) || IsOfRegisteredClass<VCoil>(product)) {
    // The joint of construction decides, not j1, which is a working index that a try may change.
    propertyProduct.systemClass = firstJointOfConstruction != 0 ? kReturnClass : kSupplyClass;
  } else {
    propertyProduct.systemClass = product->systemClass;
  }
}

void MvSystemJoin::SetProperties(MvProduct* product) {
  if (product == nullptr) return;
  product->floor = propertyProduct.floor;
  product->systemName = propertyProduct.systemName;
  product->systemClass = propertyProduct.systemClass;
}

// Two products with empty discipline names count as compatible; a null product is compatible with
// nothing.
bool MvSystemJoin::CompatibleSystems(MvProduct* p1, MvProduct* p2) {
  if (p1 == nullptr || p2 == nullptr) return false;
  return ToUpperAscii(p1->disciplineName) == ToUpperAscii(p2->disciplineName);
}

MvProductTable* MvSystemJoin::CreateTemporaryTable(MvProduct*& firstProduct, MvProduct*& secondProduct) {
  auto* table = new MvProductTable;
  // Qualified: the flexible-duct tries of the edge joiner rely on the plain copy.
  MvSystemJoin::SetTemporaryTable(*workingTable, *table, firstProduct, secondProduct);
  return table;
}

MvProductTable* MvSystemJoin::CreateOwnTemporaryTable(MvProduct*& firstProduct, MvProduct*& secondProduct) {
  auto* table = new MvProductTable;
  // Unqualified, so the call reaches the override of a derived joiner, unlike in
  // CreateTemporaryTable.
  SetTemporaryTable(*workingTable, *table, firstProduct, secondProduct);
  return table;
}

bool MvSystemJoin::SetTemporaryTable(MvProductTable& source, MvProductTable& target, MvProduct*& firstProduct,
                                     MvProduct*& secondProduct) {
  // A try changes few of the products: the others stay the working table's.
  target.Share(&source);
  // Fetched from the target after sharing, so that the caller gets products it may change in the
  // try without touching the working table.
  firstProduct = target.GetProduct(firstId);
  secondProduct = target.GetProduct(secondId);
  first = firstProduct;
  second = secondProduct;
  // StraightInserted overwrites the index it is given, so a new try has to start again from the
  // joints of construction.
  j1 = firstJointOfConstruction;
  j2 = secondJointOfConstruction;
  // A first end with no joint at this index leaves the join diameter and dimension of the earlier
  // try in place; one that is not circular leaves the diameter alone but replaces the dimension.
  if (MvJoint* joint = firstProduct != nullptr ? JointAt(firstProduct, j1) : nullptr) {
    if (MvCircJoint::Cast(joint) != nullptr) joinDiameter = joint->GetDimension()->GetWidth();
    if (MvDimension* dimension = joint->GetDimension()) SetDimension(dimension);
  }
  AlignOpeningProducts(target);
  return true;
}

// The index j is both input and output, and is written on success alone. A female circular end
// takes two passes: the first places a connector, the second, through the recursive call, places
// the straight on the connector's free joint.
MvProduct* MvSystemJoin::StraightInserted(MvProductTable* table, MvProduct* product, int& j, bool rectangular) {
  if (table == nullptr || product == nullptr || product->IsStretchable()) return nullptr;
  MvJoint* joint = JointAt(product, j);
  if (joint == nullptr || joint->GetDimension() == nullptr) return nullptr;
  StraightRequest request = RequestFor(product, joint, j, rectangular);
  if (request.productClass == nullptr) return nullptr;
  MvSelector* selector = workspace->GetSelector();
  // Empty measures mark a circular request, which the catalogue looks up by its single size;
  // flat-oval and rectangular ones go by their named measures.
  MvProduct* straight =
      request.measures.empty()
          ? selector->NewProduct(request.productClass, request.size, request.range, "", "", "")
          : selector->NewProduct(request.productClass, request.measures, request.range, "", "", "", true);
  if (straight == nullptr) return nullptr;
  // SetProperties does not touch the discipline, so it is taken over here from the product being
  // extended.
  straight->disciplineName = product->disciplineName;
  table->AddProduct(straight);
  SetProperties(straight);
  if (!straight->ConnectWith(product, 0, j)) {
    // A straight left in the table unconnected would be a loose product in the solution.
    table->DeleteProduct(straight->GetId());
    return nullptr;
  }
  straight->SetLength(straight->MinLength());
  // Joint 0 is laid on the product's joint, facing against it. The length is set first, so the
  // straight is placed in its final size.
  straight->RotateToSituation(0, product->GetGlobalJointSituation(j).Opposite(), false);
  if (request.turned) {
    // Done after the placing, which would otherwise overwrite the turn. Turning the second axis
    // about the first swaps width and height while the straight's line stays where it is.
    straight->situation.yAxis.rotateBy(std::numbers::pi / 2, straight->situation.xAxis);
  }
  if (!IsOfRegisteredClass<VCircSpigotConnector>(straight)) {
    j = 1;
    return straight;
  }
  // The connector is only the way to the straight: without the straight it goes again,
  // so that a failure leaves the table and j as they were.
  int free = 1;
  if (MvProduct* piece = StraightInserted(table, straight, free, true)) {
    j = free;
    return piece;
  }
  // Disconnecting before the deletion frees the product's joint again, so that another try can use
  // it.
  straight->Disconnect(0, table);
  table->DeleteProduct(straight->GetId());
  return nullptr;
}

// All refusals come before the first change to the product. After that the pivot case cannot fail,
// and the saddle case can fail merely when the duct does not take the saddle back.
bool MvSystemJoin::AimProduct(MvProductTable* table, MvProduct* product, int a, AcGePoint3d start, AcGePoint3d end) {
  if (table == nullptr || product == nullptr) return false;
  // The joint to spin about: a = 0 gives 1, a = 1 gives 0, and a = 2 gives 1.
  const int b = std::abs(a - 1);
  const MvSituation sa = product->GetGlobalJointSituation(a);
  MvSituation sb = product->GetGlobalJointSituation(b);
  const AimMode mode = AimModeOf(product);
  if (mode == AimMode::kRefused) return false;
  const bool saddle = mode == AimMode::kSaddle;
  MvProduct* duct = nullptr;
  if (saddle) {
    MvProductConnection* record = nullptr;
    duct = product->GetConnProduct(0, table, record);
    if (duct == nullptr) return false;
    // A saddle turns about its duct's axis, so the centre is the point of that axis closest to
    // joint a, and the spin axis is the duct's direction.
    sb.origin = MvGe::ClosestPoint(duct->StartPoint(), duct->EndPoint(), sa.origin);
    sb.xAxis = duct->situation.xAxis;
  }
  const AcGePoint3d origin = sb.origin;
  const AcGeVector3d axis = sb.xAxis;
  const AcGePoint3d onMain = MvGe::ClosestPoint(start, end, origin);
  const AcGeVector3d towards = (onMain - origin).normal();
  const AcGeVector3d along = (end - start).normal();
  // Turning about an axis does not change a direction's angle to that axis, so a branch square to
  // it can reach the main duct only if the line there is square to it too.
  if (!IsPerpendicular(along, towards) || !IsPerpendicular(axis, towards)) return false;
  // The angle is measured about the spin axis, so it carries the sense of the turn. With the axis
  // along z and the branch along x, a target along y gives a quarter turn and one along -y three
  // quarters.
  const double theta = sa.xAxis.angleTo(towards, axis);
  if (!saddle) {
    // Joint b keeps its origin and first axis, and only its second axis turns, so the fitting
    // spins in place and whatever is joined at b still meets it.
    sb.yAxis.rotateBy(theta, axis);
    product->RotateToSituation(b, sb, false);
    return true;
  }
  // Kept so that the saddle can be put back if the duct refuses it after the turn.
  const MvSituation placement = product->situation;
  MvSituation s1 = product->GetGlobalJointSituation(1);
  const double radius = origin.distanceTo(s1.origin);
  // Joint 1 is swung round the duct's axis at an unchanged distance. With a radius of 100 and a
  // quarter turn, it goes from 100 along x to 100 along y, seen from the centre.
  const AcGeVector3d out = (s1.origin - origin).normal().rotateBy(theta, axis);
  s1.origin = MvGe::Polar(origin, out, radius);
  s1.xAxis.rotateBy(theta, axis);
  // The second axis turns with the first: kept as it was, it would no longer stand square
  // to it, and the saddle would be sheared instead of turned.
  s1.yAxis.rotateBy(theta, axis);
  product->RotateToSituation(1, s1, false);
  // The saddle is released first, which leaves its old opening unconnected; the purge can then
  // remove such joints before ConnectToSide joins the saddle at the new place.
  product->Disconnect(0, table);
  duct->PurgeUnconnectedSoftJoints();
  if (duct->ConnectToSide(product, 0)) return true;
  // The old placement has to be back before the saddle is connected again, so that it meets the
  // duct where it sat before.
  product->situation = placement;
  duct->ConnectToSide(product, 0);
  return false;
}

bool MvSystemJoin::IsAirTerminal(MvProduct* product) {
  return IsOfRegisteredClass<VTerminal>(product) || IsOfRegisteredClass<VGenericTerminal>(product);
}

bool MvSystemJoin::IsPerpendicular(AcGeVector3d u, AcGeVector3d w) {
  // The deviation from a right angle is compared in degrees and without its sign: 89 and 91
  // degrees both give 1.
  return MvGe::IsTolerant(std::abs(u.angleTo(w) - std::numbers::pi / 2) * 180.0 / std::numbers::pi);
}

void MvSystemJoin::SetDimension(MvDimension* dimension) {
  // The copy is made before the former dimension is released, and null clears the join dimension.
  joinDimension = CloneDimension(dimension);
}

std::unique_ptr<MvDimension> MvSystemJoin::CloneDimension(MvDimension* dimension) {
  if (dimension == nullptr) return nullptr;
  // Held by a smart pointer while its type is checked, so a clone that is no dimension is freed on
  // the early return. Ownership passes on after the check.
  std::unique_ptr<MvObject> copy(dimension->Clone());
  if (MvDimension::Cast(copy.get()) == nullptr) return nullptr;
  return std::unique_ptr<MvDimension>(static_cast<MvDimension*>(copy.release()));
}

MvJoint* MvSystemJoin::JointAt(MvProduct* product, int index) {
  // The negative test comes before the conversion to unsigned, which would turn -1 into a huge
  // index.
  if (product == nullptr || index < 0 || index >= static_cast<int>(product->joints.size())) return nullptr;
  return product->joints[static_cast<unsigned int>(index)];
}

bool MvSystemJoin::Connect(MvProductTable* table, MvProduct* a, MvProduct* b, int ja, int jb) {
  return MvSystemResolver::ConnectWithReductionCheck(table, workspace->GetSelector(), a, b, ja, jb, false, false, "",
                                                     false, true);
}
