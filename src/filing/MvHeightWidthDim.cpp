#include "filing/MvHeightWidthDim.h"

#include <complex>

#include "filing/MvFiler.h"

void MvHeightWidthDim::InFields(MvFiler* filer) {
  filer->ReadItem(&width);
  filer->ReadItem(&height);
}

void MvHeightWidthDim::OutFields(MvFiler* filer) {
  filer->WriteItem(width);
  filer->WriteItem(height);
}

double MvHeightWidthDim::EqDim() const {
  // Complex powers keep negative sizes from failing outright; for real sizes this is the
  // plain formula.
  const std::complex<double> product(width * height, 0.0);
  const std::complex<double> sum(width + height, 0.0);
  const std::complex<double> result = 1.3 * std::pow(product, 0.625) / std::pow(sum, 0.25);
  return result.real();
}

void MvHeightWidthDim::Add(double x) {
  height += x;
  width += x;
}

void MvHeightWidthDim::Set(double newHeight, double newWidth) {
  height = newHeight;
  width = newWidth;
}
