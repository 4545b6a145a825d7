// The quick-open dialog: the user types an order number (with optional test
// marker, position and revision, as after "PLW:" in an order reference) to
// open that order at once. It shows whether NumLock is on, since the number
// is typed on the keypad.
#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

class wxStaticBitmap;
class wxTextCtrl;

namespace QuickOpenId {
constexpr int Dialog = 10216;
constexpr int Text = 10217;
} // namespace QuickOpenId

class QuickOpen : public wxDialog {
public:
    QuickOpen() { LoadImages(); }
    QuickOpen(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
              long style);
    // Creates the window named "dialog" with its controls, fitted and
    // centred; true.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

    // Sets the NumLock indicator from the keyboard, then shows or hides;
    // shown, the text field has the focus.
    bool Show(bool show = true) override;
    // The green NumLock-on image when on, else the grey one.
    void SetNumLockIndicator(bool on);
    // Whether the indicator shows the NumLock-on image.
    bool ShowsNumLockOn() const { return numLockOn_; }
    // Runs the dialog modally; with OK the text without white space (codes
    // up to 126) at either end, else empty. Gives the modal result.
    int GetOrderText(wxString& text);

    wxTextCtrl* GetTextField() const { return text_; }
    bool ShowToolTips() { return true; }

    // The text without the white space of codes up to 126 at either end.
    static wxString TrimOrderText(const wxString& text);

private:
    void LoadImages();
    void CreateControls();
    void OnKey(wxKeyEvent& event);

    wxStaticBitmap* indicator_ = nullptr;
    wxTextCtrl* text_ = nullptr;
    wxBitmap numLockOnImage_;
    wxBitmap numLockOffImage_;
    bool numLockOn_ = false;

    wxDECLARE_DYNAMIC_CLASS(QuickOpen);
    wxDECLARE_EVENT_TABLE();
};
