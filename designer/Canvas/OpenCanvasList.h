// The open document canvases of one window, in the order of their creation:
// each canvas adds itself to its host's list when it is built and removes
// itself when it is destroyed. The window that hosts them owns the list.
#pragma once

#include <cstddef>
#include <list>

class hvnCanvasPlatte;

namespace Halvorn::PWCore {
class Platte;
}

class OpenCanvasList {
public:
    // The panel a canvas shows.
    using PanelOf = const Halvorn::PWCore::Platte* (*)(const hvnCanvasPlatte& canvas);

    // Appends the canvas.
    void Add(hvnCanvasPlatte* canvas);
    // Removes every entry of the canvas.
    void Remove(const hvnCanvasPlatte* canvas);
    std::size_t Count() const { return canvases_.size(); }
    const std::list<hvnCanvasPlatte*>& Canvases() const { return canvases_; }

    // The first canvas in the list whose panel is the given one; nullptr
    // when no open canvas shows it.
    hvnCanvasPlatte* FindCanvasForPanel(const Halvorn::PWCore::Platte* panel, PanelOf panelOf) const;

private:
    std::list<hvnCanvasPlatte*> canvases_;
};

// The panel a canvas shows (the accessor of the list's search).
const Halvorn::PWCore::Platte* PanelOfCanvas(const hvnCanvasPlatte& canvas);
