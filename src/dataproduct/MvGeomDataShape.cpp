/*
 * Owns the top-level list of geometry objects with a few catalogue texts, and passes filing,
 * drawing and joint making on to the children in list order. The children are filed through
 * MvGeomDataOperands, which creates each by its class name. The methods that build solids and
 * joints use the children without a null test, so the list must hold no null entry.
 */
#include "dataproduct/MvGeomDataShape.h"

#include "dataproduct/MvGeomDataOperands.h"
#include "dyngeom/CatalogueText.h"
#include "filing/MvRecordRead.h"
#include "filing/MvXMLfilerX.h"
#include "modeler/Body.h"

MV_DEFINE_CLASS(MvGeomDataShape, "MvGeomDataShape", "MvObject")

void MvGeomDataShape::InFields(MvFiler* filer) {
  children.clear();
  MvRecordRead::Read(filer, &ProductTypeTag);
  MvRecordRead::Read(filer, &ControlSupport);
  MvRecordRead::Read(filer, &useBreakJigText);
  // The count is a signed int here, matching WriteInt in OutFields, not the unsigned count that
  // MvGeomDataOperands::ReadCount reads. Zero or less reads no child.
  const int count = MvRecordRead::ReadCount(filer);
  for (int i = 0; i < count; ++i) {
    MvGeomDataObjectPtr child;
    MvGeomDataOperands::Read(filer, child);
    // An empty class name in the record gives a null child, which is dropped to keep the list free
    // of nulls.
    if (child) children.push_back(std::move(child));
  }
}

void MvGeomDataShape::OutFields(MvFiler* filer) {
  filer->WriteString(ProductTypeTag);
  filer->WriteString(ControlSupport);
  filer->WriteString(useBreakJigText);
  filer->WriteInt(static_cast<int>(children.size()));
  for (const MvGeomDataObjectPtr& child : children) MvGeomDataOperands::Write(filer, child.get());
}

bool MvGeomDataShape::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  filer->ExchangeValue(ID, "ID");
  filer->ExchangeValue(ProductTypeTag, "ProductTypeTag");
  filer->ExchangeValue(ControlSupport, "ControlSupport");
  filer->ExchangeValue(useBreakJigText, "UseBreakJig");
  switch (filer->GetMode()) {
    case MvXMLfilerX::kLoad:
      // The document gives no count, so reading goes on until the first remaining element is no
      // shape-tree class or there is none. Each success consumes its element, which lets the loop
      // advance. The list is not cleared first, so loading adds to children already held.
      for (;;) {
        MvGeomDataObjectPtr child;
        if (!MvGeomDataOperands::Serialize(filer, parameters, child)) break;
        children.push_back(std::move(child));
      }
      break;
    case MvXMLfilerX::kWrite:
      for (MvGeomDataObjectPtr& child : children) MvGeomDataOperands::Serialize(filer, parameters, child);
      break;
    default: break;
  }
  return true;
}

// The flags stay as texts and are interpreted on each call, so writing gives back the text that
// was read.
bool MvGeomDataShape::SupportsControl() const {
  return DynamicGeometry::IsCatalogueFlag(ControlSupport);
}

bool MvGeomDataShape::UseBreakJig() const {
  return DynamicGeometry::IsCatalogueFlag(useBreakJigText);
}

bool MvGeomDataShape::UseCenterJig() const {
  return DynamicGeometry::IsCatalogueFlag(useCenterJigText);
}

bool MvGeomDataShape::CreateBody(AModeler::Body& body, unsigned int resolution) {
  for (const MvGeomDataObjectPtr& child : children) {
    // One child that fails must not take the product's drawing with it: its error stays
    // here and the other children still build.
    try {
      // Each child builds into a fresh body, so whatever a failing child leaves behind is thrown
      // away and not united with the result.
      AModeler::Body local;
      if (child->CreateLocalBody(local, resolution)) body += local;
    } catch (...) {
    }
  }
  // The answer is true even when no child made a solid, so callers must look at body itself to
  // tell.
  return true;
}

bool MvGeomDataShape::CreateJoints(MvJointPList* joints) {
  // The children's answers are ignored, because those that are not joint markers answer false as a
  // matter of course. Unlike in CreateBody, an exception from a child passes on and skips the
  // rest.
  for (const MvGeomDataObjectPtr& child : children) child->CreateJoints(joints);
  return true;
}
