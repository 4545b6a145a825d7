/*
 * Reads and writes the stored answers through the program's settings store; both functions build
 * the path with EntryOf, so that a written answer is found again.
 */
#include "dlgOther/MessageSuppression.h"

#include "Other/GlobalSettings.h"

#include <wx/config.h>

namespace {

wxString EntryOf(const wxString& key)
{
    return SettingsRoot + "/Options/MsgNoShow/" + key;
}

} // namespace

bool IsMessageSuppressed(const wxString& key)
{
    bool suppressed = false;
    if (SettingsStore != nullptr)
        SettingsStore->Read(EntryOf(key), &suppressed, false);
    return suppressed;
}

bool SetMessageSuppressed(const wxString& key, bool suppressed)
{
    return SettingsStore != nullptr && SettingsStore->Write(EntryOf(key), suppressed);
}
