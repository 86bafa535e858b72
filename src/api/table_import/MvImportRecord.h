// One part of another design program's duct model, as the product-table import reads
// it: its kind, its connection ends, its product code, placement, flow and insulation,
// the names of its neighbours and what the import made of it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "arx/AcDbObjectId.h"
#include "joint/MvJointPList.h"
#include "product/MvProductId.h"
#include "util/MvSituation.h"

class MvImportRecord {
 public:
  // The part kinds the import makes products of.
  enum Kind : std::int32_t {
    eStraight = 1,
    eBend = 2,
    eTee = 3,
    eCross = 4,
    eTap = 5,
    eStraightWithBranches = 6,
    eDamperOrSilencer = 7,
    eDamper = 8,
    eSilencer = 9,
    eTerminal = 10,
    eConnector = 11,
    eFlexibleDuct = 12,
  };
  // The jointMap value of a side joint of a straight.
  static constexpr std::int32_t kSideJoint = -1;

  MvImportRecord() = default;
  MvImportRecord(const MvImportRecord&) = delete;
  MvImportRecord& operator=(const MvImportRecord&) = delete;
  // Deletes the joints.
  ~MvImportRecord();

  bool IsConverted() const { return used || !productId.IsNull(); }
  void SetUsed(bool value) { used = value; }
  // Adds record joint -> product joint unless the record joint is mapped already.
  void MapJoint(std::int32_t recordJoint, std::int32_t productJoint) { jointMap.emplace(recordJoint, productJoint); }
  // With exactly two hard joints: the other one than the joint (the first for any joint
  // that is not the first). False otherwise.
  bool OtherHardJoint(std::int32_t joint, std::int32_t& other) const;

  std::string description;
  std::string code;
  MvSituation situation;
  MvJointPList joints;  // owned by the record
  std::int32_t kind = 0;
  std::int32_t systemClass = 0;
  std::string name;
  double flow = 0.0;
  double insulationThickness = 0.0;
  double liningThickness = 0.0;
  std::int32_t existingJoint = 0;
  std::string existingHandle;
  std::string existingClassName;
  AcDbObjectId recalledEntity;
  std::map<std::int32_t, std::string> connections;
  MvProductId productId;
  bool used = false;
  std::map<std::int32_t, std::int32_t> jointMap;
  std::map<std::int32_t, std::pair<std::string, std::int32_t>> resolvedConnections;
};
