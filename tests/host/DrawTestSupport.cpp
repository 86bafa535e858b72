/*
 * Prepares product entities for drawing and records what they draw. Classes must be registered and
 * settings reset before an entity is drawn, which the DrawingTest fixture does in that order. Draw
 * then opens the entity by its id, sends its output through a recording session into the returned
 * Drawing, and closes it again. The settings, the modeler and the mesh resolution are shared by
 * the whole process, so a test that changes them affects later ones until the next reset.
 */
#include "DrawTestSupport.h"

#include "host/MvAcDuctMeshes.h"
#include "joint/MvCircJoint.h"
#include "joint/MvInsulation.h"
#include "joint/VCircFemale.h"
#include "product/VRectFlanged.h"
#include "object/MvObjectClass.h"
#include "productmodule/TestDuct.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircStraight.h"
#include "products/equipment/VAirHandler.h"
#include "products/equipment/VGenericComponent.h"
#include "products/equipment/VStartSymbol.h"
#include "products/rectangular/VPlenumChamber.h"
#include "products/rectangular/VRectStraight.h"
#include "products/terminal/VGenericTerminal.h"
#include "settings/MvDisciplinePipe.h"
#include "settings/MvDisciplineVent.h"

MV_DEFINE_CLASS(DrawTestBox, "DrawTestBox", "VProduct")

DrawTestBox::DrawTestBox(double h, double w, double l) : height(h), width(w), length(l) {
  // Joint 0 sits at the low X end and joint 1 at the high end, both facing outwards: with a length
  // of 1000 they are at -500 and 500.
  auto* start = new MvRectJoint;
  start->situation = MvSituation(AcGePoint3d(-l / 2, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 1, 0));
  start->dimension.Set(h, w);
  auto* end = new MvRectJoint;
  end->situation = MvSituation(AcGePoint3d(l / 2, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
  end->dimension.Set(h, w);
  joints.Insert(start, 0);
  joints.Insert(end, 1);
}

namespace drawtest {

void RegisterClasses() {
  // Only the classes drawn here: other suites of the program register stand-ins under
  // the names of further product classes.
  for (MvObjectClass* (*init)() :
       {&MvObject::ClassInit, &MvProduct::ClassInit, &MvJoint::ClassInit, &MvCircJoint::ClassInit,
        &MvRectJoint::ClassInit, &MvDimension::ClassInit, &MvCircDim::ClassInit, &MvRectDim::ClassInit,
        &VCircFemale::ClassInit, &VRectFlanged::ClassInit, &MvInsulation::ClassInit, &VProduct::ClassInit,
        &VRectSideProduct::ClassInit, &VEquipment::ClassInit, &VFlowControler::ClassInit,
        &VGenericComponent::ClassInit, &VGenericTerminal::ClassInit, &VCircStraight::ClassInit,
        &VCircBend::ClassInit, &VRectStraight::ClassInit, &VPlenumChamber::ClassInit, &VStartSymbol::ClassInit, &VAirHandler::ClassInit,
        &MvDisciplineBase::ClassInit, &MvDisciplineVent::ClassInit, &MvDisciplinePipe::ClassInit,
        &MvDisciplinePipeHeating::ClassInit}) {
    init();
  }
  TestDuct::ClassInit();
  DrawTestBox::ClassInit();
  // Comes after every ClassInit above, so that the hierarchy covers them all; a class added to the
  // list belongs before this call.
  MvObjectClass::BuildHierarchy();
  MvAcEntity::rxInit();
  acrxBuildClassHierarchy();
}

void ResetSettings() {
  MvProjectSettings& s = MvAcMain::ProjSettings();
  s.entityResolution = 16;
  s.showOpenEnds = false;
  s.showInsulation = false;
  s.showSpiralSeams = false;
  s.showLabels = false;
  s.labelMode = 0;
  s.labelTextHeight = 100;
  s.labelAirDevices = s.labelCircular = s.labelRectangular = s.labelFlatOval = false;
  // The modeler gets 8 while entityResolution is 16, so the values in DrawTestBox::builtAt tell
  // which of the two a build used.
  MvAcisModeler::Global().SetResolution(8);
  meshResolution = 8;
}

Drawing Draw(const AcDbObjectId& id, AcGiRegenType type, bool withViewport, const AcGeVector3d& view, bool plot) {
  Drawing drawing;
  AcGiRecordingSession session(drawing.recorder, id.database(), AcGiRecordingViewport(view), type);
  session.context().setPlotGeneration(plot);
  MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
  // An entity that cannot be opened yields an empty recorder with complete false, not a test
  // failure.
  if (entity == nullptr) return drawing;
  if (withViewport) {
    session.drawEntity(entity);
  } else {
    // Only this branch sets complete; after a drawing with viewport it stays false and says
    // nothing about the result.
    drawing.complete = entity->worldDraw(&session.worldDraw());
  }
  entity->close();
  return drawing;
}

}  // namespace drawtest
