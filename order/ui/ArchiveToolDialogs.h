// Two tools of the main window's menu: unpacking an order archive with a
// private key, and converting a text article database into SQLite. Each
// dialog collects the paths; its command checks them and does the work.
#pragma once

#include "ui/DialogLayout.h"
#include "ui/DialogPrompts.h"

#include <wx/dialog.h>

namespace Expr {
class Context;
}
class wxCommandEvent;
class wxTextCtrl;

constexpr long kToolDialogStyle = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;

// The archive, the folder of private keys and the folder to extract into.
class PLX2DecrypterDlg : public wxDialog, public DialogBuilderQueries {
public:
    static constexpr wxWindowID ID_DIALOG = 10134;
    static constexpr wxWindowID ID_ARCHIVE = 10135;
    static constexpr wxWindowID ID_CHOOSE_ARCHIVE = 10136;
    static constexpr wxWindowID ID_KEYS = 10137;
    static constexpr wxWindowID ID_CHOOSE_KEYS = 10138;
    static constexpr wxWindowID ID_TARGET = 10139;
    static constexpr wxWindowID ID_CHOOSE_TARGET = 10140;

    PLX2DecrypterDlg() = default;
    PLX2DecrypterDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxSize(400, 300), long style = kToolDialogStyle);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300), long style = kToolDialogStyle);

    wxTextCtrl* archive = nullptr;
    wxTextCtrl* keys = nullptr;
    wxTextCtrl* target = nullptr;

private:
    void CreateControls();
    void OnChooseArchive(wxCommandEvent& event);
    void OnChooseKeys(wxCommandEvent& event);
    void OnChooseTarget(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(PLX2DecrypterDlg);
};

// The text database to read and the SQLite database to write.
class ConvertAdbDlg : public wxDialog, public DialogBuilderQueries {
public:
    static constexpr wxWindowID ID_DIALOG = 10145;
    static constexpr wxWindowID ID_INPUT = 10146;
    static constexpr wxWindowID ID_OUTPUT = 10145;
    static constexpr wxWindowID ID_CHOOSE_INPUT = 10148;
    static constexpr wxWindowID ID_CHOOSE_OUTPUT = 10149;

    ConvertAdbDlg() = default;
    ConvertAdbDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxSize(400, 300), long style = kToolDialogStyle);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300), long style = kToolDialogStyle);

    wxTextCtrl* input = nullptr;
    wxTextCtrl* output = nullptr;

private:
    void CreateControls();
    void OnChooseInput(wxCommandEvent& event);
    void OnChooseOutput(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(ConvertAdbDlg);
};

// The decrypter command: until the user cancels, asks for the three paths
// ("Missing stuff" while one is empty, blanks count as filled) and
// extracts the archive; a failed extraction is shown ("Error while
// extracting") and the same dialog comes again. The extracted file's path,
// or empty when cancelled.
wxString DecryptArchive(const DialogPrompts& prompts = DialogPrompts());

// The conversion command: as the decrypter, but calls the start-up
// scripts' (CONVERT-ADB input output); its interpreter errors are shown
// ("Error while converting") and the dialog comes again. The output path,
// or empty when cancelled.
wxString ConvertArticleDatabase(Expr::Context& context, const DialogPrompts& prompts = DialogPrompts());
