/*
 * Lets the base read its whole record, then purges the joints that record restored.
 */
#include "dataproduct/VGenericUnconnectableProduct.h"

MV_DEFINE_CLASS(VGenericUnconnectableProduct, "VGenericUnconnectableProduct", "VProduct")

void VGenericUnconnectableProduct::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  joints.PurgeAll();
  UpdateJointStructure();
}
