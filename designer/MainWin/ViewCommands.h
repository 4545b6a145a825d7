// The main window's commands of the view and the panes: zooming to the
// panel, the display switches of the current panel and of the program, the
// warnings and the DXF previews, the grid and the units, the panes, the 3D
// view, the tiled view and the production helper's mode. A switch takes its
// new state from its command event (the state its item was given), sets it
// where it lives and lets the item's check condition show it.
#pragma once

class ActionBindings;
class MainFrame;
class wxCommandEvent;

class ViewCommands {
public:
    explicit ViewCommands(MainFrame& frame) : frame_(frame) {}

    // Which action runs which operation.
    void BindActions(ActionBindings& bindings);

private:
    // The canvas's natural size; the event goes on.
    void OnZoomNaturalSize(wxCommandEvent& event);
    // The current panel's display switches, each redrawn; outline mode also
    // updates the printed graphics, which draw themselves by it. Help
    // elements switched off take "only help elements" with them, which
    // switched on takes them; each drops the selection that it hides.
    void OnShowReferencePoints(wxCommandEvent& event);
    void OnOutlineMode(wxCommandEvent& event);
    void OnShowHelpElements(wxCommandEvent& event);
    void OnShowOnlyHelpElements(wxCommandEvent& event);
    void OnEngravingCheck(wxCommandEvent& event);
    // The program's anti-aliasing switch, the current canvas redrawn.
    void OnAntiAlias(wxCommandEvent& event);
    // The forced standard view turned over (the event's state is not read),
    // the current canvas redrawn.
    void OnForceStandardView(wxCommandEvent& event);
    // Every top-level element of the current panel validated anew; the
    // error pane follows and the event goes on.
    void OnRefreshWarnings(wxCommandEvent& event);
    // The current panel's DXF previews read anew, the status bar's hint
    // telling how many files.
    void OnClearDxfPreviewCache(wxCommandEvent& event);
    // The current panel's grid: snapping and showing by the event, halving
    // and doubling the spacing (redrawn while the grid shows).
    void OnSnapToGrid(wxCommandEvent& event);
    void OnShowGrid(wxCommandEvent& event);
    void OnHalveGrid(wxCommandEvent& event);
    void OnDoubleGrid(wxCommandEvent& event);
    // The current panel's unit (millimetres or inches; the elements keep
    // theirs, and the event goes on), and that unit for every top-level
    // element.
    void OnUnits(wxCommandEvent& event);
    void OnApplyUnitsToAll(wxCommandEvent& event);
    // The panes shown or hidden by the event; the order-data pane for
    // administrators only, filled from the current canvas first.
    void OnTogglePropertyPane(wxCommandEvent& event);
    void OnToggleMacroPane(wxCommandEvent& event);
    void OnToggleOrderDataPane(wxCommandEvent& event);
    // The error pane refreshed: it shows exactly while there are messages,
    // whatever was clicked; shown, its rows of the selected elements are
    // selected.
    void OnToggleErrorList(wxCommandEvent& event);
    // The 3D view of the current panel view.
    void OnView3D(wxCommandEvent& event);
    // The notebook, or the tiled view when the notebook is shown; the event
    // goes on.
    void OnToggleTiledView(wxCommandEvent& event);
    // The production helper's mode (0 engraving colours, 1 threaded bolts)
    // of the current canvas, and the program's for the canvases to come.
    void OnProductionHelperMode(wxCommandEvent& event);

    MainFrame& frame_;
};
