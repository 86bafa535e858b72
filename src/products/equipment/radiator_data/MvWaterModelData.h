// What a radiator model and a water coil model share: the catalogue texts, the body
// sizes (mm; x along the width, y along the depth away from the wall, z up), the flow
// resistance (stored and filed only), the pipe connection diameter, the exponent n of
// the heat-output characteristic and the water volume (stored and filed only).
//
// Both models begin their element form with "Company", "Model", "Product", "n",
// "FlowResistance", "Dimension", "Width", "Height", "Depth", and their product-record
// form with Company, Product, Model (strings), FlowResistance, n, Dimension, Width,
// Height, Depth (doubles); each class puts its own fields after these.
#pragma once

#include <string>

#include "filing/MvFiler.h"
#include "filing/MvXMLstorable.h"

class MvWaterModelData : public MvXMLstorable {
 public:
  std::string company;
  std::string model;
  std::string product;
  double width = 0.0;
  double height = 0.0;
  double depth = 0.0;
  double flowResistance = 0.0;
  double dimension = 0.0;
  double n = 0.0;
  double volume = 0.0;

  // The shared product-record items; the reader throws MvDef::eRecordRefused when one
  // cannot be read.
  void WriteHead(MvFiler* filer) const;
  void ReadHead(MvFiler* filer);

 protected:
  // The shared elements; their results are not reported.
  void SerializeHead(MvXMLfiler* filer);
};
