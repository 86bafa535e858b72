/*
 * Registers the module's object classes by calling their ClassInit functions from three fixed
 * lists, and then has the class hierarchy built. Control runs through three nested functions: the
 * outermost takes the model classes and calls the second, which takes the dynamic-geometry records
 * and calls the third, which takes the shape-tree classes and finally VDynamicGeometryProduct. The
 * position of an entry in its list, together with the order of these calls, is the registration
 * order. The hierarchy is built once, after the last registration, and only by the outermost
 * function. The lists themselves are constant data; the effects of a run lie in what the ClassInit
 * functions and BuildHierarchy do.
 */
#include "object/MvBuildAllClasses.h"

#include <cstddef>
#include <iterator>

#include "dataproduct/MvFlatRep.h"
#include "dataproduct/MvFlatRepDefinition.h"
#include "dataproduct/MvFlatRepDefinitions.h"
#include "dataproduct/MvGeomDataBend.h"
#include "dataproduct/MvGeomDataBool.h"
#include "dataproduct/MvGeomDataBox.h"
#include "dataproduct/MvGeomDataCircJoint.h"
#include "dataproduct/MvGeomDataCone.h"
#include "dataproduct/MvGeomDataCylinder.h"
#include "dataproduct/MvGeomDataExtrude.h"
#include "dataproduct/MvGeomDataHull.h"
#include "dataproduct/MvGeomDataInsertPoint.h"
#include "dataproduct/MvGeomDataJointBase.h"
#include "dataproduct/MvGeomDataMultiInsert.h"
#include "dataproduct/MvGeomDataObject.h"
#include "dataproduct/MvGeomDataPlaneCut.h"
#include "dataproduct/MvGeomDataRectJoint.h"
#include "dataproduct/MvGeomDataRevolve.h"
#include "dataproduct/MvGeomDataShape.h"
#include "dataproduct/MvGeomDataShapes.h"
#include "dataproduct/MvGeomDataSketch.h"
#include "dataproduct/MvGeomDataSphere.h"
#include "dataproduct/MvGeomDataTorus.h"
#include "dataproduct/MvGeomDataWedge.h"
#include "dataproduct/MvProductDefInstance.h"
#include "dataproduct/MvProductDefInstances.h"
#include "dataproduct/MvProductDefinition.h"
#include "dataproduct/MvProductDefinitions.h"
#include "dataproduct/MvTubeSettings.h"
#include "dataproduct/MvXMLJoint.h"
#include "dataproduct/MvXMLJoints.h"
#include "dataproduct/VDynamicGeometryProduct.h"
#include "dataproduct/VFlowMeter.h"
#include "dataproduct/VGenericProduct.h"
#include "dataproduct/VGenericUnconnectableProduct.h"
#include "dataproduct/VPressureRegulator.h"
#include "dataproduct/VRegulator.h"
#include "dyngeom/Accessory.h"
#include "dyngeom/Category.h"
#include "dyngeom/CurveProperty.h"
#include "dyngeom/Data.h"
#include "dyngeom/ParameterDef.h"
#include "dyngeom/Polynom.h"
#include "dyngeom/ProductInstance.h"
#include "dyngeom/ProductLevel.h"
#include "dyngeom/ProductNode.h"
#include "dyngeom/Shape.h"
#include "dyngeom/Sound.h"
#include "dyngeom/SubCategory.h"
#include "dyngeom/TechnicalParameter.h"
#include "dyngeom/TechnicalParameterValue.h"
#include "dyngeom/TechnicalParameters.h"
#include "filing/MvXMLstorable.h"
#include "filing/MvCircDim.h"
#include "joint/MvCircJoint.h"
#include "filing/MvDimension.h"
#include "filing/MvFlatOvalDim.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvInsulation.h"
#include "joint/MvJoint.h"
#include "filing/MvRectDim.h"
#include "joint/MvRectJoint.h"
#include "joint/VCircCurvedOpening.h"
#include "joint/VCircEnd.h"
#include "joint/VCircFemale.h"
#include "joint/VCircGrasp.h"
#include "joint/VCircMale.h"
#include "joint/VCircOpening.h"
#include "joint/VFlatOvalCurvedOpening.h"
#include "joint/VFlatOvalEnd.h"
#include "joint/VFlatOvalFemale.h"
#include "product/VFlatOvalFlanged.h"
#include "joint/VFlatOvalGrasp.h"
#include "joint/VFlatOvalMale.h"
#include "joint/VJokerJoint.h"
#include "joint/VPipeEnd.h"
#include "product/VRectFlanged.h"
#include "joint/VRectGrasp.h"
#include "joint/VRectOpening.h"
#include "joint/VRectSlipEnd.h"
#include "joint/VTransferClipEnd.h"
#include "joint/VTransferEnd.h"
#include "joint/VTransferFemale.h"
#include "joint/VTransferMale.h"
#include "joint/VUnconnectableRectJoint.h"
#include "object/MvClassFamily.h"
#include "product/MvProduct.h"
#include "product/VFlowControler.h"
#include "product/VProduct.h"
#include "products/circular/VCircBalancingDamper.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircBendSilencer.h"
#include "products/circular/VCircCAVDamper.h"
#include "products/circular/VCircCleanBend.h"
#include "products/circular/VCircCleanCap.h"
#include "products/circular/VCircCleanStraight.h"
#include "products/circular/VCircCleanYBend.h"
#include "products/circular/VCircClips.h"
#include "products/circular/VCircDamper.h"
#include "products/circular/VCircDiffusorMountingFrame.h"
#include "products/circular/VCircEndCap.h"
#include "products/circular/VCircExcReducer.h"
#include "products/circular/VCircExcSaddle.h"
#include "products/circular/VCircExcTee.h"
#include "products/circular/VCircExcXTee.h"
#include "products/circular/VCircFireDamper.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircFlex2.h"
#include "products/circular/VCircFlexReducer.h"
#include "products/circular/VCircFlexSilencer.h"
#include "products/circular/VCircInspectionHatch.h"
#include "products/circular/VCircInsulationStop.h"
#include "products/circular/VCircMeasureBend.h"
#include "products/circular/VCircMeasureDamper.h"
#include "products/circular/VCircMeasureStraight.h"
#include "products/circular/VCircMeasureUnit.h"
#include "products/circular/VCircMeasureUnitDamper.h"
#include "products/circular/VCircRectTap.h"
#include "products/circular/VCircRectTapSection.h"
#include "products/circular/VCircReducer.h"
#include "products/circular/VCircRoofTransition.h"
#include "products/circular/VCircSaddle.h"
#include "products/circular/VCircSaddle45.h"
#include "products/circular/VCircSharpBend.h"
#include "products/circular/VCircSharpReducer.h"
#include "products/circular/VCircShutoffDamper.h"
#include "products/circular/VCircSilencer.h"
#include "products/circular/VCircSlideConnector.h"
#include "products/circular/VCircSlidingGate.h"
#include "products/circular/VCircSocketConnector.h"
#include "products/circular/VCircSpigotConnector.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircSurplus.h"
#include "products/circular/VCircTee.h"
#include "products/circular/VCircTee45.h"
#include "products/circular/VCircVAVDamper.h"
#include "products/circular/VCircXTee.h"
#include "products/circular/VCircXTee45.h"
#include "products/circular/VCircYBranch.h"
#include "products/circular/VMultiSegmentProduct.h"
#include "products/circular/VTelescopeWallDuct.h"
#include "products/circular/VTelescopeWallDuctU.h"
#include "products/equipment/radiator_data/MvRadiatorCouplingData.h"
#include "products/equipment/radiator_data/MvRadiatorCouplingPoint.h"
#include "products/equipment/radiator_data/MvRadiatorCouplings.h"
#include "products/equipment/radiator_data/MvRadiatorData.h"
#include "products/equipment/radiator_data/MvRadiatorHeatTransfer.h"
#include "products/equipment/radiator_data/MvRadiators.h"
#include "products/equipment/VAirHandler.h"
#include "products/equipment/VCoil.h"
#include "products/equipment/VCoolingCoil.h"
#include "products/equipment/VEquipment.h"
#include "products/equipment/VGenericComponent.h"
#include "products/equipment/VHeatingCoil.h"
#include "products/equipment/VRadiator.h"
#include "products/equipment/VRegisterSection.h"
#include "products/equipment/VStartSymbol.h"
#include "products/equipment/VVAVunit.h"
#include "products/equipment/VVAVunitA.h"
#include "products/equipment/VVAVunitB.h"
#include "products/flatoval/VFlatOvalBend.h"
#include "products/flatoval/VFlatOvalBootCircTee.h"
#include "products/flatoval/VFlatOvalBootCircX.h"
#include "products/flatoval/VFlatOvalBootTap.h"
#include "products/flatoval/VFlatOvalBootTee.h"
#include "products/flatoval/VFlatOvalBootX.h"
#include "products/flatoval/VFlatOvalBullheadCircTee.h"
#include "products/flatoval/VFlatOvalBullheadTee.h"
#include "products/flatoval/VFlatOvalCircEccTrans.h"
#include "products/flatoval/VFlatOvalCircExpTee.h"
#include "products/flatoval/VFlatOvalCircExpX.h"
#include "products/flatoval/VFlatOvalCircReducerTee.h"
#include "products/flatoval/VFlatOvalCircReducerX.h"
#include "products/flatoval/VFlatOvalCircTee.h"
#include "products/flatoval/VFlatOvalCircTrans.h"
#include "products/flatoval/VFlatOvalCircX.h"
#include "products/flatoval/VFlatOvalConnector.h"
#include "products/flatoval/VFlatOvalEasyBend.h"
#include "products/flatoval/VFlatOvalEccReducer.h"
#include "products/flatoval/VFlatOvalEndCap.h"
#include "products/flatoval/VFlatOvalExpTap.h"
#include "products/flatoval/VFlatOvalExpTee.h"
#include "products/flatoval/VFlatOvalExpX.h"
#include "products/flatoval/VFlatOvalFittingConnector.h"
#include "products/flatoval/VFlatOvalFlatCircTee.h"
#include "products/flatoval/VFlatOvalFlatCircX.h"
#include "products/flatoval/VFlatOvalFlatTee.h"
#include "products/flatoval/VFlatOvalFlatX.h"
#include "products/flatoval/VFlatOvalInsulationStop.h"
#include "products/flatoval/VFlatOvalLateralCircTee.h"
#include "products/flatoval/VFlatOvalLateralCircX.h"
#include "products/flatoval/VFlatOvalLateralTap.h"
#include "products/flatoval/VFlatOvalLateralTee.h"
#include "products/flatoval/VFlatOvalLateralX.h"
#include "products/flatoval/VFlatOvalRadiussedCircTee.h"
#include "products/flatoval/VFlatOvalRadiussedCircX.h"
#include "products/flatoval/VFlatOvalRectEccTrans.h"
#include "products/flatoval/VFlatOvalRectTrans.h"
#include "products/flatoval/VFlatOvalReducer.h"
#include "products/flatoval/VFlatOvalReducerBootCircTee.h"
#include "products/flatoval/VFlatOvalReducerBootCircX.h"
#include "products/flatoval/VFlatOvalReducerBootTee.h"
#include "products/flatoval/VFlatOvalReducerBootX.h"
#include "products/flatoval/VFlatOvalReducerBullheadTee.h"
#include "products/flatoval/VFlatOvalReducerCircExpTee.h"
#include "products/flatoval/VFlatOvalReducerCircExpX.h"
#include "products/flatoval/VFlatOvalReducerExpTee.h"
#include "products/flatoval/VFlatOvalReducerExpX.h"
#include "products/flatoval/VFlatOvalReducerFlatCircTee.h"
#include "products/flatoval/VFlatOvalReducerFlatCircX.h"
#include "products/flatoval/VFlatOvalReducerFlatTee.h"
#include "products/flatoval/VFlatOvalReducerFlatX.h"
#include "products/flatoval/VFlatOvalReducerLateralCircTee.h"
#include "products/flatoval/VFlatOvalReducerLateralCircX.h"
#include "products/flatoval/VFlatOvalReducerLateralTee.h"
#include "products/flatoval/VFlatOvalReducerLateralX.h"
#include "products/flatoval/VFlatOvalReducerRadiussedCircTee.h"
#include "products/flatoval/VFlatOvalReducerRadiussedCircX.h"
#include "products/flatoval/VFlatOvalReducerTee.h"
#include "products/flatoval/VFlatOvalReducerX.h"
#include "products/flatoval/VFlatOvalSBend.h"
#include "products/flatoval/VFlatOvalSEasyBend.h"
#include "products/flatoval/VFlatOvalSaddle.h"
#include "products/flatoval/VFlatOvalSharpBend.h"
#include "products/flatoval/VFlatOvalSharpEasyBend.h"
#include "products/flatoval/VFlatOvalShortBend.h"
#include "products/flatoval/VFlatOvalShortEasyBend.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/flatoval/VFlatOvalTee.h"
#include "products/flatoval/VFlatOvalX.h"
#include "products/flatoval/VFlatOvalY.h"
#include "products/rectangular/VPlenumChamber.h"
#include "products/rectangular/VRectBend.h"
#include "products/rectangular/VRectBendSilencer.h"
#include "products/rectangular/VRectBox.h"
#include "products/rectangular/VRectBranch.h"
#include "products/rectangular/VRectCircRoofTrans.h"
#include "products/rectangular/VRectCircShortTrans.h"
#include "products/rectangular/VRectCircSilencer.h"
#include "products/rectangular/VRectCircTap.h"
#include "products/rectangular/VRectCircTrans.h"
#include "products/rectangular/VRectCleaningHatch.h"
#include "products/rectangular/VRectConnector.h"
#include "products/rectangular/VRectDamper.h"
#include "products/rectangular/VRectDouble.h"
#include "products/rectangular/VRectDovetail.h"
#include "products/rectangular/VRectDovetailX.h"
#include "products/rectangular/VRectDuctFlexConnection.h"
#include "products/rectangular/VRectEndCap.h"
#include "products/rectangular/VRectFireDamper.h"
#include "products/rectangular/VRectFlatOvalBellmouthTap.h"
#include "products/rectangular/VRectFlatOvalTap.h"
#include "products/rectangular/VRectInspectionHatch.h"
#include "products/rectangular/VRectLouvreDamper.h"
#include "products/rectangular/VRectOffsetSilencer.h"
#include "products/rectangular/VRectRadiusBranch.h"
#include "products/rectangular/VRectRadiusTee.h"
#include "products/rectangular/VRectReducer.h"
#include "products/rectangular/VRectRoofTransition.h"
#include "products/rectangular/VRectSBend.h"
#include "products/rectangular/VRectSharpBend.h"
#include "products/rectangular/VRectSharpDovetail.h"
#include "products/rectangular/VRectSharpRadiusTee.h"
#include "products/rectangular/VRectSideProduct.h"
#include "products/rectangular/VRectSilencer.h"
#include "products/rectangular/VRectStraight.h"
#include "products/rectangular/VRectSurplus.h"
#include "products/rectangular/VRectTee.h"
#include "products/rectangular/VRectVAVDamper.h"
#include "products/rectangular/VRectXTee.h"
#include "products/rectangular/VRectYBranch.h"
#include "products/terminal/VCircAngledRoofTop.h"
#include "products/terminal/VCircDiffusorCirc.h"
#include "products/terminal/VCircDiffusorCircBox.h"
#include "products/terminal/VCircDiffusorCircCyl.h"
#include "products/terminal/VCircFlowPoint.h"
#include "products/terminal/VCircJetRoofTop.h"
#include "products/terminal/VCircNetGrille.h"
#include "products/terminal/VCircNetSilencer.h"
#include "products/terminal/VCircNozzleTube.h"
#include "products/terminal/VCircRoofTop.h"
#include "products/terminal/VCircSimpleTerminal.h"
#include "products/terminal/VEccSuctionHead.h"
#include "products/terminal/VFlatOvalFlowPoint.h"
#include "products/terminal/VFlowPoint.h"
#include "products/terminal/VGenericTerminal.h"
#include "products/terminal/VGrillCircBoxBack.h"
#include "products/terminal/VGrillCircBoxSide.h"
#include "products/terminal/VGrillCircBoxTop.h"
#include "products/terminal/VGrillCircSaddle.h"
#include "products/terminal/VGrillRect.h"
#include "products/terminal/VLowImpulsBoxCirc.h"
#include "products/terminal/VLowImpulsBoxRect.h"
#include "products/terminal/VLowImpulsBulgeRect.h"
#include "products/terminal/VLowImpulsCirc.h"
#include "products/terminal/VLowImpulsCornerCirc.h"
#include "products/terminal/VLowImpulsHalfCircBack.h"
#include "products/terminal/VLowImpulsHalfCircTop.h"
#include "products/terminal/VLowImpulsQuartCircBack.h"
#include "products/terminal/VLowImpulsQuartCircTop.h"
#include "products/terminal/VLowImpulsRect.h"
#include "products/terminal/VRectBoxAngledRoofTop.h"
#include "products/terminal/VRectBoxRoofTop.h"
#include "products/terminal/VRectDiffusorCirc.h"
#include "products/terminal/VRectDiffusorCircBox.h"
#include "products/terminal/VRectDiffusorCircSide.h"
#include "products/terminal/VRectDiffusorRectSide.h"
#include "products/terminal/VRectFlowPoint.h"
#include "products/terminal/VRectRoofTop.h"
#include "products/terminal/VRefuseExtractor.h"
#include "products/terminal/VSuctionHead.h"
#include "products/terminal/VTerminal.h"
#include "products/terminal/VTerminalCombination.h"
#include "products/terminal/VVerticalSuctionHead.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvDisciplinePipe.h"
#include "settings/MvDisciplineSewer.h"
#include "settings/MvDisciplineVent.h"
#include "settings/MvPipeItem.h"
#include "settings/MvPipeSerie.h"
#include "settings/MvPipeSeries.h"
#include "settings/MvPipes.h"
#include "object/MvObjectClass.h"

namespace {

using ClassInitFunction = MvObjectClass* (*)();

// The classes the start-up registers, in the order of registration. The order fixes the
// order of siblings in the tree, which stored files and listings follow, and it makes
// VRectFlanged (place 21) and VPipeEnd (place 33) known before the prototypes whose
// constructors cast their new joints to them.
constexpr ClassInitFunction kModelClassInits[] = {
    &MvObject::ClassInit,
    &MvProduct::ClassInit,
    &MvJoint::ClassInit,
    &MvCircJoint::ClassInit,
    &MvRectJoint::ClassInit,
    &MvFlatOvalJoint::ClassInit,
    &MvDimension::ClassInit,
    &MvCircDim::ClassInit,
    &MvRectDim::ClassInit,
    &MvFlatOvalDim::ClassInit,
    &VCircMale::ClassInit,
    &VCircFemale::ClassInit,
    &VCircGrasp::ClassInit,
    &VCircCurvedOpening::ClassInit,
    &VFlatOvalCurvedOpening::ClassInit,
    &VCircOpening::ClassInit,
    &VCircEnd::ClassInit,
    &VRectGrasp::ClassInit,
    &VRectSlipEnd::ClassInit,
    &VRectOpening::ClassInit,
    &VRectFlanged::ClassInit,
    &VFlatOvalEnd::ClassInit,
    &VFlatOvalFemale::ClassInit,
    &VFlatOvalMale::ClassInit,
    &VFlatOvalGrasp::ClassInit,
    &VFlatOvalFlanged::ClassInit,
    &VJokerJoint::ClassInit,
    &VUnconnectableRectJoint::ClassInit,
    &VTransferEnd::ClassInit,
    &VTransferMale::ClassInit,
    &VTransferFemale::ClassInit,
    &VTransferClipEnd::ClassInit,
    &VPipeEnd::ClassInit,
    &MvInsulation::ClassInit,
    &VProduct::ClassInit,
    &VRectSideProduct::ClassInit,
    &VEquipment::ClassInit,
    &VFlowControler::ClassInit,
    &VGenericComponent::ClassInit,
    &VGenericTerminal::ClassInit,
    &VGenericUnconnectableProduct::ClassInit,
    &VVAVunit::ClassInit,
    &VVAVunitA::ClassInit,
    &VVAVunitB::ClassInit,
    &VRectVAVDamper::ClassInit,
    &VCircVAVDamper::ClassInit,
    &VCircMeasureStraight::ClassInit,
    &VRegulator::ClassInit,
    &VPressureRegulator::ClassInit,
    &VFlowMeter::ClassInit,
    &VCircStraight::ClassInit,
    &VCircTee::ClassInit,
    &VCircTee45::ClassInit,
    &VCircExcTee::ClassInit,
    &VCircXTee::ClassInit,
    &VCircXTee45::ClassInit,
    &VCircExcXTee::ClassInit,
    &VCircYBranch::ClassInit,
    &VCircSaddle::ClassInit,
    &VCircInspectionHatch::ClassInit,
    &VCircSaddle45::ClassInit,
    &VCircExcSaddle::ClassInit,
    &VCircReducer::ClassInit,
    &VCircDiffusorMountingFrame::ClassInit,
    &VCircExcReducer::ClassInit,
    &VCircInsulationStop::ClassInit,
    &VCircSharpReducer::ClassInit,
    &VCircBend::ClassInit,
    &VCircSharpBend::ClassInit,
    &VCircCleanBend::ClassInit,
    &VCircCleanYBend::ClassInit,
    &VCircSimpleTerminal::ClassInit,
    &VCircSpigotConnector::ClassInit,
    &VCircSocketConnector::ClassInit,
    &VCircEndCap::ClassInit,
    &VCircCleanCap::ClassInit,
    &VCircCleanStraight::ClassInit,
    &VCircSilencer::ClassInit,
    &VCircNetSilencer::ClassInit,
    &VCircDamper::ClassInit,
    &VCircBalancingDamper::ClassInit,
    &VCircShutoffDamper::ClassInit,
    &VCircCAVDamper::ClassInit,
    &VCircFireDamper::ClassInit,
    &VCircBendSilencer::ClassInit,
    &VRectCircSilencer::ClassInit,
    &VCircFlex::ClassInit,
    &VCircFlexSilencer::ClassInit,
    &VCircSlideConnector::ClassInit,
    &VCircRectTap::ClassInit,
    &VCircMeasureUnit::ClassInit,
    &VCircMeasureUnitDamper::ClassInit,
    &VCircMeasureDamper::ClassInit,
    &VCircMeasureBend::ClassInit,
    &VMultiSegmentProduct::ClassInit,
    &VCircFlex2::ClassInit,
    &VCircFlexReducer::ClassInit,
    &VTelescopeWallDuct::ClassInit,
    &VTelescopeWallDuctU::ClassInit,
    &VRectStraight::ClassInit,
    &VRectDuctFlexConnection::ClassInit,
    &VRectBox::ClassInit,
    &VPlenumChamber::ClassInit,
    &VRectBend::ClassInit,
    &VRectSharpBend::ClassInit,
    &VRectTee::ClassInit,
    &VRectCircTrans::ClassInit,
    &VRectCircRoofTrans::ClassInit,
    &VRectCircShortTrans::ClassInit,
    &VRectCircTap::ClassInit,
    &VFlatOvalLateralTap::ClassInit,
    &VFlatOvalBootTap::ClassInit,
    &VFlatOvalExpTap::ClassInit,
    &VRectReducer::ClassInit,
    &VRectSBend::ClassInit,
    &VRectEndCap::ClassInit,
    &VRectBranch::ClassInit,
    &VRectInspectionHatch::ClassInit,
    &VRectCleaningHatch::ClassInit,
    &VRectRadiusBranch::ClassInit,
    &VRectSilencer::ClassInit,
    &VRectOffsetSilencer::ClassInit,
    &VRectBendSilencer::ClassInit,
    &VRectDamper::ClassInit,
    &VRectFireDamper::ClassInit,
    &VRectLouvreDamper::ClassInit,
    &VRectConnector::ClassInit,
    &VRectYBranch::ClassInit,
    &VRectDovetail::ClassInit,
    &VRectDovetailX::ClassInit,
    &VRectSharpDovetail::ClassInit,
    &VRectRadiusTee::ClassInit,
    &VRectSharpRadiusTee::ClassInit,
    &VRectDouble::ClassInit,
    &VRectXTee::ClassInit,
    &VTerminal::ClassInit,
    &VTerminalCombination::ClassInit,
    &VCircDiffusorCirc::ClassInit,
    &VCircNetGrille::ClassInit,
    &VCircDiffusorCircBox::ClassInit,
    &VRectDiffusorCirc::ClassInit,
    &VRectDiffusorCircBox::ClassInit,
    &VGrillRect::ClassInit,
    &VGrillCircBoxBack::ClassInit,
    &VGrillCircBoxTop::ClassInit,
    &VGrillCircBoxSide::ClassInit,
    &VLowImpulsCirc::ClassInit,
    &VLowImpulsRect::ClassInit,
    &VLowImpulsHalfCircTop::ClassInit,
    &VLowImpulsHalfCircBack::ClassInit,
    &VLowImpulsQuartCircTop::ClassInit,
    &VLowImpulsQuartCircBack::ClassInit,
    &VLowImpulsBoxRect::ClassInit,
    &VLowImpulsBulgeRect::ClassInit,
    &VLowImpulsCornerCirc::ClassInit,
    &VLowImpulsBoxCirc::ClassInit,
    &VCircDiffusorCircCyl::ClassInit,
    &VRectDiffusorCircSide::ClassInit,
    &VRectDiffusorRectSide::ClassInit,
    &VCircAngledRoofTop::ClassInit,
    &VCircRoofTop::ClassInit,
    &VCircJetRoofTop::ClassInit,
    &VGrillCircSaddle::ClassInit,
    &VCircNozzleTube::ClassInit,
    &VFlowPoint::ClassInit,
    &VCircFlowPoint::ClassInit,
    &VRectFlowPoint::ClassInit,
    &VFlatOvalFlowPoint::ClassInit,
    &VRegisterSection::ClassInit,
    &VCircRectTapSection::ClassInit,
    &VRectRoofTransition::ClassInit,
    &VCircRoofTransition::ClassInit,
    &VRectRoofTop::ClassInit,
    &VRectBoxRoofTop::ClassInit,
    &VRectBoxAngledRoofTop::ClassInit,
    &VStartSymbol::ClassInit,
    &VAirHandler::ClassInit,
    &VFlatOvalStraight::ClassInit,
    &VFlatOvalBend::ClassInit,
    &VFlatOvalEasyBend::ClassInit,
    &VFlatOvalSharpBend::ClassInit,
    &VFlatOvalSharpEasyBend::ClassInit,
    &VFlatOvalShortBend::ClassInit,
    &VFlatOvalShortEasyBend::ClassInit,
    &VFlatOvalSBend::ClassInit,
    &VFlatOvalSEasyBend::ClassInit,
    &VFlatOvalCircTrans::ClassInit,
    &VFlatOvalCircEccTrans::ClassInit,
    &VFlatOvalRectTrans::ClassInit,
    &VFlatOvalRectEccTrans::ClassInit,
    &VFlatOvalReducer::ClassInit,
    &VFlatOvalEccReducer::ClassInit,
    &VFlatOvalInsulationStop::ClassInit,
    &VFlatOvalTee::ClassInit,
    &VFlatOvalReducerTee::ClassInit,
    &VFlatOvalExpTee::ClassInit,
    &VFlatOvalReducerExpTee::ClassInit,
    &VFlatOvalBootTee::ClassInit,
    &VFlatOvalReducerBootTee::ClassInit,
    &VFlatOvalFlatTee::ClassInit,
    &VFlatOvalReducerFlatTee::ClassInit,
    &VFlatOvalLateralTee::ClassInit,
    &VFlatOvalReducerLateralTee::ClassInit,
    &VFlatOvalCircTee::ClassInit,
    &VFlatOvalCircReducerTee::ClassInit,
    &VFlatOvalCircExpTee::ClassInit,
    &VFlatOvalReducerCircExpTee::ClassInit,
    &VFlatOvalBootCircTee::ClassInit,
    &VFlatOvalReducerBootCircTee::ClassInit,
    &VFlatOvalFlatCircTee::ClassInit,
    &VFlatOvalReducerFlatCircTee::ClassInit,
    &VFlatOvalRadiussedCircTee::ClassInit,
    &VFlatOvalReducerRadiussedCircTee::ClassInit,
    &VFlatOvalLateralCircTee::ClassInit,
    &VFlatOvalReducerLateralCircTee::ClassInit,
    &VFlatOvalBullheadTee::ClassInit,
    &VFlatOvalReducerBullheadTee::ClassInit,
    &VFlatOvalBullheadCircTee::ClassInit,
    &VFlatOvalY::ClassInit,
    &VFlatOvalConnector::ClassInit,
    &VFlatOvalFittingConnector::ClassInit,
    &VFlatOvalEndCap::ClassInit,
    &VFlatOvalSaddle::ClassInit,
    &VRectFlatOvalTap::ClassInit,
    &VRectFlatOvalBellmouthTap::ClassInit,
    &VFlatOvalX::ClassInit,
    &VFlatOvalReducerX::ClassInit,
    &VFlatOvalExpX::ClassInit,
    &VFlatOvalReducerExpX::ClassInit,
    &VFlatOvalBootX::ClassInit,
    &VFlatOvalReducerBootX::ClassInit,
    &VFlatOvalLateralX::ClassInit,
    &VFlatOvalReducerLateralX::ClassInit,
    &VFlatOvalFlatX::ClassInit,
    &VFlatOvalReducerFlatX::ClassInit,
    &VFlatOvalCircX::ClassInit,
    &VFlatOvalCircReducerX::ClassInit,
    &VFlatOvalCircExpX::ClassInit,
    &VFlatOvalReducerCircExpX::ClassInit,
    &VFlatOvalFlatCircX::ClassInit,
    &VFlatOvalReducerFlatCircX::ClassInit,
    &VFlatOvalBootCircX::ClassInit,
    &VFlatOvalReducerBootCircX::ClassInit,
    &VFlatOvalLateralCircX::ClassInit,
    &VFlatOvalReducerLateralCircX::ClassInit,
    &VFlatOvalRadiussedCircX::ClassInit,
    &VFlatOvalReducerRadiussedCircX::ClassInit,
    &VCircClips::ClassInit,
    &VRefuseExtractor::ClassInit,
    &VEccSuctionHead::ClassInit,
    &VVerticalSuctionHead::ClassInit,
    &VSuctionHead::ClassInit,
    &VCircSlidingGate::ClassInit,
    &VCircSurplus::ClassInit,
    &VRectSurplus::ClassInit,
    &MvRadiatorCouplingData::ClassInit,
    &MvRadiatorCouplings::ClassInit,
    &MvRadiatorHeatTransfer::ClassInit,
    &MvRadiatorCouplingPoint::ClassInit,
    &MvRadiatorData::ClassInit,
    &MvRadiators::ClassInit,
    &VRadiator::ClassInit,
    &VCoil::ClassInit,
    &VHeatingCoil::ClassInit,
    &VCoolingCoil::ClassInit,
    &VGenericProduct::ClassInit,
    &MvProductDefinition::ClassInit,
    &MvProductDefinitions::ClassInit,
    &MvProductDefInstance::ClassInit,
    &MvProductDefInstances::ClassInit,
    &MvFlatRep::ClassInit,
    &MvFlatRepDefinition::ClassInit,
    &MvFlatRepDefinitions::ClassInit,
    &MvXMLJoints::ClassInit,
    &MvXMLJoint::ClassInit,
    &MvDisciplineBase::ClassInit,
    &MvDisciplineVent::ClassInit,
    &MvDisciplineSewer::ClassInit,
    &MvDisciplinePipe::ClassInit,
    &MvDisciplineVentVent::ClassInit,
    &MvDisciplineSewerDrainage::ClassInit,
    &MvDisciplineSewerSewage::ClassInit,
    &MvDisciplinePipeSprinkler::ClassInit,
    &MvDisciplinePipeColdWater::ClassInit,
    &MvDisciplinePipeVarmWater::ClassInit,
    &MvDisciplinePipeVVC::ClassInit,
    &MvDisciplinePipeHeating::ClassInit,
    &MvDisciplinePipeCooling::ClassInit,
    &MvDisciplineVentVentSupply::ClassInit,
    &MvDisciplineVentVentExhaust::ClassInit,
    &MvDisciplineVentVentOutlet::ClassInit,
    &MvDisciplineVentVentInlet::ClassInit,
    &MvDisciplineVentVentReturn::ClassInit,
    &MvDisciplineVentVentSurplus::ClassInit,
    &MvDisciplineVentVentCirculation::ClassInit,
    &MvDisciplineVentVentSmoke::ClassInit,
    &MvDisciplineSewerDrainageDrainage::ClassInit,
    &MvDisciplineSewerSewageSewage::ClassInit,
    &MvDisciplinePipeSprinklerSprinkler::ClassInit,
    &MvDisciplinePipeColdWaterColdWater::ClassInit,
    &MvDisciplinePipeVarmWaterVarmWater::ClassInit,
    &MvDisciplinePipeVVCVVC::ClassInit,
    &MvDisciplinePipeHeatingSupply::ClassInit,
    &MvDisciplinePipeHeatingReturn::ClassInit,
    &MvDisciplinePipeCoolingSupply::ClassInit,
    &MvDisciplinePipeCoolingReturn::ClassInit,
    &MvXMLstorable::ClassInit,
    &MvPipeItem::ClassInit,
    &MvPipes::ClassInit,
    &MvPipeSerie::ClassInit,
    &MvPipeSeries::ClassInit,
    &MvTubeSettings::ClassInit,
};

// The dynamic-geometry record classes (MvBuildDynamicGeometryClasses), registered after
// the list above.
constexpr ClassInitFunction kDynamicGeometryRecordInits[] = {
    &DynamicGeometry::Accessory::ClassInit,
    &DynamicGeometry::Sound::ClassInit,
    &DynamicGeometry::Polynom::ClassInit,
    &DynamicGeometry::CurveProperty::ClassInit,
    &DynamicGeometry::ProductInstance::ClassInit,
    &DynamicGeometry::SubCategory::ClassInit,
    &DynamicGeometry::Category::ClassInit,
    &DynamicGeometry::ParameterDef::ClassInit,
    &DynamicGeometry::Data::ClassInit,
    &DynamicGeometry::TechnicalParameterValue::ClassInit,
    &DynamicGeometry::TechnicalParameter::ClassInit,
    &DynamicGeometry::TechnicalParameters::ClassInit,
    &DynamicGeometry::Shape::ClassInit,
    &DynamicGeometry::ProductNode::ClassInit,
    &DynamicGeometry::ProductLevel::ClassInit,
};

// The shape-tree classes (MvGeomDataRegisterClasses), registered last, before the product
// built from them.
constexpr ClassInitFunction kShapeTreeClassInits[] = {
    &MvGeomDataObject::ClassInit,
    &MvGeomDataBool::ClassInit,
    &MvGeomDataMultiInsert::ClassInit,
    &MvGeomDataPlaneCut::ClassInit,
    &MvGeomDataBox::ClassInit,
    &MvGeomDataCone::ClassInit,
    &MvGeomDataCylinder::ClassInit,
    &MvGeomDataBend::ClassInit,
    &MvGeomDataSphere::ClassInit,
    &MvGeomDataTorus::ClassInit,
    &MvGeomDataSketch::ClassInit,
    &MvGeomDataExtrude::ClassInit,
    &MvGeomDataRevolve::ClassInit,
    &MvGeomDataWedge::ClassInit,
    &MvGeomDataHull::ClassInit,
    &MvGeomDataShape::ClassInit,
    &MvGeomDataInsertPoint::ClassInit,
    &MvGeomDataShapes::ClassInit,
    &MvGeomDataJointBase::ClassInit,
    &MvGeomDataCircJoint::ClassInit,
    &MvGeomDataRectJoint::ClassInit,
};

// With VDynamicGeometryProduct, which MvGeomDataRegisterClasses registers last.
static_assert(std::size(kModelClassInits) + std::size(kDynamicGeometryRecordInits) + std::size(kShapeTreeClassInits) + 1 ==
              349);

// Takes the list as a reference to an array, not as a pointer, so the compiler deduces the length
// N and no count has to be passed or kept in step with the list. The three calls in this file use
// lengths of 312, 15 and 21. A list that is added later needs its own call of this function and
// its own term in the static_assert above, because the assertion counts only the lists it names.
template <std::size_t N>
void RegisterAll(const ClassInitFunction (&inits)[N]) {
  // Runs strictly from the first entry to the last, which turns the written order of a list into
  // the registration order. The class pointer each function answers is dropped here. Entries are
  // called without a null test, so each one must be the address of a real function. An entry
  // listed twice would be called twice, and the static_assert would not tell it from a different
  // class, since it compares the number of entries and not their identity: replacing one class by
  // a repeat of another still gives 349.
  for (ClassInitFunction init : inits) init();
}

}  // namespace

// The complete registration, in places 1 to 349: the model classes take 1 to 312, the
// dynamic-geometry records 313 to 327, the shape-tree classes 328 to 348 and
// VDynamicGeometryProduct 349. The function keeps no flag of its own, so a second call would run
// every ClassInit and the building of the hierarchy again. It answers nothing and checks no
// result, so a caller learns of a failure only if one of the called functions reports it in some
// other way.
void MvBuildAllClasses() {
  // Comes first because the list begins with MvObject and holds the joint classes that later
  // prototypes rely on. Moving this call below the next one would put 37 other classes ahead of
  // MvObject and so change the order of siblings that stored files and listings follow.
  RegisterAll(kModelClassInits);
  // Adds the remaining 37 classes: 15 records, 21 shape-tree classes and the one product. A new
  // model class belongs in the first list and not after this call, because a separate ClassInit
  // call here would not be counted by the static_assert.
  MvBuildDynamicGeometryClasses();
  // Has to stay the last step: it runs when all 349 ClassInit functions have been called, so the
  // whole set is there to be arranged. A class whose ClassInit were called after this line would
  // not have been registered yet when the hierarchy was built.
  MvObjectClass::BuildHierarchy();
}

// Registers the dynamic-geometry part, places 313 to 349 of the full run. Called by itself it
// covers only these 37 classes and does not build the hierarchy, which is left to its caller; in
// the full run MvBuildAllClasses does that directly afterwards. The model classes are expected to
// be registered already, as they are in that run.
void MvBuildDynamicGeometryClasses() {
  // The records go ahead of the shape tree, so DynamicGeometry::Accessory gets place 313 and
  // DynamicGeometry::ProductLevel place 327. Both names and places follow from the list, so
  // inserting a record in the middle moves each later class by one place, including those of the
  // shape tree.
  RegisterAll(kDynamicGeometryRecordInits);
  // Continues with MvGeomDataObject at place 328. The class pointer this call answers is not
  // needed here and is dropped.
  MvGeomDataRegisterClasses();
}

// Registers the 21 shape-tree classes and then the product class built from them, 22 in all, and
// answers that product's class object. The hierarchy is not built here either, so a caller that
// uses this function directly has to see to that after its last registration.
MvObjectClass* MvGeomDataRegisterClasses() {
  // The shape classes must be known before the product on the next line. Within the list
  // MvGeomDataObject comes first, at place 328 of the full run, and MvGeomDataRectJoint last, at
  // place 348.
  RegisterAll(kShapeTreeClassInits);
  // This class is registered by a direct call because its result is the answer of the function,
  // while RegisterAll drops the results of its entries. It is also the reason for the "+ 1" in the
  // static_assert: 312 + 15 + 21 gives 348, and this call makes it 349. Moving the class into one
  // of the lists would mean removing that 1, or the total would no longer match and the file would
  // not compile.
  return VDynamicGeometryProduct::ClassInit();
}
