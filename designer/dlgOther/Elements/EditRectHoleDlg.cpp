// The cut-out dialog: its controls, layout and tables, and the outline
// copies kept in step with the work copy.
#include "dlgOther/Elements/EditRectHoleDlg.h"

#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Elements/PreviewPanel.h"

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

wxIMPLEMENT_DYNAMIC_CLASS(hvnEditRectHoleDlg, hvnEditElementDlg);

namespace {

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

wxString T(const wchar_t* text)
{
    return wxGetTranslation(text);
}

wxStaticText* Label(wxWindow* parent, const wxString& text, int id = wxID_STATIC)
{
    return new wxStaticText(parent, id, text);
}

} // namespace

hvnEditRectHoleDlg::hvnEditRectHoleDlg()
{
    Init();
}

hvnEditRectHoleDlg::hvnEditRectHoleDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                       const wxPoint& position, const wxSize& size, long style)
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
    milledOutline_ = milled.get();
    nominalOutline_ = nominal.get();
    previewPanel->InsertElement(nominal.release(), false, false, false, true);
    previewPanel->InsertElement(milled.release(), false, false, false, true);
    return true;
}

void hvnEditRectHoleDlg::CreateControls()
{
    const auto field = [this](wxWindow* parent, int fieldId, double minimum, double maximum, double increment) {
        return new wxSpinCtrlDbl(parent, fieldId, wxString(), wxDefaultPosition,
                                 wxSize(ConvertDialogToPixels(wxSize(35, -1)).x, -1), wxTE_PROCESS_ENTER, minimum,
                                 maximum, 0, increment, 2);
    };
    const int flags = wxALIGN_CENTER_VERTICAL | wxALL;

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
    // Width with the unit chooser.
    grid->Add(Label(this, T(L"&Breite:")), 0, flags, 3);
    auto* widthRow = new wxBoxSizer(wxHORIZONTAL);
    widthRow->Add(field(this, Rd::Width, 0, 1000000, -1), 0, flags, 3);
    wxArrayString units;
    units.Add(T(L"Millimeter"));
    units.Add(T(L"Zoll"));
    widthRow->Add(
        new wxComboBox(this, Id::Unit, T(L"Millimeter"), wxDefaultPosition, wxDefaultSize, units, wxCB_READONLY), 0,
        flags, 3);
    grid->Add(widthRow, 0, wxGROW, 0);
    // Height, corner radius and rotation with their unit labels.
    const struct {
        const wchar_t* label;
        int field;
        double minimum, maximum, increment;
        const wchar_t* unit;
        int unitId;
    } rows[] = {{L"H&\u00f6he:", Rd::Height, 0, 1000000, -1, L"Millimeter", Id::FirstUnitLabel},
                {L"&Eckenradius:", Rd::CornerR, 0, 1000000, -1, L"Millimeter", Id::FirstUnitLabel + 1},
                {L"Dreh&winkel:", Rd::Angle, -360, 360, 15, L"Grad", Rd::AngleUnit}};
    for (const auto& row : rows) {
        grid->Add(Label(this, T(row.label)), 0, flags, 3);
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        line->Add(field(this, row.field, row.minimum, row.maximum, row.increment), 0, flags, 3);
        line->Add(Label(this, T(row.unit), row.unitId), 0, flags, 3);
        grid->Add(line, 0, wxGROW, 0);
    }
    // The tool and the three check boxes.
    grid->Add(Label(this, T(L"Werk&zeug:")), 0, flags, 3);
    grid->Add(
        new wxComboBox(this, Id::Tool, wxString(), wxDefaultPosition, wxDefaultSize, wxArrayString(), wxCB_READONLY), 1,
        wxGROW | wxALL, 3);
    grid->AddSpacer(1);
    grid->Add(new wxCheckBox(this, Id::AutoTool, T(L"Automatisch au&sw\u00e4hlen"), wxDefaultPosition, wxDefaultSize,
                             wxCHK_2STATE),
              0, wxALL, 3);
    grid->AddSpacer(1);
    auto* millAfterwards =
        new wxCheckBox(this, Rd::MillAfterwards, T(L"Nach der Oberfl\u00e4chenveredelung fr\u00e4sen"));
    millAfterwards->SetToolTip(
        T(L"Dieses Element wird in einem weiteren Arbeitsgang nach dem Pulverbeschichten gefertigt"));
    grid->Add(millAfterwards, 0, wxALL, 3);
    grid->AddSpacer(1);
    auto* help = new wxCheckBox(this, Rd::HelpElement, T(L"Element nicht fertigen"));
    help->SetToolTip(T(L"Dieses Element wird in der Fertigung nicht ber\u00fccksichtigt."));
    grid->Add(help, 0, wxALL, 3);

    // The slanted sides.
    auto* trapezoid = new wxStaticBoxSizer(wxVERTICAL, this, T(L"Trapezform"));
    left->Add(trapezoid, 0, wxGROW | wxALL, 3);
    wxStaticBox* box = trapezoid->GetStaticBox();
    auto* sides = new wxFlexGridSizer(2, 0, 0);
    trapezoid->Add(sides, 0, wxGROW | wxALL, 0);
    const struct {
        const wchar_t* label;
        int field, unitId;
    } sideRows[] = {{L"Winkel &Links:", Rd::AngleLeft, Rd::AngleLeftUnit},
                    {L"Winkel Re&chts:", Rd::AngleRight, Rd::AngleRightUnit}};
    for (const auto& row : sideRows) {
        sides->Add(Label(box, T(row.label)), 0, flags, 3);
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        line->Add(field(box, row.field, -360, 360, 15), 0, flags, 3);
        line->Add(Label(box, T(L"Grad"), row.unitId), 0, flags, 3);
        sides->Add(line, 0, wxGROW, 0);
    }
    sides->AddSpacer(1);
    sides->Add(new wxCheckBox(box, Rd::Triangle, T(L"&Dreieck"), wxDefaultPosition, wxDefaultSize, wxCHK_2STATE), 0,
               wxALL, 3);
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

    top->AddStretchSpacer();
    top->Add(Label(this, "Dummy\nDummy", Id::MessageLine), 0, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    auto* buttons = CreateOkCancelHelpButtons(this);
    top->Add(buttons, 0, wxGROW | wxTOP | wxBOTTOM | wxRIGHT, 5);

    previewWindow->SetMinSize(ConvertDialogToPixels(wxSize(150, 150)));
}

void hvnEditRectHoleDlg::OnValueChanged(int id)
{
    hvnEditElementDlg::OnValueChanged(id);
    if (workElement == nullptr || nominalOutline_ == nullptr || milledOutline_ == nullptr)
        return;
    for (RectHole* copy : {nominalOutline_, milledOutline_}) {
        copy->CopyFrom(*workElement);
        copy->SetPropertyInt("Bevel/FrontShape", 0);
        copy->SetPropertyInt("Bevel/RevShape", 0);
        copy->SetAngle(0);
    }
    // Plain fields: as properties they would choose the tool again.
    nominalOutline_->SetToolDiameter(0);
    nominalOutline_->CornerR = 0;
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
