// The name under which the current article search is remembered.
#pragma once

#include "ui/DialogLayout.h"
#include "ui/DialogPrompts.h"

#include <wx/dialog.h>

class OrderApp;
class wxTextCtrl;

class MemoSearchDlg : public wxDialog, public DialogBuilderQueries {
public:
    static constexpr wxWindowID ID_DIALOG = 10108;
    static constexpr wxWindowID ID_NAME = 10109;

    MemoSearchDlg() = default;
    MemoSearchDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxSize(400, 300),
                  long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    wxTextCtrl* name = nullptr;

private:
    void CreateControls();

    wxDECLARE_DYNAMIC_CLASS(MemoSearchDlg);
};

// The search page's "remember" command: asks for a name; on OK the search
// field's text becomes the current search's text and, when the name is not
// empty, the search is saved under it (OrderApp::MemoSearch). True when a
// search was saved and the page is to refill its list of saved searches.
bool RememberSearch(OrderApp& app, const wxString& searchFieldText, const DialogPrompts& prompts = DialogPrompts());
