// The drawing of a room: its outline at the floor, the ceiling, the top of the space
// above the ceiling and the total height, and its name at the centre; exploded, the
// lines of those outlines and the name as a text.
#include <string>
#include <vector>

#include "arx/AcDbLine.h"
#include "arx/AcDbText.h"
#include "arx/AcGiViewportDraw.h"
#include "arx/AcGiViewportGeometry.h"
#include "host/MvAcTextStyle.h"
#include "room_text/MvAcSpace.h"
#include "room_text/MvSpace.h"
#include "util/MvUtil.h"

namespace {

constexpr double kNameHeight = 150.0;
constexpr double kNameWidthFactor = 0.7;
// The name's baseline lies this far below the centre.
constexpr double kNameDrop = 75.0;

// What a room draws: its closed outline at each height, and its name (none when empty)
// at the position its text starts, about the centre at the elevation.
struct RoomPicture {
  std::vector<std::vector<AcGePoint3d>> outlines;
  std::wstring name;
  AcGePoint3d namePosition;
};

RoomPicture PictureOf(const MvSpace& room) {
  RoomPicture picture;
  if (room.boundary.size() < 2) return picture;
  const MvPropertyStorage& properties = room.GetProperties();
  const double ceiling = properties.GetValueDouble("B");
  const double heights[] = {0.0, ceiling, ceiling + properties.GetValueDouble("D"), room.GetTotalHeight()};
  for (const double height : heights) {
    const double z = room.elevation + height;
    std::vector<AcGePoint3d> outline(room.boundary.size() + 1);
    for (size_t i = 0; i < room.boundary.size(); ++i) {
      outline[i].set(room.boundary[i].point.x, room.boundary[i].point.y, z);
    }
    outline.back() = outline.front();
    picture.outlines.push_back(std::move(outline));
  }
  const std::string name = properties.GetValueString("Name");
  if (name.empty()) return picture;
  const AcGePoint2d center = room.GetCenter();
  const double halfWidth = static_cast<double>(name.size() / 2) * kNameHeight * kNameWidthFactor;
  picture.name = ToWideString(name);
  picture.namePosition.set(center.x - halfWidth, center.y - kNameDrop, room.elevation);
  return picture;
}

}  // namespace

bool MvAcSpace::subWorldDraw(AcGiWorldDraw*) {
  assertReadEnabled();
  return false;
}

void MvAcSpace::subViewportDraw(AcGiViewportDraw* mode) {
  assertReadEnabled();
  const RoomPicture picture = PictureOf(*space);
  for (const std::vector<AcGePoint3d>& outline : picture.outlines) {
    mode->geometry().polyline(static_cast<Adesk::UInt32>(outline.size()), outline.data());
  }
  if (picture.name.empty()) return;
  AcGiTextStyle style = MvAcStandardTextStyle(mode);
  style.setTextSize(kNameHeight);
  style.setXScale(kNameWidthFactor);
  mode->geometry().text(picture.namePosition, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, picture.name.c_str(),
                        static_cast<Adesk::Int32>(picture.name.size()), true, style);
}

Acad::ErrorStatus MvAcSpace::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  const RoomPicture picture = PictureOf(*space);
  std::vector<AcDbEntity*> parts;
  for (const std::vector<AcGePoint3d>& outline : picture.outlines) {
    for (size_t i = 0; i + 1 < outline.size(); ++i) parts.push_back(new AcDbLine(outline[i], outline[i + 1]));
  }
  if (!picture.name.empty()) {
    auto* name = new AcDbText(picture.namePosition, picture.name.c_str(), AcDbObjectId::kNull, kNameHeight);
    name->setWidthFactor(kNameWidthFactor);
    parts.push_back(name);
  }
  for (AcDbEntity* part : parts) {
    part->setPropertiesFrom(this);
    entitySet.append(part);
  }
  return Acad::eOk;
}
