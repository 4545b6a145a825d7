// The system holes dialog: listing the systems, the note, and inserting a
// system's pattern into the current panel.
#include "dlgOther/Tools/InsertSpezial.h"

#include "dlgOther/Common/DialogControls.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Panes/ElementErrorDlg.h"

#include "Other/GlobalSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"
#include "Support/IniFile.h"
#include "UI/HelpController.h"

#include <memory>
#include <optional>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

using Halvorn::PWCore::Platte;
using Halvorn::PWCore::SystemHoles;

namespace {

// The reader's text of a failure.
wxString TextOf(const Halvorn::Goof& failure)
{
    return !failure.CustomerMessage().empty() ? failure.CustomerMessage() : failure.Message();
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(hvnInsertSpezialDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(hvnInsertSpezialDlg, wxDialog)
    EVT_LISTBOX(InsertSpezialId::Systems, hvnInsertSpezialDlg::OnSystemSelected)
    EVT_LISTBOX_DCLICK(InsertSpezialId::Systems, hvnInsertSpezialDlg::OnOK)
    EVT_BUTTON(wxID_OK, hvnInsertSpezialDlg::OnOK)
    EVT_BUTTON(wxID_HELP, hvnInsertSpezialDlg::OnHelp)
wxEND_EVENT_TABLE()
// clang-format on

hvnInsertSpezialDlg::hvnInsertSpezialDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                                         const wxPoint& pos, const wxSize& size, long style)
    : host_(&host)
{
    Create(parent, id, caption, pos, size, style);
}

bool hvnInsertSpezialDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void hvnInsertSpezialDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    top->Add(new wxStaticText(this, wxID_STATIC, T(L"System:")), 0, wxALL, 5);
    systems_ = new wxListBox(this, InsertSpezialId::Systems, wxDefaultPosition, wxSize(-1, 150), wxArrayString(),
                             wxLB_SINGLE, wxDefaultValidator, "listBox");
    top->Add(systems_, 1, wxGROW | wxALL, 5);
    const wxString choices[] = {T(L"Systembohrungen &l\u00f6schen"),
                                T(L"nur &unver\u00e4nderte Systembohrungen l\u00f6schen"),
                                T(L"Systembohrungen &behalten")};
    existing_ = new wxRadioBox(this, InsertSpezialId::Existing, T(L"Vorhandene Systembohrungen"), wxDefaultPosition,
                               wxDefaultSize, 3, choices, 1, wxRA_SPECIFY_COLS, wxDefaultValidator, "radioBox");
    existing_->SetSelection(0);
    top->Add(existing_, 0, wxGROW | wxALL, 5);
    note_ = new wxStaticText(this, wxID_STATIC, "Dummy\nDummy");
    top->Add(note_, 0, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    // The note's two lines stay reserved while it is hidden.
    top->SetItemMinSize(note_, note_->GetBestSize());
    auto* buttons = new wxStdDialogButtonSizer;
    ok_ = new wxButton(this, wxID_OK, T(L"&OK"));
    ok_->SetDefault();
    buttons->AddButton(ok_);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, T(L"&Abbrechen")));
    buttons->AddButton(new wxButton(this, wxID_HELP, T(L"&Help")));
    buttons->Realize();
    top->Add(buttons, 0, wxGROW | wxALL, 5);

    if (LoadSystems()) {
        for (const SystemEntry& entry : entries_)
            systems_->Append(entry.name);
        note_->SetForegroundColour(wxColour(0, 0, 255));
        ShowNote(entries_.front().hint);
        existing_->Enable(HasSystemHoles());
        return;
    }
    systems_->Disable();
    existing_->Disable();
    ok_->Disable();
    note_->SetForegroundColour(wxColour(255, 0, 0));
    note_->SetLabel(loadError_.empty()
                        ? T(L"Fehler: Die ben\u00f6tigten Konfigurationsdateien konnten nicht geladen werden.")
                        : loadError_);
}

bool hvnInsertSpezialDlg::LoadSystems()
{
    entries_.clear();
    loadError_.clear();
    try {
        // The special folder of the current document's program, without a
        // document of the program the host names.
        const DialogHost& host = *host_;
        const std::shared_ptr<Platte> panel = host.CurrentPanel();
        SystemHoles catalogue(panel ? panel->GetProgramSettings() : host.ProgramSettings());
        entries_ = catalogue.GetFiles();
        return catalogue.IsLoaded() && !entries_.empty();
    } catch (const Halvorn::Goof& failure) {
        loadError_ = TextOf(failure);
        wxLogError("%s", loadError_);
        entries_.clear();
        return false;
    }
}

bool hvnInsertSpezialDlg::HasSystemHoles() const
{
    const std::shared_ptr<Platte> panel = host_->CurrentPanel();
    if (!panel)
        return false;
    for (const Halvorn::PWCore::Element* element = panel->GetFirstElement(); element != nullptr;
         element = element->GetNext())
        if ((element->GetFlags() & Halvorn::PWCore::ElementFlags::SystemHole) != 0)
            return true;
    return false;
}

void hvnInsertSpezialDlg::ShowNote(const wxString& note)
{
    note_->Show(!note.empty());
    if (!note.empty())
        note_->SetLabel(T(L"Hinweis: ") + note);
    Layout();
}

void hvnInsertSpezialDlg::OnSystemSelected(wxCommandEvent&)
{
    const int selected = systems_->GetSelection();
    if (selected >= 0 && selected < static_cast<int>(entries_.size()))
        ShowNote(entries_[selected].hint);
}

void hvnInsertSpezialDlg::OnOK(wxCommandEvent&)
{
    wxArrayInt selections;
    if (host_->CurrentPanel() && systems_->GetSelections(selections) == 1 && selections[0] >= 0 &&
        selections[0] < static_cast<int>(entries_.size()))
        InsertSystem(entries_[selections[0]]);
    EndModal(0);
}

void hvnInsertSpezialDlg::OnHelp(wxCommandEvent&)
{
    if (const HelpController* help = host_->Help())
        help->OpenContext("plw_Elements_Milling_SystemHoles");
}

void hvnInsertSpezialDlg::InsertSystem(const SystemEntry& entry)
{
    const std::shared_ptr<Platte> panel = host_->CurrentPanel();
    if (!panel)
        return;
    // A catalogue of the one file: the size sections and the insertion read
    // it through the panel library.
    std::optional<SystemHoles> catalogue;
    Halvorn::PWCore::SystemHoleDimension best;
    unsigned index = 0;
    try {
        catalogue.emplace(panel->GetProgramSettings());
        const Halvorn::IniFile check(entry.folder, entry.file);
        const std::vector<SystemEntry>& files = catalogue->GetFiles();
        while (index < files.size() && (files[index].folder != entry.folder || files[index].file != entry.file))
            ++index;
        if (index == files.size())
            return;
        SystemHoles::HandleExcistSystemHoles(panel, existing_->GetSelection());
        try {
            best = catalogue->FindBestDimension(panel, index);
        } catch (const Halvorn::Failure&) {
            // A section that names no size ends the insertion; what was
            // removed stays removed.
            return;
        }
    } catch (const Halvorn::Goof& failure) {
        wxMessageBox(TextOf(failure), T(L"Fehler"), wxOK | wxICON_ERROR, this);
        return;
    }
    if (best.section.empty())
        return;
    if (!best.question.empty()) {
        const int answer = wxMessageBox(best.question, T(L"Gr\u00f6\u00dfe anpassen?"),
                                        wxYES_NO | wxCANCEL | wxNO_DEFAULT | wxICON_QUESTION, this);
        if (answer == wxCANCEL)
            return;
        if (answer == wxYES)
            SystemHoles::SetPanelSize(panel, {best.width, best.height});
    }
    Halvorn::PWCore::SystemHoleInsertResult result;
    try {
        result = catalogue->ReadAndInsert(panel, index, best.section);
    } catch (const Halvorn::Goof& failure) {
        wxMessageBox(TextOf(failure), T(L"Fehler"), wxOK | wxICON_ERROR, this);
        return;
    }
    if (!result.empty && !result.valid) {
        wxMessageBox(result.error, "Interner Fehler", wxOK | wxCANCEL, this);
    } else if (!result.messages.empty()) {
        ElementErrorDlg errors(*host_, nullptr, 10238, T(L"Fehler bei Eigenschafts-\u00c4nderungen"), wxDefaultPosition,
                               wxDefaultSize,
                               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER |
                                   wxCLIP_CHILDREN | wxTAB_TRAVERSAL);
        errors.SetSize(800, 400);
        errors.ShowErrors(result.messages, *panel, false, true);
    }
    panelChanged_ = true;
}
