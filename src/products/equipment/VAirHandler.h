// An air-handling unit: equipment whose start joints are its air start points. It is
// described by its overall height, width and length, the function parts (sections) it
// is built of, in order, and its start joints by start-joint index.
//
// Its joints are derived from the start joints: joint i is the connection end that start
// joint i describes. Reading a record throws away the joints the record brought and
// rebuilds them; AddStartJoint and SetStartPointData change the start joints only, until
// UpdateJointStructureFromStartJoints. A new unit has two rectangular flanged joints, 0
// and 1, which stand until then.
//
// It publishes no named parameters. Its record after the product part: the count of
// function parts and each part's height, width, length (doubles), situation and name;
// the count of start joints and each one's index (int), value1, value2, flow, value3,
// the eight sound levels (doubles), system class (int), size1, size2 (doubles), shape
// (int) and situation; then height, width and length (doubles). The record carries no
// version of its own.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "products/equipment/MvFunctionPart.h"
#include "products/equipment/MvStartJoint.h"
#include "products/equipment/VEquipment.h"

class VAirHandler : public VEquipment {
  MV_DECLARE_CLASS(VAirHandler)

  // The indices a start joint may take: 0 to kStartJointIndexLimit - 1.
  static constexpr int kStartJointIndexLimit = 10000;

  VAirHandler();

  // Throws MvDef::eRecordRefused when an item cannot be read or a count is negative;
  // the unit then keeps its members as they were.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  using VProduct::GetParams;
  // None: the list is emptied.
  void GetParams(std::vector<double>& params) override { params.clear(); }
  // The overall sizes, then the names of the function parts, each on a line of its own.
  std::string List() override;
  // The stored size name: a unit derives no name from a code pattern.
  std::string GetDimensionName() override { return productSizeName; }

  // For every start joint, under its index: its system class, values, flow and sound.
  MvStartPointMap GetStartPoints() override;
  // Copies the record's start-point data into the start joint of that index (shape,
  // sizes and situation stay); false, nothing changed, without one.
  bool SetStartPointData(int index, MvCalcStartData data) override;

  // Adds a default start joint under the smallest free index and answers it; -1, nothing
  // added, when every index is in use.
  int AddStartJoint();
  // Makes the joint list anew, one joint per start joint at its index: a circular end
  // (shape 0), a flat-oval male joint (shape 2) or a rectangular flanged joint (any other
  // shape), with the start joint's sizes and situation.
  virtual void UpdateJointStructureFromStartJoints();

  std::vector<MvFunctionPart> functionParts;
  std::map<int, MvStartJoint> startJoints;
  double height = 0.0;
  double width = 0.0;
  double length = 0.0;

 protected:
  // The two flanged joints of a new unit.
  void Initialize() override;
};
