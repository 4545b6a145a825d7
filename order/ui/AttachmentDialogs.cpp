/*
 * Puts two modal questions to the user and hands the answers back to the interpreter as its own
 * objects. AskAttachmentQuery and EditAttachment each create a dialog over the order window, fill
 * it, run it and translate the result; a guard object destroys the dialog on each way out. The
 * dialogs know nothing of the interpreter: they only end their modal loop with a number, and the
 * editor's fields are read through getters afterwards. Both are made in two steps, so their
 * control pointers stay null until Create has succeeded.
 */
#include "ui/AttachmentDialogs.h"

#include "ui/OrderForm.h"
#include "ui/OrderFront.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"

#include <memory>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The frame of the interpreter's order window; null without one.
wxWindow* MainWindow(const Expr::Context& context)
{
    // Without an order window the dialogs get a null parent, which wxDialog accepts.
    OrderForm* form = OrderWindowOf(context);
    return form != nullptr ? form->GetFrame() : nullptr;
}

// Destroys the dialog when it goes out of scope, also when an error passes.
template <class Dialog>
struct DestroyOnExit {
    // Must not be null, and nothing else may destroy it. The guard has to be set up right after
    // the dialog is created, so that an error thrown while the dialog is being filled still
    // reaches Destroy.
    Dialog* dialog;
    ~DestroyOnExit() { dialog->Destroy(); }
};

} // namespace

// --- The query -------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(PLWAttachmentQuery, wxDialog);

// The three buttons share one handler, which tells them apart by their id.
wxBEGIN_EVENT_TABLE(PLWAttachmentQuery, wxDialog)
    EVT_BUTTON(PLWAttachmentQuery::ID_POSITION, PLWAttachmentQuery::OnButton)
        EVT_BUTTON(PLWAttachmentQuery::ID_ATTACHMENT, PLWAttachmentQuery::OnButton)
            EVT_BUTTON(PLWAttachmentQuery::ID_ABORT, PLWAttachmentQuery::OnButton) wxEND_EVENT_TABLE()

PLWAttachmentQuery::PLWAttachmentQuery(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool PLWAttachmentQuery::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                const wxSize& size, long style)
{
    // Stops command events of the buttons from travelling up to the parent window, where a handler
    // could take them for its own.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, "dialog"))
        return false;
    CreateControls();
    // Fits the dialog to its controls and makes that the minimum size. The message is still empty
    // here, so SetMessage has to fit the dialog again.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void PLWAttachmentQuery::CreateControls()
{
    // Kept in a field because SetMessage lays it out again after the text has changed.
    sizer_ = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer_);
    message_ = new wxStaticText(this, wxID_STATIC, wxString());
    message_->Wrap(350);
    sizer_->Add(message_, 1, wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    sizer_->Add(row, 0, wxGROW | wxALL, 5);
    // An empty stretching item: with proportion 1 it takes the spare width and pushes the three
    // buttons to the right.
    row->Add(10, 9, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(new wxButton(this, ID_POSITION, "Position"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(new wxButton(this, ID_ATTACHMENT, "Anhang"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(new wxButton(this, ID_ABORT, "Abbrechen"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

// Needs the controls, so it may only be called after a successful Create.
void PLWAttachmentQuery::SetMessage(const wxString& text)
{
    message_->SetLabel(text);
    // Wrapping puts line breaks into the current label, so it has to be repeated for each new
    // text, and before the layout that measures it.
    message_->Wrap(350);
    sizer_->Layout();
    Fit();
}

void PLWAttachmentQuery::OnButton(wxCommandEvent& event)
{
    // Relies on the three button ids being consecutive with ID_POSITION first: 10157 gives 0,
    // 10158 gives 1 and 10159 gives 2. AskAttachmentQuery switches on these numbers, so a change
    // of id order must be made there too.
    EndModal(event.GetId() - ID_POSITION);
}

// --- The editor ------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(PLWAttachmentEdit, wxDialog);

wxBEGIN_EVENT_TABLE(PLWAttachmentEdit, wxDialog) EVT_BUTTON(wxID_OK, PLWAttachmentEdit::OnOk)
    EVT_BUTTON(wxID_CANCEL, PLWAttachmentEdit::OnCancel) wxEND_EVENT_TABLE()

PLWAttachmentEdit::PLWAttachmentEdit(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool PLWAttachmentEdit::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, "dialog"))
        return false;
    CreateControls();
    // Unlike the query, the editor is not fitted here; EditAttachment does that once the name and
    // the purposes are in.
    Centre(wxBOTH);
    return true;
}

void PLWAttachmentEdit::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    // A placeholder until EditAttachment sets the file's name.
    fileName_ = new wxStaticText(this, wxID_STATIC, _("---"));
    sizer->Add(fileName_, 0, wxALL, 5);
    sizer->Add(new wxStaticText(this, wxID_STATIC, _("Beschreibung:")), 0, wxALL, 5);
    // With proportion 1 in the sizer the field takes the extra height when the dialog is enlarged;
    // 28 pixels is only its starting height.
    description_ = new wxTextCtrl(this, ID_DESCRIPTION, wxString(), wxDefaultPosition, wxSize(-1, 28), wxTE_MULTILINE);
    sizer->Add(description_, 1, wxGROW | wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(row, 0, wxGROW | wxALL, 5);
    row->Add(new wxStaticText(this, wxID_STATIC, _("Verwendungszweck:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    purpose_ = new wxChoice(this, ID_PURPOSE);
    row->Add(purpose_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_OK, _("&OK")));
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    buttons->Realize();
    sizer->Add(buttons, 0, wxGROW | wxALL, 5);
}

void PLWAttachmentEdit::OnOk(wxCommandEvent&)
{
    // Ends with wxOK, not the button's id wxID_OK; EditAttachment compares with the same constant,
    // so the two must change together.
    EndModal(wxOK);
}

void PLWAttachmentEdit::OnCancel(wxCommandEvent&)
{
    EndModal(wxCANCEL);
}

// --- How the built-ins ask -------------------------------------------------

Expr::Object* AskAttachmentQuery(Expr::Context& context, const wxString& path)
{
    auto* dialog = new PLWAttachmentQuery(MainWindow(context), PLWAttachmentQuery::ID_DIALOG,
                                          _(wxString::FromUTF8("PLW Datei fertigen oder anhängen?")));
    const DestroyOnExit<PLWAttachmentQuery> destroy{dialog};
    const wxString question = _(wxString::FromUTF8("Datei '%s' als zu fertigende Position in den Warenkorb legen "
                                                   "oder nur als Anhang beifügen (wird nicht gefertigt)?"));
    // The translated question must keep its one %s, which takes the file name without its
    // directory: "parts/side.mpr" shows as "side.mpr".
    dialog->SetMessage(wxString::Format(question, wxFileName(path).GetFullName()));
    // The numbers come from PLWAttachmentQuery::OnButton. Closing the window yields the toolkit's
    // own id instead, which matches no case and so becomes NIL, distinct from the symbol CANCEL of
    // the third button.
    switch (dialog->ShowModal()) {
    case 0:
        return context.Intern(u"POSITION");
    case 1:
        return context.Intern(u"ATTACHMENT");
    case 2:
        return context.Intern(u"CANCEL");
    default:
        return Expr::NIL;
    }
}

Expr::Object* EditAttachment(Expr::Context& context, const wxString& name, const wxString& description,
                             Expr::Object* purposes, int selection)
{
    auto* dialog = new PLWAttachmentEdit(MainWindow(context), PLWAttachmentEdit::ID_DIALOG, _("Anhang editieren"));
    const DestroyOnExit<PLWAttachmentEdit> destroy{dialog};
    dialog->GetFileName()->SetLabel(name);
    dialog->GetDescription()->SetValue(description);
    dialog->GetPurpose()->Clear();
    // The walk stops at the first thing that is not a cons, so an empty list leaves the choice
    // empty. Items are appended in list order, which makes an index in the choice equal to the
    // position in purposes.
    for (Expr::Object* rest = purposes; Expr::IsCons(rest); rest = Expr::Cdr(rest)) {
        Expr::Object* item = Expr::Car(rest);
        if (item == nullptr || !Expr::Is(item, Expr::kStringType))
            throw Expr::EvalError(u"PLW-ATTACHMENT-EDIT: PURPS argument need to be strings.");
        dialog->GetPurpose()->Append(Expr::ToWxString(static_cast<Expr::StringObject*>(item)->text));
    }
    // An index outside the list selects nothing.
    const bool inList = selection >= 0 && static_cast<unsigned>(selection) < dialog->GetPurpose()->GetCount();
    // With three purposes a selection of 2 picks the last one, while 3 or -1 becomes wxNOT_FOUND.
    // The sign is tested before the cast, as a negative number would turn into a huge unsigned
    // one.
    dialog->GetPurpose()->SetSelection(inList ? selection : wxNOT_FOUND);
    // Only now are the name and the purposes known, so the size is worked out here.
    dialog->Fit();
    dialog->GetDescription()->SetFocus();
    if (dialog->ShowModal() != wxOK)
        return Expr::NIL;
    // The fields are read while the dialog still exists; the guard destroys it only when the
    // function returns.
    const wxString text = dialog->GetDescription()->GetValue();
    const int chosen = dialog->GetPurpose()->GetSelection();
    // Builds a proper list of two elements, for example ("Drawing" 2), or ("Drawing" -1) when no
    // purpose is selected.
    return Expr::NewCons(Expr::NewString(Expr::ToUtf16(text)), Expr::NewCons(Expr::NewInteger(chosen), Expr::NIL));
}
