// The free contour dialog: its controls, layout and tables.
#include "dlgOther/Elements/EditDXFContourDlg.h"

#include "dlgOther/Common/ControlRows.h"
#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Elements/PreviewPanel.h"
#include "dlgOther/Elements/ProductionParts.h"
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

// Makes the class known to wxWidgets' run-time type information, which creates such a dialog
// through the default constructor; the window and its controls then come from a separate call of
// Create.
wxIMPLEMENT_DYNAMIC_CLASS(hvnEditDXFContourDlg, hvnEditElementDlg);

namespace {

// The base walks these rows in order until the -1 row, both to fill the controls and to write them
// back. The first row has a second role: its control gets the focus once the dialog is filled,
// here the file choice.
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

// The first id of a row is the control that changed, the others are read again from the work copy.
// Switching AsCavity, for example, reloads depth, rear side and tool. The reload goes one level
// deep, so Depth needs its own row to refresh the tool.
const DependencyRow Dependencies[] = {
    {{Dc::File, Dc::RefPoint, -1}},
    {{Dc::AsCavity, Dc::Depth, Dc::ReverseSide, Id::Tool, -1}},
    {{Dc::Depth, Id::Tool, -1}},
    {{Id::Unit, Dc::Depth, -1}},
    {{-1}},
};

// The first id is shown while at least one of the ids after it is enabled. Depth is disabled when
// the work copy has no such property or has it read-only, and then its label, the unit choice and
// the rear-side switch disappear with it.
const VisibilityRow Visibility[] = {
    {{Dc::Depth, Dc::Depth, -1}},
    {{Dc::DepthLabel, Dc::Depth, -1}},
    {{Dc::ReverseSide, Dc::Depth, -1}},
    {{Id::Unit, Dc::Depth, -1}},
    {{Dc::MillAfterwards, Dc::MillAfterwards, -1}},
    {{-1}},
};

// The rows of the grid above and below the depth: angle, scale, mirror and
// pocket switch; tool, production and side (placed last, beside the
// depth's row).
const ControlRow UpperRows[] = {
    {TextPart(L"Dreh&winkel:"), {NumberPart(Dc::Angle, 35, {-360, 360, 15}), TextPart(L"Grad")}},
    {TextPart(L"&Skalierung:"), {NumberPart(Dc::Scale, 35), TextPart(L"%")}},
    Across(CheckPart(Dc::Mirror, L"Spiegeln")),
    Across(CheckPart(Dc::AsCavity, L"Als Planfl\u00e4che ausf\u00fchren")),
};
const ControlRow LowerRows[] = {
    {TextPart(L"Werk&zeug:"), {ChoicePart(Id::Tool)}, 6},
    Across(MillAfterwardsPart(Dc::MillAfterwards)),
    Across(NotMadePart(Dc::HelpElement)),
    {NoPart(), {Placed(ReverseSidePart(Dc::ReverseSide), wxALIGN_LEFT | wxALL)}, 5},
};

} // namespace

hvnEditDXFContourDlg::hvnEditDXFContourDlg()
{
    Init();
}

// The host goes to the base first because the base's Create dereferences it at once. Calling
// Create here, in the constructor's body, lets the base's virtual calls already reach this class,
// so the work element gets type 13.
hvnEditDXFContourDlg::hvnEditDXFContourDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                                           const wxPoint& position, const wxSize& size, long style)
    : hvnEditElementDlg(host)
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
    // Keeps command events of the dialog's controls from travelling on to the parent window's
    // handlers.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    hvnEditElementDlg::Create(parent, id, caption, position, size, style, "dialogBox");
    CreateControls();
    // Needs the finished controls: it fits the dialog to its sizer and makes that the smallest
    // size. The base repeats it after loading the values, when labels and lists have their real
    // widths.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

// Builds from top to bottom: the file row, two columns (settings on the left, preview on the
// right), the message line and the buttons. The base finds the controls by id, so an id changed
// here must change in the tables too.
void hvnEditDXFContourDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(fileRow, 0, wxGROW | wxALL, 3);
    fileRow->Add(Label(this, T(L"DXF-&Datei:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    fileRow->Add(ChoiceBox(this, Dc::File), 1, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    // Extra width goes to the second column alone, so enlarging the dialog enlarges the preview
    // and leaves the settings as they are.
    auto* columns = new wxFlexGridSizer(1, 2, 0, 0);
    columns->AddGrowableCol(1);
    columns->AddGrowableRow(0);
    top->Add(columns, 1, wxGROW | wxALL, 0);
    auto* left = new wxBoxSizer(wxVERTICAL);
    columns->Add(left, 0, wxALIGN_TOP | wxALL, 3);

    wxStaticBoxSizer* refPoint = CreateRefPointBox(this, T(L"&Bezugspunkt"));
    left->Add(refPoint, 0, wxGROW | wxALL, 3);
    // Controls inside a static box sizer are made as children of its box, hence box and not this
    // as the parent of the line and the two radio buttons.
    wxStaticBox* box = refPoint->GetStaticBox();
    refPoint->Add(new wxStaticLine(box, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL), 0,
                  wxGROW | wxALL, 4);
    auto* named = new wxBoxSizer(wxVERTICAL);
    refPoint->Add(named, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    // Neither of the two buttons has wxRB_GROUP, so they don't open a radio group of their own.
    named->Add(new wxRadioButton(box, Dc::FileOrigin, T(L"&Ursprung DXF-Datei")), 0, wxALIGN_LEFT | wxALL, 3);
    named->Add(new wxRadioButton(box, Dc::Cross, T(L"&Kreuz in Grafik")), 0, wxALIGN_LEFT | wxALL, 3);

    auto* grid = new wxGridBagSizer(0, 0);
    grid->SetEmptyCellSize(wxSize(10, 20));
    left->Add(grid, 0, wxALIGN_LEFT | wxALL, 0);
    AddControlRows(this, grid, UpperRows, {.firstGridRow = 0});
    // The four upper rows start at grid row 0 and fill 0 to 3, so the depth goes to row 4. Another
    // upper row means moving this label, the depth cell and the lower rows.
    grid->Add(Label(this, T(L"Tiefe:"), Dc::DepthLabel), wxGBPosition(4, 0), wxGBSpan(1, 1),
              wxALIGN_CENTER_VERTICAL | wxALL, 3);
    auto* depthCell = new wxBoxSizer(wxHORIZONTAL);
    depthCell->Add(NumberField(this, Dc::Depth, 35, {-100000, 100000}), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    const wxArrayString units = LengthUnitNames();
    // The base uses the selected index directly as the unit system number, so the order of the
    // names must match those numbers. The first name is just a start value until the work copy is
    // loaded.
    depthCell->Add(new wxComboBox(this, Id::Unit, units[0], wxDefaultPosition, wxSize(80, -1), units, wxCB_READONLY), 0,
                   wxALIGN_CENTER_VERTICAL | wxALL, 3);
    grid->Add(depthCell, wxGBPosition(4, 1), wxGBSpan(1, 1), wxALIGN_CENTER_VERTICAL, 0);
    AddControlRows(this, grid, LowerRows, {.firstGridRow = 6});
    left->Add(new wxButton(this, Id::EdgeMachining, T(L"Kantenbearbeitung >>>")), 0, wxGROW | wxALL, 3);

    auto* right = new wxBoxSizer(wxVERTICAL);
    columns->Add(right, 1, wxGROW | wxALL, 3);
    right->Add(Label(this, T(L"Vorschau:")), 0, wxALIGN_LEFT | wxALL, 3);
    // The base refreshes the preview through this id after a change.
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
    // The text is a filler; the base replaces it with the work copy's size, or with nothing when
    // both extents are zero.
    sizeRow->Add(Label(this, "Static text", Id::SizeLabel), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    top->AddStretchSpacer();
    // Two filler lines make the first layout reserve the height of a two-line message.
    top->Add(Label(this, "Dummy\nDummy", Id::MessageLine), 0, wxGROW | wxALL, 7);
    top->Add(CreateOkCancelHelpButtons(this), 0, wxGROW | wxALL, 5);

    // Replaces the creation size of 200 by a minimum of 150 dialog units. It has to happen before
    // Create sets the size hints, which take this minimum into account.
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
