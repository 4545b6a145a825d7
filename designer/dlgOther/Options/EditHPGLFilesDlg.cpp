/*
 * Shows one list of files and carries out adding and deleting on the collection behind it. A Setup
 * method picks the collection and mode_, fills the list and runs the dialog modally; the button
 * handlers then branch on mode_, change the collection and call FillList. Row numbers in the list
 * box serve as indexes into the collection, so both must keep the same order.
 */
#include "dlgOther/Options/EditHPGLFilesDlg.h"

#include "Macro/MacroFileList.h"
#include "Other/UserNotices.h"
#include "Panel/Objects/FreeFormFile.h"
#include "Panel/Objects/FreeFormFiles.h"
#include "Panel/Platte.h"
#include "UI/HelpController.h"
#include "dlgOther/Common/DialogHost.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/translation.h>

namespace {

constexpr int FileListId = 10199;
constexpr int AddId = 10200;
constexpr int DeleteId = 10201;

const wchar_t* const AddMacroTitle = L"Makrodatei hinzuf\u00fcgen";

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(hvnEditHPGLFilesDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(hvnEditHPGLFilesDlg, wxDialog)
    EVT_LISTBOX(FileListId, hvnEditHPGLFilesDlg::OnListSelected)
    EVT_BUTTON(AddId, hvnEditHPGLFilesDlg::OnAdd)
    EVT_BUTTON(DeleteId, hvnEditHPGLFilesDlg::OnDelete)
    EVT_BUTTON(wxID_HELP, hvnEditHPGLFilesDlg::OnHelp)
wxEND_EVENT_TABLE();
// clang-format on

hvnEditHPGLFilesDlg::hvnEditHPGLFilesDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                                         const wxPoint& position, const wxSize& size, long style)
    : host_(&host)
{
    Create(parent, id, caption, position, size, style);
}

bool hvnEditHPGLFilesDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                                 const wxSize& size, long style)
{
    if (!wxDialog::Create(parent, id, caption, position, size, style))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

hvnEditHPGLFilesDlg::~hvnEditHPGLFilesDlg() = default;

void hvnEditHPGLFilesDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation(L"&Geladene Dateien:")), 0, wxLEFT | wxRIGHT | wxTOP,
             10);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // No sorting style may be added here, because OnListSelected and OnDelete use the row number
    // as the collection's index.
    files_ = new wxListBox(this, FileListId, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE);
    row->Add(files_, 1, wxGROW | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    add_ = new wxButton(this, AddId, wxGetTranslation(L"&Einlesen..."));
    buttons->Add(add_, 0, wxGROW | wxALL, 5);
    delete_ = new wxButton(this, DeleteId, wxGetTranslation(L"&L\u00f6schen"));
    delete_->Disable();
    buttons->Add(delete_, 0, wxGROW | wxALL, 5);
    row->Add(buttons, 0, wxALIGN_TOP | wxALL, 0);
    top->Add(row, 1, wxGROW | wxALL, 0);
    auto* closing = new wxBoxSizer(wxHORIZONTAL);
    closing->Add(new wxButton(this, wxID_OK, wxGetTranslation(L"&OK")), 0, wxALL, 5);
    closing->Add(new wxButton(this, wxID_HELP, wxGetTranslation(L"&Help")), 0, wxALL, 5);
    top->Add(closing, 0, wxALIGN_RIGHT | wxALL, 5);
    SetSizer(top);
}

int hvnEditHPGLFilesDlg::SetupForPanelFiles(const std::shared_ptr<Halvorn::PWCore::Platte>& panel, std::int32_t mode)
{
    panel_ = panel;
    // Any value other than 1 counts as HPGL, so mode 2 is reached through SetupForMacroFiles
    // alone.
    mode_ = mode == 1 ? 1 : 0;
    macros_ = nullptr;
    collection_ = nullptr;
    // panel_ shares ownership of the panel while collection_ points to a list obtained from it.
    // The casts give both branches one common type.
    if (panel_)
        collection_ = mode_ == 1 ? static_cast<hvnFreeFormFiles*>(&panel_->GetContourFiles())
                                 : static_cast<hvnFreeFormFiles*>(&panel_->GetHPGLFiles());
    // In HPGL mode the caption from the creation stays.
    if (mode_ == 1)
        SetTitle(wxGetTranslation(L"DXF-Dateien einlesen/l\u00f6schen"));
    FillList();
    delete_->Disable();
    Layout();
    return ShowModal();
}

int hvnEditHPGLFilesDlg::SetupForMacroFiles(MacroFileList& macros)
{
    // The buttons exist since Create with the texts for panel files; these replace them before the
    // dialog shows.
    add_->SetLabel(wxGetTranslation(L"Hin&zuf\u00fcgen..."));
    delete_->SetLabel(wxGetTranslation(L"&Entfernen"));
    SetTitle(wxGetTranslation(L"Eingebundene Makrodateien verwalten"));
    Layout();
    macros_ = &macros;
    mode_ = 2;
    FillList();
    delete_->Disable();
    // Cleared before the modal loop so that the flag speaks for this run alone.
    m_macrosChanged = false;
    return ShowModal();
}

void hvnEditHPGLFilesDlg::FillList()
{
    wxArrayString names;
    if (mode_ == 2) {
        if (macros_)
            macros_->GetDisplayNames(names);
    } else if (collection_) {
        // The marks as the elements set them now: a partial refresh (the
        // save of a selection) may have left a used file unmarked.
        panel_->MarkFilesInUse(false, false);
        collection_->CollectNames(names);
    }
    // Clearing also drops the selection, so OnDelete and the Setup methods disable Delete
    // afterwards.
    files_->Clear();
    if (!names.empty())
        files_->Append(names);
}

void hvnEditHPGLFilesDlg::OnListSelected(wxCommandEvent&)
{
    const int row = files_->GetSelection();
    if (row == wxNOT_FOUND) {
        delete_->Disable();
        return;
    }
    if (mode_ == 2) {
        delete_->Enable();
        return;
    }
    const hvnFreeFormFile* file = collection_ ? collection_->GetFile(row) : nullptr;
    // A file that an element still uses cannot be deleted. The mark is as fresh as the last
    // FillList, which refreshed it.
    delete_->Enable(file && !file->InUse);
}

wxString hvnEditHPGLFilesDlg::ChooseMacroFile()
{
    const wxString filter = wxGetTranslation(L"Makrodateien (*.pml)|*.pml|Alle Dateien (*.*)|*");
    const wxArrayString chosen =
        ChooseFiles(host_->ProgramSettings(), wxGetTranslation(AddMacroTitle), wxString(), filter, false, this);
    // An empty choice means that nothing was chosen; of several paths just the first counts.
    return chosen.empty() ? wxString() : chosen[0];
}

void hvnEditHPGLFilesDlg::OnAdd(wxCommandEvent&)
{
    if (mode_ != 2) {
        if (collection_) {
            // The collection itself asks for the file and loads it; the dialog then lists the
            // result.
            collection_->AskAndLoad(wxString(), true);
            FillList();
        }
        return;
    }
    const wxString path = ChooseMacroFile();
    if (path.empty() || !macros_)
        return;
    wxMessageDialog question(this,
                             wxGetTranslation(L"M\u00f6chten Sie die Makrodatei nur zum lesen \u00f6ffnen (Bearbeiten "
                                              L"der Makros ist dann nicht m\u00f6glich)?"),
                             wxGetTranslation(AddMacroTitle), wxYES_NO | wxICON_QUESTION);
    // Yes means reading only; any other answer adds the database for editing.
    const bool readOnly = question.ShowModal() == wxID_YES;
    macros_->Add(path, readOnly);
    FillList();
    m_macrosChanged = true;
}

void hvnEditHPGLFilesDlg::OnDelete(wxCommandEvent&)
{
    const int row = files_->GetSelection();
    // OnAdd refills the list without touching Delete, so a click can arrive with no row selected.
    if (row == wxNOT_FOUND)
        return;
    if (mode_ == 2) {
        // The row is not negative here, so the cast keeps its value.
        if (!macros_ || static_cast<std::size_t>(row) >= macros_->size())
            return;
        macros_->RemoveAt(static_cast<std::size_t>(row));
        m_macrosChanged = true;
    } else if (panel_) {
        // The in-use rule is not tested again here; it rests on OnListSelected, which leaves
        // Delete disabled for such a file.
        if (mode_ == 1)
            panel_->RemoveContourFile(row);
        else
            panel_->RemoveHPGLFile(row);
    }
    // Rows after the deleted one have moved up, so the list is read anew and nothing stays
    // selected.
    FillList();
    delete_->Disable();
}

void hvnEditHPGLFilesDlg::OnHelp(wxCommandEvent&)
{
    if (const HelpController* help = host_->Help())
        help->OpenContext("plw_elements_macros");
}
