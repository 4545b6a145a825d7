#include "dlgOther/Common/MessageSuppression.h"

#include "dlgOther/Common/HintTable.h"

#include "Other/GlobalSettings.h"

#include <limits>

#include <wx/config.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

wxString MsgNoShowKey(const wxString& name)
{
    return SettingsRoot + "/Options/MsgNoShow/" + name;
}

std::int32_t ReadMsgNoShow(const wxConfigBase* store, const wxString& name)
{
    long value = 0;
    if (name.empty() || store == nullptr || !store->Read(MsgNoShowKey(name), &value) ||
        value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(value);
}

bool WriteMsgNoShow(wxConfigBase* store, const wxString& name, std::int32_t value)
{
    return !name.empty() && store != nullptr && store->Write(MsgNoShowKey(name), static_cast<long>(value));
}

bool IsMessageSuppressed(const wxConfigBase* store, const wxString& name)
{
    return ReadMsgNoShow(store, name) != 0;
}

bool SetMessageSuppressed(wxConfigBase* store, const wxString& name, bool suppressed)
{
    return WriteMsgNoShow(store, name, suppressed ? 1 : 0);
}

void EnableHint(wxConfigBase* store, std::int32_t hint)
{
    WriteMsgNoShow(store, HintKeyName(hint), 0);
}

void ResetMessageMemory(wxConfigBase* store)
{
    for (const HintEntry& entry : HintTable)
        WriteMsgNoShow(store, entry.keyName, 0);
    wxMessageBox(_("Alle Meldungen werden ab jetzt wieder angezeigt."), _("Information"), wxOK | wxICON_INFORMATION,
                 nullptr);
}
