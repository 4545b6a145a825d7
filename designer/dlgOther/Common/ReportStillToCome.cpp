/*
 * Translates the sentence and the command name separately, then logs them joined.
 */
#include "dlgOther/Common/ReportStillToCome.h"

#include <wx/intl.h>
#include <wx/log.h>

void ReportStillToCome(const wxString& commandName)
{
    wxLogMessage(_(wxString::FromUTF8("%s ist noch nicht verfügbar.")), wxGetTranslation(commandName));
}
