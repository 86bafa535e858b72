/*
 * Streams the rooms as XML into a safe text file, nesting one writer per element level: space,
 * geometry, products, product. The product table is filled from model space once per file, and
 * each room then picks its own terminals from it. The handle list is passed down to the product
 * level and grows as terminals are written. Nothing replaces the file on disk until the final
 * commit.
 */
#include "room_text/MvSpaceExchangeWriter.h"

#include <ostream>

#include "filing/MvSafeTextFile.h"
#include "filing/XmlTextOutput.h"
#include "host/MvAcTableWriteBack.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/terminal/VTerminal.h"
#include "room_text/MvSpace.h"
#include "room_text/MvSpaceExchangeProducts.h"
#include "util/MvUtil.h"
#include "win/WinPath.h"

namespace {

// How far outside its room a terminal may stand and still be handed over with it.
constexpr double kProductMargin = 1.0;

// The room values of the file, in its order, each with four decimals.
constexpr const char* kRoomValues[] = {
    "SupplyAirFlow", "ExhaustAirFlow", "SupplyAirTemperature", "PrimarySupplyAirTemperature",
    "ReverbationTime", "MaxSoundPressureLevel", "Temperature", "TemperatureGradient",
    "CoolingLoad", "MaxVelocity", "OccupationDistance"};

// The text starts empty, so a key for which the lookup stores nothing gives an empty string.
std::string KlimoraValue(const MvProduct& product, const char* key) {
  std::string value;
  product.GetExtendedDataValue("KLIMORA", key, value);
  return value;
}

void WriteGeometry(std::ostream& out, const MvSpace& room) {
  const MvPropertyStorage& values = room.GetProperties();
  out << "\n<Geometry>";
  // The elevation is a field of the room itself, while the three heights below come from its
  // property storage.
  XmlWriteElementDouble(out, "Elevation", room.elevation, 0);
  XmlWriteElementDouble(out, "Height", values.GetValueDouble("A"), 4);
  XmlWriteElementDouble(out, "CeilingHeight", values.GetValueDouble("B"), 4);
  XmlWriteElementDouble(out, "OccupationHeight", values.GetValueDouble("OccupationHeight"), 4);
  out << "\n<BoundaryPolygon>";
  for (const MvSpace::Vertex& vertex : room.boundary) {
    // The tag stays open until both attributes are out; the closing "/>" has to come after them.
    out << "\n<Vertex";
    XmlWriteAttributeDouble(out, "x", vertex.point.x, 4);
    XmlWriteAttributeDouble(out, "y", vertex.point.y, 4);
    out << "/>";
  }
  out << "\n</BoundaryPolygon>";
  out << "\n</Geometry>";
}

// The caller passes dbId in because it needs the same text to decide whether to record the handle.
void WriteProduct(std::ostream& out, MvProduct& product, const std::string& dbId, const std::string& flowPattern) {
  out << "\n<Product>";
  XmlWriteElement(out, "Manufacturer", "MERVIK");
  XmlWriteElement(out, "Model", product.model);
  XmlWriteElement(out, "ProductCode", product.productSizeName);
  XmlWriteElement(out, "KlimoraDbId", dbId);
  // Class 1 gives Exhaust; every other value gives Supply.
  XmlWriteElement(out, "SystemType", product.systemClass == 1 ? "Exhaust" : "Supply");
  XmlWriteElement(out, "FlowPattern", flowPattern);
  XmlWriteElementDouble(out, "Airflow", product.flow, 4);
  XmlWriteElementDouble(out, "Damping", product.pressureDrop, 4);
  out << "\n<Placement>";
  const AcGePoint3d position = GetProductPosition(&product);
  out << "\n<Position";
  XmlWriteAttributeDouble(out, "x", position.x, 4);
  XmlWriteAttributeDouble(out, "y", position.y, 4);
  XmlWriteAttributeDouble(out, "z", position.z, 4);
  out << "/>";
  XmlWriteElementDouble(out, "Rotation", GetProductRotation(&product), 0);
  XmlWriteElement(out, "Flipped", "0");
  out << "\n</Placement>";
  out << "\n</Product>";
}

// The terminals of the table inside the room, in table order.
void WriteProducts(std::ostream& out, const MvSpace& room, const MvProductTable& table,
                   std::vector<std::string>& handles) {
  out << "\n<Products>";
  for (const MvProductId& id : table.IdsInOrder()) {
    MvProduct* product = table.GetProduct(id);
    // The terminal test comes first, so the position is looked at for terminals only. The margin
    // lets one standing slightly outside the boundary still go with the room.
    if (VTerminal::Cast(product) == nullptr || !IsProductInSpace(product, room, kProductMargin)) continue;
    const std::string dbId = KlimoraValue(*product, "DbId");
    WriteProduct(out, *product, dbId, KlimoraValue(*product, "FlowPattern"));
    // A terminal without a DbId is still written to the file; only its handle is left out.
    if (!dbId.empty()) handles.push_back(product->handle.text);
  }
  out << "\n</Products>";
}

void WriteSpace(std::ostream& out, const MvSpace& room, std::size_t position, const MvProductTable& table,
                std::vector<std::string>& handles) {
  const MvPropertyStorage& values = room.GetProperties();
  out << "\n<Space";
  // The id counts from 0 and the substitute name from 1: an unnamed first room gets id 0 and the
  // name "1".
  XmlWriteAttributeDouble(out, "id", static_cast<double>(position), 0);
  out << '>';
  const std::string name = values.GetValueString("Name");
  XmlWriteElement(out, "Name", name.empty() ? FormatNumber(static_cast<double>(position + 1), 0) : name);
  XmlWriteElement(out, "Zone", values.GetValueString("Zone"));
  XmlWriteElementDouble(out, "VentilationType", values.GetValueInteger("VentilationType"), 0);
  // The names serve both as property keys and as element names, so renaming one changes the file
  // format, and the reader looks these elements up by the same names.
  for (const char* value : kRoomValues) XmlWriteElementDouble(out, value, values.GetValueDouble(value), 4);
  WriteGeometry(out, room);
  WriteProducts(out, room, table, handles);
  out << "\n</Space>";
}

}  // namespace

// The handles are appended without clearing the list first, and they stay in it even when the
// commit fails.
bool WriteSpaceExchangeXml(const std::string& path, const std::vector<MvSpace>& rooms,
                           std::vector<std::string>& handles) {
  MvSafeTextFile file(win::HostPath(path));
  MvProductTable table;
  // Every room is tested against this one table, so a terminal within the margin of two adjoining
  // rooms is written under both and its handle listed twice.
  MvAcFillTableFromModelSpace(&table);
  std::ostream& out = file.Stream();
  out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
  out << "\n<Spaces>";
  for (std::size_t position = 0; position < rooms.size(); ++position)
    WriteSpace(out, rooms[position], position, table, handles);
  out << "\n</Spaces>";
  return file.Commit();
}

bool WriteSingleSpaceExchangeXml(const std::string& path, const MvSpace& room) {
  // Collected only because the call needs a list, then dropped; a caller that wants the handles
  // must use the function for several rooms.
  std::vector<std::string> handles;
  return WriteSpaceExchangeXml(path, {room}, handles);
}
