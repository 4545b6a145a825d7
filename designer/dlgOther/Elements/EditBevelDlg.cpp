// The edge-machining dialog: its controls, layout, tables, help topic and
// profile preview.
#include "dlgOther/Elements/EditBevelDlg.h"

#include "dlgOther/Common/ControlRows.h"
#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Elements/BevelPreview.h"
#include "dlgOther/Elements/PreviewPanel.h"

#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace Bv = BevelDialogId;
namespace Id = ElementDialogId;
using Halvorn::PWCore::Bevel;

// Lets wxWidgets create the dialog by its class name, for which the default constructor is needed.
wxIMPLEMENT_DYNAMIC_CLASS(hvnEditBevelDlg, hvnEditElementDlg);

namespace {

// Ties each control's id to the property it edits. The base class gets a bare pointer without a
// length, so the row with -1 must stay last.
const PropertyControlRow PropertyControls[] = {
    {Bv::FrontShape, L"Bevel/FrontShape"},
    {Bv::FrontDepth, L"Bevel/FrontDepth"},
    {Bv::RearShape, L"Bevel/RevShape"},
    {Bv::RearDepth, L"Bevel/RevDepth"},
    {Bv::OuterContourOnly, L"Bevel/OuterContourOnly"},
    {-1, nullptr},
};

// The first id of a row is the control on which the others depend; -1 ends a row, and a row of
// nothing but -1 ends the table. Both depths follow the unit, and each depth follows the shape of
// its own edge.
const DependencyRow Dependencies[] = {
    {{Id::Unit, Bv::FrontDepth, Bv::RearDepth, -1}},
    {{Bv::FrontShape, Bv::FrontDepth, -1}},
    {{Bv::RearShape, Bv::RearDepth, -1}},
    {{-1}},
};

const VisibilityRow Visibility[] = {
    {{Bv::OuterContourOnly, Bv::OuterContourOnly, -1}},
    {{-1}},
};

// The two edges' groups: the title, the shape and depth, and what follows
// the depth (the unit chooser or the unit label).
const struct EdgeGroup {
    const wchar_t* title;
    int shape;
    int depth;
    // One unit serves both depths, so the chooser stands in the front group alone and the rear
    // group has a plain text.
    RowPart unit;
} EdgeGroups[] = {
    {L"Vordere Kante", Bv::FrontShape, Bv::FrontDepth, UnitsPart(Id::Unit)},
    {L"Hintere Kante", Bv::RearShape, Bv::RearDepth, TextPart(L"Millimeter", Id::FirstUnitLabel)},
};

} // namespace

hvnEditBevelDlg::hvnEditBevelDlg()
{
    Init();
}

hvnEditBevelDlg::hvnEditBevelDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                                 const wxPoint& position, const wxSize& size, long style)
    : hvnEditElementDlg(host)
{
    // Init must come before Create: it clears previewWindow, which CreateControls sets.
    Init();
    Create(parent, id, caption, position, size, style);
}

void hvnEditBevelDlg::Init()
{
    previewWindow = nullptr;
}

bool hvnEditBevelDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                             const wxSize& size, long style)
{
    // Keeps command events of the controls from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    hvnEditElementDlg::Create(parent, id, caption, position, size, style, "dialogBox");
    CreateControls();
    // Fits the dialog to its contents and makes that its minimum size, so the controls must exist
    // by now. Centring comes last because it needs the final size.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

// Puts the two edge groups and the check box on the left, the preview on the right, and the
// message line and buttons below both. The order in which controls are created is also their tab
// order.
void hvnEditBevelDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* left = new wxBoxSizer(wxVERTICAL);
    row->Add(left, 0, wxALIGN_TOP | wxALL, 0);

    for (const EdgeGroup& edge : EdgeGroups) {
        auto* box = new wxStaticBox(this, wxID_STATIC, T(edge.title));
        auto* group = new wxStaticBoxSizer(box, wxVERTICAL);
        left->Add(group, 0, wxGROW | wxALL, 3);
        auto* grid = new wxFlexGridSizer(2, 2, 0, 0);
        grid->AddGrowableCol(1);
        group->Add(grid, 0, wxGROW | wxALL, 0);
        const ControlRow rows[] = {
            {TextPart(L"Form:"), {ChoicePart(edge.shape)}},
            {TextPart(L"Tiefe:"), {NumberPart(edge.depth), edge.unit}},
        };
        // The static box, not the dialog, is handed over as the parent of the controls inside it.
        AddControlRows(box, grid, rows);
    }
    left->Add(CheckBox(this, Bv::OuterContourOnly, T(L"Innere Konturen der Planfl\u00e4che nicht bearbeiten")), 0,
              wxALIGN_LEFT | wxALL, 3);

    auto* previewColumn = new wxBoxSizer(wxVERTICAL);
    // wxSHAPED keeps the column's proportions when the dialog grows.
    row->Add(previewColumn, 1, wxGROW | wxSHAPED | wxALL, 3);
    previewColumn->Add(Label(this, T(L"Vorschau:")), 0, wxALIGN_LEFT | wxALL, 3);
    // DrawPreview finds this panel by its id, not through the member.
    previewWindow = new hvnPreviewPanel(this, Id::Preview, wxDefaultPosition, ConvertDialogToPixels(wxSize(130, 120)),
                                        wxSUNKEN_BORDER, "panel");
    previewWindow->SetBackgroundColour(wxColour(255, 255, 255));
    auto* previewRow = new wxBoxSizer(wxHORIZONTAL);
    previewRow->Add(2, 1, 1, 0, 0);
    previewRow->Add(2, 1, 1, 0, 0);
    previewWindow->SetSizer(previewRow);
    previewColumn->Add(previewWindow, 1, wxGROW | wxALL, 3);

    // The stretching spacer takes up spare height and keeps the message and the buttons at the
    // lower border.
    top->Add(2, 1, 1, wxGROW, 0);
    // The two placeholder lines set the height kept for messages, and wxFIXED_MINSIZE holds it
    // when the text changes.
    top->Add(Label(this, "Dummy\nDummy", Id::MessageLine), 0, wxGROW | wxFIXED_MINSIZE | wxALL, 5);
    top->Add(CreateOkCancelHelpButtons(this), 0, wxGROW | wxALL, 5);

    // Replaces the minimum that came from the size at construction; it has to be set before Create
    // computes the size hints.
    previewWindow->SetMinSize(ConvertDialogToPixels(wxSize(120, 120)));
    previewWindow->Layout();
}

std::unique_ptr<Halvorn::PWCore::Element> hvnEditBevelDlg::CreateWorkElement()
{
    // The cast gives the null pointer a type and so settles which constructor is called.
    return std::make_unique<Bevel>(previewPanel, nullptr, static_cast<const Bevel*>(nullptr));
}

const PropertyControlRow* hvnEditBevelDlg::GetPropertyControlTable() const
{
    return PropertyControls;
}

const DependencyRow* hvnEditBevelDlg::GetDependencyTable() const
{
    return Dependencies;
}

const VisibilityRow* hvnEditBevelDlg::GetVisibilityTable() const
{
    return Visibility;
}

wxString hvnEditBevelDlg::GetHelpTopic() const
{
    // Looks at the edited element, not the work copy, which starts without an owner. With no
    // element the cast gives null and the milling topic is returned.
    const auto* edited = dynamic_cast<const Bevel*>(element);
    if (edited != nullptr && edited->GetOwner() != nullptr &&
        edited->GetOwner()->GetType() == Halvorn::PWCore::ElementTypeNumber::Border)
        return "plw_Elements_MainPlate_EdgeProcessing";
    return "plw_Elements_Milling_BevelCurve";
}

void hvnEditBevelDlg::DrawPreview(wxDC& dc)
{
    const auto* work = dynamic_cast<const Bevel*>(workElement);
    wxWindow* preview = FindWindow(Id::Preview);
    if (work == nullptr || preview == nullptr)
        return;
    // The edited element's panel comes first, since its thickness is the one to show; the preview
    // panel steps in when there is no element or it has no panel.
    std::shared_ptr<Halvorn::PWCore::Platte> panel =
        element != nullptr ? Halvorn::PWCore::PanelOf(*element) : std::shared_ptr<Halvorn::PWCore::Platte>();
    if (!panel)
        panel = previewPanel;
    if (!panel)
        return;
    // Laid out anew from the current client size on each drawing, so that the profile follows the
    // window and the latest input.
    const std::optional<BevelProfile> profile = LayOutBevelProfile(*work, work->GetOwner(), panel->GetThickness(),
                                                                   panel->GetUnitSystem(), preview->GetClientSize());
    if (profile)
        DrawBevelProfile(dc, *profile);
}
