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
  double offset = kRoomSpacing * rows[j].height;
  for (int i = 0; i < j; ++i) offset += kRowFactor * rows[i].height;
  return offset;
}

double ProductRowPitch(const MvTextSettings& settings, const TextBlockRow& row) {
  const double pitch = settings.textValue1;
  const double gap = settings.textValue2;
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
