// The price window of the design program: the HTML price sheet of a panel
// in an HTML view, shown modally over the main window each time the
// canvas's price command computes one, saved as an HTML file or printed.
// The start-up makes the one window of the program hidden, owned by the
// main window (PriceWindowOf finds it there), until the main window goes.
#pragma once

#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/string.h>

class wxHtmlWindow;
class wxStatusBar;

class hvnPriceFrame : public wxDialog {
public:
    // No window yet (Create makes it).
    hvnPriceFrame();
    // The window over the parent with the start-up's id, title, size and
    // style, not yet shown.
    explicit hvnPriceFrame(wxWindow* parent);
    // Create of the values, not yet shown.
    hvnPriceFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                  long style);

    // The dialog (command events kept inside it) with its row of buttons
    // (close at the left, save and print at the right), the HTML view and
    // the status bar, centred over the parent. Whether the window was made.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style);

    // Keeps the HTML text and shows it in the HTML view, keeps the panel's
    // file name and shows the window modally; the code it was closed with
    // (the cancel code for the close button, Escape and the close box).
    int ShowPrice(const wxString& html, const wxString& fileName);

    // The name the save command proposes: the panel file's name without
    // folder and extension, followed by ".html".
    wxString ProposedSaveName() const;
    // Writes the kept page to the file as UTF-8 without byte-order mark,
    // replacing it; false when it cannot be created (the file layer logs
    // why).
    bool SaveHtml(const wxString& path) const;
    // The header of every printed page: the page title at the left, "Seite
    // n von m" at the right, above a rule.
    static wxString PrintHeader();

    const wxString& GetHtml() const { return html_; }
    wxString GetFileName() const { return fileName_.GetFullPath(); }
    wxHtmlWindow* GetHtmlView() const { return view_; }

private:
    void CreateControls();
    void OnSaveClick(wxCommandEvent& event);
    void OnPrintClick(wxCommandEvent& event);

    wxHtmlWindow* view_ = nullptr;
    wxStatusBar* statusBar_ = nullptr;
    wxString html_;
    wxFileName fileName_;

    wxDECLARE_DYNAMIC_CLASS(hvnPriceFrame);
    wxDECLARE_EVENT_TABLE();
};

// The price window that the top-level window of the given window owns (the
// main window's, for a canvas on one of its pages); null without one.
hvnPriceFrame* PriceWindowOf(wxWindow* window);
