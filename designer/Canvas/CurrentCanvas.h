// The program's canvases as the commands and panes reach them: the current
// canvas, the property pane's canvas and the panel a canvas shows.
#pragma once

class hvnCanvasPlatte;

namespace Halvorn::PWCore {
class Platte;
}

// The canvas that commands act on: the one made or focused last, or the
// notebook's selected page after each command state refresh; null when
// there is none.
extern hvnCanvasPlatte* CurrentCanvas;

// The canvas whose panel the property pane shows; null for none.
hvnCanvasPlatte* PropertyPaneCanvas();
// The property pane's change hook: queues the panel-changed event to the
// property pane's canvas (its PanelChanged runs when the event is handled).
void PostPanelChanged();

// The panel a canvas shows (the accessor of OpenCanvasList's search).
const Halvorn::PWCore::Platte* PanelOfCanvas(const hvnCanvasPlatte& canvas);
