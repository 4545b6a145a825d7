// The property pane of the main window: the properties of the current
// panel's selection (or of the panel itself when nothing is selected) as
// the rows of a property grid, edited in place. A change goes to every
// selected element at once: it is tried first, refused as a whole in the
// element error dialog when it leaves any of them with a blocking message,
// and otherwise applied as one undo step.
//
// The pane never looks for its data: the canvas sets Panel, Origin and
// ChangeHook and calls UpdateProperties whenever the selection, the panel,
// its origin or the active document changes.
#pragma once

#include "Geometry/Point.h"
#include "Panel/Model/PropertyList.h"

#include <functional>
#include <memory>

#include <wx/panel.h>

class DialogHost;

class wxPropertyGrid;
class wxPropertyGridEvent;
class wxVariant;

namespace Halvorn::PWCore {
class Platte;
}

// The grid's control id.
inline constexpr int PropertyGridId = 10008;

class hvnPanelProperty : public wxPanel {
public:
    // The pane with its grid; the canvases of the parent's top-level window
    // find it there (PropertyPaneOf).
    // On the dialogs' host it is handed (which must outlive it).
    hvnPanelProperty(DialogHost& host, wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                     long style, const wxString& name);

    // The panel whose properties the pane shows; empty for none.
    std::shared_ptr<Halvorn::PWCore::Platte> Panel;
    // Called after a change was applied (the canvas that filled the pane
    // sets it); empty for none.
    std::function<void()> ChangeHook;
    // The panel's origin (micrometres): X and Y show relative to it.
    Halvorn::Point<long, 3u> Origin;

    // Rebuilds the grid from Panel's selection, frozen while the rows are
    // made: empty without panel or for a panel without elements. The row
    // selected before is selected again (without event) when there still is
    // one of its name, focused only when the focus was inside the pane.
    void UpdateProperties();
    // Applies a changed row: nothing while a rebuild runs, for a name
    // without descriptor or a value equal to the one shown; else the value
    // (line breaks for "\n", the origin added back to X and Y) is tried on
    // the selection with the hints suppressed, refused as a whole in the
    // element error dialog when that gives a blocking message, and
    // otherwise set, after which ChangeHook runs and the error pane is
    // refreshed.
    void ApplyPropertyChange(const wxString& name, const wxVariant& value);

    wxPropertyGrid* GetGrid() const { return grid_; }
    // The descriptors the grid was built from, in row order; null before the
    // first rebuild and while the panel gives none.
    const Halvorn::PWCore::PropertyList* GetProperties() const { return properties_.get(); }

private:
    DialogHost* host_ = nullptr;
    void CreateControls();
    void OnPropertyChanged(wxPropertyGridEvent& event);
    // The main window's shortcuts go off, so that keys reach the grid.
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    wxPropertyGrid* grid_ = nullptr;
    std::unique_ptr<Halvorn::PWCore::PropertyList> properties_;
    bool updating_ = false;

    wxDECLARE_CLASS(hvnPanelProperty);
    wxDECLARE_EVENT_TABLE();
};

// The property pane inside the top-level window of the given window (the
// main window's, for a canvas on one of its pages); null without one.
hvnPanelProperty* PropertyPaneOf(wxWindow* window);
