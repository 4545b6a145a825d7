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

    // Keeps the HTML text and shows it in the HTML view, keeps the file name
    // and shows the window modally; the code it was closed with.
    int ShowPrice(const wxString& html, const wxString& fileName);

    const wxString& GetHtml() const { return html_; }
    const wxString& GetFileName() const { return fileName_; }
    wxHtmlWindow* GetHtmlView() const { return view_; }

private:
    wxHtmlWindow* view_ = nullptr;
    wxString html_;
    wxString fileName_;
};
