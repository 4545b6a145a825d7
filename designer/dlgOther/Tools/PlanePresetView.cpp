// The pocket depth dialog: the view of its presenter.
#include "dlgOther/Tools/PlanePresetView.h"

#include "dlgOther/Tools/PlanePresetPresenter.h"

#include "Other/SpinCtrlDbl.h"

#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

// Connects the depth prompt's controls to a presenter and holds no depth of its own. An input
// handler passes the control's value to the presenter, whose notification comes back through the
// two subscriptions into ShowPresenterState, which rewrites the controls. "set" also refreshes the
// depth field, "update" leaves it alone. The subscriptions are tied to this dialog's lifetime, so
// the destructor has to end them while the presenter still exists.
wxIMPLEMENT_DYNAMIC_CLASS(Halvorn::PWGui::PlanePresetView, wxDialog);

namespace Halvorn::PWGui {

// clang-format off
wxBEGIN_EVENT_TABLE(PlanePresetView, HoleToPlaneDlg)
    EVT_CLOSE(PlanePresetView::OnClose)
    EVT_BUTTON(wxID_OK, PlanePresetView::OnOK)
    EVT_COMBOBOX(HoleToPlaneDialogId::Unit, PlanePresetView::OnUnitSelected)
    EVT_SPINCTRL(HoleToPlaneDialogId::Depth, PlanePresetView::OnDepthChanged)
wxEND_EVENT_TABLE()
// clang-format on

PlanePresetView::PlanePresetView(wxWindow* parent, PlanePresetPresenter* presenter)
    : HoleToPlaneDlg(parent, 10000, wxGetTranslation(wxString::FromUTF8("Planflächentiefe")), wxDefaultPosition,
                     wxSize(175, 120), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL)
{
    messageColour_ = wxColour();
    if (presenter != nullptr)
        SetPresenter(presenter);
}

PlanePresetView::~PlanePresetView()
{
    // The callbacks capture this, so one left registered would call into a destroyed dialog.
    if (presenter_ != nullptr) {
        if (updateSubscription_)
            presenter_->Unsubscribe(*updateSubscription_);
        if (setSubscription_)
            presenter_->Unsubscribe(*setSubscription_);
    }
}

void PlanePresetView::SetPresenter(PlanePresetPresenter* presenter)
{
    presenter_ = presenter;
    if (presenter_ == nullptr)
        return;
    // Emptied first, so that binding again does not list the units twice.
    unitChoice->Clear();
    for (const wxString& name : presenter_->GetUnitNames())
        unitChoice->Append(name);
    unitChoice->SetSelection(presenter_->GetUnitIndex());
    updateSubscription_ = presenter_->Subscribe("update", [this] { ShowPresenterState(false); });
    setSubscription_ = presenter_->Subscribe("set", [this] { ShowPresenterState(true); });
    // The presenter sent its first "set" while it was being constructed, before this view could
    // subscribe, so the state is fetched once by hand.
    ShowPresenterState(true);
}

void PlanePresetView::SetMessageColour(int kind)
{
    switch (kind) {
    case 0:
        messageColour_ = wxColour(0, 0, 0);
        break;
    case 1:
        messageColour_ = wxColour(0, 0, 255);
        break;
    case 2:
        messageColour_ = wxColour(255, 0, 0);
        break;
    default:
        break;
    }
}

void PlanePresetView::ShowPresenterState(bool withValues)
{
    if (presenter_ == nullptr)
        return;
    // Skipped after a typed depth, so that the field is not rewritten under the user's input.
    if (withValues) {
        depthField->SetIncrement(presenter_->GetIncrement());
        depthField->SetDigits(presenter_->GetDigits());
        depthField->SetValue(presenter_->GetDepth());
    }
    SetMessageColour(presenter_->GetStatus());
    messageText->SetForegroundColour(messageColour_);
    messageText->SetLabel(presenter_->GetMessage());
    // A hidden text takes no room in the sizer, so the dialog shrinks when the message goes away.
    messageText->Show(!presenter_->GetMessage().empty());
    if (wxWindow* ok = FindWindow(wxID_OK))
        ok->Enable(presenter_->IsValid());
    unitChoice->SetSelection(presenter_->GetUnitIndex());
    if (GetSizer() != nullptr) {
        // The message can span several lines or be absent, so the window is refitted each time;
        // the saved position keeps it where the user put it.
        const wxPoint place = GetPosition();
        GetSizer()->SetSizeHints(this);
        Layout();
        SetPosition(place);
    }
}

void PlanePresetView::OnClose(wxCloseEvent& event)
{
    event.Skip();
}

void PlanePresetView::OnOK(wxCommandEvent& event)
{
    // Skipping hands the click to wxDialog, which closes. A mere warning passes the check; a
    // refused depth keeps the dialog open, and Validate has then sent "update" to show the error.
    if (presenter_ == nullptr || presenter_->Validate(false))
        event.Skip();
}

void PlanePresetView::OnUnitSelected(wxCommandEvent& event)
{
    const int selected = unitChoice->GetSelection();
    if (selected != -1 && presenter_ != nullptr)
        presenter_->SetUnit(selected);
    event.Skip();
}

void PlanePresetView::OnDepthChanged(wxSpinEvent& event)
{
    // Read from the field because wxSpinEvent carries a whole number, which would lose the
    // decimals.
    if (presenter_ != nullptr)
        presenter_->SetDepth(depthField->GetValue());
    event.Skip();
}

} // namespace Halvorn::PWGui
