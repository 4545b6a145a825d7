// The pocket dialog: its controls, layout and tables.
#include "dlgOther/Elements/EditPlaneDlg.h"

#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Elements/PreviewPanel.h"

#include "Other/SpinCtrlDbl.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace Pl = PlaneDialogId;
namespace Id = ElementDialogId;

wxIMPLEMENT_DYNAMIC_CLASS(hvnEditPlaneDlg, hvnEditElementDlg);

namespace {

const PropertyControlRow PropertyControls[] = {
    {Pl::Shape, L"Shape"},
    {Pl::ReverseSide, L"ReverseSide"},
    {Pl::Width, L"Width"},
    {Pl::Height, L"Height"},
    {Pl::Diameter, L"Diameter"},
    {Pl::Depth, L"Depth"},
    {Pl::CornerR, L"CornerR"},
    {Pl::Angle, L"Angle"},
    {Id::Tool, L"Tool"},
    {Id::AutoTool, L"AutoTool"},
    {Pl::InnerH, L"InnerH"},
    {Pl::InnerW, L"InnerW"},
    {Pl::InnerD, L"InnerD"},
    {Pl::InnerR, L"InnerR"},
    {Pl::InnerX, L"InnerX"},
    {Pl::InnerY, L"InnerY"},
    {Pl::MillAfterwards, L"MillAfterwards"},
    {Pl::HelpElement, L"HelpElement"},
    {-1, nullptr},
};

const DependencyRow Dependencies[] = {
    {{Id::AutoTool, Id::Tool, -1}},
    {{Pl::Shape, Id::AllControls, -1}},
    {{Id::Unit, Id::AllControls, -1}},
    {{Pl::Depth, Id::Tool, -1}},
    {{-1}},
};

const VisibilityRow Visibility[] = {
    {{Pl::IslandPanel, Pl::InnerD, Pl::InnerH, -1}},
    {{Pl::InnerD, Pl::InnerD, -1}},
    {{Pl::InnerDLabel, Pl::InnerD, -1}},
    {{Pl::InnerH, Pl::InnerH, -1}},
    {{Pl::InnerHLabel, Pl::InnerH, -1}},
    {{Pl::Width, Pl::Width, -1}},
    {{Pl::WidthLabel, Pl::Width, -1}},
    {{Pl::Diameter, Pl::Diameter, -1}},
    {{Pl::DiameterLabel, Pl::Diameter, -1}},
    {{Pl::Height, Pl::Height, -1}},
    {{Pl::HeightLabel, Pl::Height, -1}},
    {{Pl::HeightUnit, Pl::Height, -1}},
    {{Pl::InnerW, Pl::InnerW, -1}},
    {{Pl::InnerWLabel, Pl::InnerW, -1}},
    {{Pl::InnerWUnit, Pl::InnerW, -1}},
    {{Pl::InnerR, Pl::InnerR, -1}},
    {{Pl::InnerRLabel, Pl::InnerR, -1}},
    {{Pl::InnerRUnit, Pl::InnerR, -1}},
    {{Pl::CornerR, Pl::CornerR, -1}},
    {{Pl::CornerRLabel, Pl::CornerR, -1}},
    {{Pl::CornerRUnit, Pl::CornerR, -1}},
    {{Pl::MillAfterwards, Pl::MillAfterwards, -1}},
    {{-1}},
};

wxString T(const wchar_t* text)
{
    return wxGetTranslation(text);
}

// A number field of the dialog: empty text, the range, value 0, the
// adaptive step, 2 digits, its text part 35 (46) dialog units wide.
wxSpinCtrlDbl* NumberField(wxWindow* parent, int id, double minimum = 0, double maximum = 1000000, int width = 35,
                           double step = -1.0)
{
    return new wxSpinCtrlDbl(parent, id, wxString(), wxDefaultPosition,
                             parent->ConvertDialogToPixels(wxSize(width, -1)), wxTE_PROCESS_ENTER, minimum, maximum, 0,
                             step, 2);
}

wxStaticText* Label(wxWindow* parent, const wxString& text, int id = wxID_STATIC)
{
    return new wxStaticText(parent, id, text);
}

} // namespace

hvnEditPlaneDlg::hvnEditPlaneDlg()
{
    Init();
    previewWindow = nullptr;
}

hvnEditPlaneDlg::hvnEditPlaneDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                                 const wxSize& size, long style)
{
    Init();
    previewWindow = nullptr;
    Create(parent, id, caption, position, size, style);
}

bool hvnEditPlaneDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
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

void hvnEditPlaneDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxGROW | wxALL, 3);
    auto* left = new wxBoxSizer(wxVERTICAL);
    row->Add(left, 0, wxALIGN_TOP | wxALL, 0);
    left->AddSpacer(ConvertDialogToPixels(wxSize(0, 6)).y);
    auto* grid = new wxFlexGridSizer(11, 2, 0, 0);
    left->Add(grid, 0, wxALIGN_LEFT | wxALL, 0);
    const auto cellOf = [&](std::initializer_list<wxWindow*> windows) {
        auto* cell = new wxBoxSizer(wxHORIZONTAL);
        for (wxWindow* window : windows)
            cell->Add(window, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
        grid->Add(cell, 0, wxALIGN_CENTER_VERTICAL, 0);
    };
    const auto label = [&](wxWindow* window) { grid->Add(window, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3); };

    label(Label(this, T(L"&Fl\u00e4chenform:")));
    grid->Add(
        new wxComboBox(this, Pl::Shape, wxString(), wxDefaultPosition, wxDefaultSize, wxArrayString(), wxCB_READONLY),
        0, wxGROW | wxALL, 3);
    grid->AddSpacer(1);
    grid->Add(new wxCheckBox(this, Pl::ReverseSide, T(L"Auf der R\u00fcckseite &platzieren")), 0, wxALL, 3);

    auto* widthLabels = new wxBoxSizer(wxHORIZONTAL);
    auto* diameterLabel = Label(this, T(L"&Durchmesser:"), Pl::DiameterLabel);
    diameterLabel->Hide();
    widthLabels->Add(diameterLabel, 0, wxALIGN_CENTER_VERTICAL, 0);
    widthLabels->Add(Label(this, T(L"&Breite:"), Pl::WidthLabel), 0, wxALIGN_CENTER_VERTICAL, 0);
    grid->Add(widthLabels, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    wxArrayString units;
    units.Add(T(L"Millimeter"));
    units.Add(T(L"Zoll"));
    auto* diameter = NumberField(this, Pl::Diameter, 0, 1000000, 46);
    diameter->Hide();
    cellOf({NumberField(this, Pl::Width, 0, 1000000, 46), diameter,
            new wxComboBox(this, Id::Unit, units[0], wxDefaultPosition, wxDefaultSize, units, wxCB_READONLY)});
    label(Label(this, T(L"H&\u00f6he:"), Pl::HeightLabel));
    cellOf({NumberField(this, Pl::Height), Label(this, T(L"Millimeter"), Pl::HeightUnit)});
    label(Label(this, T(L"&Tiefe:")));
    cellOf({NumberField(this, Pl::Depth), Label(this, T(L"Millimeter"), 20102)});
    label(Label(this, T(L"&Eckenradius:"), Pl::CornerRLabel));
    cellOf({NumberField(this, Pl::CornerR), Label(this, T(L"Millimeter"), Pl::CornerRUnit)});
    label(Label(this, T(L"Dreh&winkel:")));
    cellOf({NumberField(this, Pl::Angle, -360, 360, 35, 15), Label(this, T(L"Grad"), Pl::AngleUnit)});
    label(Label(this, T(L"Werk&zeug:")));
    grid->Add(
        new wxComboBox(this, Id::Tool, wxString(), wxDefaultPosition, wxDefaultSize, wxArrayString(), wxCB_READONLY), 0,
        wxGROW | wxALL, 3);
    grid->AddSpacer(1);
    grid->Add(new wxCheckBox(this, Id::AutoTool, T(L"Automatisch au&sw\u00e4hlen")), 0, wxALL, 3);
    grid->AddSpacer(1);
    auto* millAfterwards =
        new wxCheckBox(this, Pl::MillAfterwards, T(L"Nach der Oberfl\u00e4chenveredelung fr\u00e4sen"));
    millAfterwards->SetToolTip(
        T(L"Dieses Element wird in einem weiteren Arbeitsgang nach dem Pulverbeschichten gefertigt"));
    grid->Add(millAfterwards, 0, wxALL, 3);
    grid->AddSpacer(1);
    auto* help = new wxCheckBox(this, Pl::HelpElement, T(L"Element nicht fertigen"));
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

    // The island: its sizes and its offset, in a group on a panel of its
    // own, which is shown only for the shapes with an island.
    auto* islandPanel = new wxPanel(this, Pl::IslandPanel, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    top->Add(islandPanel, 0, wxGROW | wxLEFT | wxRIGHT, 3);
    auto* islandPanelSizer = new wxBoxSizer(wxVERTICAL);
    islandPanel->SetSizer(islandPanelSizer);
    auto* islandBox = new wxStaticBox(islandPanel, wxID_ANY, T(L"Innenfl\u00e4che"));
    auto* island = new wxStaticBoxSizer(islandBox, wxHORIZONTAL);
    islandPanelSizer->Add(island, 0, wxGROW | wxALL, 3);
    const auto islandGrid = [&](int rows) {
        auto* g = new wxFlexGridSizer(rows, 2, 0, 0);
        island->Add(g, 0, wxALIGN_TOP | wxALL, 0);
        return g;
    };
    const auto islandRow = [&](wxFlexGridSizer* g, wxSizer* labels, std::initializer_list<wxWindow*> windows) {
        g->Add(labels, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
        auto* cell = new wxBoxSizer(wxHORIZONTAL);
        for (wxWindow* window : windows)
            cell->Add(window, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
        g->Add(cell, 0, wxALIGN_CENTER_VERTICAL, 0);
    };
    const auto labels = [](std::initializer_list<wxWindow*> windows) {
        auto* cell = new wxBoxSizer(wxHORIZONTAL);
        for (wxWindow* window : windows)
            cell->Add(window, 0, wxALIGN_CENTER_VERTICAL, 0);
        return cell;
    };
    wxFlexGridSizer* sizes = islandGrid(3);
    islandRow(sizes, labels({Label(islandBox, T(L"Bre&ite:"), Pl::InnerWLabel)}),
              {NumberField(islandBox, Pl::InnerW), Label(islandBox, T(L"Millimeter"), Pl::InnerWUnit)});
    auto* innerDLabel = Label(islandBox, T(L"Durchmesser:"), Pl::InnerDLabel);
    innerDLabel->Hide();
    auto* innerD = NumberField(islandBox, Pl::InnerD, 0, 1000000, 46);
    innerD->Hide();
    islandRow(sizes, labels({innerDLabel, Label(islandBox, T(L"H\u00f6h&e:"), Pl::InnerHLabel)}),
              {innerD, NumberField(islandBox, Pl::InnerH), Label(islandBox, T(L"Millimeter"), 20104)});
    islandRow(sizes, labels({Label(islandBox, T(L"&Radius:"), Pl::InnerRLabel)}),
              {NumberField(islandBox, Pl::InnerR), Label(islandBox, T(L"Millimeter"), Pl::InnerRUnit)});
    wxFlexGridSizer* offsets = islandGrid(2);
    islandRow(offsets, labels({Label(islandBox, T(L"Versatz &X:"))}),
              {NumberField(islandBox, Pl::InnerX, -1000000), Label(islandBox, T(L"Millimeter"), 20107)});
    islandRow(offsets, labels({Label(islandBox, T(L"Versatz &Y:"))}),
              {NumberField(islandBox, Pl::InnerY, -1000000), Label(islandBox, T(L"Millimeter"), 20108)});

    top->AddStretchSpacer();
    top->Add(Label(this, "Dummy\nDummy", Id::MessageLine), 0, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    top->Add(CreateOkCancelHelpButtons(this), 0, wxGROW | wxTOP | wxBOTTOM | wxRIGHT, 5);

    previewWindow->SetMinSize(ConvertDialogToPixels(wxSize(150, 150)));
    previewWindow->Layout();
    Layout();
}

const PropertyControlRow* hvnEditPlaneDlg::GetPropertyControlTable() const
{
    return PropertyControls;
}

const DependencyRow* hvnEditPlaneDlg::GetDependencyTable() const
{
    return Dependencies;
}

const VisibilityRow* hvnEditPlaneDlg::GetVisibilityTable() const
{
    return Visibility;
}
