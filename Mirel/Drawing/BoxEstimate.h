// Box estimates: the axis-aligned box a drawing item or a whole drawing
// covers once placed, as the outputs size their pages and the drafters their
// pictures.
#pragma once

#include "Drawing/Drawing.h"
#include "Geometry/Rect.h"
#include "Geometry/Transformation.h"

#include <optional>

namespace Halvorn {

// The box of one item inside the outer transformation T (matrix A,
// translation a):
// - a styled path, a printed path or a printed picture: its box under its own
//   transformation (matrix B, translation b) followed by T, i.e. the matrix
//   A·B and the translation a + A·b (a styled path's line width included);
// - a group of pictures: the group's box under T alone, each picture's own
//   placement replaced by T;
// - a label: Halvorn::Bug "Error in function GetBoxEst: Found unknown
//   DrawingVar!".
// Passes on what the deformation and path operations throw.
Rect<double, 0u> GetBoxEst(const DrawingItem& item, const Transformation& transformation);

// The box of a drawing: its items under the given transformation, or under
// the drawing's own when none is given (the given one replaces it); the
// union of the items' boxes in list order, the zero rectangle without
// items. Throws as above when the drawing holds a label.
Rect<double, 0u> GetBoxEst(const Drawing& drawing, const std::optional<Transformation>& transformation = std::nullopt);

} // namespace Halvorn
