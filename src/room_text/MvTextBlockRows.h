// The measures of a text block's rows, stacked from the block's origin up its y axis in
// row order. A room block gives each row 0.4 of its height below the base line and 0.4
// above; a product block takes its pitch and gap from the controller's text settings.
#pragma once

#include <vector>

class MvTextSettings;

struct TextBlockRow {
  double height = 0.0;  // h, the text's height
  double width = 0.0;   // w, the text's measured width
};
using TextBlockRows = std::vector<TextBlockRow>;

// The largest 0.4 h; 0 for no rows.
double RoomRowMargin(const TextBlockRows& rows);
// The widest row plus twice the margin.
double RoomBlockWidth(const TextBlockRows& rows);
// The sum of the row heights of 1.8 h.
double RoomBlockHeight(const TextBlockRows& rows);
// The base line of row j: the rows below it plus 0.4 of its height; 0 for no such row.
double RoomRowOffset(const TextBlockRows& rows, int j);

// The settings' row pitch p when it exceeds h plus the row gap g; 1.8 h when p is not
// positive; else h + g.
double ProductRowPitch(const MvTextSettings& settings, const TextBlockRow& row);
// The widest row plus the row gap.
double ProductBlockWidth(const MvTextSettings& settings, const TextBlockRows& rows);
// The sum of the pitches.
double ProductBlockHeight(const MvTextSettings& settings, const TextBlockRows& rows);
// The base line of row j: the pitches below it plus the row gap; 0 for no such row.
double ProductRowOffset(const MvTextSettings& settings, const TextBlockRows& rows, int j);
