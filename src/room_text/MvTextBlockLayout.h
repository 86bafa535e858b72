// Laying a text block out again from its controller: measuring its texts, placing the
// rows of a room or product block (with a product block's row lines), drawing its frame,
// finding where the leader leaves a product block's frame circle and which product took
// an erased one's place, and writing new row texts into a room block. The
// measures themselves are MvTextBlockRows.h's. Entities are handed in open; the
// functions write only those open for write (unless said otherwise) and close none.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePoint3d.h"
#include "arx/AcDbObjectId.h"
#include "room_text/MvAcTextController.h"
#include "room_text/MvAutoTextSetting.h"
#include "room_text/MvTextBlockRows.h"
#include "settings/MvTextSettings.h"

class AcDbEntity;
class AcDbLine;
class AcDbPolyline;
class AcDbText;
class MvAcEntity;
class MvAcRoomTextController;
class MvProduct;
class MvTextPattern;

// The width of a text row, measured on a copy of the text laid flat (normal (0, 0, 1),
// rotation 0): the x extent of its geometry. 0 for an empty string, for no text and for
// an entity that is no text.
double TextRowWidth(const AcDbEntity* entity);
// The frame a text stands in: origin at the point, z its normal, x the normal's
// perpendicular turned by its rotation, y = z × x.
AcGeMatrix3d TextRowFrame(const AcDbText& text, const AcGePoint3d& origin);
// The height and width of every text in order (a null text measures 0 by 0).
TextBlockRows MeasureTextRows(const std::vector<AcDbText*>& texts);

// Places the texts of a room block up placement's y axis: each 0.4 of its height above the
// row below, left-aligned at the margin. A text is upgraded to write when needed; one that
// cannot be written stays where it is and the next rows follow all the same.
void PlaceRoomRows(const std::vector<AcDbText*>& texts, const AcGeMatrix3d& placement);
// The four lines of a room block's frame round (0, 0)-(W, H) in block coordinates (each
// may be null).
void SetRoomFrameLines(const TextBlockRows& rows, AcDbLine* top, AcDbLine* bottom, AcDbLine* left, AcDbLine* right);

// Where a line from the centre of a product block's frame circle towards the target leaves
// the circle, in the plane of the centre (the target's z is taken as the centre's).
AcGePoint3d LeaderEndOnFrame(const MvTextSettings& settings, const TextBlockRows& rows,
                             const AcGeMatrix3d& placement, int attachment, const AcGePoint3d& target);

// Moves the controller's placement to the point; its axes stay.
void SetPlacementOrigin(MvAcTextController& controller, const AcGePoint3d& origin);
void SetPlacementOrigin(MvAcRoomTextController& controller, const AcGePoint3d& origin);
// Shows or hides the entity when it is open for write.
void SetEntityVisible(AcDbEntity* entity, bool visible);

// The frame of a product block in block coordinates, only when there are two lines per
// row (lines[2i] under row i, lines[2i + 1] at its side; else nothing changes): the lines
// on the attachment's side, each row's as wide as the block or, with perRowWidth, as its
// text plus 0.4 of its height, shown as the settings' row and side line switches say;
// then the frame shape (a circle or a polyline, may be null) round the block.
void SetProductFrame(const MvTextSettings& settings, const TextBlockRows& rows, const std::vector<AcDbLine*>& lines,
                     AcDbEntity* frameShape, bool perRowWidth, int attachment);

// Places the texts of a product block up placement's y axis by their pitches, aligned
// left or right by the settings' alignment and the attachment's side, then lays each
// row line along its row: polylines[k] by entries[k], when it has two vertices and the
// entry names a row, above or below the row, as wide as its text and as thick as the
// settings' row line width. Surplus polylines or entries are left alone.
void PlaceProductRows(const MvTextSettings& settings, const std::vector<AcDbText*>& texts,
                      const AcGeMatrix3d& placement, int attachment, const std::vector<AcDbPolyline*>& polylines,
                      const std::vector<MvAcTextController::RowLine>& entries);

// The product that took an erased product's place among the candidate entities: one of
// the same breakability whose joints lie parallel to the erased one's, the nearest by
// the summed distances of those joints; of equal sums the earlier candidate. The product
// is a copy owned by the result; none (null) when no candidate matches.
struct ReplacementProduct {
  std::unique_ptr<MvProduct> product;
  AcDbObjectId entityId;
};
ReplacementProduct FindReplacementProduct(MvProduct& erased, const std::vector<AcDbObjectId>& candidates);

// What the row source of a room text is given: the room's product entities (open for
// read, owned by whoever collected them), copies of their patterns (not owned) and the
// records the rows are made by.
struct RoomTextUpdateContext {
  MvAutoTextSettingTemplate autoText;
  MvTextSettings settings;
  std::vector<MvAcEntity*> products;
  std::vector<const MvTextPattern*> patterns;
};

// The new rows of a room text in row order, and which of them to write (counted from the
// last text, which is 0). This system makes no rows: both stay empty.
void TextRowSource(const RoomTextUpdateContext& context, const MvAcRoomTextController& controller,
                   std::vector<std::string>& rows, std::set<int>& rowsToWrite);

// Writes the rows into the texts (compared ignoring case; a text is upgraded to write
// when it changes): with as many rows as texts, only the rows to write; otherwise the
// rows fill the last texts and the texts before them are emptied. No rows change no
// text, so that a source without rows cannot blank a room text.
void WriteRoomRowTexts(const std::vector<AcDbText*>& texts, const std::vector<std::string>& rows,
                       const std::set<int>& rowsToWrite);

// Asks the row source for the room's rows and writes them (WriteRoomRowTexts). False when
// a product entity of the controller cannot be opened (nothing is written then).
bool UpdateRoomRowTexts(const MvAcRoomTextController& controller, const std::vector<AcDbText*>& texts,
                        const std::vector<const MvTextPattern*>& patterns);
