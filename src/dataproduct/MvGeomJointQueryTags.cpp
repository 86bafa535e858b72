/*
 * Counts joints as they are visited and keeps the tags of the wanted one.
 */
#include "dataproduct/MvGeomJointQueryTags.h"

bool MvGeomJointQueryTags::Count(const MvGeomDataJointBase& joint) {
  // Compared before counting, so positions start at 0.
  if (counter == wantedPosition) {
    TagDirection = joint.TagDirection;
    TagSoundType = joint.TagSoundType;
  }
  ++counter;
  return true;
}
