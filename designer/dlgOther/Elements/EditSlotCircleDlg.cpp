// The curved slot dialog: its controls, layout and tables.
#include "dlgOther/Elements/EditSlotCircleDlg.h"

#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Elements/PreviewPanel.h"

#include "Other/SpinCtrlDbl.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace Sc = SlotCircleDialogId;
namespace Id = ElementDialogId;

wxIMPLEMENT_DYNAMIC_CLASS(hvnEditSlotCircleDlg, hvnEditElementDlg);

namespace {

const PropertyControlRow PropertyControls[] = {
    {Sc::InnerR, L"InnerR"},
    {Sc::Width, L"Width"},
    {Sc::ArcLength, L"ArcLength"},
    {Sc::CornerR, L"CornerR"},
    {Sc::Angle, L"Angle"},
    {Id::Tool, L"Tool"},
    {Id::AutoTool, L"AutoTool"},
    {Sc::MillAfterwards, L"MillAfterwards"},
    {Sc::HelpElement, L"HelpElement"},
    {-1, nullptr},
};

const DependencyRow Dependencies[] = {
    {{Id::AutoTool, Id::Tool, -1}},
    {{Id::Unit, Sc::Width, Sc::InnerR, Sc::CornerR, -1}},
    {{-1}},
};

const VisibilityRow Visibility[] = {
    {{Sc::MillAfterwards, Sc::MillAfterwards, -1}},
    {{-1}},
};

wxString T(const wchar_t* text)
{
    return wxGetTranslation(text);
}

wxSpinCtrlDbl* NumberField(wxWindow* parent, int id, double minimum, double maximum, double step)
{
    return new wxSpinCtrlDbl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER, minimum,
                             maximum, 0, step, 2);
}

wxStaticText* Label(wxWindow* parent, const wxString& text, int id = wxID_STATIC)
{
    return new wxStaticText(parent, id, text);
}

} // namespace

hvnEditSlotCircleDlg::hvnEditSlotCircleDlg()
{
    Init();
    previewWindow = nullptr;
}

hvnEditSlotCircleDlg::hvnEditSlotCircleDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                           const wxPoint& position, const wxSize& size, long style)
{
    Init();
    previewWindow = nullptr;
    Create(parent, id, caption, position, size, style);
}

bool hvnEditSlotCircleDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                                  const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    hvnEditElementDlg::Create(parent, id, caption, position, size, style, "dialogBox");
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void hvnEditSlotCircleDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxGROW | wxALL, 3);
    auto* left = new wxBoxSizer(wxVERTICAL);
    row->Add(left, 0, wxALIGN_TOP | wxALL, 0);
    auto* grid = new wxFlexGridSizer(9, 2, 0, 0);
    left->Add(grid, 0, wxALIGN_LEFT | wxALL, 0);
    const auto valueRow = [&](const wchar_t* label, wxWindow* field, wxWindow* unit) {
        grid->Add(Label(this, T(label)), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
        auto* cell = new wxBoxSizer(wxHORIZONTAL);
        cell->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
        cell->Add(unit, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
        grid->Add(cell, 0, wxALIGN_CENTER_VERTICAL, 0);
    };
    wxArrayString units;
    units.Add(T(L"Millimeter"));
    units.Add(T(L"Zoll"));
    valueRow(L"&Innenradius:", NumberField(this, Sc::InnerR, 0, 1000000, -1),
             new wxComboBox(this, Id::Unit, units[0], wxDefaultPosition, wxDefaultSize, units, wxCB_READONLY));
    valueRow(L"&Breite:", NumberField(this, Sc::Width, 0, 1000000, -1),
             Label(this, T(L"Millimeter"), Id::FirstUnitLabel));
    valueRow(L"Bogen&l\u00e4nge:", NumberField(this, Sc::ArcLength, 0, 360, 15),
             Label(this, T(L"Grad"), Sc::ArcLengthUnit));
    valueRow(L"&Eckenradius:", NumberField(this, Sc::CornerR, 0, 1000000, -1), Label(this, T(L"Millimeter"), 20102));
    valueRow(L"Dreh&winkel:", NumberField(this, Sc::Angle, -360, 360, 15), Label(this, T(L"Grad"), Sc::AngleUnit));
    grid->Add(Label(this, T(L"Werk&zeug:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    grid->Add(
        new wxComboBox(this, Id::Tool, wxString(), wxDefaultPosition, wxDefaultSize, wxArrayString(), wxCB_READONLY), 0,
        wxGROW | wxALL, 3);
    grid->AddSpacer(1);
    grid->Add(new wxCheckBox(this, Id::AutoTool, T(L"Automatisch au&sw\u00e4hlen")), 0, wxALL, 3);
    grid->AddSpacer(1);
    auto* millAfterwards =
        new wxCheckBox(this, Sc::MillAfterwards, T(L"Nach der Oberfl\u00e4chenveredelung fr\u00e4sen"));
    millAfterwards->SetToolTip(
        T(L"Dieses Element wird in einem weiteren Arbeitsgang nach dem Pulverbeschichten gefertigt"));
    grid->Add(millAfterwards, 0, wxALL, 3);
    grid->AddSpacer(1);
    auto* help = new wxCheckBox(this, Sc::HelpElement, T(L"Element nicht fertigen"));
    help->SetToolTip(T(L"Dieses Element wird in der Fertigung nicht ber\u00fccksichtigt."));
    grid->Add(help, 0, wxALL, 3);
    left->Add(new wxButton(this, Id::EdgeMachining, T(L"Kantenbearbeitung >>>")), 0, wxGROW | wxALL, 3);

    auto* previewColumn = new wxBoxSizer(wxVERTICAL);
    row->Add(previewColumn, 1, wxGROW | wxSHAPED | wxALL, 3);
    previewColumn->Add(Label(this, T(L"Vorschau:")), 0, wxALIGN_LEFT | wxALL, 3);
    previewWindow = new hvnPreviewPanel(this, Id::Preview, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER, "panel");
    previewWindow->SetBackgroundColour(*wxWHITE);
    auto* previewRow = new wxBoxSizer(wxHORIZONTAL);
    previewRow->AddStretchSpacer();
    previewRow->AddStretchSpacer();
    previewWindow->SetSizer(previewRow);
    previewColumn->Add(previewWindow, 1, wxGROW | wxALL, 3);

    top->Add(Label(this, "Dummy\nDummy", Id::MessageLine), 0, wxGROW | wxALL, 5);
    top->Add(CreateOkCancelHelpButtons(this), 0, wxGROW | wxALL, 5);

    previewWindow->SetMinSize(ConvertDialogToPixels(wxSize(120, 120)));
    Layout();
}

const PropertyControlRow* hvnEditSlotCircleDlg::GetPropertyControlTable() const
{
    return PropertyControls;
}

const DependencyRow* hvnEditSlotCircleDlg::GetDependencyTable() const
{
    return Dependencies;
}

const VisibilityRow* hvnEditSlotCircleDlg::GetVisibilityTable() const
{
    return Visibility;
}
