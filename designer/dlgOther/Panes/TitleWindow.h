// The title bar of a tile of the tiled view: one line of text whose colours
// show whether the tile is active and whether the view has the focus.
#pragma once

#include <wx/window.h>

// Posts a copy of the mouse event to the tile that holds the window (the
// parent of its parent), when that is a tile; the event is not skipped.
void ForwardToTitledWindow(wxWindow& window, wxMouseEvent& event);

class TitleWindow : public wxWindow {
public:
    TitleWindow(wxWindow* parent, const wxString& title);

    // Sets the state and repaints.
    void SetActive(bool active);
    void SetFocused(bool focused);
    bool IsActive() const { return active_; }
    bool IsFocused() const { return focused_; }
    const wxString& GetTitleText() const { return title_; }

    // Not active: black on white; active and focused: white on blue; active
    // without focus: black on light grey.
    wxColour GetBackgroundFor() const;
    wxColour GetTextColourFor() const;

    // One text line high; from 1 to the widest width.
    wxSize GetMinSize() const override;
    wxSize GetMaxSize() const override;
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event) { ForwardToTitledWindow(*this, event); }
    int LineHeight() const;

    bool active_ = false;
    bool focused_ = false;
    wxString title_;
    wxColour inactiveBackground_;
    wxColour inactiveText_;
    wxColour focusedBackground_;
    wxColour focusedText_;
    wxColour activeBackground_;
    wxColour activeText_;

    wxDECLARE_EVENT_TABLE();
};
