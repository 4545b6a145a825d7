// The coordinate dialog: its controls, tables and the asking.
#include "dlgOther/Tools/EditKoordDlg.h"

#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Common/DialogControls.h"
#include "dlgOther/Tools/KoordElement.h"

#include "Geometry/Point.h"
#include "Other/SpinCtrlDbl.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/gbsizer.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace Kd = KoordDialogId;
namespace Id = ElementDialogId;

wxIMPLEMENT_DYNAMIC_CLASS(hvnEditKoordDlg, hvnEditElementDlg);

namespace {

const PropertyControlRow PropertyControls[] = {
    {Kd::X, L"X"},   {Kd::Y, L"Y"},   {Kd::Angle, L"Angle"},         {Kd::Length, L"Length"},
    {Kd::DX, L"DX"}, {Kd::DY, L"DY"}, {Kd::DiffAngle, L"DiffAngle"}, {Kd::DiffLength, L"DiffLength"},
    {-1, nullptr},
};

const DependencyRow Dependencies[] = {
    {{Kd::X, Id::AllControls, -1}},         {{Kd::Y, Id::AllControls, -1}},
    {{Kd::Angle, Id::AllControls, -1}},     {{Kd::Length, Id::AllControls, -1}},
    {{Kd::DX, Id::AllControls, -1}},        {{Kd::DY, Id::AllControls, -1}},
    {{Kd::DiffAngle, Id::AllControls, -1}}, {{Kd::DiffLength, Id::AllControls, -1}},
    {{Id::Unit, Id::AllControls, -1}},      {{-1}},
};

} // namespace

hvnEditKoordDlg::hvnEditKoordDlg()
{
    Init();
}

hvnEditKoordDlg::hvnEditKoordDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& title,
                                 const wxPoint& pos, const wxSize& size, long style)
    : hvnEditElementDlg(host)
{
    Init();
    Create(parent, id, title, pos, size, style);
}

bool hvnEditKoordDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    hvnEditElementDlg::Create(parent, id, title, pos, size, style, "dialogBox");
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void hvnEditKoordDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    box_ = new wxStaticBoxSizer(wxVERTICAL, this, T(L"Neuer Bezugspunkt"));
    top->Add(box_, 0, wxGROW | wxALL, 5);
    wxWindow* parent = box_->GetStaticBox();
    auto* grid = new wxGridBagSizer(0, 0);
    grid->SetEmptyCellSize(ConvertDialogToPixels(wxSize(10, 20)));
    box_->Add(grid, 0, wxALL, 5);

    const int fieldWidth = ConvertDialogToPixels(wxSize(35, -1)).GetWidth();
    const auto field = [&](int id) {
        return new wxSpinCtrlDbl(parent, id, wxString(), wxDefaultPosition, wxSize(fieldWidth, -1), wxTE_PROCESS_ENTER,
                                 -1000000, 1000000, 0, -1.0, 2);
    };
    const auto label = [&](const wxString& text, int id = wxID_STATIC) { return new wxStaticText(parent, id, text); };
    const int centred = wxALIGN_CENTER_VERTICAL | wxALL;
    const auto put = [&](wxWindow* window, int row, int column, int flags) {
        grid->Add(window, wxGBPosition(row, column), wxDefaultSpan, flags, 5);
    };
    // A heading (or a hidden caption) with a line to its right over three
    // columns.
    const auto heading = [&](const wxString& text, bool captionShown, int row, int column) {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        wxStaticText* caption = label(text);
        caption->Show(captionShown);
        line->Add(caption, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
        line->Add(new wxStaticLine(parent, wxID_STATIC), 1, wxALIGN_CENTER_VERTICAL);
        grid->Add(line, wxGBPosition(row, column), wxGBSpan(1, 3), wxGROW | wxALL, 5);
    };
    const auto fieldRow = [&](const wchar_t* text, int id, int row, int column, wxWindow* unit) {
        put(label(T(text)), row, column, centred);
        put(field(id), row, column + 1, wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL | wxALL);
        put(unit, row, column + 2, centred);
    };

    wxArrayString units;
    units.Add(T(L"Millimeter"));
    units.Add(T(L"Zoll"));
    heading(T(L"Absolut:"), true, 0, 0);
    put(label(T(L"&X:")), 1, 0, centred);
    put(field(Kd::X), 1, 1, wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL | wxALL);
    put(new wxComboBox(parent, Id::Unit, units[0], wxDefaultPosition, wxDefaultSize, units, wxCB_READONLY), 1, 2,
        centred);
    fieldRow(L"&Y:", Kd::Y, 2, 0, label(T(L"Millimeter"), 20101));
    heading(T(L"Polarkoordinaten"), false, 3, 0);
    fieldRow(L"&L\u00e4nge:", Kd::Length, 4, 0, label(T(L"Millimeter"), 20102));
    fieldRow(L"&Winkel:", Kd::Angle, 5, 0, label(T(L"Grad")));
    heading(T(L"Relativ:"), true, 0, 4);
    fieldRow(L"&DX:", Kd::DX, 1, 4, label(T(L"Millimeter"), 20103));
    fieldRow(L"DY:", Kd::DY, 2, 4, label(T(L"Millimeter"), 20104));
    heading(T(L"Polarkoordinaten"), false, 3, 4);
    fieldRow(L"&L\u00e4nge:", Kd::DiffLength, 4, 4, label(T(L"Millimeter"), 20105));
    fieldRow(L"&Winkel:", Kd::DiffAngle, 5, 4, label(T(L"Grad")));

    rotationRow_ = new wxPanel(this, Kd::RotationRow);
    auto* rotation = new wxBoxSizer(wxHORIZONTAL);
    rotationRow_->SetSizer(rotation);
    rotation->Add(new wxStaticText(rotationRow_, wxID_STATIC, T(L"Drehwin&kel:")), 0, centred, 5);
    angle_ = new wxSpinCtrlDbl(rotationRow_, Kd::RotationAngle, wxString(), wxDefaultPosition, wxSize(fieldWidth, -1),
                               wxTE_PROCESS_ENTER, -360, 360, 0, 15, 2);
    rotation->Add(angle_, 0, centred, 5);
    rotation->Add(new wxStaticText(rotationRow_, wxID_STATIC, T(L"Grad")), 0, centred, 5);
    top->Add(rotationRow_, 0, wxLEFT | wxRIGHT, 5);
    copy_ = new wxCheckBox(this, Kd::Copy, T(L"Aktion auf Ko&pie anwenden"));
    top->Add(copy_, 0, wxALL, 5);
    top->Add(CreateOkCancelHelpButtons(this), 0, wxGROW | wxALL, 5);
}

std::unique_ptr<Halvorn::PWCore::Element> hvnEditKoordDlg::CreateWorkElement()
{
    return std::make_unique<TKoordElement>();
}

const PropertyControlRow* hvnEditKoordDlg::GetPropertyControlTable() const
{
    return PropertyControls;
}

const DependencyRow* hvnEditKoordDlg::GetDependencyTable() const
{
    return Dependencies;
}

wxString hvnEditKoordDlg::GetHelpTopic() const
{
    switch (mode_) {
    case MoveSelection:
    case RotateSelection:
        return "plw_Tools_Actions";
    case SetOrigin:
        return "plw_Tools_Assistance_Origin";
    default:
        return wxString();
    }
}

wxString hvnEditKoordDlg::Title(int mode)
{
    switch (mode) {
    case MoveSelection:
        return T(L"Ausgew\u00e4hlte Elemente verschieben");
    case RotateSelection:
        return T(L"Ausgew\u00e4hlte Elemente drehen");
    case SetOrigin:
        return T(L"Ursprung des Koordinatensystems festlegen");
    default:
        return wxString();
    }
}

wxString hvnEditKoordDlg::BoxLabel(int mode)
{
    switch (mode) {
    case MoveSelection:
        return T(L"Neue Position");
    case RotateSelection:
        return T(L"Drehpunkt");
    case SetOrigin:
        return T(L"Neuer Nullpunkt");
    default:
        return wxString();
    }
}

wxSpinCtrlDbl* hvnEditKoordDlg::GetXField() const
{
    return dynamic_cast<wxSpinCtrlDbl*>(FindWindow(Kd::X));
}

wxSpinCtrlDbl* hvnEditKoordDlg::GetYField() const
{
    return dynamic_cast<wxSpinCtrlDbl*>(FindWindow(Kd::Y));
}

bool hvnEditKoordDlg::IsCopyShown() const
{
    return copy_ != nullptr && copy_->IsShown();
}

bool hvnEditKoordDlg::IsRotationShown() const
{
    return rotationRow_ != nullptr && rotationRow_->IsShown();
}

bool hvnEditKoordDlg::AskNewPosition(int mode, Halvorn::Point<long, 3u>& position,
                                     const Halvorn::Point<long, 3u>& reference, int unitSystem, bool* copy, int* angle)
{
    auto* memory = dynamic_cast<TKoordElement*>(workElement);
    if (memory == nullptr)
        return false;
    memory->SetPosition(position);
    // The unit list offers millimetres and inches; any other unit shows
    // millimetres.
    memory->SetUnitSystem(unitSystem == 1 ? 1 : 0);
    memory->SetReference(reference);
    memory->Update();
    mode_ = mode;
    copy_->Show(copy != nullptr);
    if (const wxString title = Title(mode); !title.empty()) {
        SetTitle(title);
        box_->GetStaticBox()->SetLabel(BoxLabel(mode));
    }
    if (copy != nullptr)
        copy_->SetValue(*copy);
    rotationRow_->Show(angle != nullptr);
    if (angle != nullptr)
        angle_->SetValue(*angle / 1000.0);
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Layout();
    if (ShowModal() != wxID_OK)
        return false;
    position = memory->GetPosition();
    if (copy != nullptr)
        *copy = copy_->GetValue();
    if (angle != nullptr)
        *angle = Halvorn::Detail::RoundToInt32(angle_->GetValue() * 1000.0);
    return true;
}
