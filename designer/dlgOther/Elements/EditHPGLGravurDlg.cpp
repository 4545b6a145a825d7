// The HPGL engraving dialog: its controls, layout, tables, the pen grid's
// sizing and reading HPGL files in.
#include "dlgOther/Elements/EditHPGLGravurDlg.h"

#include "dlgOther/Common/ControlRows.h"
#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Elements/EngravingControls.h"
#include "dlgOther/Elements/PreviewPanel.h"
#include "dlgOther/Elements/RefPointBox.h"

#include "Other/SpinCtrlDbl.h"
#include "Panel/Model/Element.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace Hg = HPGLGravurDialogId;
namespace Id = ElementDialogId;
namespace Ec = EngravingControlId;

// Builds the dialog for an engraving read from an HPGL file, with a grid assigning colour and tool
// to pens, the reference point, the scale and rotation values and a preview. Static tables tell
// the base how controls, grid columns and properties belong together, and the base moves the
// values. The code here adds the layout, the button that reads a file through the base's
// ReadFileInto, and a size handler that spreads the grid's two columns over its width. That
// handler depends on the grid having been created with its columns first.
wxIMPLEMENT_DYNAMIC_CLASS(hvnEditHPGLGravurDlg, hvnEditElementDlg);

// clang-format off
wxBEGIN_EVENT_TABLE(hvnEditHPGLGravurDlg, hvnEditElementDlg)
    EVT_BUTTON(HPGLGravurDialogId::ReadFile, hvnEditHPGLGravurDlg::OnReadIn)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

// The pen assignments are not listed here, since a grid holds them; they are described in Grids.
// The row with -1 ends the table.
const PropertyControlRow PropertyControls[] = {
    {Hg::File, L"File"},
    {Hg::RefPoint, L"RefPoint"},
    {Hg::Angle, L"Angle"},
    {Hg::Scale, L"Scale"},
    {Hg::Mirror, L"Mirror"},
    {Hg::RefPen, L"RefPen"},
    {Hg::EngraveRefCross, L"EngraveRefCross"},
    {Ec::MillAfterwards, L"MillAfterwards"},
    {Ec::ReverseSide, L"ReverseSide"},
    {Hg::HelpElement, L"HelpElement"},
    {Hg::EngraveMode, L"ElemEngraving"},
    {-1, nullptr},
};

// A row starts from one control, so each radio button that affects RefPen and EngraveRefCross has
// a row of its own; another radio button in the group needs one as well. Another file reaches all
// controls, a change in the pen grid MillAfterwards alone.
const DependencyRow Dependencies[] = {
    {{Hg::RefPen, Hg::EngraveRefCross, -1}},
    {{Hg::File, Id::AllControls, -1}},
    {{Hg::Cross, Hg::RefPen, Hg::EngraveRefCross, -1}},
    {{20401, Hg::RefPen, Hg::EngraveRefCross, -1}},
    {{20404, Hg::RefPen, Hg::EngraveRefCross, -1}},
    {{20402, Hg::RefPen, Hg::EngraveRefCross, -1}},
    {{20405, Hg::RefPen, Hg::EngraveRefCross, -1}},
    {{20403, Hg::RefPen, Hg::EngraveRefCross, -1}},
    {{Hg::FileOrigin, Hg::RefPen, Hg::EngraveRefCross, -1}},
    {{Hg::PenGrid, Ec::MillAfterwards, -1}},
    {{-1}},
};

// MillAfterwards is its own condition here. For a coated panel no second table exists;
// GetVisibilityTable returns null instead.
const VisibilityRow UncoatedVisibility[] = {
    {{Ec::MillAfterwards, Ec::MillAfterwards, -1}},
    {{-1}},
};

// Ties the grid to the PenList property: Color is column 0 and Tool column 1, matching the two
// columns and their headings in CreateControls. The "*" ends the column names, the row with -1 the
// table.
const GridDescriptor Grids[] = {
    {Hg::PenGrid, L"PenList", {L"Color", L"Tool", L"*"}},
    {-1, nullptr, {L"*"}},
};

// The rows below the preview: angle, scale, mirror and production, each
// part with its dialog-unit border.
const ControlRow ValueRows[] = {
    {TextPart(L"Dreh&winkel:"), {NumberPart(Hg::Angle, 35, {-360, 360, 15}), TextPart(L"Grad")}},
    {TextPart(L"&Skalierung:"), {NumberPart(Hg::Scale, 35, {0, 1000000, 5}), TextPart(L"%", Hg::ScaleUnit)}},
    {NoPart(), {CheckPart(Hg::Mirror, L"Spiegeln")}},
    {NoPart(), {}},
    {NoPart(), {MadePart(CreateMillAfterwardsBox)}},
    {NoPart(), {MadePart(CreateReverseSideBox)}},
    {NoPart(), {MadePart([](wxWindow* parent) { return CreateHelpElementBox(parent, Hg::HelpElement); })}},
    {MadePart(CreateEngraveModeLabel), {ChoicePart(Hg::EngraveMode, 110)}},
};

} // namespace

hvnEditHPGLGravurDlg::hvnEditHPGLGravurDlg()
{
    Init();
}

hvnEditHPGLGravurDlg::hvnEditHPGLGravurDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                                           const wxPoint& position, const wxSize& size, long style)
    : hvnEditElementDlg(host)
{
    Init();
    // Runs while the object is still under construction, so overrides in a class deriving from
    // this one take no part in it.
    Create(parent, id, caption, position, size, style);
}

bool hvnEditHPGLGravurDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                                  const wxSize& size, long style)
{
    // Cleared before the base creates the window, so the null test in OnPenGridSize holds until
    // CreateControls has made the grid.
    penGrid_ = nullptr;
    previewWindow_ = nullptr;
    // Keeps the controls' command events from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    hvnEditElementDlg::Create(parent, id, caption, position, size, style, "dialogBox");
    CreateControls();
    // Needs the finished sizer from CreateControls: it fits the window to its contents and makes
    // that the smallest size. Centring follows, as it depends on the final size.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void hvnEditHPGLGravurDlg::CreateControls()
{
    const int border = ConvertDialogToPixels(wxSize(3, 0)).x;
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(fileRow, 0, wxGROW | wxALL, 0);
    fileRow->Add(Label(this, T(L"HPGL-&Datei:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    wxComboBox* fileBox = ChoiceBox(this, Hg::File);
    fileRow->Add(fileBox, 1, wxALIGN_CENTER_VERTICAL | wxALL, border);
    fileRow->Add(new wxButton(this, Hg::ReadFile, T(L"&Einlesen...")), 0, wxALIGN_CENTER_VERTICAL | wxALL, border);

    // Four children fill the cells row by row: pens and preview above, values and size below. Both
    // columns grow but only the upper row does, so extra height goes to the pen grid and the
    // preview.
    auto* quarters = new wxFlexGridSizer(2, 2, 0, 0);
    quarters->AddGrowableCol(0);
    quarters->AddGrowableCol(1);
    quarters->AddGrowableRow(0);
    top->Add(quarters, 1, wxGROW | wxALL, 0);

    auto* pens = new wxBoxSizer(wxVERTICAL);
    quarters->Add(pens, 1, wxGROW | wxALL, 0);
    pens->Add(Label(this, T(L"Stift-&Zuordnung:")), 0, wxALIGN_LEFT | wxALL, border);
    penGrid_ = new wxGrid(this, Hg::PenGrid, wxDefaultPosition, wxSize(80, 80), wxSUNKEN_BORDER | wxVSCROLL);
    // Provisional sizes: row height and heading height are set again at the end from the file box,
    // row label and column widths by the size handler.
    penGrid_->SetDefaultColSize(ConvertDialogToPixels(wxSize(5, 0)).x);
    penGrid_->SetDefaultRowSize(ConvertDialogToPixels(wxSize(0, 20)).y);
    penGrid_->SetColLabelSize(ConvertDialogToPixels(wxSize(0, 17)).y);
    penGrid_->SetRowLabelSize(ConvertDialogToPixels(wxSize(5, 0)).x);
    pens->Add(penGrid_, 1, wxGROW | wxALL, border);

    wxStaticBoxSizer* refPoint = CreateRefPointBox(this, T(L"&Bezugspunkt"));
    // Windows inside the box sizer are made children of the static box, as wxWidgets expects.
    wxStaticBox* box = refPoint->GetStaticBox();
    refPoint->Add(new wxStaticLine(box, wxID_STATIC, wxDefaultPosition, wxSize(-1, 30), wxLI_VERTICAL), 0,
                  wxGROW | wxALL, border);
    auto* special = new wxBoxSizer(wxVERTICAL);
    refPoint->Add(special, 1, wxALIGN_CENTER_VERTICAL | wxALL, 0);
    // This button and the cross button below carry no wxRB_GROUP, so they continue the radio group
    // begun in the same box. Created earlier or under another parent, they would not exclude the
    // other choices.
    special->Add(new wxRadioButton(box, Hg::FileOrigin, T(L"&Ursprung HPGL-Datei")), 0, wxALIGN_LEFT | wxALL, border);
    auto* crossRow = new wxBoxSizer(wxHORIZONTAL);
    special->Add(crossRow, 0, wxGROW | wxALL, 0);
    crossRow->Add(new wxRadioButton(box, Hg::Cross, T(L"&Kreuz gebildet mit:")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                  border);
    crossRow->Add(ChoiceBox(box, Hg::RefPen), 1, wxALIGN_CENTER_VERTICAL | wxALL, border);
    special->Add(CheckBox(box, Hg::EngraveRefCross, T(L"K&reuz gravieren")), 0, wxALIGN_RIGHT | wxALL, border);
    pens->Add(refPoint, 0, wxGROW | wxALL, border);

    auto* previewColumn = new wxBoxSizer(wxVERTICAL);
    quarters->Add(previewColumn, 1, wxGROW | wxALL, 0);
    previewColumn->Add(Label(this, T(L"Vorschau:")), 0, wxALIGN_LEFT | wxALL, border);
    previewWindow_ =
        new hvnPreviewPanel(this, Id::Preview, wxDefaultPosition, wxSize(200, 200), wxSUNKEN_BORDER, "panel");
    previewWindow_->SetBackgroundColour(*wxWHITE);
    // Lowers the minimum from the 200 pixels of the constructor to 150, so the preview does not
    // force the dialog larger than needed.
    previewWindow_->SetMinSize(wxSize(150, 150));
    previewColumn->Add(previewWindow_, 1, wxGROW | wxALL, border);

    // With 0 rows the sizer derives their number from its children, so ValueRows can grow without
    // a change here.
    auto* values = new wxFlexGridSizer(0, 2, 0, 0);
    values->AddGrowableCol(1);
    quarters->Add(values, 0, wxGROW | wxALL, 0);
    AddControlRows(
        this, values, ValueRows,
        {.border = border, .rowFlags = wxGROW | wxALL, .rowProportion = 1, .partsInRow = true, .choiceProportion = 1});

    auto* sizeRow = new wxBoxSizer(wxHORIZONTAL);
    quarters->Add(sizeRow, 0, wxALIGN_TOP | wxALL, 0);
    sizeRow->Add(Label(this, T(L"Gr\u00f6\u00dfe:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    sizeRow->Add(Label(this, "Static text", Id::SizeLabel), 0, wxALIGN_CENTER_VERTICAL | wxALL, border);

    // Takes up spare height, which keeps the message line and the buttons at the lower edge.
    top->AddStretchSpacer();
    // Two lines of placeholder text reserve the height of a two-line message when the dialog is
    // measured.
    top->Add(Label(this, "Dummy\nDummy", Id::MessageLine), 0, wxGROW | wxALL, border);
    top->Add(CreateOkCancelHelpButtons(this), 0, wxGROW | wxALL, border);

    // The grid's rows as high as the file box; fixed column and row sizes.
    penGrid_->SetDefaultRowSize(fileBox->GetSize().y);
    // A wxGrid is given its table once, and the two columns have to agree with the names in Grids.
    // The headings can be set only after this call, because the columns do not exist before it.
    penGrid_->CreateGrid(7, 2, wxGrid::wxGridSelectCells);
    penGrid_->SetColLabelValue(0, T(L"Auslegefarbe"));
    penGrid_->SetColLabelValue(1, T(L"Werkzeug"));
    penGrid_->SetColLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    penGrid_->SetColLabelSize(fileBox->GetSize().y);
    penGrid_->DisableDragColSize();
    penGrid_->DisableDragGridSize();
    // Bound last, since the handler sets the widths of columns 0 and 1, which must exist by then.
    // It is bound to the grid itself because size events do not climb from a child to the dialog,
    // so an entry in the event table would not see them.
    penGrid_->Bind(wxEVT_SIZE, &hvnEditHPGLGravurDlg::OnPenGridSize, this);
}

const PropertyControlRow* hvnEditHPGLGravurDlg::GetPropertyControlTable() const
{
    return PropertyControls;
}

const DependencyRow* hvnEditHPGLGravurDlg::GetDependencyTable() const
{
    return Dependencies;
}

const VisibilityRow* hvnEditHPGLGravurDlg::GetVisibilityTable() const
{
    // Null leaves the dialog without visibility rules, so on a coated panel MillAfterwards stays
    // in view even while disabled.
    return EditedPanelHasCoating(element) ? nullptr : UncoatedVisibility;
}

const GridDescriptor* hvnEditHPGLGravurDlg::DoGetGridTables() const
{
    return Grids;
}

void hvnEditHPGLGravurDlg::OnReadIn(wxCommandEvent& event)
{
    // Skip only marks the event as open for further handlers; they run after this one returns, and
    // so after the file has been read.
    event.Skip();
    ReadFileInto(Hg::File, Hg::HPGLFolder);
}

void hvnEditHPGLGravurDlg::OnPenGridSize(wxSizeEvent& event)
{
    if (penGrid_ != nullptr) {
        wxClientDC dc(penGrid_);
        dc.SetFont(penGrid_->GetLabelFont());
        // Measures a label with a three-digit pen number in the grid's own label font, so the
        // label column fits whatever font or translation is in use.
        const int labelWidth = dc.GetTextExtent(T(L"Stift") + " 999").x;
        const int clientWidth = penGrid_->GetClientSize().x;
        // Going through 0 makes the second call a real change even if the label width is the one
        // already set.
        penGrid_->SetRowLabelSize(0);
        penGrid_->Refresh();
        penGrid_->SetRowLabelSize(labelWidth - 1);
        // A grid narrower than its labels still gives each column a pixel:
        // the toolkit refuses a width below that.
        const int columnWidth = std::max(1, (clientWidth - labelWidth) / 2 - 5);
        // The client width includes the row labels, so they are taken off before halving. With 250
        // pixels and labels of 60, each column gets (250 - 60) / 2 - 5 = 90, leaving 10 pixels
        // free; with 50 pixels the result would be -10 and is raised to 1.
        penGrid_->SetColSize(0, columnWidth);
        penGrid_->SetColSize(1, columnWidth);
        penGrid_->Refresh();
    }
    // Lets wxGrid handle the event too; without this its own layout and scrollbars would not
    // follow the new size.
    event.Skip();
}
