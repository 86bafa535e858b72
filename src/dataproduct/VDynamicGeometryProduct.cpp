/*
 * Implements a product whose shape comes from a separate definition, either one in the drawing
 * named by definitionId or one held in memory as pendingDefinition. Queries about the shape open
 * the definition for the length of one call with OpenDefinition and reach the shape through
 * ShapeOf. Records carry the definition's handle, and those of an MvFileFiler embed the definition
 * too. UpdateJointStructure derives the joints from the shape, so it has to run after the
 * definition changes. For drawing on another thread, a DefinitionHold keeps the definition open
 * beforehand.
 */
#include "dataproduct/VDynamicGeometryProduct.h"

#include <cctype>
#include <optional>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbHandle.h"
#include "arx/AcDbHostApplicationServices.h"
#include "dataproduct/MvGeomDataShape.h"
#include "dyngeom/MvAcLeafReference.h"
#include "dyngeom/ProductInstanceText.h"
#include "filing/MvAcHostFiler.h"
#include "filing/MvFileFiler.h"
#include "filing/MvRecordRead.h"
#include "joint/MvJoint.h"
#include "joint/MvJointIterator.h"
#include "product/MvAcDeepCloneInterface.h"
#include "product/MvAcisModeler.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VDynamicGeometryProduct, "VDynamicGeometryProduct", "VEquipment")

namespace {

// The database a record's handle names its objects in: the one the host's drawing or
// DXF filer reads (a side database keeps its own leaves), else the working one; and
// whether the handle may name an object of that drawing not read yet.
AcDbDatabase* DatabaseOf(MvFiler* filer, bool& readLater) {
  auto* host = dynamic_cast<MvAcHostFiler*>(filer);
  AcDbDatabase* own = host != nullptr ? host->HostDatabase() : nullptr;
  // own is set only when host is, so the test of own also guards the call through host.
  readLater = own != nullptr && host->NamesObjectsReadLater();
  return own != nullptr ? own : acdbHostApplicationServices()->workingDatabase();
}

bool EqualsNoCase(const std::string& a, const char* b) {
  std::string::size_type i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    // The casts matter because tolower is undefined for negative values, which a plain char above
    // 127 can have.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  // Both texts must end together, so "In" does not match "Inlet".
  return i == a.size() && b[i] == '\0';
}

}  // namespace

VDynamicGeometryProduct::~VDynamicGeometryProduct() = default;

// True means that the leaf has a shape of the expected class, so callers may then use the result
// of ShapeOf without a null test. They read leaf and shape only while their reference is in scope.
bool VDynamicGeometryProduct::OpenDefinition(MvAcLeafReference& reference) const {
  MvAcOpenDynamicGeometryLeaf(reference, definitionId, pendingDefinition);
  return reference.leaf != nullptr && ShapeOf(reference) != nullptr;
}

MvGeomDataShape* VDynamicGeometryProduct::ShapeOf(const MvAcLeafReference& reference) {
  return reference.leaf != nullptr ? MvGeomDataShape::Cast(reference.leaf->GetShape()) : nullptr;
}

void VDynamicGeometryProduct::OutFields(MvFiler* filer) {
  VEquipment::OutFields(filer);
  filer->WriteInt(static_cast<int>(controlSetting));
  filer->WriteString(ToNarrowString(definitionId.handle().text()));
  // For other filers the record ends with the handle; InFields makes the same test, and the two
  // must agree.
  if (dynamic_cast<MvFileFiler*>(filer) == nullptr) return;
  MvAcLeafReference reference;
  if (OpenDefinition(reference)) {
    ShapeOf(reference)->OutFields(filer);
    // A text the leaf still holds unread is written as it stands, in place of one made from the
    // instance.
    filer->WriteString(reference.leaf->GetUnreadInstanceText().empty()
                           ? DynamicGeometry::ProductInstanceToText(
                                 const_cast<DynamicGeometry::ProductInstance&>(reference.leaf->GetInstance()))
                           : reference.leaf->GetUnreadInstanceText());
  } else {
    // Without definition the record still carries the two items its reader expects.
    MvGeomDataShape().OutFields(filer);
    DynamicGeometry::ProductInstance none;
    filer->WriteString(DynamicGeometry::ProductInstanceToText(none));
  }
}

void VDynamicGeometryProduct::InFields(MvFiler* filer) {
  // Remembered because an embedded definition overwrites the member below, yet has to give way
  // again when the handle names an object of the drawing.
  const std::shared_ptr<DynamicGeometryLeaf> kept = pendingDefinition;
  VEquipment::InFields(filer);
  int setting = 0;
  std::string handleText;
  MvRecordRead::Read(filer, &setting);
  MvRecordRead::Read(filer, &handleText);
  controlSetting = static_cast<ControlSetting>(setting);
  // The embedded items are read even if the handle resolves afterwards, since the filer would
  // otherwise stop in the middle of the record.
  if (dynamic_cast<MvFileFiler*>(filer) != nullptr) {
    auto shape = std::make_unique<MvGeomDataShape>();
    shape->InFields(filer);
    std::string text;
    MvRecordRead::Read(filer, &text);
    auto embedded = std::make_shared<DynamicGeometryLeaf>(std::move(shape), DynamicGeometry::ProductInstance());
    embedded->SetInstanceText(text);
    pendingDefinition = std::move(embedded);
  }
  bool readLater = false;
  if (AcDbDatabase* database = DatabaseOf(filer, readLater); database != nullptr) {
    // A text that is not wholly hexadecimal gives the null handle, which names nothing.
    // A handle of an object filed later names it as well, so that a definition that
    // names a room or a line is told from one that names nothing.
    database->getAcDbObjectId(definitionId, readLater, AcDbHandle(ToWideString(handleText).c_str()));
  }
  // A definition of the drawing replaces the one a product file brought.
  if (!definitionId.isNull()) pendingDefinition = kept;
  // Comes last because it needs both definitionId and pendingDefinition settled.
  UpdateJointStructure();
}

MvObject* VDynamicGeometryProduct::Clone() {
  MvObject* copy = VEquipment::Clone();
  auto* product = Cast(copy);
  // The pending definition is a shared pointer, so copy and original use the same leaf. The copy's
  // joints are remade once it has that leaf.
  if (product != nullptr && pendingDefinition) {
    product->dictionaryTitles = dictionaryTitles;
    product->dictionaryKeys = dictionaryKeys;
    product->pendingDefinition = pendingDefinition;
    product->UpdateJointStructure();
  }
  return copy;
}

std::string VDynamicGeometryProduct::GetDimensionName() {
  MvAcLeafReference reference;
  std::string name;
  // The name is chosen by the country of the regional settings; without a definition the answer is
  // empty.
  if (OpenDefinition(reference)) reference.leaf->GetInstance().GetCurrentName(MvRegUnits::GetCountryName().c_str(), name);
  return name;
}

bool VDynamicGeometryProduct::Draw(MvAcisModeler* modeler) {
  if (modeler == nullptr) return false;
  // Held, the definition was opened on the main thread: this build may run on another.
  std::optional<MvAcLeafReference> opened;
  // emplace makes the local reference and hands it straight to OpenDefinition. The result can be
  // ignored, because ShapeOf gives null for a reference without a leaf.
  if (heldDefinition == nullptr) OpenDefinition(opened.emplace());
  const MvAcLeafReference& reference = heldDefinition != nullptr ? *heldDefinition : *opened;
  if (MvGeomDataShape* shape = ShapeOf(reference)) {
    shape->CreateBody(modeler->GetBody(), static_cast<unsigned int>(modeler->GetResolution()));
  }
  // A product without a definition adds nothing to the body and still succeeds; only a missing
  // modeler gives false.
  return true;
}

// Keeps the product's definition open while at least one hold exists, so that Draw need not open
// it itself. Holds may overlap, and heldBy counts them.
class VDynamicGeometryProduct::DefinitionHold : public MvDrawingHold {
 public:
  explicit DefinitionHold(VDynamicGeometryProduct& product) : product(product) {
    // With two holds the count goes 0, 1, 2 and only the first opens the definition; on the way
    // back only the step from 1 to 0 releases it.
    if (product.heldBy++ > 0) return;
    product.heldDefinition = std::make_unique<MvAcLeafReference>();
    product.OpenDefinition(*product.heldDefinition);
  }
  ~DefinitionHold() override {
    if (--product.heldBy == 0) product.heldDefinition.reset();
  }

 private:
  // Not owned: the product must outlive its holds.
  VDynamicGeometryProduct& product;
};

// Take the hold before a build on another thread starts and drop it after the build ends, since
// Draw reads heldDefinition without a lock.
std::unique_ptr<MvDrawingHold> VDynamicGeometryProduct::HoldDefinition() {
  return std::make_unique<DefinitionHold>(*this);
}

void VDynamicGeometryProduct::UpdateJointStructure() {
  MvAcLeafReference reference;
  const bool open = OpenDefinition(reference);
  // A definition filed after the product (a drawing read in handle order) is not read
  // yet: the joints of the record stand for those it makes, and the product reaches it
  // by its id once it is read.
  if (!open && !definitionId.isNull() && !definitionId.isValid()) return;
  // Emptied first so that repeated calls do not double the joints. A product that names no
  // definition and has none pending ends up without any.
  joints.PurgeAll();
  if (open) ShapeOf(reference)->CreateJoints(&joints);
}

void VDynamicGeometryProduct::GetLocalGripPoints(std::vector<MvGrip>& grips) {
  grips.emplace_back(AcGePoint3d(0, 0, 0), "Base insert");
}

void VDynamicGeometryProduct::GetInsertRules(std::vector<std::shared_ptr<MvInsertionRule>>& rules) {
  MvAcLeafReference reference;
  if (!OpenDefinition(reference)) return;
  const MvGeomDataShape& shape = *ShapeOf(reference);
  // Without a rule maker no rules are added. The break jig is requested only if the shape wants it
  // and the product has at least one joint.
  if (insertRuleMaker != nullptr) insertRuleMaker(shape, shape.UseBreakJig() && joints.size() > 0, rules);
}

void VDynamicGeometryProduct::AddDeepCloneDependencies(MvAcDeepCloneInterface& clones) {
  // Only the definition in the drawing is reported; one held in memory is passed on by Clone.
  clones.AddDependency(definitionId);
}

// Gives each joint a system class taken from its type text, ignoring case: 3 for "Inlet", 1 for
// "Exhaust", 2 for "Outlet" and 0 for other texts. The map is keyed by joint index, and an
// iterator position without a joint gets no entry.
MvStartPointMap VDynamicGeometryProduct::GetStartPoints() {
  MvStartPointMap points;
  const int count = joints.size();
  for (MvJointIterator it(&joints, false); !it.Done(); it++) {
    if (it.Joint() == nullptr) continue;
    const std::string type = it.Joint()->GetSystemType();
    MvCalcStartData data;
    data.systemClass = 0;
    if (EqualsNoCase(type, "Inlet")) {
      data.systemClass = 3;
    } else if (EqualsNoCase(type, "Exhaust")) {
      data.systemClass = 1;
    } else if (EqualsNoCase(type, "Outlet")) {
      data.systemClass = 2;
    }
    // Of exactly two joints, an untyped one past index 0 takes class 3: untyped joints at 0 and 1
    // get 0 and 3. With three joints, untyped ones all stay at 0.
    if (type.empty() && count == 2 && it.Index() > 0) data.systemClass = 3;
    points[it.Index()] = data;
  }
  return points;
}

// Start data follow from the joint types alone, so nothing is stored and the answer is false.
bool VDynamicGeometryProduct::SetStartPointData(int, MvCalcStartData) { return false; }

bool VDynamicGeometryProduct::UseBreakJig() const {
  MvAcLeafReference reference;
  // The order matters: ShapeOf may be dereferenced only after OpenDefinition has succeeded.
  return OpenDefinition(reference) && ShapeOf(reference)->UseBreakJig();
}

bool VDynamicGeometryProduct::UseCenterJig() const {
  MvAcLeafReference reference;
  return OpenDefinition(reference) && ShapeOf(reference)->UseCenterJig();
}

bool VDynamicGeometryProduct::SupportsControl() const {
  MvAcLeafReference reference;
  return OpenDefinition(reference) && ShapeOf(reference)->SupportsControl();
}

std::string VDynamicGeometryProduct::GetProductTypeTag() const {
  MvAcLeafReference reference;
  // Returned by value, so the text stays valid after the local reference is gone.
  return OpenDefinition(reference) ? ShapeOf(reference)->ProductTypeTag : std::string();
}

std::map<std::string, std::string> VDynamicGeometryProduct::GetDescriptions() const {
  MvAcLeafReference reference;
  if (!OpenDefinition(reference)) return {};
  // The map is copied out while the reference is still in scope.
  return reference.leaf->GetInstance().Descriptions;
}

void VDynamicGeometryProduct::GetCurrentDescription(const char* country, std::string& text) const {
  MvAcLeafReference reference;
  // Without a definition text keeps what the caller put in, so it should be set beforehand.
  if (OpenDefinition(reference)) reference.leaf->GetInstance().GetCurrentDescription(country, text);
}

void VDynamicGeometryProduct::GetCurrentPicture(const char* country, std::string& text) const {
  MvAcLeafReference reference;
  // As with the description, text stays untouched when no definition opens.
  if (OpenDefinition(reference)) reference.leaf->GetInstance().GetCurrentPicture(country, text);
}
