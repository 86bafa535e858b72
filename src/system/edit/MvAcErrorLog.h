// The findings of an error log shown in the drawing, one at a time: a zoom to the
// product concerned, its marks (highlighted products, temporary vectors), a line on the
// command line, and a prompt to go on to the next finding or quit. Every walk takes its
// marks away again before the next finding and at its end; the zooms stay. Main thread,
// inside a command.
#pragma once

#include "acge/AcGePoint3d.h"

class MvErrorLog;
class MvProduct;
class MvProductTable;
class MvSituation;
class MvVectorDraw;

class MvAcErrorLog {
 public:
  // Connections of two products (the table the log's ids name): both highlighted and a
  // vector drawn between their joints.
  void Show(const MvErrorLog& log, MvProductTable* table);
  // Free joints: each joint of the product without a connection marked by a small
  // cube's twelve edges.
  void ShowUnconnectedProducts(const MvErrorLog& log, MvProductTable* table);
  // Any findings, without marks.
  void ShowVector(const MvErrorLog& log, MvProductTable* table);

 private:
  static void HighLight(MvProduct* product, bool on);
  static void DrawConnVec(const AcGePoint3d& from, const AcGePoint3d& to, bool draw);
  static void DrawUnconnectedJoints(MvProduct* product, bool draw);
  // A segment from (200, 200, 0) to the origin of the situation's frame, drawn in place
  // of the set's previous segments.
  static void DrawBox(MvVectorDraw& vectorDraw, MvSituation situation);
  static AcGePoint3d WcsToUcsPoint(const AcGePoint3d& point);
};
