/*
 * Computes the size of a text block and the corner its leader meets, from row measures and
 * settings alone, without touching an entity. Widths come from the widest row and heights from
 * summed row heights or pitches. For the attachment, the target is brought into block coordinates,
 * a corner code is chosen there, a product block's rules adjust the code, and the corner is turned
 * back into world coordinates.
 */
#include "room_text/MvTextBlockRows.h"

#include <algorithm>

#include "settings/MvTextSettings.h"

namespace {

constexpr double kRoomSpacing = 0.4;  // of a room row's height, below and above its text
constexpr double kRowFactor = 1.0 + 2 * kRoomSpacing;  // a room row's height, a product pitch without p

double WidestRow(const TextBlockRows& rows) {
  double widest = 0.0;
  for (const TextBlockRow& row : rows) widest = std::max(widest, row.width);
  return widest;
}

bool IsRow(const TextBlockRows& rows, int j) { return j >= 0 && static_cast<size_t>(j) < rows.size(); }

// The corner of the code in block coordinates; top is the height of the top row.
AcGePoint3d Corner(int code, double width, double height, double top) {
  const double x = code < 3 ? 0.0 : width;
  switch (code % 3) {
    case 0: return AcGePoint3d(x, 0, 0);
    // In a one-row block height equals top, so this corner falls on the bottom one and codes 0 and
    // 1 share a point.
    case 1: return AcGePoint3d(x, height - top, 0);
    default: return AcGePoint3d(x, height, 0);
  }
}

// The target in block coordinates; the identity's when placement has no inverse.
AcGePoint3d InBlock(const AcGeMatrix3d& placement, const AcGePoint3d& target) {
  AcGeMatrix3d toBlock;
  // Without an inverse the target is compared as it stands, as if the block lay unturned at the
  // world origin.
  if (!placement.inverse(toBlock)) toBlock = AcGeMatrix3d();
  AcGePoint3d local = target;
  return local.transformBy(toBlock);
}

// Steps 1 to 3 of both forms: the nearest corner code, moved for a target between the
// sides.
int NearestCorner(const AcGePoint3d& local, double width, double height, double top) {
  int best = 0;
  double nearest = Corner(0, width, height, top).distanceTo(local);
  // The top corners 2 and 5 are left out: they are reached only through the step below. The strict
  // comparison keeps the earlier code when distances are equal.
  for (int code : {1, 3, 4}) {
    const double distance = Corner(code, width, height, top).distanceTo(local);
    if (distance < nearest) {
      nearest = distance;
      best = code;
    }
  }
  // In a block 10 wide and 9 high with a top row of 4.5, a target at (4, 12) is nearest code 1 and
  // moves to 2; one at (4, -3) stays at 0. At x exactly 0 or 10 the nearest corner is kept.
  if (local.x > 0.0 && local.x < width) {
    const int side = best < 3 ? 0 : 3;
    best = local.y > 0.0 ? side + 2 : side;
  }
  return best;
}

TextBlockAttachment Attach(const AcGeMatrix3d& placement, int code, double width, double height, double top) {
  TextBlockAttachment attachment;
  attachment.code = code;
  attachment.point = Corner(code, width, height, top);
  attachment.point.transformBy(placement);
  return attachment;
}

}  // namespace

double RoomRowMargin(const TextBlockRows& rows) {
  double margin = 0.0;
  for (const TextBlockRow& row : rows) margin = std::max(margin, kRoomSpacing * row.height);
  return margin;
}

double RoomBlockWidth(const TextBlockRows& rows) { return WidestRow(rows) + 2 * RoomRowMargin(rows); }

double RoomBlockHeight(const TextBlockRows& rows) {
  double height = 0.0;
  for (const TextBlockRow& row : rows) height += kRowFactor * row.height;
  return height;
}

double RoomRowOffset(const TextBlockRows& rows, int j) {
  if (!IsRow(rows, j)) return 0.0;
  // Heights 2.5 and 5 give row 1 the offset 0.4 * 5 + 1.8 * 2.5 = 6.5.
  double offset = kRoomSpacing * rows[j].height;
  for (int i = 0; i < j; ++i) offset += kRowFactor * rows[i].height;
  return offset;
}

double ProductRowPitch(const MvTextSettings& settings, const TextBlockRow& row) {
  const double pitch = settings.textValue1;
  const double gap = settings.textValue2;
  // For height 2.5 and gap 0.5, a pitch of 5 stays 5, a pitch of 2 is raised to 3 so that the rows
  // do not overlap, and a pitch of 0 gives 4.5, where the gap plays no part.
  if (pitch > row.height + gap) return pitch;
  if (pitch <= 0.0) return kRowFactor * row.height;
  return row.height + gap;
}

double ProductBlockWidth(const MvTextSettings& settings, const TextBlockRows& rows) {
  return WidestRow(rows) + settings.textValue2;
}

double ProductBlockHeight(const MvTextSettings& settings, const TextBlockRows& rows) {
  double height = 0.0;
  for (const TextBlockRow& row : rows) height += ProductRowPitch(settings, row);
  return height;
}

double ProductRowOffset(const MvTextSettings& settings, const TextBlockRows& rows, int j) {
  if (!IsRow(rows, j)) return 0.0;
  double offset = settings.textValue2;
  for (int i = 0; i < j; ++i) offset += ProductRowPitch(settings, rows[i]);
  return offset;
}

TextBlockAttachment ChooseRoomAttachment(const TextBlockRows& rows, const AcGeMatrix3d& placement,
                                         const AcGePoint3d& target) {
  const double width = RoomBlockWidth(rows);
  const double height = RoomBlockHeight(rows);
  // The guard is needed because back() on an empty vector is undefined; an empty block has its
  // corners at the origin.
  const double top = rows.empty() ? 0.0 : kRowFactor * rows.back().height;
  return Attach(placement, NearestCorner(InBlock(placement, target), width, height, top), width, height, top);
}

TextBlockAttachment ChooseProductAttachment(const MvTextSettings& settings, const TextBlockRows& rows,
                                            const AcGeMatrix3d& placement, const AcGePoint3d& target,
                                            int sideRule) {
  const double width = ProductBlockWidth(settings, rows);
  const double height = ProductBlockHeight(settings, rows);
  const double top = rows.empty() ? 0.0 : ProductRowPitch(settings, rows.back());
  int code = NearestCorner(InBlock(placement, target), width, height, top);
  // Shifting by 3 changes the side and keeps the level: code 4 becomes 1, still at the base of the
  // top row.
  if ((sideRule == 3 || sideRule == 5) && code >= 3) code -= 3;
  if ((sideRule == 4 || sideRule == 6) && code < 3) code += 3;
  // Only the last row has a line: the leader meets it, at the base of the top row.
  if (settings.textFlag1 && !settings.textFlag2 && settings.textInt4 == 2 && code % 3 == 0) code += 1;
  return Attach(placement, code, width, height, top);
}
