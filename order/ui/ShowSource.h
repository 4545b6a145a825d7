// A plain frame that shows a text read-only, such as the HTML source of a
// generated page; it destroys itself when closed.
#pragma once

#include <wx/frame.h>

class wxTextCtrl;

class ShowSource : public wxFrame {
public:
    static constexpr wxWindowID ID_TEXT = 10036;
    static constexpr wxWindowID ID_CLOSE = 10039;

    ShowSource(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxDEFAULT_FRAME_STYLE);

    // The read-only text field; empty at creation.
    wxTextCtrl* GetTextCtrl() const { return text_; }

    // What the window builders ask: tool tips are shown, no bitmap or icon
    // resources.
    static bool ShowToolTips() { return true; }
    static wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    static wxIcon GetIconResource(const wxString&) { return wxNullIcon; }

private:
    void CreateControls();
    void OnCloseClick(wxCommandEvent& event);

    wxTextCtrl* text_ = nullptr;

    wxDECLARE_CLASS(ShowSource);
    wxDECLARE_EVENT_TABLE();
};
