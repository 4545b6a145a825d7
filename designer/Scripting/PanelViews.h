// Bringing the open documents up to date after a script run: scripts change
// panels without telling the windows that show them.
#pragma once

namespace Halvorn::PWCore {
class Platte;
}

struct ScriptHostWindow;

// For every open canvas of the host window, in the order of their creation: recomputes its
// panel's extents, recomputes and repaints the canvas, rebuilds its property
// pane and zooms it to the whole panel with a margin of 20 pixels; the
// active canvas's top-level elements are checked again (as "Warnungen
// aktualisieren" checks them) and the error pane is filled for it only.
// Nothing without open canvases. The panel it checked; null when it checked
// none (no active canvas, or no error pane to fill).
const Halvorn::PWCore::Platte* RefreshAllPanelViews(const ScriptHostWindow& window);
