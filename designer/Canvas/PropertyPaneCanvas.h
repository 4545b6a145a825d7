// The canvases as the property pane and the list of open canvases reach
// them: the property pane's canvas and the panel a canvas shows.
#pragma once

class hvnCanvasPlatte;

namespace Halvorn::PWCore {
class Platte;
}

// The canvas whose panel the property pane shows; null for none.
hvnCanvasPlatte* PropertyPaneCanvas();
// The property pane's change hook: queues the panel-changed event to the
// property pane's canvas (its PanelChanged runs when the event is handled).
void PostPanelChanged();

// The panel a canvas shows (the accessor of OpenCanvasList's search).
const Halvorn::PWCore::Platte* PanelOfCanvas(const hvnCanvasPlatte& canvas);
