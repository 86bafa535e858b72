/*
 * Writes the products of a drawing as an XML list of parts, each with its identity, room,
 * dimensions, connectors, flanges and insulation. The shorter ExportPartsXml collects the rooms
 * itself and hands them to the longer one, which gathers the products in a table. For each product
 * that passes IsExported, FindRoomOfProduct picks the room and WritePart writes the element to the
 * stream of one file. The catalogue is asked only for flexible ducts, for their standard length.
 */
#include "api/exchange/PartsExport.h"

#include <numbers>
#include <ostream>
#include <vector>

#include "selector/MvProductBuilder.h"
#include "filing/MvSafeTextFile.h"
#include "filing/XmlTextOutput.h"
#include "settings/MvAcMain.h"
#include "host/MvAcTableWriteBack.h"
#include "selector/MvWorkspace.h"
#include "joint/MvCircJoint.h"
#include "joint/MvInsulation.h"
#include "joint/MvJointIterator.h"
#include "joint/MvRectJoint.h"
#include "product/VRectFlanged.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircFlex.h"
#include "products/terminal/VTerminal.h"
#include "room_text/MvAcSpace.h"
#include "room_text/MvAcSpaceSelection.h"
#include "settings/MvEnumText.h"
#include "room_text/MvVariableManager.h"
#include "settings/MvDisciplineVent.h"
#include "settings/MvMaterials.h"
#include "util/MvUtil.h"
#include "win/WinCrt.h"

namespace {

// Slack added below the floor and above the ceiling in RoomContainsPoint, so a point lying on
// either plane still counts as inside despite rounding.
constexpr double kRoomHeightTolerance = 1e-5;

// An empty element holding a point as the attributes x, y and z: "\n<tag x=.. y=.. z=../>".
void WritePoint(std::ostream& out, const char* tag, double x, double y, double z, int32_t digits) {
  out << "\n<" << tag;
  XmlWriteAttributeDouble(out, "x", x, digits);
  XmlWriteAttributeDouble(out, "y", y, digits);
  XmlWriteAttributeDouble(out, "z", z, digits);
  out << "/>";
}

std::string ExtendedDataValue(const MvProduct& product, const char* application, const char* key) {
  std::string value;
  product.GetExtendedDataValue(application, key, value);
  return value;
}

// The length the catalogue gives a flexible duct's size; 0 when it names none.
double CatalogueFlexLength(MvProduct& product, const std::string& className) {
  // The product code is the model, a blank and the diameter, so a diameter of 160 gives a code
  // ending in " 160". An unknown code leaves measures empty and the result 0.
  const std::string code = product.model + ' ' + FormatNumber(product.GetData("diameter"), 0);
  std::map<std::string, double> measures;
  GetCatalogueMeasures(*MvAcMain::Workspace().GetCatalogue(), className, code, measures);
  const auto length = measures.find("length");
  return length == measures.end() ? 0.0 : length->second;
}

void WriteDimensions(std::ostream& out, MvProduct& product) {
  MvObject::DataMap data;
  product.GetData(data);
  out << "\n<Dimensions>";
  for (const auto& [name, value] : data) {
    out << "\n<Dimension";
    XmlWriteAttribute(out, "name", name);
    // Only a measure named "angle", in capitals or not, goes from radians to degrees: pi/2 is
    // written as 90. Other names keep the stored value.
    const bool angle = _stricmp(name.c_str(), "angle") == 0;
    XmlWriteAttributeDouble(out, "value", angle ? value * 180.0 / std::numbers::pi : value, 0);
    out << "/>";
  }
  out << "\n</Dimensions>";
}

// One Connector per hard circular or rectangular joint; the position and direction are
// the joint's own, relative to the product.
void WriteConnectors(std::ostream& out, const MvProduct& product) {
  out << "\n<Connectors>";
  for (MvJointIterator it(&product.joints, true); !it.Done(); it++) {
    MvJoint* joint = it.Joint();
    double dim1 = 0.0;
    double dim2 = 0.0;
    const char* shape = nullptr;
    if (MvCircJoint* circular = MvCircJoint::Cast(joint)) {
      shape = "Circular";
      // A circle has one size, so both attributes carry the width and a reader can treat the
      // shapes alike.
      dim1 = dim2 = circular->dimension.GetWidth();
    } else if (MvRectJoint* rectangular = MvRectJoint::Cast(joint)) {
      shape = "Rectangular";
      dim1 = rectangular->GetWidth();
      dim2 = rectangular->GetHeight();
    } else {
      continue;
    }
    // The connection is found by joint index, the same number written as index. An open joint has
    // none and gets an empty connectedTo.
    const MvProductConnection* connection = product.connections.GetAtJointIndex(it.Index());
    out << "\n<Connector";
    XmlWriteAttribute(out, "index", std::to_string(it.Index()));
    XmlWriteAttribute(out, "shape", shape);
    XmlWriteAttributeDouble(out, "dim1", dim1, 0);
    XmlWriteAttributeDouble(out, "dim2", dim2, 0);
    XmlWriteAttribute(out, "connectedTo", connection ? connection->otherHandle.text : std::string());
    out << '>';
    const MvSituation& placement = joint->situation;
    WritePoint(out, "Position", placement.origin.x, placement.origin.y, placement.origin.z, 4);
    WritePoint(out, "Direction", placement.xAxis.x, placement.xAxis.y, placement.xAxis.z, 4);
    out << "\n</Connector>";
  }
  out << "\n</Connectors>";
}

void WriteFlanges(std::ostream& out, const MvProduct& product) {
  out << "\n<Flanges>";
  for (MvJointIterator it(&product.joints, true); !it.Done(); it++) {
    VRectFlanged* flanged = VRectFlanged::Cast(it.Joint());
    if (!flanged) continue;
    out << "\n<Flange";
    // This is the joint index again, so a Flange can be matched to the Connector with the same
    // index.
    XmlWriteAttribute(out, "index", std::to_string(it.Index()));
    XmlWriteAttribute(out, "type", flanged->GetFlangeTypeAsString(false));
    XmlWriteAttribute(out, "isLoose", flanged->GetFlangeStatus() == 1 ? "1" : "0");
    out << "/>";
  }
  out << "\n</Flanges>";
}

// Only the first segment is exported: the receiving programs know one insulation per part.
void WriteInsulation(std::ostream& out, const MvProduct& product) {
  out << "\n<Insulation>";
  // Calling front needs a segment to exist, so the list is tested first. A product without
  // insulation, or with no segments, still gets the empty Insulation element.
  if (const MvInsulation* insulation = product.insulation.get(); insulation && !insulation->segments.empty()) {
    const MvInsulationSegment& first = insulation->segments.front();
    out << "\n<InsulationSegment";
    XmlWriteAttributeDouble(out, "InternalThickness", first.InternalThickness(), 0);
    XmlWriteAttributeDouble(out, "ExternalThickness", first.ExternalThickness(), 0);
    XmlWriteAttribute(out, "isHard", insulation->IsHard() ? "1" : "0");
    out << "/>";
  }
  out << "\n</Insulation>";
}

void WritePart(std::ostream& out, MvProduct& product, const MvSpace* room, const EnumTextTable& enumTexts) {
  const std::string className = product.IsA()->GetName();
  const std::string empty;
  out << "\n<Part>";
  XmlWriteElement(out, "Handle", product.handle.text);
  XmlWriteElement(out, "FamilyModel", className);
  XmlWriteElement(out, "Manufacturer", product.maker);
  XmlWriteElement(out, "Model", product.model);
  XmlWriteElement(out, "ProductCode", product.GetDimensionName());
  XmlWriteElement(out, "ItemNumber", product.GetArtNr());
  XmlWriteElement(out, "GUID", product.GetGuid());
  // Drawing and CodeMark are written empty and Area as a fixed 0.0, whatever the product holds.
  XmlWriteElement(out, "Drawing", empty);
  XmlWriteElement(out, "Floor", product.floor);
  // The room is null when none was found for the product; Zone and Space are then written empty.
  XmlWriteElement(out, "Zone", room ? room->GetProperties().GetValueString("Zone") : empty);
  XmlWriteElement(out, "Space", room ? room->GetProperties().GetValueString("Name") : empty);
  XmlWriteElement(out, "ObjectClass", className);
  XmlWriteElement(out, "ProductCategory", VTerminal::Cast(&product) ? "Terminal" : "");
  WritePoint(out, "Position", product.situation.origin.x, product.situation.origin.y, product.situation.origin.z, 0);
  XmlWriteElement(out, "SystemName", product.systemName);
  XmlWriteElement(out, "SystemType", GetEnumText(enumTexts, "SYSTEMTYPE", product.systemClass));
  std::string designStatus = "DESIGNSTATUS";
  MvVariableManager::TranslateDesignStatus(designStatus, static_cast<MvDef::DesignStatus>(product.designStatus));
  XmlWriteElement(out, "DesignStatus", designStatus);
  XmlWriteElement(out, "Area", "0.0");
  XmlWriteElement(out, "CodeMark", empty);
  XmlWriteElement(out, "CustomString", product.customString);
  XmlWriteElement(out, "PieceLabel", product.GetPieceLabel());
  std::string material;
  XmlWriteElement(out, "Material", GetMaterialName(material, product.material));
  XmlWriteElement(out, "OrderLineGUID", ExtendedDataValue(product, "RERIREV", "OLID"));
  XmlWriteElement(out, "RectOrderLength", ExtendedDataValue(product, "ORDERDATA", "RECTORDERLENGTH"));
  // StandardLength appears only for a VCircFlex whose catalogue length is above 0; any other part
  // has no such element.
  if (VCircFlex::Cast(&product)) {
    if (const double length = CatalogueFlexLength(product, className); length > 0.0)
      XmlWriteElementDouble(out, "StandardLength", length, 0);
  }
  WriteDimensions(out, product);
  WriteConnectors(out, product);
  WriteFlanges(out, product);
  WriteInsulation(out, product);
  out << "\n</Part>";
}

// Products of another discipline (piping, sewers) belong to other programs; a product
// whose discipline cannot be found is exported.
bool IsExported(MvProduct& product) {
  MvDisciplineBase* discipline = product.GetDiscipline();
  return !discipline || MvDisciplineVent::Cast(discipline);
}

}  // namespace

bool ExportPartsXml(AcDbDatabase* database, const std::string& hostPath, std::string* failure) {
  ExportRoomList rooms;
  CollectRooms(database, rooms);
  return ExportPartsXml(database, rooms, hostPath, failure);
}

bool CollectRooms(AcDbDatabase* database, ExportRoomList& rooms) {
  rooms.clear();
  std::vector<MvAcSpace*> entities;
  GetAllSpaces(database, entities);
  for (MvAcSpace* entity : entities) {
    rooms.emplace_back();
    // The record is copied into the list before the entity is closed, so the rooms can be used
    // without any room entity being open. The list was cleared first, so repeated calls do not add
    // up.
    CopySpaceRecord(*entity->GetSpace(), rooms.back());
    entity->close();
  }
  return true;
}

bool ExportPartsXml(AcDbDatabase* database, const ExportRoomList& rooms, const std::string& hostPath,
                    std::string* failure) {
  MvProductTable table;
  // A null database leaves the table unfilled, and the file then holds a Parts element with no
  // Part.
  if (database) {
    MvAcFillTableFromDatabase(&table, database);
    table.UpdateProductIds();
  }
  EnumTextTable enumTexts;
  BuildEnumTextTable(enumTexts);

  MvSafeTextFile file(hostPath);
  std::ostream& out = file.Stream();
  out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
  out << "\n<Parts version=\"1.0\">";
  // The table gives ids out one after the other, so walking them in order visits the
  // products in the order model space yielded them.
  for (const MvProductId& id : table.IdsInOrder()) {
    MvProduct* product = table.GetProduct(id);
    if (!product || !IsExported(*product)) continue;
    WritePart(out, *product, FindRoomOfProduct(product, rooms), enumTexts);
  }
  out << "\n</Parts>";
  // The caller's failure pointer is handed on as it came, and success is whatever Commit answers.
  return file.Commit(failure);
}

const MvSpace* FindRoomOfProduct(MvProduct* product, const ExportRoomList& rooms) {
  // The product's centre decides, and the first match in list order wins, so with overlapping
  // rooms the order matters. Rooms whose ventilation type is not 0 are passed over. The pointer
  // returned goes into rooms and is good only as long as that list is not changed.
  const AcGePoint3d centre = product->GetCenter();
  for (const MvSpace& room : rooms) {
    if (room.GetVentilationType() == 0 && RoomContainsPoint(room, centre)) return &room;
  }
  return nullptr;
}

bool RoomContainsPoint(const MvSpace& room, const AcGePoint3d& point) {
  // A total height of 0 or less switches the height test off and leaves only the plan test. With
  // elevation 3 and height 2.5, z may run from 2.99999 to 5.50001, so 5.6 is outside.
  const double height = room.GetTotalHeight();
  if (height > 0.0 && (point.z < room.elevation - kRoomHeightTolerance ||
                       point.z > room.elevation + height + kRoomHeightTolerance))
    return false;
  return IsPointInSpace(room, AcGePoint2d(point.x, point.y));
}

void GetCatalogueMeasures(const MvProductBuilder& catalogue, const std::string& className,
                          const std::string& productCode, std::map<std::string, double>& measures) {
  const std::vector<double>* values = catalogue.GetParams(productCode);
  if (!values) return;
  std::vector<std::string> names;
  catalogue.GetMeasureNames(className, names);
  // Names and values are paired by position up to the shorter list: three names and two values
  // give two measures. As emplace does not replace, a name already in measures keeps its value.
  // Angles are recalculated once all pairs are in.
  for (std::size_t i = 0; i < names.size() && i < values->size(); ++i) measures.emplace(names[i], (*values)[i]);
  MvProductBuilder::RecalcAngleMeasure(measures);
}
