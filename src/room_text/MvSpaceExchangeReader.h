// Reading the room values that the comfort program left in the room exchange file
// (MvSpaceExchangeWriter.h) back into the room records.
#pragma once

#include <string>
#include <vector>

class MvSpace;

// The i-th Space element of the file updates the i-th record (its id attribute is not
// read); elements beyond the records are ignored, records beyond the elements keep
// their values. Taken back: "Name", "Zone", "SupplyAirFlow", "ExhaustAirFlow",
// "SupplyAirTemperature", "PrimarySupplyAirTemperature", "ReverbationTime",
// "MaxSoundPressureLevel", "Temperature", "TemperatureGradient", "CoolingLoad",
// "MaxVelocity" and "OccupationDistance", each stored by the record's type of the
// property: a text as it stands (converted to the ANSI code page, '?' for what it cannot
// hold), a number only when the whole text reads as one (an integer property truncated
// toward zero); a property of no type is left alone. The ventilation type, the geometry
// and the products are not read.
//
// The reading stops at the first failure, keeping what it stored before, prints
// "\nAn error occured during parsing" and "\nMessage: <why>.\n" and answers false. The
// thread is in COM for the length of the reading.
bool ReadSpaceExchangeXml(const std::string& path, std::vector<MvSpace>& rooms);
