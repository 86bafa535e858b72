// The drawing of a room: its outline at the floor, the ceiling, the top of the space
// above the ceiling and the total height, and its name at the centre.
#include <string>
#include <vector>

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

// The name as text, about the room's centre at the elevation.
void DrawName(AcGiViewportDraw* mode, const MvSpace& space, const std::string& name) {
  AcGiTextStyle style = MvAcStandardTextStyle(mode);
  style.setTextSize(kNameHeight);
  style.setXScale(kNameWidthFactor);
  const AcGePoint2d center = space.GetCenter();
  const double halfWidth = static_cast<double>(name.size() / 2) * kNameHeight * kNameWidthFactor;
  const AcGePoint3d position(center.x - halfWidth, center.y - kNameDrop, space.elevation);
  const std::wstring text = ToWideString(name);
  mode->geometry().text(position, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, text.c_str(),
                        static_cast<Adesk::Int32>(text.size()), true, style);
}

}  // namespace

bool MvAcSpace::subWorldDraw(AcGiWorldDraw*) {
  assertReadEnabled();
  return false;
}

void MvAcSpace::subViewportDraw(AcGiViewportDraw* mode) {
  assertReadEnabled();
  const MvSpace& room = *space;
  if (room.boundary.size() < 2) return;
  const MvPropertyStorage& properties = room.GetProperties();
  const double ceiling = properties.GetValueDouble("B");
  const double heights[] = {0.0, ceiling, ceiling + properties.GetValueDouble("D"), room.GetTotalHeight()};
  std::vector<AcGePoint3d> outline(room.boundary.size() + 1);
  for (const double height : heights) {
    const double z = room.elevation + height;
    for (size_t i = 0; i < room.boundary.size(); ++i) {
      outline[i].set(room.boundary[i].point.x, room.boundary[i].point.y, z);
    }
    outline.back() = outline.front();
    mode->geometry().polyline(static_cast<Adesk::UInt32>(outline.size()), outline.data());
  }
  const std::string name = properties.GetValueString("Name");
  if (!name.empty()) DrawName(mode, room, name);
}
