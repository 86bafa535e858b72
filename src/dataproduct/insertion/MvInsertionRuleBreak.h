// The insertion rule that slides the product along a straight with the cursor, turned to
// lie along it, with its centre or one of its two insert joints on the straight's axis
// (ENTER switches between them). Commit adds the product's entity and has it resolved
// with the products connected to it; the straight itself is not changed.
#pragma once

#include <memory>

#include "arx/AcDbObjectId.h"
#include "dataproduct/insertion/MvInsertionRule.h"
#include "util/MvSituation.h"

struct MvInsertionRuleBreak : public MvInsertionRule {
  // straight: a copy of the chosen straight's product, owned by the rule; straightId its
  // entity.
  MvInsertionRuleBreak(std::unique_ptr<MvProduct> straight, const AcDbObjectId& straightId);
  ~MvInsertionRuleBreak() override;

  // Places targetPlacement on the straight's axis at the point nearest to it, turns
  // the product along the straight and puts its drag point there; a position that would
  // put an insert joint more than 5 outside the straight keeps the previous centre. An
  // unconfirmed repetition of the last point changes nothing (false); a confirmed point
  // sets *done. True otherwise.
  bool Update(const AcGePoint3d& point, MvProduct* product, MvInsertionJig* jig, bool accepted, bool* done) override;
  // The next drag point: centre, first insert joint, second insert joint, centre, ...
  void SwitchPoint(int) override { dragPoint = dragPoint >= 2 ? 0 : dragPoint + 1; }
  // The base commit (insertedId the entity's id), then the entity rotated about the
  // world position of its product's joint 0, which resolves it and its neighbours again.
  void Commit(MvInsertionJig* jig) override;

  std::unique_ptr<MvProduct> straight;
  MvSituation targetPlacement;
  AcGePoint3d startPoint{0.0, 0.0, 0.0};
  AcGePoint3d endPoint{0.0, 0.0, 0.0};
  AcGePoint3d lastUpdatePoint{0.0, 0.0, 0.0};
  int dragPoint = 0;  // 0 the centre, 1 the first insert joint, 2 the second
  AcDbObjectId straightId;
  AcDbObjectId insertedId;

 private:
  // The x and y axes of targetPlacement for the sample point q (z dropped) and the axis
  // vector a of the straight; unchanged for a product that is no straight.
  void OrientTarget(const AcGePoint3d& point, const AcGePoint3d& q);
  // The target's y axis near when the sample q lies as close to the point 10 from start
  // along near as to the one along far (x axis xNear), else far (x axis −xNear).
  void TakeSide(const AcGePoint3d& q, const AcGePoint3d& start, const AcGeVector3d& near, const AcGeVector3d& far,
                const AcGeVector3d& xNear);
  // Turns the product: its x axis against the target's, then its insert joints' line
  // onto its own x axis.
  void OrientProduct(MvProduct* product, int first, int second) const;
};
