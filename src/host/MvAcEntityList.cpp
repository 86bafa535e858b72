// The listing of a product entity on the host's command line. Numbers with a fixed
// count of decimals are written by the module's one fixed-decimal form, right-aligned in
// the widths of the listing's columns; texts of the model are narrow (code page 1252)
// and reach the host as wide text.
#include <cmath>
#include <string>

#include "arx/AcUt.h"
#include "calc/MvDiagram.h"
#include "host/MvAcEntity.h"
#include "host/MvAcProductDiscipline.h"
#include "joint/MvInsulation.h"
#include "joint/MvJoint.h"
#include "joint/MvJointIterator.h"
#include "product/MvProduct.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircStraight.h"
#include "products/rectangular/VRectStraight.h"
#include "settings/MvEnumText.h"
#include "joint/MvJointElevation.h"
#include "settings/MvContextSystem.h"
#include "settings/MvInstallation.h"
#include "settings/MvRegUnits.h"
#include "settings/MvRegistryAccess.h"
#include "util/MvUtil.h"
#include "win/WinEnvironment.h"

namespace {

// Indexed by the same band number, 0 to 7, as the attenuation values, so the order must match
// theirs; a name has room for five characters and its terminator.
constexpr char kOctaveBands[][6] = {"63", "125", "250", "500", "1000", "2000", "4000", "8000"};

// Each coordinate gets two decimals in a width of 11, so 1250.5 becomes four blanks and 1250.50,
// and lines below one another stay in column.
std::string Xyz(const AcGePoint3d& p, const char* separator = ", ") {
  return "X=" + FormatFixed(p.x, 2, 11) + separator + "Y=" + FormatFixed(p.y, 2, 11) + separator +
         "Z=" + FormatFixed(p.z, 2, 11);
}
// Adding the vector to the origin gives a point with the same three components, so directions
// share the layout of positions.
std::string Xyz(const AcGeVector3d& v) { return Xyz(AcGePoint3d::kOrigin + v); }

// The point listed as the product's position: its placement's origin, except for a
// circular bend, whose origin is the centre of its arc and lies off the product; its
// first end, where it was inserted, is listed instead.
AcGePoint3d ListedPosition(const MvProduct& product) {
  // The joint's position is global, like the origin returned below; a bend whose first joint is
  // null falls through to that origin.
  if (product.IsKindOf(VCircBend::Desc()) && product.joints[0] != nullptr) return product.GetGlobalJointPosition(0);
  return product.situation.origin;
}

// Every text goes through "%ls", so that a '%' of the model is printed as it stands.
void Print(const std::string& text) { acutPrintf(L"%ls", ToWideString(text).c_str()); }

}  // namespace

// Debug listing is on when the environment variable holds exactly the key read from the registry,
// or the built-in key when the registry yields an empty text.
bool MvAcEntity::IsListingDebugged() {
  char value[64];
  const DWORD length = GetEnvironmentVariableA("AERODUX", value, sizeof value);
  // A return of 0 means the variable is unset or empty; 64 or more is the size it would need, with
  // no usable text in the buffer. So at most 63 characters are compared.
  if (length == 0 || length >= sizeof value) return false;
  std::string key = ReadRegistryStringLM(MvInstallation::RegLoc(), kDebugListingKeyValue, false);
  if (key.empty()) key = kBuiltInDebugListingKey;
  return std::string(value, length) == key;
}

// Prints the host's own entity lines first, then identity, position, elevation, area, sound
// attenuation and the product's own text. Debug mode adds the class name, axes and end points on
// the way, lists the parameters in place of the single length, and ends with connections and
// identifiers.
void MvAcEntity::subList() const {
  const bool debug = IsListingDebugged();
  AcDbEntity::subList();
  MvProduct* product = GetProduct();
  if (product == nullptr) return;
  const std::string type = ProductTypeText(product);
  // The size name shown comes from the product's pattern, but listing stores nothing: a
  // read-only command must not change what the drawing saves.
  std::string sizeName = product->productSizeName;
  // An empty dimension name keeps the stored size name, and so does a VDynamicGeometryProduct,
  // whatever its dimension name says.
  if (std::string size = product->GetDimensionName();
      !size.empty() && product->GetClassName() != "VDynamicGeometryProduct") {
    sizeName = std::move(size);
  }
  std::string heading;
  std::string set = product->setName;
  // A product of another discipline supplies its own heading, and the series of its system
  // replaces the product's set name; otherwise the heading stays empty and the class line below is
  // used.
  if (const ProductDiscipline other = NonVentilationDiscipline(product); other.discipline != nullptr) {
    heading = std::string("    ") + other.discipline->queryDiscipline();
    set = other.system->pipeSerie;
  }
  if (heading.empty()) heading = "\n    MERVIK CLASS " + type;
  const EnumTextTable& texts = ModuleEnumTextTable();

  Print(heading);
  Print("\n    ==================================");
  Print("\n     System name: " + product->systemName);
  Print("\n     System type: " + GetEnumText(texts, "SYSTEMTYPE", product->systemClass));
  Print("\n        Material: " + GetEnumText(texts, "MATERIAL", product->material));
  Print("\n    DesignStatus: " + GetEnumText(texts, "DESIGNSTATE", product->designStatus));
  Print("\n DimensionStatus: " + GetEnumText(texts, "DIMSTATUS", product->dimensionStatus));
  Print("\n        Supplier: " + product->maker);
  Print("\n             Set: " + set);
  Print("\n     Description: " + product->model);
  Print("\n    Product code: " + sizeName);
  Print("\n  Article number: " + product->artNr);
  if (debug) Print("\n    Debug class name: " + product->GetClassName());
  if (product->insulation != nullptr) {
    for (const MvInsulationSegment& segment : product->insulation->segments) {
      // The minus sign pads the texts on the right to 20 and 10 characters; a longer text is not
      // cut but pushes the rest of the line along.
      acutPrintf(L"\n Insulation type: %-20ls Class: %-10ls", ToWideString(segment.text1).c_str(),
                 ToWideString(segment.text2).c_str());
    }
  }
  Print("\n        Position: " + Xyz(ListedPosition(*product)) + " ");
  auto* self = const_cast<MvAcEntity*>(this);
  if (debug) {
    Print("\n          Vector: " + Xyz(product->situation.xAxis) + " ");
    Print("\n        Rotation: " + Xyz(product->situation.yAxis) + " ");
    Print("\n     Endpoint(s):");
    for (MvJointIterator it(&product->joints, false); !it.Done(); it++) {
      MvJoint* joint = it.Joint();
      if (joint == nullptr) continue;
      std::string info;
      joint->GetListInfo(info);
      // The end point is printed as TransformJoint returns it, while the two axes below come
      // straight from the joint's own situation.
      Print(" " + Xyz(self->TransformJoint(joint)) + "  " + info);
      Print("\n          Vector: " + Xyz(joint->situation.xAxis));
      Print("\n        Rotation: " + Xyz(joint->situation.yAxis));
      Print("\n                 ");
    }
    // TransformJoint ran on the non-const entity, so the product is fetched again instead of
    // relying on the earlier pointer.
    product = GetProduct();
  }
  // Both elevations are those of the first joint, taken at its global situation; a product without
  // joints gets no such line.
  if (product->joints.size() > 0) {
    const MvSituation situation = product->GetGlobalJointSituation(0);
    MvJoint* first = product->joints[0];
    Print("\n       Elevation: Top=" + FormatFixed(GetJointElevation(first, situation, 1), 2, 9) +
          ",           Bottom=" + FormatFixed(GetJointElevation(first, situation, 2), 2, 11));
  }
  if (const double area = product->Area(0); area > 0) Print("\n            Area: " + FormatFixed(area, 0));
  if (product->diagram != nullptr) {
    Print("\n\n      Attenuation");
    Print("\n      ===========");
    Print("\n       kHz  dB ");
    const MvSoundArray attenuation = product->diagram->GetAttValues();
    for (int band = 0; band < 8; ++band) {
      const std::string name = kOctaveBands[band];
      // The padding right-aligns the band in ten columns: 63 gets eight blanks, 1000 gets six.
      Print("\n" + std::string(10 - name.size(), ' ') + name + "  " + FormatFixed(attenuation.GetAt(band), 0, 2));
    }
  }
  if (debug) {
    MvObject::DataMap parameters;
    product->GetData(parameters);
    std::string block = "\n\n      Parameters:\n      ===========";
    for (const auto& [name, value] : parameters) {
      // Only a parameter named exactly "angle" is turned from radians into degrees, so pi/2 is
      // listed as 90; the values are shown without decimals.
      block += "\n      " + name + ": " + FormatFixed(name == "angle" ? value * 180.0 / M_PI : value, 0);
    }
    Print(block);
  } else if (product->IsKindOf(VCircStraight::Desc())) {
    Print("\n          Length: " + FormatFixed(product->GetData("length"), 0));
  } else if (product->IsKindOf(VRectStraight::Desc())) {
    Print("\n          Length: " + FormatFixed(product->GetData("l"), 0));
  }
  if (const std::string own = product->List(); !own.empty()) Print(own);
  if (!debug) return;

  Print("\nConnections");
  for (int i = 0; i < product->connections.size(); ++i) {
    const MvProductConnection* connection = product->connections.GetAt(i);
    // "på" is the byte 0xE5 of code page 1252.
    Print("\nJointIndex " + std::to_string(connection->jointIndex) + " kopplad till jointIndex " +
          std::to_string(connection->otherJointIndex) + " p\xE5 " + connection->otherHandle.text + "," +
          connection->otherHandle.source + " med id " + std::to_string(static_cast<int>(connection->otherProductId.Data())));
  }
  Print("\n GUID: " + product->GetGuid());
  Print("\n Piecelabel: " + product->GetPieceLabel());
  Print("\n ProductNumber: " + std::to_string(static_cast<int>(product->productNumber)));
  std::string olid;
  product->GetExtendedDataValue("RERIREV", "OLID", olid);
  Print("\n Rerirev, OLID: " + olid);
  if (product->diagram != nullptr) {
    const MvDef::DiagramType kind = product->diagram->IsKindOf();
    if (kind == MvDef::eStandardDiagram || kind == MvDef::eSoundPointDiagram) {
      // The pressures are computed from this root value, while the flow line formats the stored
      // flow itself, with the unit's name beside it.
      const double flow = MvRegUnits::FlowRootValue(product->flow);
      Print("\n Flow: " + MvRegUnits::FlowValueString(product->flow) + " " + MvRegUnits::GetUnitName("flow"));
      Print("\n Min pressure: " + FormatFixed(product->diagram->MinPressure(flow), 6) + " Pa");
      Print("\n Max pressure: " + FormatFixed(product->diagram->MaxPressure(flow), 6) + " Pa");
    }
  }
}
