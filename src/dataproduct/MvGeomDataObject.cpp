/*
 * Supplies the placement that starts each derived record, and the common way to a finished solid:
 * CreateBody asks the class for its local solid, checks it and moves it into the parent's
 * coordinates. Classes without a solid or joint inherit the refusing defaults.
 */
#include "dataproduct/MvGeomDataObject.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "filing/MvRecordRead.h"
#include "modeler/Body.h"
#include "product/MvBodyTransform.h"

MV_DEFINE_CLASS(MvGeomDataObject, "MvGeomDataObject", "MvObject")

void MvGeomDataObject::InFields(MvFiler* filer) {
  MvRecordRead::Read(filer, &placement);
}

void MvGeomDataObject::OutFields(MvFiler* filer) {
  filer->WriteSituation(placement);
}

MvGeomDataObject* MvGeomDataObject::Copy() const {
  return new MvGeomDataObject(*this);
}

bool MvGeomDataObject::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  // The element names differ from the fields: "Vector" is the x axis and "RotVector" the y axis. A
  // missing value keeps what the field held.
  ExchangeParameter(filer, parameters, placement.origin, "Origin");
  ExchangeParameter(filer, parameters, placement.xAxis, "Vector");
  ExchangeParameter(filer, parameters, placement.yAxis, "RotVector");
  return true;
}

bool MvGeomDataObject::CreateBody(AModeler::Body& body, unsigned int resolution) {
  try {
    if (!CreateLocalBody(body, resolution)) return false;
    // The check comes before the transform, so a faulty solid is emptied and never reaches the
    // parent's combination.
    if (!body.isValid(-1) || body.isNull()) {
      body.init(false);
      return false;
    }
    body.transform(MvToModeler(placement.GetMatrix()));
    return true;
  } catch (...) {
    // A modeler error or any other failure of one object makes no solid of it; the
    // caller goes on with the rest of the tree.
    body.init(false);
    return false;
  }
}

// This default makes CreateBody answer false for classes that build nothing, without treating it
// as an error.
bool MvGeomDataObject::CreateLocalBody(AModeler::Body&, unsigned int) { return false; }

bool MvGeomDataObject::CreateJoints(MvJointPList*) { return false; }
