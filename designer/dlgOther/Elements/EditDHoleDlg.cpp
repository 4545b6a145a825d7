// The D-hole dialog: its controls, layout and tables.
#include "dlgOther/Elements/EditDHoleDlg.h"

#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Elements/PreviewPanel.h"

#include "Other/SpinCtrlDbl.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace Dh = DHoleDialogId;
namespace Id = ElementDialogId;

wxIMPLEMENT_DYNAMIC_CLASS(hvnEditDHoleDlg, hvnEditElementDlg);

namespace {

const PropertyControlRow PropertyControls[] = {
    {Dh::Diameter, L"Diameter"},
    {Dh::Shape, L"Shape"},
    {Dh::Width, L"Width"},
    {Dh::Height, L"Height"},
    {Dh::Angle, L"Angle"},
    {Id::Tool, L"Tool"},
    {Id::AutoTool, L"AutoTool"},
    {Dh::MillAfterwards, L"MillAfterwards"},
    {Dh::HelpElement, L"HelpElement"},
    {-1, nullptr},
};

const DependencyRow Dependencies[] = {
    {{Id::AutoTool, Id::Tool, -1}},
    {{Id::Unit, Dh::Diameter, Dh::Width, Dh::Height, -1}},
    {{Dh::Shape, Dh::Height, -1}},
    {{-1}},
};

const VisibilityRow Visibility[] = {
    {{Dh::Height, Dh::Height, -1}},
    {{Dh::HeightLabel, Dh::Height, -1}},
    {{Dh::HeightUnit, Dh::Height, -1}},
    {{Dh::MillAfterwards, Dh::MillAfterwards, -1}},
    {{-1}},
};

wxString T(const wchar_t* text)
{
    return wxGetTranslation(text);
}

wxSpinCtrlDbl* LengthField(wxWindow* parent, int id)
{
    return new wxSpinCtrlDbl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER, 0, 1000000,
                             0, -1.0, 2);
}

wxStaticText* Label(wxWindow* parent, const wxString& text, int id = wxID_STATIC)
{
    return new wxStaticText(parent, id, text);
}

} // namespace

hvnEditDHoleDlg::hvnEditDHoleDlg()
{
    Init();
    previewWindow = nullptr;
}

hvnEditDHoleDlg::hvnEditDHoleDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                                 const wxSize& size, long style)
{
    Init();
    previewWindow = nullptr;
    Create(parent, id, caption, position, size, style);
}

bool hvnEditDHoleDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                             const wxSize& size, long style)
{
    previewWindow = nullptr;
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    hvnEditElementDlg::Create(parent, id, caption, position, size, style, "dialogBox");
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    Layout();
    return true;
}

void hvnEditDHoleDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* left = new wxBoxSizer(wxVERTICAL);
    row->Add(left, 0, wxALIGN_TOP | wxALL, 0);

    const wxString shapes[] = {T(L"&Einfach"), T(L"Do&ppelt"), T(L"Vierfach")};
    auto* shape =
        new wxRadioBox(this, Dh::Shape, T(L"Form"), wxDefaultPosition, wxDefaultSize, 3, shapes, 1, wxRA_SPECIFY_ROWS);
    shape->SetSelection(0);
    left->Add(shape, 0, wxGROW | wxALL, 3);

    auto* grid = new wxFlexGridSizer(8, 2, 0, 0);
    left->Add(grid, 0, wxALIGN_LEFT | wxALL, 0);
    const auto lengthRow = [&](const wchar_t* label, int labelId, int field, wxWindow* unit) {
        grid->Add(Label(this, T(label), labelId), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
        auto* cell = new wxBoxSizer(wxHORIZONTAL);
        cell->Add(LengthField(this, field), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
        cell->Add(unit, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
        grid->Add(cell, 0, wxALIGN_CENTER_VERTICAL, 0);
    };
    wxArrayString units;
    units.Add(T(L"Millimeter"));
    units.Add(T(L"Zoll"));
    lengthRow(L"&Durchmesser:", wxID_STATIC, Dh::Diameter,
              new wxComboBox(this, Id::Unit, units[0], wxDefaultPosition, wxDefaultSize, units, wxCB_READONLY));
    lengthRow(L"&Breite:", wxID_STATIC, Dh::Width, Label(this, T(L"Millimeter"), Id::FirstUnitLabel));
    lengthRow(L"H\u00f6he:", Dh::HeightLabel, Dh::Height, Label(this, T(L"Millimeter"), Dh::HeightUnit));
    grid->Add(Label(this, T(L"Dreh&winkel:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    auto* angleCell = new wxBoxSizer(wxHORIZONTAL);
    angleCell->Add(new wxSpinCtrlDbl(this, Dh::Angle, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER,
                                     -360, 360, 0, 15, 2),
                   0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    angleCell->Add(Label(this, T(L"Grad"), Dh::AngleUnit), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    grid->Add(angleCell, 0, wxALIGN_CENTER_VERTICAL, 0);
    grid->Add(Label(this, T(L"&Werkzeug:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    grid->Add(
        new wxComboBox(this, Id::Tool, wxString(), wxDefaultPosition, wxDefaultSize, wxArrayString(), wxCB_READONLY), 0,
        wxGROW | wxALL, 3);
    grid->AddSpacer(1);
    grid->Add(new wxCheckBox(this, Id::AutoTool, T(L"Automatisch au&sw\u00e4hlen")), 0, wxALL, 3);
    grid->AddSpacer(1);
    auto* millAfterwards =
        new wxCheckBox(this, Dh::MillAfterwards, T(L"Nach der Oberfl\u00e4chenveredelung fr\u00e4sen"));
    millAfterwards->SetToolTip(
        T(L"Dieses Element wird in einem weiteren Arbeitsgang nach dem Pulverbeschichten gefertigt"));
    grid->Add(millAfterwards, 0, wxALL, 3);
    grid->AddSpacer(1);
    auto* help = new wxCheckBox(this, Dh::HelpElement, T(L"Element nicht fertigen"));
    help->SetToolTip(T(L"Dieses Element wird in der Fertigung nicht ber\u00fccksichtigt."));
    grid->Add(help, 0, wxALL, 3);

    left->Add(new wxButton(this, Id::EdgeMachining, T(L"Kantenbearbeitung >>>")), 0, wxGROW | wxALL, 3);

    auto* previewColumn = new wxBoxSizer(wxVERTICAL);
    row->Add(previewColumn, 1, wxGROW | wxSHAPED | wxALL, 3);
    previewColumn->Add(Label(this, T(L"Vorschau:")), 0, wxALIGN_LEFT | wxALL, 3);
    previewWindow = new hvnPreviewPanel(this, Id::Preview, wxDefaultPosition, ConvertDialogToPixels(wxSize(120, 120)),
                                        wxSUNKEN_BORDER, "panel");
    previewWindow->SetBackgroundColour(*wxWHITE);
    auto* previewRow = new wxBoxSizer(wxHORIZONTAL);
    previewRow->AddStretchSpacer();
    previewRow->Add(previewWindow, 1, wxGROW, 0);
    previewRow->AddStretchSpacer();
    previewColumn->Add(previewRow, 1, wxGROW | wxALL, 3);

    top->Add(Label(this, "Dummy\nDummy", Id::MessageLine), 0, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    top->AddStretchSpacer();
    auto* buttons = CreateOkCancelHelpButtons(this);
    top->Add(buttons, 0, wxGROW | wxALL, 5);

    previewWindow->SetMinSize(ConvertDialogToPixels(wxSize(120, 120)));
    previewWindow->Layout();
}

const PropertyControlRow* hvnEditDHoleDlg::GetPropertyControlTable() const
{
    return PropertyControls;
}

const DependencyRow* hvnEditDHoleDlg::GetDependencyTable() const
{
    return Dependencies;
}

const VisibilityRow* hvnEditDHoleDlg::GetVisibilityTable() const
{
    return Visibility;
}
