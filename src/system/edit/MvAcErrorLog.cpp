/*
 * Walks the entries of an error log interactively, with three variants of one loop: look up the
 * products, zoom, draw marks, print a line, ask, erase the marks. The loop has no end of its own;
 * after the last entry it wraps to the first, and only an answer that quits, or an empty log, ends
 * it. Products are found through the table by the entry's ids and may be missing, so each step
 * copes with null. Points are kept in world coordinates and turned into UCS just before they go to
 * the host.
 */
#include "system/edit/MvAcErrorLog.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHandle.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdCommandLine.h"
#include "arx/AcEdGrDraw.h"
#include "arx/AcEdInput.h"
#include "arx/AcUt.h"
#include "host/MvAcEntity.h"
#include "host/MvAcSystemVariables.h"
#include "host/MvAcTableWriteBack.h"
#include "host/MvVectorDraw.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "util/MvSituation.h"
#include "system/edit/MvErrorLog.h"
#include "util/MvUtil.h"

namespace {

constexpr int kDrawColour = 7;
// Marks are erased by drawing the same vectors again in this colour, so the erasing call needs the
// same end points as the drawing one.
constexpr int kEraseColour = 0;
constexpr size_t kAnswerLength = 132;
// The markers' half size without a readable view height; with one, a tenth of it.
constexpr int kDefaultHalfSize = 10;
// Below this view height the tenth would be 0 and the marker vanish.
constexpr int kSmallestHalfSize = 1;

// "product code (handle)".
std::wstring ProductText(MvProduct* product) {
  return ToWideString(product->GetDimensionName() + " (" + product->handle.text + ")");
}

// The view centred on the point (UCS), its height kept.
void ZoomTo(const AcGePoint3d& ucsPoint) {
  const ads_point point = {ucsPoint.x, ucsPoint.y, ucsPoint.z};
  acedCommandS(RTSTR, L"._ZOOM", RTSTR, L"_C", RT3DPOINT, point, RTSTR, L"", RTNONE);
}

// ": ", the first product's text, "  <->  " and the second's, each only when present.
std::wstring PairText(MvProduct* first, MvProduct* second) {
  std::wstring text = L": ";
  if (first != nullptr) text += ProductText(first);
  if (second != nullptr) text += L"  <->  " + ProductText(second);
  return text;
}

// The walk's answer at position of count: whether to go on.
struct Answer {
  int result = RTNONE;
  std::array<wchar_t, kAnswerLength> text{};
  bool quitIsDefault = false;

  // A typed Q quits whatever the result code. RTNONE is a bare Enter and takes the default, RTNORM
  // is a keyword and goes on unless it was Q, and any other code, such as a cancel, quits.
  bool Quits() const {
    if (ToNarrowChar(text[0]) == 'Q') return true;
    if (result == RTNONE) return quitIsDefault;
    return result != RTNORM;
  }
};

// Asks Next or Quit, Quit the default at the last entry.
Answer Ask(int position, int count) {
  Answer answer;
  // With 3 entries, Enter goes on at positions 0 and 1 and quits at position 2; typing N there
  // wraps to position 0.
  answer.quitIsDefault = position >= count - 1;
  // The keywords hold only for the next input call, so this has to come right before acedGetKword.
  // The 0 leaves empty input allowed, which the default depends on.
  acedInitGet(0, L"Q N");
  answer.result =
      acedGetKword(answer.quitIsDefault ? L" Action: Next/<Quit>" : L" Action: Quit/<Next>", answer.text.data(),
                   answer.text.size());
  return answer;
}

// Positions count from 0 but are shown from 1: position 0 of 3 prints "#1 (of 3)".
void PrintFinding(const std::wstring& label, int position, int count, const std::wstring& description) {
  acutPrintf(L"\n%ls #%d (of %d)%ls...", label.c_str(), position + 1, count, description.c_str());
}

// The next position of a walk: after the last entry the first.
int Next(int position, int count) { return position + 1 < count ? position + 1 : 0; }

}  // namespace

AcGePoint3d MvAcErrorLog::WcsToUcsPoint(const AcGePoint3d& point) { return MvAcWcsToUcsPoint(point); }

void MvAcErrorLog::Show(const MvErrorLog& log, MvProductTable* table) {
  const int count = static_cast<int>(log.size());
  for (int position = 0; position < count;) {
    const MvErrorLogEntry& entry = log[static_cast<std::size_t>(position)];
    std::wstring label = L"\nDistant connection";
    if (entry.kind == MvErrorLogEntry::kSectionMisfit) label += L"/Products don't fit together";
    // A product the table does not hold is left out, as in ShowVector.
    MvProduct* first = table->GetProduct(entry.productId);
    MvProduct* second = table->GetProduct(entry.otherProductId);
    // The zoom comes before the marks because temporary vectors do not survive a redraw of the
    // view.
    if (first != nullptr) ZoomTo(WcsToUcsPoint(first->situation.origin));
    HighLight(first, true);
    HighLight(second, true);
    // The vector needs both ends. The points are declared outside the branch so that the erasing
    // call below reuses exactly those that were drawn.
    const bool vector = first != nullptr && second != nullptr;
    AcGePoint3d from;
    AcGePoint3d to;
    if (vector) {
      from = first->GetGlobalJointPosition(entry.jointIndex);
      to = second->GetGlobalJointPosition(entry.otherJointIndex);
      DrawConnVec(from, to, true);
    }
    PrintFinding(label, position, count, PairText(first, second));
    const Answer answer = Ask(position, count);
    // The marks go before the answer is looked at, so quitting leaves none behind either.
    HighLight(first, false);
    HighLight(second, false);
    if (vector) DrawConnVec(from, to, false);
    if (answer.Quits()) return;
    position = Next(position, count);
  }
}

void MvAcErrorLog::ShowUnconnectedProducts(const MvErrorLog& log, MvProductTable* table) {
  const int count = static_cast<int>(log.size());
  acutPrintf(L"\n%d product(s) has unconnected edges\n", count);
  for (int position = 0; position < count;) {
    MvProduct* product = table->GetProduct(log[static_cast<std::size_t>(position)].productId);
    if (product != nullptr) ZoomTo(WcsToUcsPoint(product->situation.origin));
    acutPrintf(L"\nUnconnected object #%d (of %d)...", position + 1, count);
    if (product != nullptr) DrawUnconnectedJoints(product, true);
    const Answer answer = Ask(position, count);
    // Erasing works the marks out afresh from VIEWSIZE and the product's joints, so it covers the
    // drawn lines as long as these are unchanged since the first call.
    if (product != nullptr) DrawUnconnectedJoints(product, false);
    if (answer.Quits()) return;
    position = Next(position, count);
  }
}

void MvAcErrorLog::ShowVector(const MvErrorLog& log, MvProductTable* table) {
  const int count = static_cast<int>(log.size());
  for (int position = 0; position < count;) {
    const MvErrorLogEntry& entry = log[static_cast<std::size_t>(position)];
    MvProduct* first = table->GetProduct(entry.productId);
    if (first != nullptr) ZoomTo(WcsToUcsPoint(first->situation.origin));
    PrintFinding(L"\nUnresolved connection", position, count,
                 PairText(first, table->GetProduct(entry.otherProductId)));
    // No marks were drawn, so there is nothing to take away before returning.
    if (Ask(position, count).Quits()) return;
    position = Next(position, count);
  }
}

// Accepts null, which lets Show pass on a failed lookup untested. The entity is found by the
// product's handle text in the working database; when any step fails, nothing is highlighted. Once
// opened, the entity must be closed here.
void MvAcErrorLog::HighLight(MvProduct* product, bool on) {
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  if (product == nullptr || database == nullptr) return;
  AcDbObjectId id;
  if (database->getAcDbObjectId(id, false, AcDbHandle(ToWideString(product->handle.text).c_str())) != Acad::eOk)
    return;
  MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
  if (entity == nullptr) return;
  if (on)
    entity->highlight();
  else
    entity->unhighlight();
  entity->close();
}

void MvAcErrorLog::DrawConnVec(const AcGePoint3d& from, const AcGePoint3d& to, bool draw) {
  // acedGrDraw expects UCS coordinates, while callers pass world points.
  const AcGePoint3d a = WcsToUcsPoint(from);
  const AcGePoint3d b = WcsToUcsPoint(to);
  const ads_point start = {a.x, a.y, a.z};
  const ads_point end = {b.x, b.y, b.z};
  acedGrDraw(start, end, draw ? kDrawColour : kEraseColour, 0);
}

void MvAcErrorLog::DrawUnconnectedJoints(MvProduct* product, bool draw) {
  int half = kDefaultHalfSize;
  if (double viewSize = 0.0; MvAcGetSysVarReal("VIEWSIZE", viewSize))
    half = std::max(static_cast<int>(viewSize) / 10, kSmallestHalfSize);
  const double h = half;
  for (int index = 0; index < product->joints.size(); ++index) {
    // An index without a joint has no place to mark.
    if (product->connections.Find(index) || std::as_const(product->joints)[static_cast<unsigned int>(index)] == nullptr)
      continue;
    const AcGePoint3d p = product->GetGlobalJointPosition(index);
    // The corners of the squares above and below, in order round them.
    const AcGeVector3d corners[4] = {{h, h, 0}, {-h, h, 0}, {-h, -h, 0}, {h, -h, 0}};
    // The offsets run along the world axes. With a half size of 25 the two squares are 50 wide and
    // lie 25 above and 25 below the joint.
    const AcGePoint3d top = p + AcGeVector3d(0, 0, h);
    const AcGePoint3d bottom = p - AcGeVector3d(0, 0, h);
    // The remainder closes the square: corner 3 is joined to corner 0.
    for (int i = 0; i < 4; ++i) DrawConnVec(top + corners[i], top + corners[(i + 1) % 4], draw);
    for (int i = 0; i < 4; ++i) DrawConnVec(top + corners[i], bottom + corners[(i + 2) % 4], draw);
    for (int i = 0; i < 4; ++i) DrawConnVec(bottom + corners[i], bottom + corners[(i + 1) % 4], draw);
  }
}

void MvAcErrorLog::DrawBox(MvVectorDraw& vectorDraw, MvSituation situation) {
  const AcGeMatrix3d toWorld = situation.GetMatrix();
  AcGePoint3d start(200, 200, 0);
  AcGePoint3d end(0, 0, 0);
  // Both points start in the situation's own frame. For an unrotated situation at (1000, 0, 0) the
  // segment runs from (1200, 200, 0) to (1000, 0, 0).
  start.transformBy(toWorld);
  end.transformBy(toWorld);
  vectorDraw.newSegments = {{start, end}};
  vectorDraw.Redraw(true);
}
