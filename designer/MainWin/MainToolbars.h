// The main window's three toolbars: the main toolbar with the file, mode
// and element tools ("Toolbar") and the coordinate-input toolbar
// ("ToolbarSnap"), both from the actions, and the script toolbar
// ("ToolbarScript"), which the script commands fill with the buttons of the
// scripts file; with the engraving tool's shape and its drop-down menu.
#pragma once

#include "MainWin/Actions/PageState.h"
#include "MainWin/ScriptButton.h"

#include <map>

#include <wx/bitmap.h>

struct GlobalSettingsRecord;
class wxAuiManager;
class wxAuiToolBar;
class wxFrame;
class wxMenu;

class MainToolbars {
public:
    // The toolbars of the frame, panes of its manager, with the images of
    // the program's settings record's data folder (which must outlive them).
    MainToolbars(wxFrame& frame, wxAuiManager& aui, const GlobalSettingsRecord& settings)
        : frame_(frame), aui_(aui), settings_(settings)
    {
    }
    ~MainToolbars();
    MainToolbars(const MainToolbars&) = delete;
    MainToolbars& operator=(const MainToolbars&) = delete;

    // Makes the three toolbars and adds them as panes at the top, the main
    // toolbar first.
    void Create();
    // Gives the engraving tool its drop-down arrow and loads the pictures of
    // its shapes; the tool shows the line.
    void PrepareEngravingTool();
    // Makes the engraving shapes' drop-down menu.
    void MakeEngravingShapeMenu();
    // Ends the script toolbar after its buttons with a separator.
    void EndScriptButtons();
    // After a stored layout was restored: each toolbar's pane as large as
    // the toolbar, and the script toolbar shown.
    void FitPanes();

    // Sets the main and the script toolbar from the state: each action's
    // tool from its conditions, the engraving tool's picture from the
    // canvas's shape while it inserts engravings, and a script button
    // enabled when its script needs no panel or there is a document.
    void UpdateStates(const PageState& state, const std::map<int, ScriptButton>& scriptButtons);
    // Shows the coordinate-input toolbar, with its tools set from the tool
    // state, while the canvas's tool wants a point, and hides it otherwise;
    // with keys the frame's accelerators map the keys of its tools' labels
    // to them while it is shown, otherwise the frame has none.
    void UpdateSnapTools(hvnCanvasPlatte* canvas, bool withKeys);

    wxAuiToolBar* Main() const { return main_; }
    wxAuiToolBar* Script() const { return script_; }
    wxAuiToolBar* Snap() const { return snap_; }
    // The engraving shapes' drop-down menu; null before MakeEngravingShapeMenu.
    wxMenu* EngravingShapeMenu() const { return engravingShapeMenu_; }
    // The shape the engraving tool shows: 3 line, 4 rectangle, 5 ellipse.
    int EngravingShape() const { return engravingShape_; }

private:
    void AddPane(wxAuiToolBar* toolbar, const wxString& name, int position);

    wxFrame& frame_;
    wxAuiManager& aui_;
    const GlobalSettingsRecord& settings_;
    wxAuiToolBar* main_ = nullptr;
    wxAuiToolBar* script_ = nullptr;
    wxAuiToolBar* snap_ = nullptr;
    wxMenu* engravingShapeMenu_ = nullptr;
    wxBitmap engravingBitmaps_[6]; // line, rectangle, ellipse; then their disabled forms
    int engravingShape_ = 3;       // 3 line, 4 rectangle, 5 ellipse
};
