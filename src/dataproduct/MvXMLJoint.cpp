/*
 * Exchanges one symbol joint as XML, with "Vector" last because its result answers for the whole
 * joint.
 */
#include "dataproduct/MvXMLJoint.h"

MV_DEFINE_CLASS(MvXMLJoint, "MvXMLJoint", "MvXMLstorable")

bool MvXMLJoint::Serialize(MvXMLfiler* filer) {
  if (!MvXMLstorable::Serialize(filer)) return false;
  filer->Exchange(name, "Id");
  filer->ExchangeValue(position, "Pos");
  return filer->ExchangeValue(direction, "Vector");
}
