// The page cell of a WIDGET tag's control: a toolkit widget cell that also
// tells which tag made it, and that can give its control up before the page
// is replaced, so that the next page of the view takes it over instead of
// making a new one.
#pragma once

#include <wx/html/htmlcell.h>

class ArticleWidgetCell : public wxHtmlWidgetCell {
public:
    // The cell of the control (which must be a child of the page's window)
    // made for the tag: its type and settings that a control keeps for good
    // (the key) and the tag's whole parameter text.
    ArticleWidgetCell(wxWindow* control, const wxString& key, const wxString& params);

    const wxString& GetKey() const { return key_; }
    const wxString& GetParams() const { return params_; }
    // The cell's control; a window never created once it was given up.
    wxWindow* GetControl() const { return m_Wnd; }
    // The cell's control, which the cell no longer destroys; null once given
    // up.
    wxWindow* Release();
    // Moves and sizes the control to the cell's place in the laid out page,
    // as drawing the cell does, seen from the view's scroll position;
    // nothing once the control was given up.
    void PlaceControl();

private:
    wxString key_;
    wxString params_;
    bool released_ = false;
};
