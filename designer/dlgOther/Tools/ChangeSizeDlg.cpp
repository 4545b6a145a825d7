// The resize dialog: its controls, tables, anchor and the asking.
#include "dlgOther/Tools/ChangeSizeDlg.h"

#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Common/DialogControls.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Common/ResourceBitmaps.h"
#include "dlgOther/Tools/KoordElement.h"

#include "Other/SpinCtrlDbl.h"

#include <utility>

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>

namespace Cs = ChangeSizeDialogId;
namespace Id = ElementDialogId;

namespace {

// Links each control id to a property key of TKoordElement; the width and height fields edit the
// keys X and Y. The row with -1 ends the table.
const PropertyControlRow PropertyControls[] = {
    {Cs::Width, L"X"},
    {Cs::Height, L"Y"},
    {Cs::DX, L"DX"},
    {Cs::DY, L"DY"},
    {Cs::ScaleX, L"ScaleX"},
    {Cs::ScaleY, L"ScaleY"},
    {Cs::KeepAspect, L"KeepAspect"},
    {-1, nullptr},
};

// Each row names a control, then what to reload after it changes. Absolute size, difference and
// percentage describe the same size, so an edit in one has to show in the others; a change of unit
// reloads all the fields too.
const DependencyRow Dependencies[] = {
    {{Cs::Width, Id::AllControls, -1}},      {{Cs::Height, Id::AllControls, -1}}, {{Cs::DX, Id::AllControls, -1}},
    {{Cs::DY, Id::AllControls, -1}},         {{Cs::ScaleX, Id::AllControls, -1}}, {{Cs::ScaleY, Id::AllControls, -1}},
    {{Cs::KeepAspect, Id::AllControls, -1}}, {{Id::Unit, Id::AllControls, -1}},   {{-1}},
};

// The images by the row and the column offset from the anchor.
const wchar_t* const ArrowNames[3][3] = {
    {L"ArrowNE", L"ArrowN", L"ArrowNW"},
    {L"ArrowE", L"Dot", L"ArrowW"},
    {L"ArrowSE", L"ArrowS", L"ArrowSW"},
};

wxString ImagePath(const wxString& name)
{
    return "Images/ChangeSizeDlg/" + name + ".png";
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(hvnChangeSizeDlg, hvnEditElementDlg);

// clang-format off
wxBEGIN_EVENT_TABLE(hvnChangeSizeDlg, hvnEditElementDlg)
    EVT_TOOL_RANGE(ChangeSizeDialogId::FirstAnchorTool, ChangeSizeDialogId::FirstAnchorTool + 8,
        hvnChangeSizeDlg::OnAnchorTool)
    EVT_COMMAND_RANGE(ChangeSizeDialogId::FirstAnchorButton, ChangeSizeDialogId::FirstAnchorButton + 8, wxEVT_BUTTON,
        hvnChangeSizeDlg::OnAnchorButton)
wxEND_EVENT_TABLE()
// clang-format on

hvnChangeSizeDlg::hvnChangeSizeDlg()
{
    Init();
}

hvnChangeSizeDlg::hvnChangeSizeDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& title,
                                   const wxPoint& pos, const wxSize& size, long style)
    : hvnEditElementDlg(host)
{
    Init();
    Create(parent, id, title, pos, size, style);
}

hvnChangeSizeDlg::~hvnChangeSizeDlg()
{
    // The dialog owns these bitmaps. Buttons and tools hold reference-counted wxBitmap objects of
    // their own, so the images can go before the child windows do.
    for (auto& row : anchorImages_)
        for (wxBitmap*& image : row) {
            delete image;
            image = nullptr;
        }
    delete emptyImage_;
    emptyImage_ = nullptr;
}

bool hvnChangeSizeDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                              const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    hvnEditElementDlg::Create(parent, id, title, pos, size, style, "dialogBox");
    // The controls have to exist before the size hints are taken from the sizer, and the final
    // size before centring.
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void hvnChangeSizeDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    const auto heading = [&](const wxString& text) {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        line->Add(new wxStaticText(this, wxID_STATIC, text), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
        line->Add(new wxStaticLine(this, wxID_STATIC), 1, wxALIGN_CENTER_VERTICAL);
        top->Add(line, 0, wxGROW | wxALL, 5);
    };
    heading(T(L"A&nker"));
    const int barIds[3] = {10303, 10002, 10010};
    for (int row = 0; row < 3; ++row) {
        auto* bar = new wxToolBar(this, barIds[row], wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL | wxTB_FLAT);
        for (int column = 0; column < 3; ++column)
            bar->AddCheckTool(Cs::FirstAnchorTool + row * 3 + column, wxString(), wxBitmap(24, 24));
        bar->Realize();
        // The tool bars stay hidden and the button grid below is what the user sees;
        // UpdateAnchorTools keeps both in step.
        bar->Hide();
        anchorBars_[row] = bar;
    }
    auto* grid = new wxGridSizer(3, 3, 0, 0);
    for (int cell = 0; cell < 9; ++cell)
        grid->Add(new wxBitmapButton(this, Cs::FirstAnchorButton + cell, wxBitmap(24, 24)), 0, wxALIGN_CENTER);
    top->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    heading(T(L"Neue &Gr\u00f6\u00dfe:"));
    top->Add(new wxCheckBox(this, Cs::KeepAspect, T(L"&Seitenverh\u00e4ltnis erhalten")), 0, wxALL, 5);
    // Given in dialog units, so the fields grow with the dialog's font.
    const int fieldWidth = ConvertDialogToPixels(wxSize(35, -1)).GetWidth();
    const auto field = [&](wxWindow* parent, int id) {
        return new wxSpinCtrlDbl(parent, id, wxString(), wxDefaultPosition, wxSize(fieldWidth, -1), wxTE_PROCESS_ENTER,
                                 -1000000, 1000000, 0, -1.0, 2);
    };
    const auto group = [&](const wxString& label, wxSizer* into, int proportion) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, label);
        into->Add(box, proportion, wxGROW | wxALL, 5);
        auto* rows = new wxFlexGridSizer(2, 3, 0, 0);
        box->Add(rows, 0, wxALL, 0);
        // The caller needs both: the static box as parent for the controls and the grid to place
        // them in, two rows of label, field and unit.
        return std::pair{box->GetStaticBox(), rows};
    };
    const auto row = [](wxFlexGridSizer* rows, wxWindow* label, wxWindow* field, wxWindow* unit) {
        rows->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        rows->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        rows->Add(unit, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    };
    // The order matters: millimetres at 0 and inches at 1 match the unit numbers that AskNewSize
    // sets.
    wxArrayString units;
    units.Add(T(L"Millimeter"));
    units.Add(T(L"Zoll"));
    auto [absolute, absoluteRows] = group(T(L"Absolut"), top, 0);
    row(absoluteRows, new wxStaticText(absolute, wxID_STATIC, T(L"&X:")), field(absolute, Cs::Width),
        new wxComboBox(absolute, Id::Unit, units[0], wxDefaultPosition, wxDefaultSize, units, wxCB_READONLY));
    row(absoluteRows, new wxStaticText(absolute, wxID_STATIC, T(L"&Y:")), field(absolute, Cs::Height),
        new wxStaticText(absolute, 20101, T(L"Millimeter")));
    auto* sideBySide = new wxBoxSizer(wxHORIZONTAL);
    top->Add(sideBySide, 0, wxGROW, 0);
    auto [relative, relativeRows] = group(T(L"Relativ"), sideBySide, 1);
    row(relativeRows, new wxStaticText(relative, wxID_STATIC, T(L"&DX:")), field(relative, Cs::DX),
        new wxStaticText(relative, 20102, T(L"Millimeter")));
    row(relativeRows, new wxStaticText(relative, wxID_STATIC, T(L"DY:")), field(relative, Cs::DY),
        new wxStaticText(relative, 20103, T(L"Millimeter")));
    auto [percent, percentRows] = group(T(L"&Prozentual"), sideBySide, 1);
    row(percentRows, new wxStaticText(percent, wxID_STATIC, T(L"X:")), field(percent, Cs::ScaleX),
        new wxStaticText(percent, wxID_STATIC, "%"));
    row(percentRows, new wxStaticText(percent, wxID_STATIC, T(L"Y:")), field(percent, Cs::ScaleY),
        new wxStaticText(percent, wxID_STATIC, "%"));
    top->Add(CreateOkCancelHelpButtons(this), 0, wxGROW | wxALL, 5);

    // Loads each image once; later changes of the anchor only choose among them. The indexes are
    // the offsets from the anchor plus 1, as in ArrowNames.
    for (int dr = 0; dr < 3; ++dr)
        for (int dc = 0; dc < 3; ++dc)
            anchorImages_[dr][dc] =
                new wxBitmap(LoadResourceBitmap(host_->ProgramSettings(), ImagePath(ArrowNames[dr][dc])));
    emptyImage_ = new wxBitmap(LoadResourceBitmap(host_->ProgramSettings(), ImagePath(L"Empty")));
}

std::unique_ptr<Halvorn::PWCore::Element> hvnChangeSizeDlg::CreateWorkElement()
{
    return std::make_unique<TKoordElement>();
}

const PropertyControlRow* hvnChangeSizeDlg::GetPropertyControlTable() const
{
    return PropertyControls;
}

const DependencyRow* hvnChangeSizeDlg::GetDependencyTable() const
{
    return Dependencies;
}

int& hvnChangeSizeDlg::Anchor()
{
    // Returns a reference, so assigning to it stores the choice with the host, where a later
    // dialog on the same host finds it. Without a host the choice lives in this dialog alone.
    return host_ != nullptr ? host_->Remembered().resizeAnchor : unhostedAnchor_;
}

wxString hvnChangeSizeDlg::AnchorImageName(int anchorCell, int cell)
{
    // Row and column distance from the anchor. With the anchor in the centre (4), cell 0 gives -1
    // and -1, hence ArrowNames[0][0], "ArrowNE"; the anchor's own cell gives the dot. With the
    // anchor at 0, cell 8 lies two rows away and gets "Empty".
    const int dr = cell / 3 - anchorCell / 3;
    const int dc = cell % 3 - anchorCell % 3;
    if (dr < -1 || dr > 1 || dc < -1 || dc > 1)
        return L"Empty";
    return ArrowNames[dr + 1][dc + 1];
}

void hvnChangeSizeDlg::OnAnchorTool(wxCommandEvent& event)
{
    // The choice is stored at the click, so it is kept even when the dialog is cancelled
    // afterwards.
    Anchor() = event.GetId() - Cs::FirstAnchorTool;
    UpdateAnchorTools();
}

void hvnChangeSizeDlg::OnAnchorButton(wxCommandEvent& event)
{
    Anchor() = event.GetId() - Cs::FirstAnchorButton;
    UpdateAnchorTools();
}

void hvnChangeSizeDlg::UpdateAnchorTools()
{
    const int anchor = Anchor();
    // Sets all nine tools, not just the new one. A check tool flips itself when clicked, so a
    // click on the current anchor would otherwise leave none checked.
    for (int cell = 0; cell < 9; ++cell)
        if (wxToolBar* bar = anchorBars_[cell / 3])
            bar->ToggleTool(Cs::FirstAnchorTool + cell, cell == anchor);
    UpdateAnchorImages();
}

void hvnChangeSizeDlg::UpdateAnchorImages()
{
    const int anchor = Anchor();
    for (int cell = 0; cell < 9; ++cell) {
        const int dr = cell / 3 - anchor / 3;
        const int dc = cell % 3 - anchor % 3;
        // The same neighbour rule as in AnchorImageName, here choosing among the loaded bitmaps;
        // it also keeps the indexes below within 0 to 2.
        const bool far = dr < -1 || dr > 1 || dc < -1 || dc > 1;
        const wxBitmap* image = far ? emptyImage_ : anchorImages_[dr + 1][dc + 1];
        // The bitmaps are null until CreateControls has loaded them.
        if (image == nullptr)
            continue;
        if (auto* button = dynamic_cast<wxBitmapButton*>(FindWindow(Cs::FirstAnchorButton + cell)))
            button->SetBitmap(*image);
        if (wxToolBar* bar = anchorBars_[cell / 3])
            bar->SetToolNormalBitmap(Cs::FirstAnchorTool + cell, *image);
    }
}

// Loads the size of the given box into the work element, runs the dialog and, on OK, moves the
// corners so that the anchor point stays where it was. Both corners are left unchanged on cancel
// or when the work element is not a TKoordElement.
bool hvnChangeSizeDlg::AskNewSize(Halvorn::Point<long, 3u>& minCorner, Halvorn::Point<long, 3u>& maxCorner,
                                  bool keepAspect, int unitSystem, const wxString& title)
{
    auto* memory = dynamic_cast<TKoordElement*>(workElement);
    if (memory == nullptr)
        return false;
    // Subtracted as doubles because the difference of two long values can overflow where long has
    // 32 bits.
    const double oldWidth = static_cast<double>(maxCorner.x) - static_cast<double>(minCorner.x);
    const double oldHeight = static_cast<double>(maxCorner.y) - static_cast<double>(minCorner.y);
    const TKoordElement::Position size{Halvorn::Detail::RoundToInt32(oldWidth),
                                       Halvorn::Detail::RoundToInt32(oldHeight)};
    memory->SetPosition(size);
    // The reference is the size before the change; it starts equal to the edited size.
    memory->SetReference(size);
    memory->SetKeepAspect(keepAspect);
    memory->SetKeepAspectLocked(keepAspect);
    // The unit list offers millimetres and inches; any other unit shows
    // millimetres.
    memory->SetUnitSystem(unitSystem == 1 ? 1 : 0);
    memory->Update();
    // The anchor may have been changed through the host since this dialog was last shown, so tools
    // and images are brought up to date first.
    UpdateAnchorTools();
    if (!title.empty())
        SetTitle(title);
    if (ShowModal() != wxID_OK)
        return false;
    const int anchor = Anchor();
    // The share of the change in width taken up at the left edge: 0, 0.5 or 1 for the left, middle
    // or right column.
    const double fx = (anchor % 3) / 2.0;
    // Rows count downwards while y grows upwards, hence the reversal: the top row gives 1, the
    // middle 0.5 and the bottom 0.
    const double fy = 1.0 - (anchor / 3) / 2.0;
    const TKoordElement::Position chosen = memory->GetPosition();
    // Example: a box from 100 to 300 is widened from 200 to 260. Anchored on the right, x = 100 +
    // (200 - 260) * 1 = 40 and the right edge stays at 300; anchored in the middle, the box runs
    // from 70 to 330.
    const double x = static_cast<double>(minCorner.x) + (size.x - static_cast<double>(chosen.x)) * fx;
    const double y = static_cast<double>(minCorner.y) + (size.y - static_cast<double>(chosen.y)) * fy;
    const std::int32_t left = Halvorn::Detail::TruncateToInt32(x);
    const std::int32_t bottom = Halvorn::Detail::TruncateToInt32(y);
    minCorner = {left, bottom};
    // Measured from the already truncated corner, so the box gets exactly the chosen size.
    // Shrinking 201 to 200 about the middle from 100 gives x = 100.5, cut to 100, and a right edge
    // of 300.
    maxCorner = {Halvorn::Detail::RoundToInt32(static_cast<double>(left) + chosen.x),
                 Halvorn::Detail::RoundToInt32(static_cast<double>(bottom) + chosen.y)};
    return true;
}
