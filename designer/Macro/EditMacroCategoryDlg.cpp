// The macro category dialog: its controls, its tables and the loading and
// storing of the record.
#include "Macro/EditMacroCategoryDlg.h"

#include "Macro/TransGrid.h"
#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Common/SelectCategory.h"

#include "Macro/CategoryObject.h"
#include "Macro/MacroDatabase.h"
#include "Macro/MacroItemData.h"
#include "Panel/Platte.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/collpane.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace Mc = MacroCategoryDialogId;
namespace Id = ElementDialogId;

// Edits one category or macro element record of a macro database in a modal dialog. EditItem fills
// the category picker, loads the record, hands it to the inherited element dialog and, after OK,
// writes it back through the call that matches the item's kind. The static tables tie control ids
// to property names, and the name field and the translation grid are linked there in both
// directions. Create has to run before EditItem, because the picker and the label that EditItem
// uses are made in CreateControls.
wxIMPLEMENT_DYNAMIC_CLASS(hvnEditMacroCategoryDlg, hvnEditElementDlg);

wxBEGIN_EVENT_TABLE(hvnEditMacroCategoryDlg, hvnEditElementDlg) EVT_BUTTON(wxID_OK, hvnEditMacroCategoryDlg::OnOK)
    wxEND_EVENT_TABLE()

namespace {

const PropertyControlRow PropertyControls[] = {
    {Mc::Name, L"Name"},
    {Mc::Category, L"Category"},
    {-1, nullptr},
};

// Name and grid show the same names, so there is one row for each direction: a change in either
// one concerns the other. A -1 ends a row, and a row that begins with -1 ends the table.
const DependencyRow Dependencies[] = {
    {{Mc::Name, Mc::Grid, -1}},
    {{Mc::Grid, Mc::Name, -1}},
    {{-1}},
};

const GridDescriptor Grids[] = {
    {Mc::Grid, L"TranslationList", {L"Name", L"*"}},
    {-1, nullptr, {L"*"}},
};

// The German source text is the key of the translation. It is decoded explicitly as UTF-8, so that
// umlauts as in "&Übersetzung" match whatever the system's narrow encoding is.
wxString T(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text));
}

} // namespace

hvnEditMacroCategoryDlg::hvnEditMacroCategoryDlg()
{
    Init();
}

hvnEditMacroCategoryDlg::hvnEditMacroCategoryDlg(DialogHost& host, wxWindow* parent, wxWindowID id,
                                                 const wxString& caption, const wxPoint& position, const wxSize& size,
                                                 long style)
    : hvnEditElementDlg(host)
{
    Init();
    Create(parent, id, caption, position, size, style);
}

bool hvnEditMacroCategoryDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                                     const wxSize& size, long style)
{
    // Keeps command events of the dialog's controls from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    hvnEditElementDlg::Create(parent, id, caption, position, size, style, "dialogBox");
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void hvnEditMacroCategoryDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* fields = new wxFlexGridSizer(0, 2, 0, 0);
    // Columns count from 0, so it is the column of input fields that takes up extra width.
    fields->AddGrowableCol(1);
    top->Add(fields, 0, wxGROW | wxALL, 5);
    categoryLabel_ = new wxStaticText(this, Mc::CategoryLabel, T("In &Kategorie:"));
    fields->Add(categoryLabel_, 0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    picker_ =
        new hvnSelectCategory(*host_, this, Mc::Category, wxString(), wxDefaultPosition, wxDefaultSize, wxCB_READONLY);
    fields->Add(picker_, 1, wxGROW | wxALL, 5);
    fields->Add(new wxStaticText(this, wxID_STATIC, T("&Name:")), 0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    fields->Add(new wxTextCtrl(this, Mc::Name), 1, wxGROW | wxALL, 5);

    auto* pane = new wxCollapsiblePane(this, Mc::Translations, T("&Übersetzung"), wxDefaultPosition, wxDefaultSize,
                                       wxNO_BORDER | wxTAB_TRAVERSAL);
    top->Add(pane, 0, wxGROW | wxALL, 5);
    auto* paneSizer = new wxBoxSizer(wxVERTICAL);
    pane->GetPane()->SetSizer(paneSizer);
    // The height is given in dialog units and so follows the font: with characters 16 pixels high,
    // 75 units are 75 * 16 / 8 = 150 pixels.
    grid_ =
        new hvnTransGrid(pane->GetPane(), Mc::Grid, wxDefaultPosition,
                         wxSize(-1, ConvertDialogToPixels(wxSize(0, 75)).y), wxSUNKEN_BORDER | wxHSCROLL | wxVSCROLL);
    grid_->SetDefaultColSize(50);
    grid_->SetDefaultRowSize(25);
    grid_->SetColLabelSize(25);
    grid_->SetRowLabelSize(50);
    paneSizer->Add(grid_, 1, wxGROW | wxALL, 5);

    // The two lines of text make the size hints reserve room for a message of two lines.
    top->Add(new wxStaticText(this, Id::MessageLine, "Dummy\nDummy"), 0, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    auto* buttons = CreateOkCancelHelpButtons(this);
    top->Add(buttons, 0, wxGROW | wxALL, 5);
}

std::unique_ptr<Halvorn::PWCore::Element> hvnEditMacroCategoryDlg::CreateWorkElement()
{
    return std::make_unique<TCategoryObject>(previewPanel->GetProgramSettings());
}

const PropertyControlRow* hvnEditMacroCategoryDlg::GetPropertyControlTable() const
{
    return PropertyControls;
}

const DependencyRow* hvnEditMacroCategoryDlg::GetDependencyTable() const
{
    return Dependencies;
}

const GridDescriptor* hvnEditMacroCategoryDlg::DoGetGridTables() const
{
    return Grids;
}

void hvnEditMacroCategoryDlg::PropertyToGrid(const GridDescriptor& descriptor)
{
    // The base has to fill the grid first, since the labels go onto the rows it creates.
    hvnEditElementDlg::PropertyToGrid(descriptor);
    if (auto* grid = dynamic_cast<wxGrid*>(FindWindow(descriptor.gridId)))
        LabelTransGridRows(*grid, GetGridTable(descriptor).rowNames);
}

void hvnEditMacroCategoryDlg::OnOK(wxCommandEvent& event)
{
    CommitTransGridEdit(grid_);
    // With true, a call made while the application is already yielding returns quietly instead of
    // raising an assertion.
    wxTheApp->Yield(true);
    event.Skip();
}

int hvnEditMacroCategoryDlg::EditItem(hvnMacroItemData* item)
{
    if (item == nullptr || item->database == nullptr)
        return 1;
    item_ = item;
    picker_->FillFromDatabase(*item->database);
    std::unique_ptr<TCategoryObject> record;
    if (item->kind == MacroItemKindMacro) {
        record = item->database->LoadObjectInfo(item->id);
        SetTitle(T("Makroelement bearbeiten"));
        categoryLabel_->SetLabel(T("Kategorie:"));
    } else {
        record = item->database->LoadCategory(item->id);
    }
    if (!record)
        return 1;
    record->itemData = item;
    SetElement(record.get());
    if (ShowModal() == wxID_OK) {
        if (item->kind == MacroItemKindMacro)
            item->database->UpdateObjectInfo(item->id, *record);
        else
            item->database->SaveCategory(item->id, *record);
    }
    // Detaches the dialog from the record before the local pointer destroys it at the return;
    // after Cancel the record is dropped without being stored.
    SetElement(nullptr);
    return 1;
}
