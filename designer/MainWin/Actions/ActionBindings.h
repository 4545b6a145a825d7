// The bindings of a window's command events to operations: the main window's
// command objects each list in their BindActions which action runs which of
// their operations. An action is bound once, and only an action of the
// table is bound as one (the recent files, the script buttons and the web
// shop's news have ids of their own and are bound as ranges).
#pragma once

#include "Canvas/CanvasPlatte.h"

#include <functional>
#include <set>
#include <utility>

#include <wx/event.h>

class wxAuiToolBarEvent;

class ActionBindings {
public:
    // The bindings on the window, which the command events reach; the
    // operations bound on a canvas act on the one activeCanvas gives (none
    // without it).
    explicit ActionBindings(wxEvtHandler& window, std::function<hvnCanvasPlatte*()> activeCanvas = {})
        : window_(window), activeCanvas_(std::move(activeCanvas))
    {
    }

    // The action of the id runs the operation with its command event.
    // Throws Halvorn::Bug when the id has no action or is bound already.
    void Bind(int id, std::function<void(wxCommandEvent&)> operation);

    // The action of the id runs the object's operation.
    template <class Object>
    void Bind(int id, Object& object, void (Object::*operation)(wxCommandEvent&))
    {
        Bind(id, [&object, operation](wxCommandEvent& event) { (object.*operation)(event); });
    }

    // The action of the id runs the operation on the active canvas, the one
    // it is then; nothing without one.
    template <class Operation>
    void BindOnCanvas(int id, Operation operation)
    {
        Bind(id, [activeCanvas = activeCanvas_, operation](wxCommandEvent&) {
            if (hvnCanvasPlatte* canvas = activeCanvas ? activeCanvas() : nullptr)
                std::invoke(operation, *canvas);
        });
    }

    // The drop-down arrow of the tool of the id runs the operation. Throws
    // Halvorn::Bug when the id has no action.
    void BindDropDown(int id, std::function<void(wxAuiToolBarEvent&)> operation);

    // The command events of the ids first to last, which are no actions, run
    // the operation.
    void BindRange(int first, int last, std::function<void(wxCommandEvent&)> operation);

    // The ids of the actions bound, by Bind and its forms.
    const std::set<int>& BoundActions() const { return bound_; }

private:
    wxEvtHandler& window_;
    std::function<hvnCanvasPlatte*()> activeCanvas_;
    std::set<int> bound_;
};
