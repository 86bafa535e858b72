// The measures of a text block's rows, stacked from the block's origin up its y axis in
// row order. A room block gives each row 0.4 of its height below the base line and 0.4
// above; a product block takes its pitch and gap from the controller's text settings.
#pragma once

#include <vector>

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePoint3d.h"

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

// Where a leader meets the block: the corner's code (0 to 2 on the left side, 3 to 5 on
// the right; 0 and 3 at the bottom, 1 and 4 at the base of the top row, 2 and 5 at the
// top) and its point in world coordinates.
struct TextBlockAttachment {
  AcGePoint3d point;
  int code = 0;
};

// The corner nearest the target (the block stands where placement puts it): of the
// bottom and top-row corners, the earlier when two are as near; a target strictly
// between the block's sides moves to the top corner of its side when it is above the
// block's base, else to the bottom corner.
TextBlockAttachment ChooseRoomAttachment(const TextBlockRows& rows, const AcGeMatrix3d& placement,
                                         const AcGePoint3d& target);
// The same for a product block; then the side rule 3 or 5 forces the left side, 4 or 6
// the right, and a block with only its last row line (layoutOption3 2) attaches at the
// base of its top row instead of its bottom.
TextBlockAttachment ChooseProductAttachment(const MvTextSettings& settings, const TextBlockRows& rows,
                                            const AcGeMatrix3d& placement, const AcGePoint3d& target,
                                            int sideRule);
