/*
 * Files a circular dimension as its diameter alone; equality compares diameters exactly, without a
 * tolerance, so values differing by rounding are unequal.
 */
#include "filing/MvCircDim.h"

#include "filing/MvFiler.h"

MV_DEFINE_CLASS(MvCircDim, "MvCircDim", "MvDimension")

void MvCircDim::InFields(MvFiler* filer) { filer->ReadItem(&diameter); }

void MvCircDim::OutFields(MvFiler* filer) { filer->WriteItem(diameter); }

bool MvCircDim::Equals(const MvDimension* other) const {
  const MvCircDim* circ = Cast(other);
  return circ && circ->diameter == diameter;
}
