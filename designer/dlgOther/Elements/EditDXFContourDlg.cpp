// The free contour dialog: its controls, layout and tables.
#include "dlgOther/Elements/EditDXFContourDlg.h"

#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Elements/PreviewPanel.h"
#include "dlgOther/Elements/RefPointBox.h"

#include "Other/SpinCtrlDbl.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/gbsizer.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace Dc = DXFContourDialogId;
namespace Id = ElementDialogId;

wxIMPLEMENT_DYNAMIC_CLASS(hvnEditDXFContourDlg, hvnEditElementDlg);

namespace {

const PropertyControlRow PropertyControls[] = {
    {Dc::File, L"DXFFile"},
    {Dc::RefPoint, L"RefPoint"},
    {Dc::AsCavity, L"AsCavity"},
    {Dc::Depth, L"Depth"},
    {Dc::ReverseSide, L"ReverseSide"},
    {Id::Tool, L"Tool"},
    {Dc::Angle, L"Angle"},
    {Dc::Scale, L"Scale"},
    {Dc::Mirror, L"Mirror"},
    {Dc::MillAfterwards, L"MillAfterwards"},
    {Dc::HelpElement, L"HelpElement"},
    {-1, nullptr},
};

const DependencyRow Dependencies[] = {
    {{Dc::File, Dc::RefPoint, -1}},
    {{Dc::AsCavity, Dc::Depth, Dc::ReverseSide, Id::Tool, -1}},
    {{Dc::Depth, Id::Tool, -1}},
    {{Id::Unit, Dc::Depth, -1}},
    {{-1}},
};

const VisibilityRow Visibility[] = {
    {{Dc::Depth, Dc::Depth, -1}},
    {{Dc::DepthLabel, Dc::Depth, -1}},
    {{Dc::ReverseSide, Dc::Depth, -1}},
    {{Id::Unit, Dc::Depth, -1}},
    {{Dc::MillAfterwards, Dc::MillAfterwards, -1}},
    {{-1}},
};

wxString T(const wchar_t* text)
{
    return wxGetTranslation(text);
}

wxSpinCtrlDbl* NumberField(wxWindow* parent, int id, double minimum, double maximum, double step)
{
    return new wxSpinCtrlDbl(parent, id, wxString(), wxDefaultPosition, parent->ConvertDialogToPixels(wxSize(35, -1)),
                             wxTE_PROCESS_ENTER, minimum, maximum, 0, step, 2);
}

wxStaticText* Label(wxWindow* parent, const wxString& text, int id = wxID_STATIC)
{
    return new wxStaticText(parent, id, text);
}

} // namespace

hvnEditDXFContourDlg::hvnEditDXFContourDlg()
{
    Init();
}

hvnEditDXFContourDlg::hvnEditDXFContourDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                           const wxPoint& position, const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, position, size, style);
}

void hvnEditDXFContourDlg::Init()
{
    previewWindow = nullptr;
}

bool hvnEditDXFContourDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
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

void hvnEditDXFContourDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(fileRow, 0, wxGROW | wxALL, 3);
    fileRow->Add(Label(this, T(L"DXF-&Datei:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    fileRow->Add(
        new wxComboBox(this, Dc::File, wxString(), wxDefaultPosition, wxDefaultSize, wxArrayString(), wxCB_READONLY), 1,
        wxALIGN_CENTER_VERTICAL | wxALL, 3);

    auto* columns = new wxFlexGridSizer(1, 2, 0, 0);
    columns->AddGrowableCol(1);
    columns->AddGrowableRow(0);
    top->Add(columns, 1, wxGROW | wxALL, 0);
    auto* left = new wxBoxSizer(wxVERTICAL);
    columns->Add(left, 0, wxALIGN_TOP | wxALL, 3);

    wxStaticBoxSizer* refPoint = CreateRefPointBox(this, T(L"&Bezugspunkt"));
    left->Add(refPoint, 0, wxGROW | wxALL, 3);
    wxStaticBox* box = refPoint->GetStaticBox();
    refPoint->Add(new wxStaticLine(box, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL), 0,
                  wxGROW | wxALL, 4);
    auto* named = new wxBoxSizer(wxVERTICAL);
    refPoint->Add(named, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    named->Add(new wxRadioButton(box, Dc::FileOrigin, T(L"&Ursprung DXF-Datei")), 0, wxALIGN_LEFT | wxALL, 3);
    named->Add(new wxRadioButton(box, Dc::Cross, T(L"&Kreuz in Grafik")), 0, wxALIGN_LEFT | wxALL, 3);

    auto* grid = new wxGridBagSizer(0, 0);
    grid->SetEmptyCellSize(wxSize(10, 20));
    left->Add(grid, 0, wxALIGN_LEFT | wxALL, 0);
    const auto cell = [&](int row, std::initializer_list<wxWindow*> windows) {
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        for (wxWindow* window : windows)
            sizer->Add(window, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
        grid->Add(sizer, wxGBPosition(row, 1), wxGBSpan(1, 1), wxALIGN_CENTER_VERTICAL, 0);
    };
    const auto label = [&](int row, wxWindow* window) {
        grid->Add(window, wxGBPosition(row, 0), wxGBSpan(1, 1), wxALIGN_CENTER_VERTICAL | wxALL, 3);
    };
    const auto across = [&](int row, wxWindow* window) {
        grid->Add(window, wxGBPosition(row, 0), wxGBSpan(1, 2), wxALIGN_LEFT | wxALL, 3);
    };
    label(0, Label(this, T(L"Dreh&winkel:")));
    cell(0, {NumberField(this, Dc::Angle, -360, 360, 15), Label(this, T(L"Grad"))});
    label(1, Label(this, T(L"&Skalierung:")));
    cell(1, {NumberField(this, Dc::Scale, 0, 1000000, -1), Label(this, "%")});
    across(2, new wxCheckBox(this, Dc::Mirror, T(L"Spiegeln")));
    across(3, new wxCheckBox(this, Dc::AsCavity, T(L"Als Planfl\u00e4che ausf\u00fchren")));
    wxArrayString units;
    units.Add(T(L"Millimeter"));
    units.Add(T(L"Zoll"));
    label(4, Label(this, T(L"Tiefe:"), Dc::DepthLabel));
    cell(4, {NumberField(this, Dc::Depth, -100000, 100000, -1),
             new wxComboBox(this, Id::Unit, units[0], wxDefaultPosition, wxSize(80, -1), units, wxCB_READONLY)});
    label(6, Label(this, T(L"Werk&zeug:")));
    grid->Add(
        new wxComboBox(this, Id::Tool, wxString(), wxDefaultPosition, wxDefaultSize, wxArrayString(), wxCB_READONLY),
        wxGBPosition(6, 1), wxGBSpan(1, 1), wxGROW | wxALL, 3);
    auto* millAfterwards =
        new wxCheckBox(this, Dc::MillAfterwards, T(L"Nach der Oberfl\u00e4chenveredelung fr\u00e4sen"));
    millAfterwards->SetToolTip(
        T(L"Dieses Element wird in einem weiteren Arbeitsgang nach dem Pulverbeschichten gefertigt"));
    across(7, millAfterwards);
    auto* help = new wxCheckBox(this, Dc::HelpElement, T(L"Element nicht fertigen"));
    help->SetToolTip(T(L"Dieses Element wird in der Fertigung nicht ber\u00fccksichtigt."));
    across(8, help);
    grid->Add(new wxCheckBox(this, Dc::ReverseSide, T(L"Auf der R\u00fcckseite &platzieren")), wxGBPosition(5, 1),
              wxGBSpan(1, 1), wxALIGN_LEFT | wxALL, 3);
    left->Add(new wxButton(this, Id::EdgeMachining, T(L"Kantenbearbeitung >>>")), 0, wxGROW | wxALL, 3);

    auto* right = new wxBoxSizer(wxVERTICAL);
    columns->Add(right, 1, wxGROW | wxALL, 3);
    right->Add(Label(this, T(L"Vorschau:")), 0, wxALIGN_LEFT | wxALL, 3);
    previewWindow = new hvnPreviewPanel(this, Id::Preview, wxDefaultPosition, ConvertDialogToPixels(wxSize(200, 200)),
                                        wxSUNKEN_BORDER, "panel");
    previewWindow->SetBackgroundColour(*wxWHITE);
    auto* previewRow = new wxBoxSizer(wxHORIZONTAL);
    previewRow->AddStretchSpacer();
    previewRow->AddStretchSpacer();
    previewWindow->SetSizer(previewRow);
    right->Add(previewWindow, 1, wxGROW | wxALL, 3);
    auto* sizeRow = new wxBoxSizer(wxHORIZONTAL);
    right->Add(sizeRow, 0, wxALIGN_LEFT | wxALL, 0);
    sizeRow->Add(Label(this, T(L"Gr\u00f6\u00dfe:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    sizeRow->Add(Label(this, "Static text", Id::SizeLabel), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    top->AddStretchSpacer();
    top->Add(Label(this, "Dummy\nDummy", Id::MessageLine), 0, wxGROW | wxALL, 7);
    top->Add(CreateOkCancelHelpButtons(this), 0, wxGROW | wxALL, 5);

    previewWindow->SetMinSize(ConvertDialogToPixels(wxSize(150, 150)));
    previewWindow->Layout();
}

const PropertyControlRow* hvnEditDXFContourDlg::GetPropertyControlTable() const
{
    return PropertyControls;
}

const DependencyRow* hvnEditDXFContourDlg::GetDependencyTable() const
{
    return Dependencies;
}

const VisibilityRow* hvnEditDXFContourDlg::GetVisibilityTable() const
{
    return Visibility;
}
