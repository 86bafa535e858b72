/*
 * Maps a product's class to the function that draws its body, by an ordered table searched from
 * the top. Each row joins a position number, a function that yields a class descriptor, and a
 * branch of one of the body families. The modeler's class dispatch turns to this table after the
 * product has declined to draw itself and its visitor has not handled it, then calls the branch of
 * the row it gets back. Row order is part of the behaviour: the first kind that matches wins, so a
 * row for a derived class has to stand above the row of its base.
 */
#include "body/MvBodyDispatch.h"

#include "body/MvCircBodyBranches.h"
#include "body/MvFlatOvalBodyBranches.h"
#include "body/MvFlexBodyBranches.h"
#include "body/MvRectBodyBranches.h"
#include "body/MvTapBodyBranches.h"
#include "product/MvProduct.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircBendSilencer.h"
#include "products/circular/VCircCleanBend.h"
#include "products/circular/VCircCleanCap.h"
#include "products/circular/VCircCleanStraight.h"
#include "products/circular/VCircCleanYBend.h"
#include "products/circular/VCircClips.h"
#include "products/circular/VCircDamper.h"
#include "products/circular/VCircEndCap.h"
#include "products/circular/VCircExcReducer.h"
#include "products/circular/VCircExcSaddle.h"
#include "products/circular/VCircExcTee.h"
#include "products/circular/VCircExcXTee.h"
#include "products/circular/VCircFireDamper.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircFlex2.h"
#include "products/circular/VCircFlexSilencer.h"
#include "products/circular/VCircInspectionHatch.h"
#include "products/circular/VCircInsulationStop.h"
#include "products/circular/VCircRectTap.h"
#include "products/circular/VCircRectTapSection.h"
#include "products/circular/VCircReducer.h"
#include "products/circular/VCircRoofTransition.h"
#include "products/circular/VCircSaddle.h"
#include "products/circular/VCircSaddle45.h"
#include "products/circular/VCircSharpBend.h"
#include "products/circular/VCircSharpReducer.h"
#include "products/circular/VCircSilencer.h"
#include "products/circular/VCircSlideConnector.h"
#include "products/circular/VCircSlidingGate.h"
#include "products/circular/VCircSpigotConnector.h"
#include "products/circular/VCircTee.h"
#include "products/circular/VCircTee45.h"
#include "products/circular/VCircXTee.h"
#include "products/circular/VCircXTee45.h"
#include "products/circular/VCircYBranch.h"
#include "products/circular/VTelescopeWallDuct.h"
#include "products/equipment/VAirHandler.h"
#include "products/equipment/VRegisterSection.h"
#include "products/equipment/VVAVunitA.h"
#include "products/equipment/VVAVunitB.h"
#include "products/flatoval/VFlatOvalBend.h"
#include "products/flatoval/VFlatOvalBootTap.h"
#include "products/flatoval/VFlatOvalBullheadCircTee.h"
#include "products/flatoval/VFlatOvalBullheadTee.h"
#include "products/flatoval/VFlatOvalCircTee.h"
#include "products/flatoval/VFlatOvalCircTrans.h"
#include "products/flatoval/VFlatOvalCircX.h"
#include "products/flatoval/VFlatOvalConnector.h"
#include "products/flatoval/VFlatOvalEndCap.h"
#include "products/flatoval/VFlatOvalExpTap.h"
#include "products/flatoval/VFlatOvalFittingConnector.h"
#include "products/flatoval/VFlatOvalInsulationStop.h"
#include "products/flatoval/VFlatOvalLateralTap.h"
#include "products/flatoval/VFlatOvalRectTrans.h"
#include "products/flatoval/VFlatOvalReducer.h"
#include "products/flatoval/VFlatOvalReducerBullheadTee.h"
#include "products/flatoval/VFlatOvalSBend.h"
#include "products/flatoval/VFlatOvalSharpBend.h"
#include "products/flatoval/VFlatOvalShortBend.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/flatoval/VFlatOvalTee.h"
#include "products/flatoval/VFlatOvalX.h"
#include "products/flatoval/VFlatOvalY.h"
#include "products/rectangular/VPlenumChamber.h"
#include "products/rectangular/VRectBend.h"
#include "products/rectangular/VRectBendSilencer.h"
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
#include "products/rectangular/VRectOffsetSilencer.h"
#include "products/rectangular/VRectRadiusTee.h"
#include "products/rectangular/VRectReducer.h"
#include "products/rectangular/VRectRoofTransition.h"
#include "products/rectangular/VRectSBend.h"
#include "products/rectangular/VRectSharpBend.h"
#include "products/rectangular/VRectSilencer.h"
#include "products/rectangular/VRectStraight.h"
#include "products/rectangular/VRectTee.h"
#include "products/rectangular/VRectXTee.h"
#include "products/rectangular/VRectYBranch.h"
#include "products/terminal/VCircSimpleTerminal.h"
#include "products/terminal/VSuctionHead.h"
#include "products/terminal/VTerminal.h"
#include "products/terminal/VVerticalSuctionHead.h"

namespace {

// The whole order. The family stretches and shared positions keep the order of their
// families; a row's branch is filled in where its family's bodies are built.
const MvBodyDispatchRow kRows[] = {
    // Circular fittings and in-line products.
    {1, &VCircSlideConnector::Desc, &MvCircBodyBranches::Connector},
    {2, &VCircExcTee::Desc, &MvCircBodyBranches::ExcTee},
    {3, &VCircTee::Desc, &MvCircBodyBranches::Tee},
    {4, &VCircTee45::Desc, &MvCircBodyBranches::Tee45},
    {5, &VCircSaddle45::Desc, &MvCircBodyBranches::Saddle45},
    {6, &VCircXTee45::Desc, &MvCircBodyBranches::Cross45},
    {7, &VCircYBranch::Desc, &MvCircBodyBranches::YBranch},
    {8, &VCircExcXTee::Desc, &MvCircBodyBranches::ExcCross},
    {9, &VCircXTee::Desc, &MvCircBodyBranches::Cross},
    {10, &VCircSharpBend::Desc, &MvCircBodyBranches::SharpBend},
    {11, &VCircBend::Desc, &MvCircBodyBranches::Bend},
    {12, &VCircCleanYBend::Desc, &MvCircBodyBranches::CleanYBend},
    {13, &VCircCleanBend::Desc, &MvCircBodyBranches::CleanBend},
    {14, &VCircExcSaddle::Desc, &MvCircBodyBranches::ExcSaddle},
    {15, &VCircSaddle::Desc, &MvCircBodyBranches::Saddle},
    {16, &VCircInspectionHatch::Desc, &MvCircBodyBranches::InspectionHatch},
    {17, &VCircExcReducer::Desc, &MvCircBodyBranches::ExcReducer},
    {18, &VCircSharpReducer::Desc, &MvCircBodyBranches::SharpReducer},
    {19, &VCircReducer::Desc, &MvCircBodyBranches::Reducer},
    {19, &VCircInsulationStop::Desc, &MvCircBodyBranches::Reducer},
    {20, &VCircEndCap::Desc, &MvCircBodyBranches::EndCap},
    {21, &VCircCleanCap::Desc, &MvCircBodyBranches::CleanCap},
    {22, &VCircCleanStraight::Desc, &MvCircBodyBranches::CleanStraight},
    {23, &VCircSilencer::Desc, &MvCircBodyBranches::Silencer},
    {24, &VCircBendSilencer::Desc, &MvCircBodyBranches::BendSilencer},
    {25, &VRectCircSilencer::Desc, &MvCircBodyBranches::RectCircSilencer},
    {26, &VCircSlidingGate::Desc, &MvCircBodyBranches::SlidingGate},
    {27, &VCircFireDamper::Desc, &MvCircBodyBranches::FireDamper},
    {28, &VCircDamper::Desc, &MvCircBodyBranches::Damper},
    {29, &VVAVunitA::Desc, &MvCircBodyBranches::VAVunitA},
    {30, &VVAVunitB::Desc, &MvCircBodyBranches::VAVunitB},
    {31, &VCircSpigotConnector::Desc, &MvCircBodyBranches::Connector},
    // The rectangular family in its own order.
    {32, &VRectStraight::Desc, &MvRectBodyBranches::Straight},
    {32, &VPlenumChamber::Desc, &MvRectBodyBranches::Straight},
    {32, &VRectRoofTransition::Desc, &MvRectBodyBranches::RoofTransition},
    {32, &VCircRoofTransition::Desc, &MvRectBodyBranches::CircRoofTransition},
    {32, &VRectCleaningHatch::Desc, &MvRectBodyBranches::Box},
    {32, &VRectInspectionHatch::Desc, &MvRectBodyBranches::InspectionHatch},
    {32, &VRectDuctFlexConnection::Desc, &MvRectBodyBranches::Box},
    {32, &VRectConnector::Desc, &MvRectBodyBranches::Connector},
    {32, &VRectEndCap::Desc, &MvRectBodyBranches::EndCap},
    {32, &VRectCircTrans::Desc, &MvRectBodyBranches::CircTrans},
    {32, &VRectCircRoofTrans::Desc, &MvRectBodyBranches::CircTrans},
    {32, &VRectCircShortTrans::Desc, &MvRectBodyBranches::CircShortTrans},
    {32, &VRectReducer::Desc, &MvRectBodyBranches::Reducer},
    {32, &VRectSharpBend::Desc, &MvRectBodyBranches::SharpBend},
    {32, &VRectBendSilencer::Desc, &MvRectBodyBranches::BendSilencer},
    {32, &VRectBend::Desc, &MvRectBodyBranches::Bend},
    {32, &VRectYBranch::Desc, &MvRectBodyBranches::YBranch},
    {32, &VRectDovetail::Desc, &MvRectBodyBranches::Dovetail},
    {32, &VRectDovetailX::Desc, &MvRectBodyBranches::DovetailX},
    {32, &VRectRadiusTee::Desc, &MvRectBodyBranches::RadiusTee},
    {32, &VRectDouble::Desc, &MvRectBodyBranches::Double},
    {32, &VRectXTee::Desc, &MvRectBodyBranches::XTee},
    {32, &VRectCircTap::Desc, &MvRectBodyBranches::CircTap},
    {32, &VRectTee::Desc, &MvRectBodyBranches::Tee},
    {32, &VRectBranch::Desc, &MvRectBodyBranches::Branch},
    {32, &VRectSBend::Desc, &MvRectBodyBranches::SBend},
    {32, &VCircSimpleTerminal::Desc, &MvRectBodyBranches::SimpleTerminal},
    {32, &VRectOffsetSilencer::Desc, &MvRectBodyBranches::OffsetSilencer},
    {32, &VRectSilencer::Desc, &MvRectBodyBranches::Silencer},
    {32, &VRectFireDamper::Desc, &MvRectBodyBranches::FireDamper},
    {32, &VRectDamper::Desc, &MvRectBodyBranches::Box},
    // Air terminals: the graphical chain.
    {33, &VTerminal::Desc, &MvFlexBodyBranches::Terminal},
    // Flexible ducts, the wall duct, the air handler and four flat-oval products. The
    // flexible silencer is registered below VProduct, not below VCircFlex, so it is
    // tested by itself for the same branch.
    {34, &VCircFlex::Desc, &MvFlexBodyBranches::Flex},
    {34, &VCircFlexSilencer::Desc, &MvFlexBodyBranches::Flex},
    {34, &VCircFlex2::Desc, &MvFlexBodyBranches::Flex2},
    {34, &VTelescopeWallDuct::Desc, &MvFlexBodyBranches::WallDuct},
    {34, &VAirHandler::Desc, &MvFlexBodyBranches::AirHandler},
    {34, &VFlatOvalStraight::Desc, &MvFlexBodyBranches::FlatOvalStraight},
    {34, &VRectFlatOvalBellmouthTap::Desc, &MvFlexBodyBranches::FlatOvalBellmouthTap},
    {34, &VRectFlatOvalTap::Desc, &MvFlexBodyBranches::FlatOvalStraight},
    {34, &VFlatOvalEndCap::Desc, &MvFlexBodyBranches::FlatOvalEndCap},
    // The flat-oval family in its own order.
    {35, &VFlatOvalSharpBend::Desc, &MvFlatOvalBodyBranches::SharpBend},
    {35, &VFlatOvalShortBend::Desc, &MvFlatOvalBodyBranches::ShortBend},
    {35, &VFlatOvalBend::Desc, &MvFlatOvalBodyBranches::Bend},
    {35, &VFlatOvalSBend::Desc, &MvFlatOvalBodyBranches::SBend},
    {35, &VFlatOvalCircTrans::Desc, &MvFlatOvalBodyBranches::CircTrans},
    {35, &VFlatOvalRectTrans::Desc, &MvFlatOvalBodyBranches::RectTrans},
    {35, &VFlatOvalReducer::Desc, &MvFlatOvalBodyBranches::Reducer},
    {35, &VFlatOvalInsulationStop::Desc, &MvFlatOvalBodyBranches::InsulationStop},
    {35, &VFlatOvalTee::Desc, &MvFlatOvalBodyBranches::Tee},
    {35, &VFlatOvalCircTee::Desc, &MvFlatOvalBodyBranches::CircTee},
    {35, &VFlatOvalReducerBullheadTee::Desc, &MvFlatOvalBodyBranches::ReducerBullheadTee},
    {35, &VFlatOvalBullheadCircTee::Desc, &MvFlatOvalBodyBranches::BullheadCircTee},
    {35, &VFlatOvalBullheadTee::Desc, &MvFlatOvalBodyBranches::BullheadTee},
    {35, &VFlatOvalY::Desc, &MvFlatOvalBodyBranches::Y},
    {35, &VFlatOvalConnector::Desc, &MvFlatOvalBodyBranches::Connector},
    {35, &VFlatOvalFittingConnector::Desc, &MvFlatOvalBodyBranches::Connector},
    {35, &VFlatOvalX::Desc, &MvFlatOvalBodyBranches::Cross},
    {35, &VFlatOvalCircX::Desc, &MvFlatOvalBodyBranches::CircCross},
    // Taps, clips, suction heads and register sections.
    {36, &VCircClips::Desc, &MvTapBodyBranches::Clips},
    {36, &VVerticalSuctionHead::Desc, &MvTapBodyBranches::VerticalSuctionHead},
    {36, &VSuctionHead::Desc, &MvTapBodyBranches::SuctionHead},
    {36, &VCircRectTap::Desc, &MvTapBodyBranches::CircRectTap},
    {36, &VRegisterSection::Desc, &MvTapBodyBranches::RegisterSection},
    {36, &VFlatOvalLateralTap::Desc, &MvTapBodyBranches::FlatOvalLateralTap},
    {36, &VFlatOvalBootTap::Desc, &MvTapBodyBranches::FlatOvalBootTap},
    {36, &VFlatOvalExpTap::Desc, &MvTapBodyBranches::FlatOvalExpTap},
    {36, &VCircRectTapSection::Desc, &MvTapBodyBranches::CircRectTapSection},
};

}  // namespace

namespace MvBodyDispatch {

// Gives a view of the table itself, in search order, with nothing copied; the array has static
// storage, so the view does not depend on the caller's scope. The length comes from the array, so
// a new row appears here with no count to update. An index is not a position number: index 4 holds
// position 5, but index 20 holds position 20, because two rows share position 19, and from index
// 32 on a long run of rows shares position 32. Code that looks for a position has to read it from
// the row.
std::span<const MvBodyDispatchRow> Rows() { return kRows; }

// Returns the first row whose class the product is or derives from, or null. The test is by kind,
// not by exact class, so a subclass with no row of its own gets the branch of the nearest listed
// base that comes first in the table, and moving a row can change which body such a subclass gets.
// The position number plays no part in the choice. The result points into the static table: the
// caller neither frees it nor has to copy it, and two products that match the same row get the
// same pointer.
const MvBodyDispatchRow* Find(const MvProduct& product) {
  // The row is taken by reference because its address is returned; a loop copy would leave the
  // caller with a pointer to a dead local. The descriptor is fetched by calling the row's function
  // at each test, so the table holds no descriptor pointers that would have to exist when it is
  // set up. The cost grows with the depth of the match: a VCircSlideConnector is settled by the
  // first test, while a VCircRectTapSection can go through the whole table. A class with no common
  // listed base needs its own row even for a shared branch, as VCircFlexSilencer has for Flex.
  for (const MvBodyDispatchRow& row : kRows)
    if (product.IsKindOf(row.kind())) return &row;
  // No listed class matched. This is an ordinary outcome, not an error raised here:
  // MakeBodyByClass turns it into false, having already emptied the body, so the pass yields no
  // geometry. MakeProductBody then returns false with its refusal code still at eOk, which tells
  // this case apart from sizes the modeler refused, where the code is set. VCircStraight and
  // VCircSocketConnector have no rows because the visitor draws them; when it returns false for a
  // wrong number of parameters, what happens next depends on the value AcceptVisitor reports, and
  // a search here finds no row for those two classes themselves.
  return nullptr;
}

}  // namespace MvBodyDispatch
