/*
 * Decides whether a hint may appear and builds its dialog. Both public functions go through
 * MakeHintDialog and so share one suppression test; ShowHintDialog then runs the dialog and
 * destroys it, while CreateHintDialog hands it over unshown.
 */
#include "dlgOther/Common/HintDialog.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Common/HintTable.h"
#include "dlgOther/Common/MessageDlg.h"
#include "dlgOther/Common/MessageSuppression.h"

#include "Other/UserNotices.h"

#include <wx/checkbox.h>
#include <wx/intl.h>

namespace {

// The hint's dialog with its text, or null when the hint is not to be shown.
hvnMessageDlg* MakeHintDialog(DialogHost& host, std::int32_t hint, bool mandatory, const wxString* helpTopic,
                              wxWindow* parent)
{
    // Tested before any window exists, and without regard to mandatory: a stored entry silences a
    // mandatory hint too.
    if (SuppressHints || IsMessageSuppressed(host.ProgramSettingsStore(), HintKeyName(hint)))
        return nullptr;
    auto* dialog = new hvnMessageDlg(host, parent, WinId::HintDialog, _("Meldung"), wxDefaultPosition, wxDefaultSize,
                                     wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    dialog->SetMessage(hint);
    if (helpTopic != nullptr)
        dialog->SetHelpTopic(*helpTopic);
    if (mandatory) {
        // The hidden box stays unticked, so OK stores nothing for a mandatory hint. The dialog was
        // sized with the box, hence the new layout and size.
        dialog->GetCheckBox()->Hide();
        dialog->Layout();
        dialog->SetSize(dialog->GetBestSize());
    }
    return dialog;
}

} // namespace

void ShowHintDialog(DialogHost& host, std::int32_t hint, bool mandatory, wxWindow* parent)
{
    hvnMessageDlg* dialog = MakeHintDialog(host, hint, mandatory, nullptr, parent);
    if (dialog == nullptr)
        return;
    dialog->ShowModal();
    // ShowModal only ends the modal loop; the window itself lives until Destroy.
    dialog->Destroy();
}

hvnMessageDlg* CreateHintDialog(DialogHost& host, std::int32_t hint, bool mandatory, const wxString& helpTopic,
                                wxWindow* parent)
{
    return MakeHintDialog(host, hint, mandatory, &helpTopic, parent);
}
