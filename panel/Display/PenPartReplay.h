// Pen drawings replayed onto a drawing area through its virtual path
// operations (so a window, PDF or weighing area draws them its own way), and
// a stroke's box, length and area measured with a plain area.
#pragma once

#include "Display/DrawArea.h"
#include "Paths/PenPartList.h"

// MoveTo the start, then per part: a line LineTo, a radius arc ArcTo (radius
// the first parameter), a centre arc Arc (centre the first two parameters,
// direction the third), quadratic and cubic Beziers QuadraticBezier and
// CubicBezier, a spline PathAddCurve with its data. Parts of other types are
// skipped. Only a MoveTo for a stroke without parts.
void DrawPenStroke(const Halvorn::PenStroke& stroke, TDrawArea& area);

// As DrawPenStroke with every point, control point and centre times the
// factor, rounded half away from zero; a radius times the factor truncated
// toward zero; a centre arc's direction unchanged; spline parts skipped.
void DrawPenStrokeScaled(const Halvorn::PenStroke& stroke, TDrawArea& area, double factor);

// Replays the strokes of the drawing (only the first one with firstOnly).
// With separate every stroke is preceded by FlushPath; otherwise a closed
// stroke with fill is begun as a filled path (BeginPath(true)) and any other
// stroke preceded by FlushPath. Always ends with one FlushPath, also for a
// drawing without strokes.
void DrawPenPartLists(const Halvorn::PenPartList& drawing, TDrawArea& area, bool separate, bool firstOnly, bool fill);

// DrawPenStrokeScaled for every stroke in order, then one FlushPath.
void DrawPenPartListsScaled(const Halvorn::PenPartList& drawing, TDrawArea& area, double factor);

// Sets the stroke's length (micrometres, arcs and curves as drawn), area
// (square millimetres, the absolute area of the stroke as a closed filled
// path; 0 when it encloses nothing) and box (the extent of what is drawn,
// arcs by their bulge) from one replay onto a plain area. A stroke without
// parts gets length and area 0 and the empty box (a move draws nothing).
void MeasurePenStroke(Halvorn::PenStroke& stroke);

// Measures every stroke and sets the drawing's box to the union of their
// boxes; the empty box (minimum 2147483647, maximum -2147483647) without
// strokes.
void MeasurePenPartLists(Halvorn::PenPartList& drawing);
