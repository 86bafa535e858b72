// The model check: the products of a table (a copy of the drawing's model space) and the
// drawing's objects examined by category, "1" intersections, "2" connections, "3"
// unconnected ends, "4" air terminal sound, "5" hole locations, "0" categories 2 to 5,
// each finding appended to an issue list as it is found, and the list written as the
// model-check report. The table and the drawing are only read.
#pragma once

#include <string>

#include "arx/AcArray.h"
#include "arx/AcDbObjectId.h"
#include "system/edit/ModelCheckIssue.h"

class MvErrorLog;
class MvProduct;
class MvProductTable;

// Runs the categories the category text selects (compared byte for byte; any other text
// runs none), appends their issues to the list and writes the whole list to the report's
// host path. False when the report could not be written (also written to debug.log),
// with the reason in failure when given.
bool RunModelCheck(ModelCheckIssueList& issues, MvProductTable* table, const std::string& hostPath,
                   const std::string& category, std::string* failure = nullptr);

// The categories, each appending its issues with the category text given.
void AddIntersectionIssues(ModelCheckIssueList& issues, const std::string& category);
// One issue per entry of a log of connection findings, placed at the first product's
// joint where the entry names one, else at the entry's situation.
void AddErrorLogIssues(ModelCheckIssueList& issues, MvProductTable* table, const MvErrorLog& log,
                       const std::string& category);
// Air terminals whose diagram gives, at their flow and pressure drop, a level above
// their sound constraint.
void AddTerminalSoundIssues(ModelCheckIssueList& issues, MvProductTable* table, const std::string& category);
void AddHoleLocationIssues(ModelCheckIssueList& issues, MvProductTable* table, const std::string& category);
// Connected soft joints (holes) in products that take none ("Nonstandard hole"), or on a
// rectangular side product not square to the side they lie on ("Nonstandard hole
// location"), one entry per pair of products. True when a hole was found out of order.
bool CollectHoleLocationErrors(MvProductTable* table, MvErrorLog* log);

// Every entity of the drawing's thawed layers, by the host's selection; none when the
// selection fails.
void SelectAllEntityIds(AcDbObjectIdArray& ids);
// The intersecting pairs among the objects. This system knows no test of intersection,
// so it finds none.
void FindIntersections(AcDbObjectIdArray ids, bool, std::vector<ModelCheckIntersection>& intersections);

// "[type description]", the class name standing in for an empty description.
std::string ProductDisplayName(MvProduct* product);
// A product entity by its product's display name, another entity by "[host class
// name]"; empty for any other object and one that cannot be opened.
std::string ObjectDisplayName(const AcDbObjectId& id);
// The object's handle as the host writes it; empty for a null handle.
std::string ObjectHandleText(const AcDbObjectId& id);
