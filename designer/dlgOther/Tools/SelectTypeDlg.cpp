// The select-by-type dialog: its boxes in their grid cells, OK and Help.
#include "dlgOther/Tools/SelectTypeDlg.h"

#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Common/DialogHost.h"

#include "UI/HelpController.h"

#include <wx/checkbox.h>
#include <wx/gbsizer.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

// Lets the user tick element types and hands the result out in two ways. OnOK copies the ticks
// into the members that the caller reads, while the destructor writes them to the host's
// remembered choices even after a cancel. Create builds the controls first and then ticks them
// from those remembered choices. Two parallel tables drive it all: Rows ties a control id to a
// type, and Places gives the label and cell at the same index.
wxIMPLEMENT_DYNAMIC_CLASS(hvnSelectTypeDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(hvnSelectTypeDlg, wxDialog)
    EVT_BUTTON(wxID_OK, hvnSelectTypeDlg::OnOK)
    EVT_BUTTON(wxID_HELP, hvnSelectTypeDlg::OnHelp)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

constexpr int InsideGroupsId = 10320;

// The entry with id -1 ends every loop over this table, so it has to stay last.
const SelectTypeRow Rows[] = {
    {10321, 3}, {10322, 4}, {10323, 9},  {10000, 11}, {10001, 5},  {10002, 13},
    {10400, 6}, {10003, 8}, {10004, 10}, {10005, 14}, {10006, 15}, {-1, 0},
};

// The label and grid cell of each row of Rows.
struct BoxPlace {
    const wchar_t* label;
    // Starts at 1, because row 0 of the grid holds the question, which spans all three columns.
    int row;
    int column;
};
// Matched to Rows by index and without an end mark of its own, so a new type needs an entry at the
// same place in both. Index 3, for example, joins id 10000 and type 11 with "Schlitzkreis" in row
// 2, column 0.
const BoxPlace Places[] = {
    {L"Bohrung", 1, 0},         {L"Rechteckiger Durchbruch", 1, 1},
    {L"D-Bohrung", 1, 2},       {L"Schlitzkreis", 2, 0},
    {L"Planfl\u00e4che", 2, 1}, {L"Freikontur", 2, 2},
    {L"Text Gravur", 3, 0},     {L"HPGL-Gravur", 3, 1},
    {L"Gravurelement", 3, 2},   {L"Gewindebolzen/-buchse", 4, 0},
    {L"Grafikelement", 4, 1},
};

} // namespace

hvnSelectTypeDlg::hvnSelectTypeDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                                   const wxPoint& position, const wxSize& size, long style)
    : host_(&host)
{
    Create(parent, id, caption, position, size, style);
}

bool hvnSelectTypeDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                              const wxSize& size, long style)
{
    insideGroupsBox_ = nullptr;
    // Stops command events from the boxes and buttons at this dialog instead of letting them
    // travel on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, position, size, style, "dialog");
    CreateControls();
    const RememberedChoices& remembered = host_->Remembered();
    // Runs after CreateControls, since the boxes are looked up by their ids. A type that is not
    // remembered is explicitly unticked.
    for (const SelectTypeRow* row = Rows; row->id != -1; ++row)
        if (auto* box = dynamic_cast<wxCheckBox*>(FindWindow(row->id)))
            box->SetValue(remembered.selectedTypes.contains(row->type));
    insideGroupsBox_->SetValue(remembered.selectInsideGroups);
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    // Centring comes after the sizer has fixed the final size, otherwise the dialog would sit off
    // centre.
    Centre(wxBOTH);
    return true;
}

void hvnSelectTypeDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* grid = new wxGridBagSizer(0, 0);
    grid->SetEmptyCellSize(wxSize(10, 20));
    top->Add(grid, 1, wxGROW | wxALL, 0);
    grid->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation(L"Welche Element-Typen ausw\u00e4hlen?")),
              wxGBPosition(0, 0), wxGBSpan(1, 3), wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    for (std::size_t i = 0; Rows[i].id != -1; ++i) {
        auto* box = new wxCheckBox(this, Rows[i].id, wxGetTranslation(Places[i].label));
        box->SetValue(false);
        grid->Add(box, wxGBPosition(Places[i].row, Places[i].column), wxGBSpan(1, 1),
                  wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }
    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0, wxGROW | wxALL,
             5);
    insideGroupsBox_ =
        new wxCheckBox(this, InsideGroupsId, wxGetTranslation(L"Auch innerhalb von Gruppen ausw\u00e4hlen"));
    insideGroupsBox_->SetValue(false);
    top->Add(insideGroupsBox_, 0, wxALIGN_LEFT | wxALL, 5);
    top->Add(CreateOkCancelHelpButtons(this), 0, wxGROW | wxALL, 5);
}

const SelectTypeRow* hvnSelectTypeDlg::TypeRows()
{
    return Rows;
}

// Goes from type to control id through Rows and then to the window. The result is also null while
// the controls do not exist yet.
wxCheckBox* hvnSelectTypeDlg::GetTypeBox(std::uint32_t type) const
{
    for (const SelectTypeRow* row = Rows; row->id != -1; ++row)
        if (row->type == type)
            return dynamic_cast<wxCheckBox*>(FindWindow(row->id));
    return nullptr;
}

void hvnSelectTypeDlg::OnOK(wxCommandEvent& event)
{
    // Cleared so that a second OK does not add to the first. The set sorts by type number: with
    // the boxes for 11 and 5 ticked, the caller iterates over 5 and then 11, whatever the table
    // order.
    chosenTypes_.clear();
    for (const SelectTypeRow* row = Rows; row->id != -1; ++row)
        if (auto* box = dynamic_cast<wxCheckBox*>(FindWindow(row->id)); box != nullptr && box->GetValue())
            chosenTypes_.insert(row->type);
    insideGroups_ = insideGroupsBox_ != nullptr && insideGroupsBox_->GetValue();
    event.Skip();
}

hvnSelectTypeDlg::~hvnSelectTypeDlg()
{
    // Without a host or controls there is nothing to remember, as with a default-constructed
    // dialog.
    if (host_ == nullptr || insideGroupsBox_ == nullptr)
        return;
    RememberedChoices& remembered = host_->Remembered();
    remembered.selectedTypes.clear();
    // The boxes can still be read here, because wxWidgets destroys child windows only in the base
    // class destructor, which runs after this body.
    for (const SelectTypeRow* row = Rows; row->id != -1; ++row)
        if (auto* box = dynamic_cast<wxCheckBox*>(FindWindow(row->id)); box != nullptr && box->GetValue())
            remembered.selectedTypes.insert(row->type);
    remembered.selectInsideGroups = insideGroupsBox_->GetValue();
}

void hvnSelectTypeDlg::OnHelp(wxCommandEvent&)
{
    // With no help controller on the host the button does nothing.
    if (const HelpController* help = host_->Help())
        help->OpenContext("plw_Tools_Assistance_Marking");
}
