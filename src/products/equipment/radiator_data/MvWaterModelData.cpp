/*
 * Files the fields common to radiator and coil models, ahead of what each model adds. The element
 * and record forms order them differently, so a new field needs its place in both.
 */
#include "products/equipment/radiator_data/MvWaterModelData.h"

#include "filing/MvRecordRead.h"

using MvRecordRead::Read;

void MvWaterModelData::SerializeHead(MvXMLfiler* filer) {
  filer->Exchange(company, "Company");
  filer->Exchange(model, "Model");
  filer->Exchange(product, "Product");
  filer->ExchangeValue(n, "n");
  filer->ExchangeValue(flowResistance, "FlowResistance");
  filer->ExchangeValue(dimension, "Dimension");
  filer->ExchangeValue(width, "Width");
  filer->ExchangeValue(height, "Height");
  filer->ExchangeValue(depth, "Depth");
}

// The texts go maker, product, model: not the order of the elements.
void MvWaterModelData::WriteHead(MvFiler* filer) const {
  filer->WriteItem(company);
  filer->WriteItem(product);
  filer->WriteItem(model);
  // Flow resistance comes before n here, the reverse of the element order.
  for (double value : {flowResistance, n, dimension, width, height, depth}) filer->WriteItem(value);
}

void MvWaterModelData::ReadHead(MvFiler* filer) {
  Read(filer, &company);
  Read(filer, &product);
  Read(filer, &model);
  // Must follow WriteHead's sequence exactly: all six are doubles, so a swap would go unnoticed.
  for (double* value : {&flowResistance, &n, &dimension, &width, &height, &depth}) Read(filer, value);
}
