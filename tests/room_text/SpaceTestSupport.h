// Rooms for the room-entity tests: the class registered, and rooms of given vertices
// made and appended to a drawing.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "acge/AcGePoint2d.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcEdInput.h"
#include "arx/AcEdInputSource.h"
#include "arx/AcRxClass.h"
#include "room_text/MvAcSpace.h"
#include "room_text/MvSpace.h"
#include "support/ProductEntities.h"

namespace space_test {

inline void RegisterSpace() {
  MvAcSpace::rxInit();
  acrxBuildClassHierarchy();
}

// A new room (the caller's) of the vertices, with the name when one is given.
inline MvAcSpace* NewRoom(const std::vector<AcGePoint2d>& vertices, const std::string& name = "",
                          double elevation = 0.0) {
  auto* room = new MvAcSpace;
  MvSpace& space = *room->GetSpace();
  for (const AcGePoint2d& point : vertices) space.boundary.push_back({point, 0.0});
  space.elevation = elevation;
  if (!name.empty()) space.GetProperties().Set("Name", name, MvPropertyStorage::CreateOrUpdate);
  return room;
}

// Runs the body as a command with the answers (input is the caller's and stays its input
// source until the caller resets it); what it printed.
template <class Body>
std::string RunWithAnswers(AcEdInputSource& input, const std::string& answers, Body body) {
  input = AcEdInputSource::FromInline(answers);
  acedSetInputSource(&input);
  testing::internal::CaptureStdout();
  body();
  return testing::internal::GetCapturedStdout();
}

// The rectangle of 4000 by 3000 from the origin, counter-clockwise.
inline std::vector<AcGePoint2d> Rectangle() { return {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}}; }

inline AcDbObjectId AppendRoom(AcDbDatabase& db, MvAcSpace* room) { return aerodux::test::Append(db, room); }

// The room's vertices, read from a room of the drawing.
inline std::vector<AcGePoint2d> Vertices(const AcDbObjectId& id) {
  std::vector<AcGePoint2d> points;
  MvAcSpace* room = OpenMvAcSpace(id, AcDb::kForRead);
  EXPECT_NE(room, nullptr);
  if (room == nullptr) return points;
  for (const MvSpace::Vertex& vertex : room->GetSpace()->boundary) points.push_back(vertex.point);
  room->close();
  return points;
}

}  // namespace space_test
