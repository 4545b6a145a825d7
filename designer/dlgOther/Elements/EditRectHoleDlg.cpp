// The cut-out dialog: its controls, layout and tables, and the outline
// copies kept in step with the work copy.
#include "dlgOther/Elements/EditRectHoleDlg.h"

#include "dlgOther/Common/ControlRows.h"
#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Elements/PreviewPanel.h"
#include "dlgOther/Elements/ProductionParts.h"

#include "Other/SpinCtrlDbl.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Platte.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace Rd = RectHoleDialogId;
namespace Id = ElementDialogId;
using Halvorn::PWCore::RectHole;

// Builds the cut-out dialog from constant tables and keeps two extra outlines of the edited
// element for its preview. Create runs the base's Create, lays out the controls and only then
// makes the nominal and the milled copy in the base's preview panel, which owns them; the dialog
// keeps bare pointers. From then on OnValueChanged rebuilds both copies from the work copy. The
// table getters hand out static arrays without a length, so the -1 entries mark where rows and
// tables end.
wxIMPLEMENT_DYNAMIC_CLASS(hvnEditRectHoleDlg, hvnEditElementDlg);

namespace {

// The ids count in this dialog only: 10002 is the help-element mark here but the corner radius in
// the curved slot dialog. The unit choice has no entry; it stands in the dependencies instead.
const PropertyControlRow PropertyControls[] = {
    {Rd::Width, L"Width"},
    {Rd::Height, L"Height"},
    {Rd::CornerR, L"CornerR"},
    {Rd::Angle, L"Angle"},
    {Id::Tool, L"Tool"},
    {Id::AutoTool, L"AutoTool"},
    {Rd::AngleLeft, L"AngleLeft"},
    {Rd::AngleRight, L"AngleRight"},
    {Rd::Triangle, L"Triangle"},
    {Rd::MillAfterwards, L"MillAfterwards"},
    {Rd::HelpElement, L"HelpElement"},
    {-1, nullptr},
};

// The unit row names the three lengths; the rotation and both side angles carry a fixed degree
// label and stay out of it. A new length field has to be added there too.
const DependencyRow Dependencies[] = {
    {{Id::AutoTool, Id::Tool, -1}},
    {{Rd::Triangle, Rd::AngleRight, -1}},
    {{Id::Unit, Rd::Width, Rd::Height, Rd::CornerR, -1}},
    {{-1}},
};

const VisibilityRow Visibility[] = {
    {{Rd::MillAfterwards, Rd::MillAfterwards, -1}},
    {{-1}},
};

// The rows of the cut-out: sizes, angle, tool and production.
const ControlRow Rows[] = {
    {TextPart(L"&Breite:"), {NumberPart(Rd::Width, 35), UnitsPart(Id::Unit)}},
    {TextPart(L"H&\u00f6he:"), {NumberPart(Rd::Height, 35), TextPart(L"Millimeter", Id::FirstUnitLabel)}},
    {TextPart(L"&Eckenradius:"), {NumberPart(Rd::CornerR, 35), TextPart(L"Millimeter", Id::FirstUnitLabel + 1)}},
    {TextPart(L"Dreh&winkel:"), {NumberPart(Rd::Angle, 35, {-360, 360, 15}), TextPart(L"Grad", Rd::AngleUnit)}},
    {TextPart(L"Werk&zeug:"), {ChoicePart(Id::Tool)}},
    {NoPart(), {Styled(AutoToolPart(), wxCHK_2STATE)}},
    {NoPart(), {MillAfterwardsPart(Rd::MillAfterwards)}},
    {NoPart(), {NotMadePart(Rd::HelpElement)}},
};

// The rows of the slanted sides.
const ControlRow SideRows[] = {
    {TextPart(L"Winkel &Links:"),
     {NumberPart(Rd::AngleLeft, 35, {-360, 360, 15}), TextPart(L"Grad", Rd::AngleLeftUnit)}},
    {TextPart(L"Winkel Re&chts:"),
     {NumberPart(Rd::AngleRight, 35, {-360, 360, 15}), TextPart(L"Grad", Rd::AngleRightUnit)}},
    {NoPart(), {Styled(CheckPart(Rd::Triangle, L"&Dreieck"), wxCHK_2STATE)}},
};

// Both grids: a choice takes the width its column gets, the row of a field
// and its unit the whole cell.
const RowLayout GridLayout = {.rowFlags = wxGROW, .choiceProportion = 1};

} // namespace

hvnEditRectHoleDlg::hvnEditRectHoleDlg()
{
    Init();
}

// The body, not the base constructor, runs Create: virtual calls made from here already reach this
// class's tables and element type, which the base constructor could not reach.
hvnEditRectHoleDlg::hvnEditRectHoleDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                                       const wxPoint& position, const wxSize& size, long style)
    : hvnEditElementDlg(host)
{
    Init();
    Create(parent, id, caption, position, size, style);
}

bool hvnEditRectHoleDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                                const wxSize& size, long style)
{
    previewWindow = nullptr;
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    hvnEditElementDlg::Create(parent, id, caption, position, size, style, "dialogBox");
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    // The preview panel owns both copies once they are appended.
    auto milled = std::make_unique<RectHole>(previewPanel);
    auto nominal = std::make_unique<RectHole>(previewPanel);
    // The bare pointers are taken before release gives the ownership away; they are usable only as
    // long as the preview panel keeps the copies.
    milledOutline_ = milled.get();
    nominalOutline_ = nominal.get();
    previewPanel->InsertElement(nominal.release(), false, false, false, true);
    previewPanel->InsertElement(milled.release(), false, false, false, true);
    return true;
}

void hvnEditRectHoleDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    top->Add(columns, 0, wxGROW | wxALL, 3);
    auto* left = new wxBoxSizer(wxVERTICAL);
    columns->Add(left, 0, wxALIGN_TOP | wxALL, 3);
    left->AddSpacer(ConvertDialogToPixels(wxSize(0, 6)).y);

    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
    left->Add(grid, 0, wxGROW | wxALL, 0);
    AddControlRows(this, grid, Rows, GridLayout);

    // The slanted sides.
    auto* trapezoid = new wxStaticBoxSizer(wxVERTICAL, this, T(L"Trapezform"));
    left->Add(trapezoid, 0, wxGROW | wxALL, 3);
    auto* sides = new wxFlexGridSizer(2, 0, 0);
    trapezoid->Add(sides, 0, wxGROW | wxALL, 0);
    // The fields become children of the static box, not of the dialog, as wxWidgets expects for
    // windows laid out inside a wxStaticBoxSizer.
    AddControlRows(trapezoid->GetStaticBox(), sides, SideRows, GridLayout);
    left->Add(new wxButton(this, Id::EdgeMachining, T(L"Kantenbearbeitung >>>")), 0, wxGROW | wxALL, 3);

    // The preview column.
    auto* previewColumn = new wxBoxSizer(wxVERTICAL);
    columns->Add(previewColumn, 1, wxGROW | wxSHAPED | wxALL, 3);
    previewColumn->Add(Label(this, T(L"Vorschau:")), 0, wxALIGN_LEFT | wxALL, 3);
    previewWindow = new hvnPreviewPanel(this, Id::Preview, wxDefaultPosition, ConvertDialogToPixels(wxSize(150, 150)),
                                        wxSUNKEN_BORDER, "panel");
    previewWindow->SetBackgroundColour(*wxWHITE);
    auto* inner = new wxBoxSizer(wxHORIZONTAL);
    previewWindow->SetSizer(inner);
    inner->AddStretchSpacer();
    inner->AddStretchSpacer();
    previewColumn->Add(previewWindow, 1, wxGROW | wxALL, 3);

    // The columns above have proportion 0, so this spacer takes the spare height and keeps the
    // message line and the buttons at the bottom edge.
    top->AddStretchSpacer();
    // Two lines of filler make the fitted dialog leave room for a two-line message.
    top->Add(Label(this, "Dummy\nDummy", Id::MessageLine), 0, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    auto* buttons = CreateOkCancelHelpButtons(this);
    top->Add(buttons, 0, wxGROW | wxTOP | wxBOTTOM | wxRIGHT, 5);

    previewWindow->SetMinSize(ConvertDialogToPixels(wxSize(150, 150)));
}

void hvnEditRectHoleDlg::OnValueChanged(int id)
{
    hvnEditElementDlg::OnValueChanged(id);
    // The controls are made before the outline copies, so a change reported during Create finds
    // null pointers here and stops after the base's part.
    if (workElement == nullptr || nominalOutline_ == nullptr || milledOutline_ == nullptr)
        return;
    // CopyFrom brings the work copy's values back each time, so the resets must follow it on every
    // change. From a work copy of 100 by 50 turned by 30, with corner radius 5 and tool 6, the
    // milled outline becomes 100 by 50 at angle 0 with radius 5 and tool 6; the nominal one ends
    // with radius 0 and tool 0.
    for (RectHole* copy : {nominalOutline_, milledOutline_}) {
        copy->CopyFrom(*workElement);
        copy->SetPropertyInt("Bevel/FrontShape", 0);
        copy->SetPropertyInt("Bevel/RevShape", 0);
        copy->SetAngle(0);
    }
    // Plain fields: as properties they would choose the tool again.
    nominalOutline_->SetToolDiameter(0);
    nominalOutline_->SetCornerR(0);
    // Update follows the last setter, and the extents come last so that they see both finished
    // outlines.
    nominalOutline_->Update();
    milledOutline_->Update();
    previewPanel->UpdateExtents(Halvorn::Box());
}

const PropertyControlRow* hvnEditRectHoleDlg::GetPropertyControlTable() const
{
    return PropertyControls;
}

const DependencyRow* hvnEditRectHoleDlg::GetDependencyTable() const
{
    return Dependencies;
}

const VisibilityRow* hvnEditRectHoleDlg::GetVisibilityTable() const
{
    return Visibility;
}
