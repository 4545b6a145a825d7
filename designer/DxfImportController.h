// The DXF import of a drawing into the program: which file, the import
// model, and where the imported drawing goes. The outline of the panel
// edited in an outline dialog is imported without wizard pages: the
// drawing is recognised and its largest contour written into the dialog's
// work copy. The wizard of the other imports comes with the import's own
// issue; so far they ask for the file and say that it is still to come.
#pragma once

#include "Geometry/Point.h"

#include <memory>

#include <wx/string.h>

class hvnEditElementDlg;
class wxWindow;

namespace Halvorn {
class DxfImportModel;
}

class DxfImportController {
public:
    // Where the imported drawing goes.
    enum TargetKind {
        NewPanel = 0,
        OutlineOfDialog = 1,      // the outline in the target outline dialog's work copy
        FreeContourIntoPanel = 2, // one free contour into the current panel, at the point
    };
    // The kind and, for OutlineOfDialog, the outline dialog (not owned).
    struct Target {
        int kind = NewPanel;
        hvnEditElementDlg* dialog = nullptr;
    };

    // An import for the window (the main window) into the target at the
    // point (micrometres).
    DxfImportController(wxWindow* window, const Target& target, const Halvorn::Point<long, 3u>& point);
    virtual ~DxfImportController();

    // Imports the drawing at the path; without one it asks for the file
    // ("DXF-Dateien (*.dxf)|*.dxf"). Whether something was imported: false
    // when the user cancels or the file cannot be read (a message says
    // why). An outline goes into the target dialog (WriteOutline); the
    // other targets wait for the wizard and say so.
    virtual bool Run(const wxString& path = wxString());
    // The file the import reads; empty when the user cancels. Asks through
    // FileChooserHook when one is set, else with the open dialog.
    virtual wxString AskFileName();

    int GetTargetKind() const { return target_.kind; }
    const Halvorn::Point<long, 3u>& GetPoint() const { return point_; }

private:
    // The drawing's outline (read with content 1, the outline only) into
    // the target dialog's work copy: its unit system and shape; a free
    // contour's file moved into the work copy's panel's contour files and
    // chosen, a rectangle's corner radius, a rectangle's or an ellipse's
    // size; the dialog's controls refreshed. False when the drawing has no
    // outline.
    bool WriteOutline(const wxString& file);

    wxWindow* window_;
    Target target_;
    Halvorn::Point<long, 3u> point_;
    std::unique_ptr<Halvorn::DxfImportModel> model_;
};
