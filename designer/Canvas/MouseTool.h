// A tool of the canvas as a command object: what the mouse events do while
// it is the canvas's current tool, what the key "M" and the keypad digits do
// with it, the coordinate entry it opens and the hint it shows. Each tool
// owns the state only it uses and reaches the canvas's shared parts (the
// panel view, the drags, the snap catch, the selection) through the
// canvas's front; the canvas holds the current one and hands it its events.
#pragma once

#include "Geometry/Point.h"

#include <wx/string.h>

class wxMouseEvent;

class MouseTool {
public:
    virtual ~MouseTool() = default;

    // A left press, after the canvas recorded the mouse position, ran the
    // snap search and moved a running band.
    virtual void Press(const wxMouseEvent& event) = 0;
    // Every other mouse event the canvas hands on: moves and drags,
    // releases, double clicks and the right button. Nothing by default.
    virtual void Handle(const wxMouseEvent&) {}
    // The tool is left for another one, or chosen anew: what it has running
    // ends. Nothing by default.
    virtual void Leave() {}
    // The coordinate entry: the dialog from the point (null: the tool's own
    // start) and the tool's work at the typed position. Nothing by default.
    virtual void PlaceAt(const Halvorn::Point<long, 3u>*) {}
    // The key "M": the coordinate entry without a point.
    virtual void ManualKey() { PlaceAt(nullptr); }
    // A keypad digit from 1 to 9: whether the tool took it. False by
    // default.
    virtual bool TakeKeypadDigit(int) { return false; }
    // The status hint while the tool is current; empty leaves the hint to
    // the selection. Empty by default.
    virtual wxString Hint() const { return {}; }
};
