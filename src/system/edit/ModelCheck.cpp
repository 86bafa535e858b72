/*
 * Runs the model checks that a category number selects, collects their findings as issues and
 * writes these to a report file. RunModelCheck is the entry point. The connection and hole checks
 * first fill an MvErrorLog, whose entries are then turned into issues with a text, a position and
 * the handles of the products; the sound check builds its issues directly. The checks only append
 * to the caller's list, so issues already in it stay and are passed to the report writer too.
 */
#include "system/edit/ModelCheck.h"

#include <vector>

#include "arx/AcDbEntity.h"
#include "arx/AcDbHandle.h"
#include "arx/AcDbDxfFiler.h"
#include "arx/AcDbObject.h"
#include "arx/AcEdInput.h"
#include "arx/AcEdSelection.h"
#include "arx/AcRxClass.h"
#include "calc/MvDiagram.h"
#include "calc/MvSoundArray.h"
#include "calc/MvSoundConstraint.h"
#include "host/MvAcEntity.h"
#include "settings/MvAcMain.h"
#include "settings/MvDebugLog.h"
#include "selector/MvWorkspace.h"
#include "joint/MvJoint.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/rectangular/VRectSideProduct.h"
#include "products/terminal/VTerminal.h"
#include "settings/MvProjectSettings.h"
#include "system/edit/MvConnectionWalk.h"
#include "system/edit/MvEndFittings.h"
#include "system/edit/MvErrorLog.h"
#include "system/edit/MvSystemResolver.h"
#include "system/edit/ModelCheckReport.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

namespace {

using MvEndFittings::JointAt;

// Leaves elementRefs empty; the caller adds the objects concerned.
ModelCheckIssue NewIssue(const std::string& category, std::string description, const AcGePoint3d& position) {
  ModelCheckIssue issue;
  issue.category = category;
  issue.description = std::move(description);
  issue.x = position.x;
  issue.y = position.y;
  issue.z = position.z;
  return issue;
}

void PlaceAt(ModelCheckIssue& issue, const AcGePoint3d& position) {
  issue.x = position.x;
  issue.y = position.y;
  issue.z = position.z;
}

// The product named by the id, appended to the issue: its reference, and its display
// name after the separator. Null (nothing appended) for a null id or one the table
// lacks.
MvProduct* AppendProduct(ModelCheckIssue& issue, MvProductTable* table, const MvProductId& id,
                         const char* separator) {
  // Both tests come before the issue is touched, so a missing product leaves no dangling separator
  // in the description.
  if (id.IsNull()) return nullptr;
  MvProduct* product = table->GetProduct(id);
  if (product == nullptr) return nullptr;
  issue.elementRefs.push_back({"", product->handle.text});
  issue.description += separator;
  issue.description += ProductDisplayName(product);
  return product;
}

// Three kinds have a text of their own; the rest share the general one. Entries of the hole check
// do not pass through here, as they bring their own text.
const char* ConnectionDescription(std::int32_t kind) {
  switch (kind) {
    case MvErrorLogEntry::kApart:
      return "Remote connection";
    case MvErrorLogEntry::kUnconnected:
      return "Unconnected edge";
    case MvErrorLogEntry::kSizeMismatch:
      return "Connection size don't match";
    default:
      return "Connection not fitting";
  }
}

// The level the constraint limits, of the spectrum; false for a type it does not know.
bool ConstrainedLevel(const MvSoundArray& sound, const MvSoundConstraint& constraint, double& level) {
  // For an unknown type the level is left as it was, so the caller must test the result before
  // using it.
  switch (constraint.soundType) {
    case MvSoundConstraint::eDBA:
      level = sound.dBA();
      return true;
    case MvSoundConstraint::eDBC:
      level = sound.dBC();
      return true;
    case MvSoundConstraint::eNC:
      level = sound.NC();
      return true;
    case MvSoundConstraint::eNR:
      level = sound.NR();
      return true;
    default:
      return false;
  }
}

// Whether a hole of the side product at the world situation lies square to the first
// side that holds its position.
bool HoleSquareToItsSide(VRectSideProduct* product, const MvSituation& hole) {
  std::vector<MvRectSide> sides;
  product->GetSides(sides);
  for (const MvRectSide& side : sides) {
    // A side that does not hold the position is skipped. The first one that does decides the
    // answer, and later sides are not tried.
    if (!VRectSideProduct::SoftJointPositionOnSurfaceIsValid(side.situation, side.width, side.length, nullptr,
                                                            hole.origin, true))
      continue;
    const AcGeVector3d normal = side.situation.GetZVector();
    // Either direction along the normal counts as square, so it does not matter whether the hole's
    // x axis points into or out of the side.
    return MvGe::IsEqual(hole.xAxis, normal) || MvGe::IsEqual(hole.xAxis, -normal);
  }
  // A hole that lies on none of the sides counts as not square, and so is reported as misplaced.
  return false;
}

}  // namespace

// Category "0" runs checks 2 to 5, while "1" runs only when asked for by its own number. An
// unknown category, or a null table with 2 to 5, adds no issues but still writes the report. The
// result tells whether the report was written, not whether the model has issues.
bool RunModelCheck(ModelCheckIssueList& issues, MvProductTable* table, const std::string& hostPath,
                   const std::string& category, std::string* failure) {
  if (category == "1") AddIntersectionIssues(issues, "1");
  if (table != nullptr) {
    if (category == "2" || category == "0") {
      // The three connection checks share one log, so their findings become issues in the order of
      // these calls, all under category "2".
      MvErrorLog log;
      MvSystemResolver::CollectRemoteConnections(table, &log, MvAcMain::ProjSettings().connectionTolerance);
      MvSystemResolver::HasCorrectFit(table, &log, nullptr);
      MvSystemResolver::ConnectedDimensionsOK(table, &log);
      AddErrorLogIssues(issues, table, log, "2");
    }
    if (category == "3" || category == "0") {
      // A fresh log keeps the findings of category "2" from being added again under "3".
      MvErrorLog log;
      MvSystemResolver::CollectUnconnectedObjects(table, &log);
      // The category is given as a literal, not passed on, so that a run of "0" still marks each
      // issue with the check it came from.
      AddErrorLogIssues(issues, table, log, "3");
    }
    if (category == "4" || category == "0") AddTerminalSoundIssues(issues, table, "4");
    if (category == "5" || category == "0") AddHoleLocationIssues(issues, table, "5");
  }
  if (WriteModelCheckReportFile(issues, hostPath, failure)) return true;
  MvWriteDebugLog("The model-check report could not be written: " + hostPath);
  return false;
}

void AddIntersectionIssues(ModelCheckIssueList& issues, const std::string& category) {
  AcDbObjectIdArray ids;
  SelectAllEntityIds(ids);
  if (ids.isEmpty()) return;
  std::vector<ModelCheckIntersection> intersections;
  FindIntersections(ids, false, intersections);
  for (const ModelCheckIntersection& pair : intersections) {
    ModelCheckIssue issue = NewIssue(category,
                                     "Intersection between " + ObjectDisplayName(pair.first) + " and " +
                                         ObjectDisplayName(pair.second),
                                     pair.point);
    issue.elementRefs.push_back({"", ObjectHandleText(pair.first)});
    issue.elementRefs.push_back({"", ObjectHandleText(pair.second)});
    issues.push_back(std::move(issue));
  }
}

// Builds one issue per log entry. The description grows in steps: the text for the kind, the
// entry's own text after a comma, then the names of the products, as in "Unconnected edge, text
// [first], [second]". A product that cannot be found is left out, but the issue is still added.
void AddErrorLogIssues(ModelCheckIssueList& issues, MvProductTable* table, const MvErrorLog& log,
                       const std::string& category) {
  for (const MvErrorLogEntry& entry : log) {
    std::string description = ConnectionDescription(entry.kind);
    if (!entry.text.empty()) description += ", " + entry.text;
    ModelCheckIssue issue = NewIssue(category, std::move(description), entry.situation.origin);
    // The entry's own position is the fallback. It is replaced by the joint's present position
    // only when the first product is in the table and has a joint with that index, so the position
    // is not asked for with a bad index.
    if (MvProduct* first = AppendProduct(issue, table, entry.productId, " ");
        first != nullptr && JointAt(*first, entry.jointIndex) != nullptr)
      PlaceAt(issue, first->GetGlobalJointPosition(entry.jointIndex));
    AppendProduct(issue, table, entry.otherProductId, ", ");
    issues.push_back(std::move(issue));
  }
}

// Compares the sound of each air terminal, at its own flow and pressure drop, with the limit set
// on it. Terminals without a diagram have no sound to compare and are skipped.
void AddTerminalSoundIssues(ModelCheckIssueList& issues, MvProductTable* table, const std::string& category) {
  for (const MvProductId& id : table->IdsInOrder()) {
    VTerminal* terminal = VTerminal::Cast(table->GetProduct(id));
    if (terminal == nullptr || terminal->diagram == nullptr) continue;
    bool flag = true;
    const MvSoundArray sound = terminal->diagram->GetSound(terminal->flow, terminal->pressureDrop, flag);
    double level = 0.0;
    const MvSoundConstraint& constraint = terminal->soundConstraint;
    // A level equal to the limit passes: with maxValue 30, a level of 30 gives no issue and 30.5
    // does. A constraint of unknown type is skipped as well.
    if (!ConstrainedLevel(sound, constraint, level) || level <= constraint.maxValue) continue;
    ModelCheckIssue issue = NewIssue(category,
                                     "Air terminal generates to much sound: " + FormatNumber(level, 0) +
                                         ", Max is " + FormatNumber(constraint.maxValue, 0) + " " +
                                         ProductDisplayName(terminal),
                                     terminal->GetCenter());
    issue.elementRefs.push_back({"", terminal->handle.text});
    issues.push_back(std::move(issue));
  }
}

// Takes the text and position straight from the log: the hole check has already worded each entry
// and placed it at the hole, so unlike AddErrorLogIssues nothing is looked up from the joint.
void AddHoleLocationIssues(ModelCheckIssueList& issues, MvProductTable* table, const std::string& category) {
  MvErrorLog log;
  CollectHoleLocationErrors(table, &log);
  for (const MvErrorLogEntry& entry : log) {
    ModelCheckIssue issue = NewIssue(category, entry.text, entry.situation.origin);
    AppendProduct(issue, table, entry.productId, " ");
    AppendProduct(issue, table, entry.otherProductId, ", ");
    issues.push_back(std::move(issue));
  }
}

// Looks at each connection made through a soft joint and logs the holes that do not suit the
// product they are cut in. Returns true when at least one was logged. The returns inside the
// callback only end the work on one connection; the walk goes on.
bool CollectHoleLocationErrors(MvProductTable* table, MvErrorLog* log) {
  bool found = false;
  MvConnectionWalk::ForEachConnection(
      table, MvConnectionWalk::Deleted::kIncluded,
      [&](MvProduct* product, const MvProductConnection& connection, MvProduct* other) {
        // The walk is told to include deleted products, so a deleted partner has to be dropped
        // here. A product connected to itself is dropped too.
        if (other->deleted || other->GetId() == product->GetId()) return;
        MvJoint* joint = JointAt(*product, connection.jointIndex);
        // Only a joint that is not hard is treated as a hole. The test for null also has to come
        // before the joint's situation is asked for below.
        if (joint == nullptr || joint->IsHard()) return;
        const MvSituation hole = product->GetGlobalJointSituation(connection.jointIndex);
        VRectSideProduct* sideProduct = VRectSideProduct::Cast(product);
        if (sideProduct == nullptr) {
          // Without sides there is no square position to test. Circular and flat oval straights
          // are accepted with a hole wherever it is; other products get the "Nonstandard hole"
          // entry.
          if (VCircStraight::Cast(product) != nullptr || VFlatOvalStraight::Cast(product) != nullptr) return;
          found = true;
          LogPlacedError(log, MvErrorLogEntry::kSectionMisfit, product->GetId(), other->GetId(), hole,
                         "Nonstandard hole");
          return;
        }
        if (HoleSquareToItsSide(sideProduct, hole)) return;
        found = true;
        LogPlacedError(log, MvErrorLogEntry::kMisplacedHole, product->GetId(), other->GetId(), hole,
                       "Nonstandard hole location");
      });
  return found;
}

void SelectAllEntityIds(AcDbObjectIdArray& ids) {
  ads_name selection;
  // On any other result, such as an empty selection, ids stays unchanged and there is no selection
  // set to free.
  if (acedSSGet(L"A", nullptr, nullptr, nullptr, selection) != RTNORM) return;
  std::int32_t length = 0;
  if (acedSSLength(selection, &length) == RTNORM) {
    for (std::int32_t i = 0; i < length; ++i) {
      ads_name name;
      AcDbObjectId id;
      // An entry whose name or id cannot be had is skipped, so fewer ids than length may be added.
      if (acedSSName(selection, i, name) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) continue;
      ids.append(id);
    }
  }
  // Reached even when the length could not be read. AutoCAD allows only a limited number of open
  // selection sets, so one left unfreed would in time make later selections fail.
  acedSSFree(selection);
}

void FindIntersections(AcDbObjectIdArray, bool, std::vector<ModelCheckIntersection>&) {}

std::string ProductDisplayName(MvProduct* product) {
  std::string description = MvAcMain::Workspace().GetTypeDescription(product);
  // The class name stands in when the workspace has no description, so the brackets are not left
  // empty for want of one.
  if (description.empty()) description = product->GetClassName();
  return "[" + description + "]";
}

// Gives the product's display name for the module's own entities and the class name for other
// drawing entities, such as "[AcDbLine]" for a line. The name is empty when the object cannot be
// opened, is no entity, or is an own entity without a product.
std::string ObjectDisplayName(const AcDbObjectId& id) {
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead, false) != Acad::eOk || object == nullptr) return "";
  std::string name;
  if (MvAcEntity* entity = MvAcEntity::cast(object); entity != nullptr) {
    if (MvProduct* product = GetProduct(entity); product != nullptr) name = ProductDisplayName(product);
  } else if (AcDbEntity::cast(object) != nullptr) {
    name = "[" + ToNarrowString(object->isA()->name()) + "]";
  }
  // The object was opened for read and must be closed on every path after that, or later attempts
  // to open it for write fail. The name is a copy, so it outlives the close.
  object->close();
  return name;
}

// The handle comes from the id alone, so the object need not be opened.
std::string ObjectHandleText(const AcDbObjectId& id) {
  const AcDbHandle handle = id.handle();
  if (handle.isNull()) return "";
  ACHAR buffer[32] = {};
  // The length is given in characters, not bytes, hence the division. A 64-bit handle takes at
  // most 16 hexadecimal digits and a terminator, so 32 is enough.
  if (!handle.getIntoAsciiBuffer(buffer, sizeof(buffer) / sizeof(buffer[0]))) return "";
  return ToNarrowString(buffer);
}
