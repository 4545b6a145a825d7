// What the macro side bar needs of the canvas a macro element is dragged
// onto: the document canvas (Canvas/) implements it.
#pragma once

#include <functional>

#include <wx/event.h>
#include <wx/gdicmn.h>

namespace Halvorn::PWCore {
class Element;
}

class MacroPlacementCanvas {
public:
    virtual ~MacroPlacementCanvas() = default;
    // Whether a macro element is being placed.
    virtual bool IsMacroPlacementActive() const = 0;
    // Starts placing the element; nothing while another move drag runs.
    virtual void BeginMacroPlacement(Halvorn::PWCore::Element* element) = 0;
    // A mouse event in the canvas's client coordinates: motion moves the
    // placement, a release of the left button drops it.
    virtual void OnMouseEvent(wxMouseEvent& event) = 0;
    // Ends the placement without inserting.
    virtual void EndMacroPlacement() = 0;
    // Completes the running move drag (a placement inserts the macro).
    virtual void DropMacro() = 0;
    // The cursor of the canvas's state, set program-wide when global is not 0.
    virtual void UpdateCursor(int global) = 0;
    virtual wxSize GetPlacementClientSize() const = 0;
    virtual wxPoint PlacementScreenToClient(const wxPoint& screen) const = 0;
};

// The finder of the canvas a macro element is dragged onto, which the maker
// of a side bar hands it (the main window's: its active canvas): the canvas,
// or null without one.
using PlacementCanvasFinder = std::function<MacroPlacementCanvas*()>;
