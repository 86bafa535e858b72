/*
 * Turns import records into products and puts them on the joints their records describe. A product
 * comes from the catalogue by code, from a terminal template, from a copy of an entity already in
 * the drawing, or from a generic part built out of the record's own joints. The creating functions
 * first check that the record suits them, then build the product, map record joints to product
 * joints and place it. Null means that this way does not apply; otherwise the caller owns the
 * product. Joint mapping, system class and recalled entity are written back into the record.
 */
#include "api/table_import/ImportComponentCreation.h"

#include <limits>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "acge/AcGeMatrix3d.h"
#include "api/table_import/ImportRecordJoints.h"
#include "api/table_import/MvTableImport.h"
#include "arx/AcDbHostApplicationServices.h"
#include "calc/MvStandardDiagram.h"
#include "selector/MvProductBuilder.h"
#include "host/MvAcProductInterface.h"
#include "host/MvAcTableWriteBack.h"
#include "selector/MvWorkspace.h"
#include "joint/MvCircJoint.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvInsulation.h"
#include "joint/MvInsulationSegment.h"
#include "filing/MvRectDim.h"
#include "joint/MvRectJoint.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "products/circular/VCircDamper.h"
#include "products/circular/VCircSilencer.h"
#include "products/equipment/MvStartJoint.h"
#include "products/equipment/VGenericComponent.h"
#include "products/rectangular/VRectCircSilencer.h"
#include "products/rectangular/VRectStraight.h"
#include "products/terminal/VGenericTerminal.h"
#include "products/terminal/VTerminal.h"
#include "util/MvUtil.h"
#include "win/WinCodePage.h"

namespace {

// Texts of products that nothing in the catalogue fits: they are drawn and listed but
// not calculated.
constexpr char kNotCalculated[] = "(NO CALC) ";
constexpr char kSpecialMaker[] = "SPECIAL";
// Counts the marker too: "(NO CALC) " takes 10 of the 48 characters, which leaves 38 for the
// record's code or description.
constexpr std::size_t kSpecialTextLength = 48;
// The source program's abbreviation, on the insulation made from its records.
constexpr char kSourceTag[] = "DORO";

// The upper-case form of a character of the ANSI code page (1252): the same fixed
// mapping whatever the process locale.
wchar_t UpperCase(char c) { return win::FoldCase(win::AnsiToWide(std::string_view(&c, 1)).front()); }

// Compares byte by byte, which suits a single-byte code page. Texts of different length are
// unequal at once, so the loop can index both.
bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperCase(a[i]) != UpperCase(b[i])) return false;
  }
  return true;
}

// The record joint's shape and sizes into a stored joint record (a generic terminal's
// or component's), its situation carried into the part's frame by toPart; false for a
// joint of no known shape.
template <class JointRecord>
bool FillJointRecord(JointRecord& out, MvJoint& joint, const AcGeMatrix3d& toPart) {
  if (MvClassFamily::Cast<MvCircJoint>(&joint) != nullptr) {
    out.shape = MvStartJoint::kCircular;
    // A circular joint has one measure, taken from the width; size2 is left as it was.
    out.size1 = joint.GetDimension()->GetWidth();
  } else if (MvClassFamily::Cast<MvRectJoint>(&joint) != nullptr ||
             MvClassFamily::Cast<MvFlatOvalJoint>(&joint) != nullptr) {
    out.shape = MvClassFamily::Cast<MvRectJoint>(&joint) != nullptr ? MvStartJoint::kRectangular
                                                                     : MvStartJoint::kFlatOval;
    // Height goes first and width second: a joint 400 wide and 200 high gives size1 200 and size2
    // 400.
    out.size1 = joint.GetDimension()->GetHeight();
    out.size2 = joint.GetDimension()->GetWidth();
  } else {
    return false;
  }
  out.situation = joint.situation;
  // Only the copy is transformed; the record's joint keeps its own situation.
  out.situation.TransformBy(toPart);
  return true;
}

// The inverse of the record's placement: for an unrotated record at (1000, 0, 0), a joint at
// (1250, 0, 0) becomes (250, 0, 0) in the part.
AcGeMatrix3d ToPartFrame(const MvImportRecord& record) {
  AcGeMatrix3d inverse;
  record.situation.GetMatrix().inverse(inverse);
  return inverse;
}

void SetSpecialTexts(const MvImportRecord& record, MvProduct& product) {
  product.productSizeName = TruncateText(kNotCalculated + record.code, kSpecialTextLength);
  product.model = TruncateText(kNotCalculated + record.description, kSpecialTextLength);
  product.maker = kSpecialMaker;
}

// The catalogue product of the record's code when the check accepts its class, placed
// on the record's two hard joints.
template <class Accept>
MvProduct* CreateByCode(MvTableImport& import, MvImportRecord& record, Accept accepts) {
  // Tested before the catalogue is asked, so a record that cannot be placed by two joints costs no
  // product.
  if (HardJoints(record).size() != 2) return nullptr;
  MvProduct* product = import.workspace->GetCatalogue()->NewProduct(record.code, std::string(), true);
  if (product != nullptr && !accepts(product)) {
    delete product;
    return nullptr;
  }
  // A null from the catalogue passes through the placement untouched and is returned as null.
  PlaceOnFirstTwoJoints(import, record, product);
  return product;
}

// Gives the first hard joint in the order of the entries, passing over empty slots, or -1 when the
// product has none.
int LowestHardJoint(const MvProduct& product) {
  for (const auto& [index, joint] : product.joints.GetEntries()) {
    if (joint != nullptr && joint->IsHard()) return index;
  }
  return -1;
}

// The size text of the record's code: the part after the split, else the whole code.
std::string SizeText(const MvImportRecord& record) {
  const auto split = SplitImportCode(record.code);
  return split ? split->size : record.code;
}

// Keeps one drawing entity from standing for two records. It relies on RecallExistingProduct
// storing recalledEntity in the record on success.
bool IsAlreadyRecalled(const MvTableImport& import, const AcDbObjectId& entity) {
  for (const MvImportRecord* other : import.records) {
    if (other->recalledEntity == entity) return true;
  }
  return false;
}

// The class name must match, ignoring case. After that the size text decides, and only a
// rectangular straight has a second way in: its a and b must equal exactly the width and height of
// the section at its lowest hard joint.
bool AcceptsRecall(const MvImportRecord& record, MvProduct& product) {
  const std::string& className = product.IsA()->GetName();
  if (!EqualIgnoringCase(record.existingClassName, className)) return false;
  if (EqualIgnoringCase(SizeText(record), product.GetDimensionName())) return true;
  if (MvClassFamily::Cast<VRectStraight>(&product) == nullptr) return false;
  const int first = LowestHardJoint(product);
  if (first < 0) return false;
  const auto* section = dynamic_cast<const MvRectDim*>(product.joints[first]->GetDimension());
  return section != nullptr && product.GetData("a") == section->GetWidth() &&
         product.GetData("b") == section->GetHeight();
}

// Each record joint to the nearest product joint not taken before it.
void MapToNearestJoints(MvImportRecord& record, const MvProduct& product) {
  // The choice is greedy, in the order of the record's joints. With product joints at 0 and 100
  // and record joints at 40 and then 10, the first takes 0 and the second is left with 100,
  // although 0 is nearer to it.
  std::set<int> taken;
  for (const auto& [recordIndex, recordJoint] : record.joints.GetEntries()) {
    if (recordJoint == nullptr) continue;
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const auto& [index, joint] : product.joints.GetEntries()) {
      if (joint == nullptr || taken.count(index) != 0) continue;
      // Measured to the joint's global position, so the product must be placed before the mapping
      // runs.
      const double distance = recordJoint->situation.origin.distanceTo(product.GetGlobalJointPosition(index));
      if (distance < bestDistance) {
        best = index;
        bestDistance = distance;
      }
    }
    // When the product has fewer joints than the record, the record joints left over stay
    // unmapped.
    if (best < 0) continue;
    taken.insert(best);
    record.MapJoint(recordIndex, best);
  }
}

}  // namespace

std::optional<ImportCodeSplit> SplitImportCode(const std::string& code) {
  // The first ampersand splits the code, and one character on each side of it is dropped: "ABC &
  // 160" has it at 4 and gives the model "ABC" and the size "160".
  const std::size_t p = code.find('&');
  // At least two characters must come before the ampersand, so the model is never empty, and one
  // after it, so the second substr starts no later than the end of the code. The size may be
  // empty, as for "AB & ".
  if (p == std::string::npos || p < 2 || p + 1 >= code.size()) return std::nullopt;
  return ImportCodeSplit{code.substr(0, p - 1), code.substr(p + 2)};
}

MvProduct* CreateDamper(MvTableImport& import, MvImportRecord& record) {
  return CreateByCode(import, record,
                      [](MvProduct* product) { return MvClassFamily::Cast<VCircDamper>(product) != nullptr; });
}

MvProduct* CreateSilencer(MvTableImport& import, MvImportRecord& record) {
  return CreateByCode(import, record, [](MvProduct* product) {
    return MvClassFamily::Cast<VCircSilencer>(product) != nullptr ||
           MvClassFamily::Cast<VRectCircSilencer>(product) != nullptr;
  });
}

// Only the first hard joint sets the placement, by bringing product joint 0 onto it; the second is
// mapped but not compared with where the product's other end comes to lie. A null product or fewer
// than two hard joints changes nothing.
void PlaceOnFirstTwoJoints(MvTableImport&, MvImportRecord& record, MvProduct* product) {
  if (product == nullptr) return;
  const std::vector<ImportJoint> hard = HardJoints(record);
  if (hard.size() < 2) return;
  MapFirstTwoJoints(record, hard);
  product->RotateToSituation(0, hard[0].joint->situation, false);
}

MvProduct* CreateTerminal(MvTableImport& import, MvImportRecord& record, bool genericAllowed) {
  const std::vector<ImportJoint> hard = HardJoints(record);
  if (hard.size() != 1) return nullptr;
  if (record.code.empty()) return genericAllowed ? CreateGenericTerminal(import, record) : nullptr;
  const auto split = SplitImportCode(record.code);
  // A code that does not split is taken as the size alone, and the model comes from the
  // description: the code "160" with the description "ABC" searches as "ABC & 160" does.
  const std::string model = split ? split->model : record.description;
  const std::string size = split ? split->size : record.code;
  // The first template that matches, in ascending id.
  for (const MvProductId& id : import.terminalTemplates.IdsInOrder()) {
    MvProduct* candidate = import.terminalTemplates.GetProduct(id);
    // The size must be equal, but the model need only begin the template's model, so an empty
    // model fits any template of that size.
    if (candidate == nullptr || !EqualIgnoringCase(size, candidate->GetDimensionName()) ||
        !ModelTextMatches(model, candidate->model) || MvClassFamily::Cast<VTerminal>(candidate) == nullptr ||
        candidate->joints.NumberOfHardJoints() != 1) {
      continue;
    }
    // The template stays in its table for later records; only the clone is placed and handed out.
    auto* copy = dynamic_cast<MvProduct*>(candidate->Clone());
    if (copy == nullptr) return nullptr;
    PlaceTerminalOnRecord(import, record, copy);
    record.systemClass = copy->systemClass;
    return copy;
  }
  return genericAllowed ? CreateGenericTerminal(import, record) : nullptr;
}

MvProduct* CreateGenericComponent(MvTableImport&, MvImportRecord& record) {
  const std::vector<ImportJoint> hard = HardJoints(record);
  if (hard.size() != 2) return nullptr;
  auto component = std::make_unique<VGenericComponent>();
  const AcGeMatrix3d toPart = ToPartFrame(record);
  for (std::size_t i = 0; i < 2; ++i) {
    // Both joints are read before any is mapped, so a joint of unknown shape ends the attempt with
    // the record unchanged.
    if (!FillJointRecord(component->jointData[i], *hard[i].joint, toPart)) return nullptr;
  }
  MapFirstTwoJoints(record, hard);
  component->UpdateJointStructure();
  component->diagram = std::make_unique<MvStandardDiagram>();
  // The joint data was carried into the frame of this same situation, so using it here brings the
  // joints back to where the record has them.
  component->situation = record.situation;
  SetSpecialTexts(record, *component);
  return component.release();
}

MvProduct* CreateGenericTerminal(MvTableImport&, MvImportRecord& record) {
  const std::vector<ImportJoint> hard = HardJoints(record);
  if (hard.size() != 1) return nullptr;
  auto terminal = std::make_unique<VGenericTerminal>();
  // As for the component, the record is mapped only once its joint is known to have a usable
  // shape.
  if (!FillJointRecord(terminal->jointRecord, *hard[0].joint, ToPartFrame(record))) return nullptr;
  record.MapJoint(hard[0].index, 0);
  terminal->UpdateJointStructure();
  terminal->diagram.reset(NewDefaultTerminalDiagram());
  terminal->situation = record.situation;
  SetSpecialTexts(record, *terminal);
  return terminal.release();
}

void PlaceTerminalOnRecord(MvTableImport&, MvImportRecord& record, MvProduct* product) {
  if (MvClassFamily::Cast<VTerminal>(product) == nullptr) return;
  const std::vector<ImportJoint> hard = HardJoints(record);
  if (hard.size() != 1) return;
  // CreateTerminal passes only products with exactly one hard joint, so the lowest is also the
  // only one there.
  const int k = LowestHardJoint(*product);
  record.MapJoint(hard[0].index, k);
  product->RotateToSituation(k, hard[0].joint->situation, false);
}

// Tests whether a begins b, ignoring case and taking plus and minus as the same character: "ABC-1"
// matches "abc+1 X", but not the other way round, since the longer text cannot begin the shorter.
bool ModelTextMatches(std::string a, std::string b) {
  if (b.size() < a.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const wchar_t x = UpperCase(a[i]);
    const wchar_t y = UpperCase(b[i]);
    const bool plusMinus = (x == L'+' && y == L'-') || (x == L'-' && y == L'+');
    if (x != y && !plusMinus) return false;
  }
  return true;
}

MvStandardDiagram* NewDefaultTerminalDiagram() {
  auto* diagram = new MvStandardDiagram;
  double k = 0.0;
  double n = 0.0;
  // Fits k and n through the two points that are stored below as data, flow 10 at pressure 20 and
  // flow 100 at 50, so the curve and its points must be changed together. The caller owns the
  // diagram.
  MvDiagram::RegAnalyze(10.0, 20.0, 100.0, 50.0, &k, &n);
  diagram->SetPressure(0, k, n);
  diagram->SetPressureData(0, {10.0, 100.0}, {20.0, 50.0});
  diagram->SetHasClosedCurve(false);
  return diagram;
}

std::string TruncateText(const std::string& text, std::size_t n) { return text.size() > n ? text.substr(0, n) : text; }

MvProduct* RecallExistingProduct(MvTableImport& import, MvImportRecord& record) {
  if (!import.recallExisting || record.existingHandle.empty()) return nullptr;
  AcDbObjectId entity;
  if (!MvAcProductInterface::ObjectIdOfHandle(acdbHostApplicationServices()->workingDatabase(),
                                              record.existingHandle, entity)) {
    return nullptr;
  }
  if (IsAlreadyRecalled(import, entity)) return nullptr;
  const auto meetingEntry = record.joints.GetEntries().find(record.existingJoint);
  // The product is placed by the record joint named in existingJoint, so without that joint there
  // is nothing to set it on.
  if (meetingEntry == record.joints.GetEntries().end() || meetingEntry->second == nullptr) return nullptr;
  const MvJoint* meeting = meetingEntry->second;
  // Works on a copy, which is deleted by its pointer when the record does not accept it.
  std::unique_ptr<MvProduct> product(CopyEntityProduct(entity));
  if (product == nullptr || !AcceptsRecall(record, *product)) return nullptr;
  // A record without a positive flow leaves the flows the product had in the drawing.
  if (record.flow > 0.0) product->flow = product->designFlow = record.flow;
  product->ClearConnections();
  const int first = LowestHardJoint(*product);
  if (first >= 0) product->RotateToSituation(first, meeting->situation, false);
  MapToNearestJoints(record, *product);
  // Set only after every check has passed, so a refused recall leaves the entity free for another
  // record.
  record.recalledEntity = entity;
  record.systemClass = product->systemClass;
  return product.release();
}

void ApplyImportedInsulation(const MvTableImport&, const MvImportRecord& record, MvProduct& product) {
  const double external = record.insulationThickness;
  const double internal = record.liningThickness;
  // With neither thickness given, the product keeps whatever insulation it has.
  if (external == 0.0 && internal == 0.0) return;
  if (const MvInsulation* own = product.insulation.get()) {
    // Insulation that stays ends the step: replacing it would throw away what the
    // product was given on purpose.
    if (own->IsHard() || own->IsPartial() ||
        (own->InternalThickness() == internal && own->ExternalThickness() == external)) {
      return;
    }
    product.insulation.reset();
  }
  MvInsulationSegment segment;
  segment.hard = false;
  std::string t = kSourceTag;
  MvInsulationLayer* last = nullptr;
  // Adds a layer only for a positive thickness and extends the common text: 50 outside and 25
  // inside give "DORO50 insulation 25 lining ". The pointer follows the newest layer.
  const auto addLayer = [&](double thickness, bool outside, const char* what) {
    if (thickness <= 0.0) return;
    const std::string s = FormatNumber(thickness, 0) + what;
    last = &segment.AddLayer(thickness, outside, s);
    t += s;
  };
  addLayer(external, true, " insulation ");
  addLayer(internal, false, " lining ");
  // The last layer carries the text of the whole build-up in place of its own; with no layer added
  // there is none to label.
  if (last != nullptr) {
    last->description = t;
    last->tagText = kSourceTag;
  }
  segment.text2 = t;
  segment.text3 = kSourceTag;
  product.insulation = std::make_unique<MvInsulation>();
  product.insulation->AddSegment(segment, false);
}
