// The main window's error pane "ErrorListCtrl": the current panel's
// messages, shown only while there are any, and the rows the user selects
// turned into the panel's selection.
#pragma once

class ErrorListCtrl;
class hvnCanvasPlatte;
class wxAuiManager;
class wxWindow;

class ErrorPane {
public:
    // Makes the list on the frame and adds it to the manager as the hidden
    // pane "ErrorListCtrl" ("Meldungen", at the bottom).
    void Create(wxWindow& frame, wxAuiManager& aui);
    // Lists the canvas's messages and shows the pane while there are any
    // (at least 80 pixels high, floating 800 x 80); without a canvas it
    // empties the list and hides the pane. The layout is worked out anew
    // only when the pane changed.
    void Update(hvnCanvasPlatte* canvas, wxAuiManager& aui);
    // Whether a change of the list's selected rows is the user's: not while
    // the list selects rows itself.
    bool IsUserSelection() const;
    // Selects the elements of the selected rows on the canvas's panel, draws
    // the selection and refreshes the property pane.
    void SelectElementsOfRows(hvnCanvasPlatte& canvas) const;
    // The list; null before Create.
    ErrorListCtrl* List() const { return list_; }

private:
    ErrorListCtrl* list_ = nullptr;
};
