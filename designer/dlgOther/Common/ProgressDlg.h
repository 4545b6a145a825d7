// The progress window of long operations: a title, one or two bars with
// their percentages and the button "&Abbrechen", which asks the operation
// (and a running web-shop transfer) to stop. Not modal; it has neither a
// close box nor a system menu: the program closes it.
#pragma once

#include <wx/dialog.h>

class wxButton;
class wxGauge;
class wxStaticText;

namespace Halvorn {
class WebshopAccess;
}

class hvnProgressDlg : public wxDialog {
public:
    // For the class registry: the window comes with Create.
    hvnProgressDlg() = default;
    hvnProgressDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                   long style);
    // The dialog named "dialog", its events kept from the parent, with its
    // controls (the second bar hidden), fitted and centred.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

    // Bar 1 is the second bar; every other number the first.
    wxGauge* GetGauge(int bar) const { return bar == 1 ? secondGauge_ : firstGauge_; }
    wxStaticText* GetPercentText(int bar) const { return bar == 1 ? secondPercent_ : firstPercent_; }
    wxButton* GetCancelButton() const { return cancel_; }

    // Shows the second bar and its percentage (they stay shown).
    void ShowSecondBar();

    // Whether the cancel button was pressed since ClearAbort.
    bool IsAborted() const { return aborted_; }
    void ClearAbort() { aborted_ = false; }
    // The client whose transfer the cancel button stops; not owned.
    void SetWebshop(Halvorn::WebshopAccess* webshop) { webshop_ = webshop; }
    Halvorn::WebshopAccess* GetWebshop() const { return webshop_; }

    static bool ShowToolTips() { return true; }

private:
    void CreateControls();
    // Sets the abort flag and cancels the web-shop client's transfer.
    void OnCancel(wxCommandEvent& event);

    wxGauge* firstGauge_ = nullptr;
    wxStaticText* firstPercent_ = nullptr;
    wxGauge* secondGauge_ = nullptr;
    wxStaticText* secondPercent_ = nullptr;
    wxButton* cancel_ = nullptr;
    bool aborted_ = false;
    Halvorn::WebshopAccess* webshop_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(hvnProgressDlg);
    wxDECLARE_EVENT_TABLE();
};
