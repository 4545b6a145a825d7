// The two questions about attached files of a basket position: whether a
// panel file is made or only attached, and the description and purpose of
// an attached file.
#pragma once

#include <wx/dialog.h>

class wxBoxSizer;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

namespace Expr {
class Context;
struct Object;
} // namespace Expr

// "Position", "Anhang" or "Abbrechen": the modal loop ends with 0, 1 or 2.
class PLWAttachmentQuery : public wxDialog {
public:
    static constexpr wxWindowID ID_DIALOG = 10156;
    static constexpr wxWindowID ID_POSITION = 10157;
    static constexpr wxWindowID ID_ATTACHMENT = 10158;
    static constexpr wxWindowID ID_ABORT = 10159;

    PLWAttachmentQuery() = default;
    PLWAttachmentQuery(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxSize(250, 200),
                       long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(250, 200),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    // Shows the question, wrapped at 350 pixels, and fits the dialog to it.
    void SetMessage(const wxString& text);
    wxStaticText* GetMessage() const { return message_; }

private:
    void CreateControls();
    void OnButton(wxCommandEvent& event);

    wxBoxSizer* sizer_ = nullptr;
    wxStaticText* message_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(PLWAttachmentQuery);
    wxDECLARE_EVENT_TABLE();
};

// The file name, a description field and a purpose choice; "&OK" ends the
// modal loop with wxOK, "&Cancel" (and the close box, Escape) with wxCANCEL.
class PLWAttachmentEdit : public wxDialog {
public:
    static constexpr wxWindowID ID_DIALOG = 10160;
    static constexpr wxWindowID ID_DESCRIPTION = 10161;
    static constexpr wxWindowID ID_PURPOSE = 10162;

    PLWAttachmentEdit() = default;
    PLWAttachmentEdit(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxSize(250, 150),
                      long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(250, 150),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    wxStaticText* GetFileName() const { return fileName_; }
    wxTextCtrl* GetDescription() const { return description_; }
    wxChoice* GetPurpose() const { return purpose_; }

private:
    void CreateControls();
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    wxStaticText* fileName_ = nullptr;
    wxTextCtrl* description_ = nullptr;
    wxChoice* purpose_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(PLWAttachmentEdit);
    wxDECLARE_EVENT_TABLE();
};

// Asks about the panel file (only its name is shown) over the main window:
// POSITION, ATTACHMENT, CANCEL, or NIL for the close box.
Expr::Object* AskAttachmentQuery(Expr::Context& context, const wxString& path);
// Lets the user edit the attachment: NIL when cancelled, else the list of
// the description and the chosen purpose's index (-1 for none). An element
// of purposes that is not a STRING raises "PLW-ATTACHMENT-EDIT: PURPS
// argument need to be strings." before the dialog is shown.
Expr::Object* EditAttachment(Expr::Context& context, const wxString& name, const wxString& description,
                             Expr::Object* purposes, int selection);
