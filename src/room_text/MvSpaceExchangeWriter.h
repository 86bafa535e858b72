// The room exchange file that the comfort program reads and fills: the rooms with their
// values, geometry and the terminals inside them.
//
// UTF-8 XML, the texts converted from the ANSI code page and escaped, control
// characters that XML cannot hold left out; "\n" before every tag, written as CR LF; no
// line break after the declaration nor after the last tag:
//   <?xml version="1.0" encoding="utf-8"?>
//   <Spaces>
//   <Space id="0-based position">
//   <Name>  the name, or the 1-based position for an empty one
//   <Zone> <VentilationType> (no decimals)
//   <SupplyAirFlow> <ExhaustAirFlow> <SupplyAirTemperature> <PrimarySupplyAirTemperature>
//   <ReverbationTime> <MaxSoundPressureLevel> <Temperature> <TemperatureGradient>
//   <CoolingLoad> <MaxVelocity> <OccupationDistance>  (4 decimals)
//   <Geometry> <Elevation> (no decimals) <Height> "A" <CeilingHeight> "B"
//     <OccupationHeight> <BoundaryPolygon> <Vertex x="" y=""/>... </Geometry>
//   <Products> per terminal inside the room: <Product> <Manufacturer>MERVIK
//     <Model> <ProductCode> <KlimoraDbId> <SystemType>Exhaust|Supply <FlowPattern>
//     <Airflow> <Damping> <Placement> <Position x="" y="" z=""/> <Rotation> (no decimals)
//     <Flipped>0 </Placement> </Product>... </Products>
//   </Space>...
//   </Spaces>
// Numbers go through FormatNumber: no decimals when the value is whole.
#pragma once

#include <string>
#include <vector>

class MvSpace;

// Writes the file at the module path for the rooms, with the terminals of model space of
// the working drawing; handles receives, in the order written, the handle texts of the
// written terminals that carry a "KLIMORA" "DbId". The file is replaced only when it was
// written whole; false otherwise (the earlier file, if any, kept).
bool WriteSpaceExchangeXml(const std::string& path, const std::vector<MvSpace>& rooms,
                           std::vector<std::string>& handles);
// The same for one room.
bool WriteSingleSpaceExchangeXml(const std::string& path, const MvSpace& room);
