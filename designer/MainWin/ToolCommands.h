// The main window's commands of the canvas's tools: the selection, measure,
// zoom and origin tools, the element tools of the menu "&Einfügen" and the
// main toolbar (the element tool table puts the current canvas into
// inserting an element type), the engraving tool with its drop-down of
// shapes, the coordinate-input modes and the system holes.
#pragma once

class ActionBindings;
class MainFrame;
class wxAuiToolBarEvent;
class wxCommandEvent;

class ToolCommands {
public:
    explicit ToolCommands(MainFrame& frame) : frame_(frame) {}

    // Which action runs which operation.
    void BindActions(ActionBindings& bindings);

private:
    // The element tool of the command's row, the canvas focused; the macro
    // tool shows the macro side bar.
    void OnToolSelect(wxCommandEvent& event);
    // The engraving element of the shape the tool shows.
    void OnEngravingTool(wxCommandEvent& event);
    // The shapes' menu below the tool on its arrow, else the tool itself.
    void OnEngravingToolDropDown(wxAuiToolBarEvent& event);
    // The origin tool, the canvas focused so that it takes the keys.
    void OnOriginTool(wxCommandEvent& event);
    // The coordinate-input mode of the tool (1 to 4); the keys 1 to 4 press
    // its tool, a click has pressed it; the canvas focused, the event goes
    // on.
    void OnCoordinateInputMode(wxCommandEvent& event);
    // The system holes dialog on the current panel; the canvas reacts to
    // what an insertion changed.
    void InsertSystemHoles(wxCommandEvent& event);

    MainFrame& frame_;
};
