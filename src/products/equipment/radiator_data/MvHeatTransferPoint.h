// One rating point of a radiator or coil model: the inlet, outlet and room temperatures
// (degrees Celsius) and the heat output measured there (W). The radiator and the coil
// rating points are classes of their own that share these fields and their filing.
//
// Element form: "TempIn", "TempOut", "TempRoom", "Effect"; inside a product record the
// four values as doubles in that order.
#pragma once

#include "filing/MvFiler.h"
#include "filing/MvXMLstorable.h"

class MvHeatTransferPoint : public MvXMLstorable {
 public:
  // Answers the result of the "Effect" exchange: a rating point without its output is
  // of no use.
  bool Serialize(MvXMLfiler* filer) override;

  // The four values as doubles.
  void WriteRecord(MvFiler* filer) const;
  // Throws MvDef::eRecordRefused when a value cannot be read.
  void ReadRecord(MvFiler* filer);

  double tempIn = 0.0;
  double tempOut = 0.0;
  double tempRoom = 0.0;
  double effect = 0.0;
};
