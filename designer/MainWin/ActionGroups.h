// The action table's parts, one per menu (and one for the toolbars' own
// tools), and the helpers their operations and conditions share.
#pragma once

#include "MainWin/Actions.h"
#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"

#include "dlgOther/Common/CommandIds.h"

#include <functional>
#include <utility>

std::vector<Action> FileActions();
std::vector<Action> EditActions();
std::vector<Action> SelectionActions();
std::vector<Action> ViewActions();
std::vector<Action> InsertActions();
std::vector<Action> OrderAndHelpActions();
std::vector<Action> ToolbarActions();
std::vector<Action> OtherWindowActions();

// The operation that runs the frame's handler.
inline ActionOperation Call(void (MainFrame::*handler)(wxCommandEvent&))
{
    return [handler](MainFrame& frame, wxCommandEvent& event) { (frame.*handler)(event); };
}

// The operation that runs on the current canvas; nothing without one.
template <class Operation>
ActionOperation OnCanvas(Operation operation)
{
    return [operation](MainFrame&, wxCommandEvent&) {
        if (CurrentCanvas != nullptr)
            std::invoke(operation, *CurrentCanvas);
    };
}

// The origin tool started on the canvas, which takes the keys for it (the
// menu's command and the toolbar's tool).
inline void StartOriginMode(hvnCanvasPlatte& canvas)
{
    canvas.StartOriginMode();
    canvas.SetFocus();
}

// The condition of a plain test of the page's state.
template <class Test>
ActionCondition When(Test test)
{
    return [test](const PageState& s) -> std::optional<bool> { return test(s); };
}

// On with a document.
inline const ActionCondition WithDocument = When([](const PageState& s) { return s.document; });
