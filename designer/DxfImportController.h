// The DXF import of a drawing into the program: which file, the import
// wizard and where the imported elements go. The wizard's run and the
// placing of the elements come with the import's own issue; so far the
// controller asks for the file and says that the wizard is still to come.
#pragma once

#include "Geometry/Point.h"

#include <wx/string.h>

class wxWindow;

class DxfImportController {
public:
    // Where the imported drawing goes.
    enum TargetKind {
        NewPanel = 0,
        ElementsIntoPanel = 1,
        FreeContourIntoPanel = 2, // one free contour into the current panel, at the point
    };

    // An import for the window (the main window) into the target at the
    // point (micrometres).
    DxfImportController(wxWindow* window, int targetKind, const Halvorn::Point<long, 3u>& point);
    virtual ~DxfImportController() = default;

    // Imports the drawing at the path; without one it asks for the file
    // ("DXF-Dateien (*.dxf)|*.dxf"). Whether something was imported: false
    // when the user cancels, and so far always.
    virtual bool Run(const wxString& path = wxString());
    // The file the import reads; empty when the user cancels. The default
    // asks with the open dialog.
    virtual wxString AskFileName();

    int GetTargetKind() const { return targetKind_; }
    const Halvorn::Point<long, 3u>& GetPoint() const { return point_; }

private:
    wxWindow* window_;
    int targetKind_;
    Halvorn::Point<long, 3u> point_;
};
