// The mirror dialog: its controls, the axis computation and the asking.
#include "dlgOther/Tools/MirrorDlg.h"

#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Common/DialogControls.h"
#include "dlgOther/Common/DialogHost.h"

#include "Geometry/Point.h"
#include "Other/SpinCtrlDbl.h"
#include "UI/HelpController.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>

namespace Md = MirrorDialogId;

namespace {

std::int32_t Round32(double v)
{
    return Halvorn::Detail::RoundToInt32(v);
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(hvnMirrorDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(hvnMirrorDlg, wxDialog)
    EVT_RADIOBUTTON(MirrorDialogId::Horizontal, hvnMirrorDlg::OnChoice)
    EVT_RADIOBUTTON(MirrorDialogId::Vertical, hvnMirrorDlg::OnChoice)
    EVT_RADIOBUTTON(MirrorDialogId::LowEdge, hvnMirrorDlg::OnChoice)
    EVT_RADIOBUTTON(MirrorDialogId::SelectionCentre, hvnMirrorDlg::OnChoice)
    EVT_RADIOBUTTON(MirrorDialogId::HighEdge, hvnMirrorDlg::OnChoice)
    EVT_RADIOBUTTON(MirrorDialogId::PanelCentre, hvnMirrorDlg::OnChoice)
    EVT_RADIOBUTTON(MirrorDialogId::TypedPosition, hvnMirrorDlg::OnChoice)
    EVT_SPINCTRL(MirrorDialogId::Position, hvnMirrorDlg::OnPositionChanged)
    EVT_COMBOBOX(MirrorDialogId::Unit, hvnMirrorDlg::OnChoice)
    EVT_BUTTON(wxID_HELP, hvnMirrorDlg::OnHelp)
wxEND_EVENT_TABLE()
// clang-format on

hvnMirrorDlg::hvnMirrorDlg() = default;

hvnMirrorDlg::hvnMirrorDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style)
    : host_(&host)
{
    Create(parent, id, title, pos, size, style);
}

bool hvnMirrorDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                          const wxSize& size, long style)
{
    // Keeps command events of the controls from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    // On failure no control is made and the pointers stay null, the state Update tests for.
    if (!wxDialog::Create(parent, id, title, pos, size, style, "dialog"))
        return false;
    CreateControls();
    // Fits the window to its contents and sets the least size; centring comes afterwards because
    // it depends on the final size.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void hvnMirrorDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    // wxRB_GROUP starts a group that Vertical joins. The axis buttons open their own group below,
    // so the two choices stay independent.
    directions_[0] = new wxRadioButton(this, Md::Horizontal, T(L"H&orizontal spiegeln"), wxDefaultPosition,
                                       wxDefaultSize, wxRB_GROUP);
    directions_[1] = new wxRadioButton(this, Md::Vertical, T(L"&Vertikal spiegeln"));
    directions_[0]->SetValue(true);
    top->Add(directions_[0], 0, wxALL, 5);
    top->Add(directions_[1], 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, T(L"Spiegelachse"));
    top->Add(box, 0, wxGROW | wxALL, 5);
    // The controls within the frame are children of the static box itself, as wxStaticBoxSizer
    // expects.
    wxWindow* inside = box->GetStaticBox();
    const struct {
        int id;
        const wchar_t* label;
    } axes[] = {{Md::LowEdge, L"&linke/obere Kante der Auswahl"},
                {Md::SelectionCentre, L"&Mitte der Auswahl"},
                {Md::HighEdge, L"&rechte/untere Kante der Auswahl"},
                {Md::PanelCentre, L"Mitte der &Frontplatte"},
                {Md::TypedPosition, L"&Position der Spiegelachse:"}};
    // Only the first button carries wxRB_GROUP, which makes the five exclude one another.
    for (int i = 0; i < 5; ++i) {
        axes_[i] = new wxRadioButton(inside, axes[i].id, T(axes[i].label), wxDefaultPosition, wxDefaultSize,
                                     i == 0 ? wxRB_GROUP : 0);
        box->Add(axes_[i], 0, wxALL, 3);
    }
    axes_[0]->SetValue(true);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    box->Add(row, 0, wxLEFT, 20);
    position_ = new wxSpinCtrlDbl(inside, Md::Position, wxString(), wxDefaultPosition,
                                  wxSize(ConvertDialogToPixels(wxSize(35, -1)).GetWidth(), -1), wxTE_PROCESS_ENTER,
                                  -1000000.0, 1000000.0, 0, -1.0, 2, "wxSpinCtrlDbl");
    row->Add(position_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    // The order matters: Update and OnPositionChanged take selection 0 as millimetres and 1 as
    // inches.
    wxArrayString units;
    units.Add(T(L"Millimeter"));
    units.Add(T(L"Zoll"));
    unitChoice_ = new wxComboBox(inside, Md::Unit, units[0], wxDefaultPosition, wxDefaultSize, units, wxCB_READONLY);
    unitChoice_->SetSelection(0);
    row->Add(unitChoice_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    copy_ = new wxCheckBox(this, Md::Copy, T(L"Spiegelung auf &Kopie anwenden"));
    top->Add(copy_, 0, wxALL, 5);
    top->Add(CreateOkCancelHelpButtons(this), 0, wxGROW | wxALL, 5);
}

// The corners may come in any order, since Update takes the minimum and maximum. The setters
// recompute nothing; values stored before AskMirror are picked up by the Update it runs.
void hvnMirrorDlg::SetSelectionBox(const Halvorn::Point<long, 3u>& first, const Halvorn::Point<long, 3u>& second)
{
    first_ = first;
    second_ = second;
}

void hvnMirrorDlg::SetPanelSize(long width, long height)
{
    panelSize_ = {static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
}

// Reads the buttons and the unit, never the position field, which it only fills. The position is
// held in micrometres relative to the origin, so changing the unit alters the display and not the
// axis.
void hvnMirrorDlg::Update()
{
    if (directions_[0] == nullptr || position_ == nullptr || unitChoice_ == nullptr)
        return;
    RememberedChoices::Mirror& remembered = Remembered();
    horizontal_ = directions_[0]->GetValue();
    remembered.direction = horizontal_ ? Md::Horizontal : Md::Vertical;
    unit_ = unitChoice_->GetSelection();
    // Mirroring horizontally flips x about a vertical axis, so x coordinates count; mirroring
    // vertically uses y.
    const double originCoordinate = static_cast<double>(horizontal_ ? origin_.x : origin_.y);
    double a = 0;
    double b = 0;
    // a is the left or upper edge, b the right or lower one. The upper edge is the larger y, hence
    // the swapped minimum and maximum. For corners at y = 1000 and 5000 with the origin at 500, a
    // becomes 4500 and b 500 after the subtraction below.
    if (horizontal_) {
        a = static_cast<double>(std::min(first_.x, second_.x));
        b = static_cast<double>(std::max(first_.x, second_.x));
    } else {
        a = static_cast<double>(std::max(first_.y, second_.y));
        b = static_cast<double>(std::min(first_.y, second_.y));
    }
    a -= originCoordinate;
    b -= originCoordinate;
    // Stays -1 if no axis button is set; the remembered axis and position are then left alone.
    int chosen = -1;
    for (wxRadioButton* axis : axes_)
        if (axis != nullptr && axis->GetValue())
            chosen = axis->GetId();
    if (chosen != -1)
        remembered.axis = chosen;
    switch (chosen) {
    case Md::LowEdge:
        remembered.position = Round32(a);
        break;
    case Md::SelectionCentre:
        // Both edges are already relative to the origin, so their mean is too: 4500 and 500 give
        // 2500.
        remembered.position = Halvorn::Detail::TruncateToInt32((a + b) / 2);
        break;
    case Md::HighEdge:
        remembered.position = Round32(b);
        break;
    case Md::PanelCentre:
        // The halving is done in integers before the origin is taken off: a width of 5001 gives
        // 2500, and with the origin at 300 the position is 2200.
        remembered.position =
            Round32(static_cast<double>((horizontal_ ? panelSize_.x : panelSize_.y) / 2) - originCoordinate);
        break;
    // A typed position lands here and keeps the stored value, so switching to it starts from the
    // position computed last.
    default:
        break;
    }
    position_->Enable(chosen == Md::TypedPosition);
    // A stored position of 25400 shows as 25.4 in millimetres and as 1 in inches.
    if (unit_ == 0) {
        position_->SetDigits(2);
        position_->SetIncrement(-0.5);
        position_->SetValue(remembered.position / 1000.0);
    } else if (unit_ == 1) {
        position_->SetDigits(4);
        position_->SetIncrement(-0.01);
        position_->SetValue(remembered.position / 25.4 / 1000.0);
    }
    // Back to panel coordinates: origin 500 plus relative position 2500 puts the axis at 3000.
    axisPosition_ = Round32(originCoordinate + remembered.position);
}

// Relies on unit_ and horizontal_ as the last Update left them. An entry of 0.5 in inches is
// stored as 12700 micrometres.
void hvnMirrorDlg::OnPositionChanged(wxSpinEvent&)
{
    if (position_ == nullptr)
        return;
    RememberedChoices::Mirror& remembered = Remembered();
    if (unit_ == 0)
        remembered.position = Round32(position_->GetValue() * 1000.0);
    else if (unit_ == 1)
        remembered.position = Round32(position_->GetValue() * 25.4 * 1000.0);
    const double originCoordinate = static_cast<double>(horizontal_ ? origin_.x : origin_.y);
    axisPosition_ = Round32(originCoordinate + remembered.position);
}

// Returns a reference, so writes by the callers go straight into the host's storage and outlast
// this dialog; the dialog's own copy ends with it.
RememberedChoices::Mirror& hvnMirrorDlg::Remembered()
{
    return host_ != nullptr ? host_->Remembered().mirror : unhosted_;
}

void hvnMirrorDlg::OnChoice(wxCommandEvent&)
{
    Update();
}

void hvnMirrorDlg::OnHelp(wxCommandEvent&)
{
    if (const HelpController* help = host_->Help())
        help->OpenContext("plw_Tools_Actions_Changing");
}

// Needs the controls to exist. The three results are written only on OK; after Cancel the caller's
// variables are unchanged.
bool hvnMirrorDlg::AskMirror(bool& horizontal, std::int32_t& axis, bool& copy)
{
    RememberedChoices::Mirror& remembered = Remembered();
    // -1 means nothing has been remembered yet, and the button preselected by CreateControls
    // stays.
    if (remembered.direction != -1)
        if (auto* button = dynamic_cast<wxRadioButton*>(FindWindow(remembered.direction)))
            button->SetValue(true);
    if (remembered.axis != -1)
        if (auto* button = dynamic_cast<wxRadioButton*>(FindWindow(remembered.axis)))
            button->SetValue(true);
    copy_->SetValue(remembered.copy);
    // Setting a radio button from code sends no event, so the recompute is called here, after both
    // buttons are restored because it reads them and writes them back as remembered.
    Update();
    const bool confirmed = ShowModal() == wxID_OK;
    // Comes before the test for OK so that Cancel keeps the copy state as well.
    Remembered().copy = copy_->GetValue();
    if (!confirmed)
        return false;
    // The handlers kept these two members current while the dialog was open, so nothing is
    // recomputed here.
    horizontal = horizontal_;
    axis = axisPosition_;
    copy = copy_->GetValue();
    return true;
}
