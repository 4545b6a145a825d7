// The price window of the design program: the HTML price sheet of a panel
// in an HTML view, shown modally over its canvas.
#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

class wxHtmlWindow;

class hvnPriceFrame : public wxDialog {
public:
    // The window over the parent, not yet shown.
    explicit hvnPriceFrame(wxWindow* parent);
    // The window with its id, title, position, size and style, not yet
    // shown; the start-up makes the program's one (ThePriceFrame) this way.
    hvnPriceFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                  long style);
    // Clears ThePriceFrame when it is this window.
    ~hvnPriceFrame() override;

    // Keeps the HTML text and shows it in the HTML view, keeps the file name
    // and shows the window modally; the code it was closed with.
    int ShowPrice(const wxString& html, const wxString& fileName);

    const wxString& GetHtml() const { return html_; }
    const wxString& GetFileName() const { return fileName_; }
    wxHtmlWindow* GetHtmlView() const { return view_; }

private:
    void CreateControls();

    wxHtmlWindow* view_ = nullptr;
    wxString html_;
    wxString fileName_;
};

// The program's price window, made hidden by the start-up over the main
// window; null before and once it is destroyed.
extern hvnPriceFrame* ThePriceFrame;
