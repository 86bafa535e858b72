/*
 * Supplies the shared joining piece with female joints and the name diameter1, leaving the rest of
 * the behaviour to that base.
 */
#include "products/circular/VCircSocketConnector.h"

#include "joint/VCircFemale.h"
#include "product/MvCircStraightPiece.h"

MV_DEFINE_CLASS(VCircSocketConnector, "VCircSocketConnector", "VProduct")

VCircSocketConnector::VCircSocketConnector() : MvCircJoiningPiece(NewCircJoint<VCircFemale>, "diameter1") {}

VCircSocketConnector::VCircSocketConnector(double diameter, double length) : MvCircJoiningPiece(NewCircJoint<VCircFemale>, "diameter1", diameter, length) {}
