/*
 * Turns a textual path into a number, a text or a vector read from a product. GetPart clones the
 * product out of its entity, and the three QueryPart methods then work on that copy: fixed paths
 * are compared first, then indexed ones are split by ParseIndexedPath into an index and a rest
 * that selects the value. Joint paths go through HardJointAt, measures through Measures. Text item
 * handles are kept in the query object between calls, keyed by the product's handle, while the
 * variables for text-variable paths are shared by all query objects.
 */
#include "api/PartQuery.h"

#include <cctype>
#include <climits>
#include <memory>
#include <numbers>

#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcGePoint3dArray.h"
#include "arx/AcUt.h"
#include "host/MvAcBlockActivator.h"
#include "host/MvAcEntity.h"
#include "host/MvAcProductInterface.h"
#include "host/MvAcSelection.h"
#include "joint/MvCircJoint.h"
#include "filing/MvDimension.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvInsulation.h"
#include "joint/MvJointIterator.h"
#include "joint/MvRectJoint.h"
#include "product/VRectFlanged.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircFlex.h"
#include "products/terminal/VTerminalCombination.h"
#include "room_text/GetTextObjectIds.h"
#include "settings/MvEnumText.h"
#include "room_text/MvVariableManager.h"
#include "settings/MvInstallation.h"
#include "settings/MvMaterials.h"
#include "util/MvUtil.h"
#include "win/WinCrt.h"

namespace {

constexpr char kTextVariable[] = "/Part/TextVariable/";
constexpr std::size_t kTextVariableLength = sizeof(kTextVariable) - 1;
// The double s belongs to the path: a request spelled with one s does not match this prefix.
constexpr char kMeasureByName[] = "/Part/Meassure[";
constexpr std::size_t kMeasureByNameLength = sizeof(kMeasureByName) - 1;
constexpr int kCurvePointCount = 10;

// The variables the text-variable paths read; made on first use and freed when the
// library is unloaded.
std::unique_ptr<MvVariableManager> gQueryVariables;

// The test is on the first three letters and minds case: "angle" and "ang2" count as angles,
// "Angle" does not.
bool IsAngleName(const std::string& name) { return name.compare(0, 3, "ang") == 0; }

// Angles are held in radians, so a stored pi/2 leaves as 90; other measures pass unchanged.
double MeasureValue(const std::string& name, double value) {
  return IsAngleName(name) ? value * 180.0 / std::numbers::pi : value;
}

MvObject::DataMap Measures(MvProduct& product) {
  MvObject::DataMap measures;
  product.GetData(measures);
  return measures;
}

// The measure at a 1-based index in name order; null out of range.
const MvObject::DataMap::value_type* MeasureAt(const MvObject::DataMap& measures, int index) {
  // The cast keeps the comparison signed. With three measures the indices 1 to 3 are good, and 0
  // and 4 give null. The pointer goes into the map passed in, so the callers keep that map in a
  // local variable while they use it.
  if (index < 1 || index > static_cast<int>(measures.size())) return nullptr;
  auto entry = measures.begin();
  std::advance(entry, index - 1);
  return &*entry;
}

// The hard joint at a 0-based position in joint-index order, with its joint index; null
// out of range.
MvJoint* HardJointAt(const MvProduct& product, int position, int* jointIndex = nullptr) {
  // A negative position must be turned away first, since the loop below would take it for the
  // first joint.
  if (position < 0) return nullptr;
  for (MvJointIterator joints(&product.joints, true); !joints.Done(); joints++) {
    // The position counts only the hard joints the iterator yields, so it can differ from the
    // joint index. With position 2 the first two are skipped and the third is returned.
    if (position-- > 0) continue;
    if (jointIndex) *jointIndex = joints.Index();
    return joints.Joint();
  }
  return nullptr;
}

// "/Position", "/Direction" or "/Normal" of a frame; false for another rest.
bool FrameVector(const MvSituation& frame, const std::string& rest, AcGeVector3d& vector) {
  // The origin is turned into a vector so that points and directions leave through the same
  // argument. The rest must match as a whole, its slash included.
  if (PartQuery::PathEquals(rest, "/Position")) {
    vector = PartQuery::ToOutputPoint(frame.origin).asVector();
  } else if (PartQuery::PathEquals(rest, "/Direction")) {
    vector = frame.xAxis;
  } else if (PartQuery::PathEquals(rest, "/Normal")) {
    vector = frame.GetZVector();
  } else {
    return false;
  }
  return true;
}

// Whether path begins with the word, without regard to case.
bool StartsWith(const std::string& path, const char* word, std::size_t length) {
  return path.size() >= length && PartQuery::PathEquals(path.substr(0, length), word);
}

// Like atoi, without the locale, and held at the bounds of int instead of wrapping.
int ReadIndex(const std::string& text) {
  // Reading stops at the first character that is no digit, so "3x" gives 3, and "-1" gives -1,
  // which the callers refuse as out of range.
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  long long value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = value * 10 + (text[at] - '0');
    // One past INT_MAX is let through because -2147483648 has that size before its sign is
    // applied. Anything larger ends the loop, which keeps value far inside long long however many
    // digits follow; the checks after it hold the result at the bounds.
    if (value > static_cast<long long>(INT_MAX) + 1) break;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

PartQuery::PartQuery(AcDbDatabase* database)
    : database(database ? database : acdbHostApplicationServices()->workingDatabase()) {}

MvProduct* PartQuery::GetPart(const std::string& handle) const {
  AcDbObjectId id;
  if (!MvAcProductInterface::ObjectIdOfHandle(database, handle, id)) return nullptr;
  MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
  if (!entity) return nullptr;
  MvProduct* product = entity->GetProduct();
  MvObject* copy = product ? product->Clone() : nullptr;
  entity->close();
  MvProduct* part = MvProduct::Cast(copy);
  // Clone hands back an MvObject; one that is no MvProduct is freed here, and with no clone the
  // delete does nothing.
  if (!part) delete copy;
  return part;
}

bool PartQuery::PathEquals(const std::string& a, const std::string& b) { return _stricmp(a.c_str(), b.c_str()) == 0; }

bool PartQuery::ParseIndexedPath(const std::string& prefix, const std::string& path, int& index, std::string& rest) {
  const std::string opening = prefix + "[";
  if (!StartsWith(path, opening.c_str(), opening.size())) return false;
  const std::size_t left = path.find('[');
  const std::size_t right = path.find(']');
  // In "/Part/Joint[12]/Shape" the brackets stand at 11 and 14, so the index text is "12" and the
  // rest "/Shape". An empty "[]" fails because right is then left + 1, and a path ending at the
  // bracket fails for want of a rest. Nothing is written before this test, so index and rest keep
  // their values on false.
  if (right == std::string::npos || right < left + 2 || right + 1 >= path.size()) return false;
  index = ReadIndex(path.substr(left + 1, right - left - 1));
  rest = path.substr(right + 1);
  return true;
}

bool PartQuery::ParseConnectionPath(const std::string& path, int& index, std::string& rest) {
  return ParseIndexedPath("/Part/Connection", path, index, rest);
}
bool PartQuery::ParseControlPointPath(const std::string& path, int& index, std::string& rest) {
  return ParseIndexedPath("/Part/ControlPoint", path, index, rest);
}
bool PartQuery::ParseCurvePointPath(const std::string& path, int& index, std::string& rest) {
  return ParseIndexedPath("/Part/CurvePoint", path, index, rest);
}
bool PartQuery::ParseJointPath(const std::string& path, int& index, std::string& rest) {
  return ParseIndexedPath("/Part/Joint", path, index, rest);
}
bool PartQuery::ParseMeasureByIndexPath(const std::string& path, int& index, std::string& rest) {
  return ParseIndexedPath("/Part/MeasureByIndex", path, index, rest);
}
bool PartQuery::ParseTextItemPath(const std::string& path, int& index, std::string& rest) {
  return ParseIndexedPath("/Part/TextItem", path, index, rest);
}

bool PartQuery::QueryMeasureByName(MvProduct* product, const std::string& path, double& value) {
  if (!StartsWith(path, kMeasureByName, kMeasureByNameLength)) return false;
  const std::size_t left = path.find('[');
  const std::size_t right = path.find(']', left + 1);
  if (right == std::string::npos || right < left + 2) return false;
  // The name is looked up as written, case included, unlike the words of the path. Text after the
  // closing bracket is not looked at.
  const std::string name = path.substr(left + 1, right - left - 1);
  const MvObject::DataMap measures = Measures(*product);
  const auto measure = measures.find(name);
  if (measure == measures.end()) return false;
  value = MeasureValue(name, measure->second);
  return true;
}

bool PartQuery::QueryPartDouble(MvProduct* product, const std::string& path, double& value) {
  if (!product) return false;
  if (PathEquals(path, "Count(/Part/Connection)")) {
    value = product->connections.size();
    return true;
  }
  if (PathEquals(path, "Count(/Part/Joint)")) {
    value = product->joints.NumberOfHardJoints();
    return true;
  }
  if (PathEquals(path, "Count(/Part/TextItem)")) {
    // Clearing the key makes the collection below run again, so the count reflects the drawing at
    // this moment; later TextItem paths on the same query can read the set it leaves.
    cachedProductHandle.clear();
    std::set<std::string> handles;
    CollectTextItemHandles(product, handles);
    value = static_cast<double>(handles.size());
    return true;
  }
  if (PathEquals(path, "Count(/Part/Measure)")) {
    value = static_cast<double>(Measures(*product).size());
    return true;
  }
  if (PathEquals(path, "/Part/Flow")) {
    value = product->flow;
    return true;
  }
  if (PathEquals(path, "/Part/InsulationThickness") || PathEquals(path, "/Part/LiningThickness")) {
    if (!product->insulation) return false;
    value = PathEquals(path, "/Part/LiningThickness") ? product->insulation->InternalThickness()
                                                      : product->insulation->ExternalThickness();
    return true;
  }
  // The measure by name is tried before the indexed forms; when it fails for want of such a
  // measure, the path matches none of them and the method ends in false.
  if (QueryMeasureByName(product, path, value)) return true;
  int index = 0;
  std::string rest;
  if (ParseMeasureByIndexPath(path, index, rest)) {
    const MvObject::DataMap measures = Measures(*product);
    const auto* measure = MeasureAt(measures, index);
    if (!measure || !PathEquals(rest, "/Value")) return false;
    value = MeasureValue(measure->first, measure->second);
    return true;
  }
  if (ParseJointPath(path, index, rest)) {
    MvJoint* joint = HardJointAt(*product, index);
    if (!joint) return false;
    if (PathEquals(rest, "/Dim1") || PathEquals(rest, "/Dim2")) {
      const MvDimension* section = joint->GetDimension();
      if (!section) return false;
      value = PathEquals(rest, "/Dim1") ? section->GetWidth() : section->GetHeight();
      return true;
    }
    if (PathEquals(rest, "/Loose")) {
      VRectFlanged* flanged = VRectFlanged::Cast(joint);
      if (!flanged) return false;
      value = flanged->GetFlangeStatus() == 1 ? 1.0 : 0.0;
      return true;
    }
  }
  return false;
}

bool PartQuery::QueryPartString(MvProduct* product, const std::string& path, std::string& text) {
  if (!product) return false;
  if (PathEquals(path, "/Application/UserDir")) {
    text = MvInstallation::UserDir();
  } else if (PathEquals(path, "/Part/ProductSizeName")) {
    // The qualified call runs MvProduct's own version even if the class of the product overrides
    // it, so the answer can differ from a plain call to GetDimensionName.
    text = product->MvProduct::GetDimensionName();
  } else if (PathEquals(path, "/Part/ProductName")) {
    text = product->model;
  } else if (PathEquals(path, "/Part/ClassName")) {
    text = product->IsA()->GetName();
  } else if (PathEquals(path, "/Part/PieceLabel")) {
    text = product->GetPieceLabel();
  } else if (PathEquals(path, "/Part/BoxName")) {
    const VTerminalCombination* combination = VTerminalCombination::Cast(product);
    if (!combination) return false;
    text = combination->combinationText;
  } else if (PathEquals(path, "/Part/ActivatedBlockHandle")) {
    return GetActivatedObjectHandle(product, text, 0);
  } else if (PathEquals(path, "/Part/ActivatedBlockGroupHandle")) {
    return GetActivatedObjectHandle(product, text, 1);
  } else if (PathEquals(path, "/Part/Discipline")) {
    text = product->disciplineName;
  } else if (PathEquals(path, "/Part/Material")) {
    GetMaterialName(text, product->material);
  } else if (PathEquals(path, "/Part/System")) {
    text = product->systemName;
  } else if (PathEquals(path, "/Part/SystemClass")) {
    text = GetEnumTextOnce("SYSTEMTYPE", product->systemClass);
  } else if (PathEquals(path, "/Part/ItemNumber")) {
    text = product->GetArtNr();
  } else if (path.size() > kTextVariableLength && StartsWith(path, kTextVariable, kTextVariableLength)) {
    // The name is at least one character long here, as the path had to be longer than the prefix.
    // It is put in capitals before the lookup, and the cast to unsigned char is needed because
    // toupper is undefined for negative values.
    std::string name = path.substr(kTextVariableLength);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!gQueryVariables) {
      gQueryVariables = std::make_unique<MvVariableManager>();
      gQueryVariables->Initialize();
    }
    text = gQueryVariables->GetVarValue(product, name);
  } else {
    int index = 0;
    std::string rest;
    if (ParseTextItemPath(path, index, rest)) {
      std::set<std::string> handles;
      CollectTextItemHandles(product, handles);
      // Handles are counted from 0 here, while measures are counted from 1:
      // "/Part/TextItem[0]/Handle" is the lowest handle text, "/Part/MeasureByIndex[1]/Name" the
      // first measure name.
      if (index < 0 || index >= static_cast<int>(handles.size()) || !PathEquals(rest, "/Handle")) return false;
      text = *std::next(handles.begin(), index);
    } else if (ParseMeasureByIndexPath(path, index, rest)) {
      const MvObject::DataMap measures = Measures(*product);
      const auto* measure = MeasureAt(measures, index);
      if (!measure || !PathEquals(rest, "/Name")) return false;
      text = measure->first;
    } else if (ParseJointPath(path, index, rest)) {
      MvJoint* joint = HardJointAt(*product, index);
      if (!joint) return false;
      if (PathEquals(rest, "/FlangeType")) {
        VRectFlanged* flanged = VRectFlanged::Cast(joint);
        if (!flanged) return false;
        text = flanged->GetFlangeTypeAsString(false);
      } else if (PathEquals(rest, "/Shape")) {
        if (MvCircJoint::Cast(joint)) {
          text = "Circular";
        } else if (MvRectJoint::Cast(joint)) {
          text = "Rectangular";
        } else if (MvFlatOvalJoint::Cast(joint)) {
          text = "FlatOval";
        } else {
          return false;
        }
      } else {
        return false;
      }
    } else {
      // A path that names nothing fails as it does for numbers and points.
      return false;
    }
  }
  return true;
}

bool PartQuery::QueryPartVector(MvProduct* product, const std::string& path, double& x, double& y, double& z) {
  if (!product) return false;
  AcGeVector3d vector;
  int index = 0;
  std::string rest;
  bool answered = false;
  if (PathEquals(path, "/Part/Position") || PathEquals(path, "/Part/Direction") || PathEquals(path, "/Part/Normal")) {
    // Cutting off the five characters of "/Part" leaves "/Position" and the like, the form
    // FrameVector compares.
    answered = FrameVector(product->situation, path.substr(5), vector);
  } else if (ParseConnectionPath(path, index, rest)) {
    if (index < 0 || index >= product->connections.size()) return false;
    // The index is a place in the connection list, not a joint index; the connection names the
    // joint whose world frame is asked for.
    const int jointIndex = product->connections.GetAt(index)->jointIndex;
    answered = FrameVector(product->GetGlobalJointSituation(jointIndex), rest, vector);
  } else if (ParseControlPointPath(path, index, rest) || ParseCurvePointPath(path, index, rest)) {
    const VCircFlex* flex = VCircFlex::Cast(product);
    if (!flex || !PathEquals(rest, "/Position")) return false;
    // The test above may have matched either family, so the path is parsed again to tell them
    // apart. A failed parse writes nothing, so for a curve point index keeps its value.
    const bool control = ParseControlPointPath(path, index, rest);
    AcGePoint3d point;
    if (control) {
      AcGePoint3dArray points;
      flex->GetControlPoints(points, false);
      if (index < 0 || index >= points.length()) return false;
      point = points[index];
    } else {
      if (index < 0 || index >= kCurvePointCount) return false;
      point = flex->GetCurvePoints(kCurvePointCount, false)[index];
    }
    vector = ToOutputPoint(point).asVector();
    answered = true;
  } else if (ParseJointPath(path, index, rest)) {
    int jointIndex = 0;
    // Position and joint index part ways when a joint that is not hard comes earlier, so the frame
    // must be fetched with jointIndex and not with index.
    if (!HardJointAt(*product, index, &jointIndex)) return false;
    answered = FrameVector(product->GetGlobalJointSituation(jointIndex), rest, vector);
  }
  if (!answered) return false;
  x = vector.x;
  y = vector.y;
  z = vector.z;
  return true;
}

void PartQuery::CollectTextItemHandles(MvProduct* product, std::set<std::string>& handles) {
  // An empty key means nothing has been collected, so a product without a handle is collected anew
  // on each call.
  if (product->handle.text != cachedProductHandle || cachedProductHandle.empty()) {
    textItemHandles.clear();
    MvProductTable table;
    table.AddProduct(MvProduct::Cast(product->Clone()));
    AcDbObjectIdArray ids;
    GetTextObjectIds(database, &table, ids);
    for (const AcDbObjectId& id : ids) {
      if (id.handle().isNull()) continue;
      // The set orders the texts and drops repeats, which fixes what index a text item has.
      textItemHandles.insert(MvAcProductInterface::HandleToString(id.handle()));
    }
    cachedProductHandle = product->handle.text;
  }
  handles = textItemHandles;
}

bool PartQuery::GetActivatedObjectHandle(MvProduct* product, std::string& text, int which) const {
  AcDbObjectId id;
  if (!MvAcProductInterface::ObjectIdOfHandle(database, product->handle.text, id)) return false;
  MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead, true);
  if (!entity) return false;
  AcDbObjectId activated;
  // An entity of another class leaves activated null, which the test after close turns into false.
  // The id is copied out while the entity is open, because the activator must not be read once it
  // is closed.
  if (const MvAcBlockActivator* activator = MvAcBlockActivator::cast(entity))
    activated = which == 0 ? activator->activatedBlock : activator->blockGroup;
  entity->close();
  if (activated.isNull()) return false;
  text = MvAcProductInterface::HandleToString(activated.handle());
  return true;
}

void SamplePartQueries() {
  MvProduct* picked = MvAcSelectAndSetFlange("\nSelect object..", nullptr);
  if (!picked) {
    acutPrintf(L"\nNo product was picked; nothing is queried\n");
    return;
  }
  MvProductTable table;
  table.AddProduct(picked);
  PartQuery query;
  // Each answer is said as the query gave it; a path that gives none says so.
  const auto number = [&](const std::string& path) {
    double value = 0.0;
    const bool answered = query.QueryPartDouble(picked, path, value);
    return ToWideString(path) + (answered ? L" = " + ToWideString(FormatNumber(value, 6)) : L": no number");
  };
  std::string texts;
  for (int i = 0; i <= 5; ++i) {
    std::string text;
    // The result is not checked: text starts empty and stays so for an index beyond the last item,
    // which the next line skips.
    query.QueryPartString(picked, "/Part/TextItem[" + std::to_string(i) + "]/Handle", text);
    if (!text.empty()) texts += (texts.empty() ? "" : " ") + text;
  }
  acutPrintf(L"\nPart queries of %ls: %ls; %ls; text item handles: %ls\n", ToWideString(picked->handle.text).c_str(),
             number("diameter").c_str(), number("Count(/Part/TextItem)").c_str(),
             texts.empty() ? L"none" : ToWideString(texts).c_str());
}
