// The stored form of pen drawings (the contour data of imported DXF contours,
// of HPGL pens and of engraving-font glyphs) in the panel file and the font
// files: a 42-byte head, then per stroke a 20-byte head and its part
// records (9 bytes, 4 per parameter of the part's type, and a spline record
// for splines: 20 bytes, 16 per control point, 8 per knot). Little-endian,
// packed without gaps.
#pragma once

#include "Paths/PenPartList.h"
#include "Paths/PenSplineData.h"

#include <cstdint>

namespace Halvorn::PWCore {

class TCodeRead;
class TCodeWrite;

// Appends the record: the number of strokes, the length / 10 (rounded half
// away from zero), the two owner values, the number, the box, the flag and
// seven zero bytes, then the strokes.
void WriteContourData(TCodeWrite& writer, const Halvorn::PenPartList& contours);
// Fills the drawing from a record: the length is the stored value times 10;
// the box, values, number and flag as stored; strokes as read. Throws
// TLoadError 10 when the data ends inside the record or a count is
// negative. Lists grow as their items are read, so that a damaged count
// allocates no more than the data holds.
void ReadContourData(TCodeRead& reader, Halvorn::PenPartList& contours);
// The bytes WriteContourData writes.
std::int32_t GetContourDataSaveSize(const Halvorn::PenPartList& contours);

// One stroke: its part count, start point, end point (that of the last
// part) and parts. Reading ignores the stored end point; parameters the
// type does not use are 0, and the stroke's box is zero.
void WriteStroke(TCodeWrite& writer, const Halvorn::PenStroke& stroke);
void ReadStroke(TCodeRead& reader, Halvorn::PenStroke& stroke);
std::int32_t GetStrokeSaveSize(const Halvorn::PenStroke& stroke);

// One spline: control and knot counts, order, 8 zero bytes, the control
// points (weight numerator, denominator, x, y) and the knots (numerator,
// denominator).
void WriteSpline(TCodeWrite& writer, const Halvorn::PenSplineData& spline);
void ReadSpline(TCodeRead& reader, Halvorn::PenSplineData& spline);
std::int32_t GetSplineSaveSize(const Halvorn::PenSplineData& spline);

} // namespace Halvorn::PWCore
