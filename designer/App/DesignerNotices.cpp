/*
 * Shows the design program's notices in two ways. Message boxes, the configuration failure and the
 * file dialog appear at once, whatever the state. Hints and progress depend on dialogs_, which is
 * both the host and the switch: until ShowHintsAndProgress sets it, their calls return without
 * doing anything.
 */
#include "App/DesignerNotices.h"

#include "dlgOther/Common/HintDialog.h"
#include "dlgOther/Common/ProgressDisplay.h"

#include "UI/ConfigurationFailureBox.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

DesignerNotices::DesignerNotices(ProgressDisplay& progress, const GlobalSettingsRecord& settings)
    : progress_(progress), settings_(settings)
{
}

void DesignerNotices::ShowHintsAndProgress(DialogHost& dialogs)
{
    dialogs_ = &dialogs;
}

void DesignerNotices::ShowHint(std::int32_t hint, bool mandatory, wxWindow* parent)
{
    if (dialogs_ != nullptr)
        ShowHintDialog(*dialogs_, hint, mandatory, parent);
}

void DesignerNotices::ShowMessageBox(const wxString& text, const wxString& caption, long style)
{
    wxMessageBox(text, caption, style, nullptr);
}

void DesignerNotices::ShowErrorBox(const wxString& text)
{
    wxMessageBox(text, "Error", wxOK | wxICON_ERROR, nullptr);
}

void DesignerNotices::BeginProgress(const wxString& title, int first, int second, void* context)
{
    // The two numbers act as flags, so any value but 0 counts as true. The cast from void* is
    // unchecked: a context that is not null must really point to a Halvorn::WebshopAccess.
    if (dialogs_ != nullptr)
        progress_.Begin(settings_, title, first != 0, second != 0, static_cast<Halvorn::WebshopAccess*>(context));
}

bool DesignerNotices::UpdateProgress(int bar, int percent, const wxString& text)
{
    // False can thus come from the missing host or from the display itself; callers cannot tell
    // the two apart.
    return dialogs_ != nullptr && progress_.Update(bar, percent, text);
}

void DesignerNotices::EndProgress()
{
    if (dialogs_ != nullptr)
        progress_.End();
}

void DesignerNotices::ShowConfigurationFailure(const wxString& text)
{
    ShowConfigurationFailureAndExit(text);
}

wxArrayString DesignerNotices::AskForFiles(const wxString& title, const wxString& folder, const wxString& filter,
                                           bool several, wxWindow* parent)
{
    wxFileDialog dialog(parent, title, folder, wxString(), filter,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST | (several ? wxFD_MULTIPLE : 0));
    wxArrayString paths;
    if (dialog.ShowModal() != wxID_OK)
        return paths;
    // With wxFD_MULTIPLE the choice has to be read with GetPaths; GetPath is for a dialog that
    // allows a single file.
    if (several)
        dialog.GetPaths(paths);
    else
        paths.Add(dialog.GetPath());
    return paths;
}
