// The panel's cache of DXF contour previews: the milled shapes its contour
// files keep for the free contours and contour outlines that show them.
#pragma once

namespace Halvorn::PWCore {

class Platte;

// Empties the cache: every contour file of the panel forgets the shapes
// milled from it (those read from the panel file too), and every element,
// group members and the outline included, is updated, so that what it
// shows is milled anew; then the panel's extents are recomputed. The
// document's content, its undo history and its modified flag stay as they
// are. Nothing changes on a panel without contour files but the updates.
void ClearDxfPreviewCache(Platte& panel);

} // namespace Halvorn::PWCore
