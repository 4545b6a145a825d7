/*
 * Sends one joined failure text to the notices or the log, where the "%s" format keeps percent
 * signs literal.
 */
#include "Other/ConfigurationFailure.h"

#include "Other/UserNotices.h"
#include "Support/Goof.h"

#include <wx/log.h>

void ReportConfigurationFailure(UserNotices* notices, const Halvorn::Goof& failure)
{
    const wxString text = Halvorn::JoinTexts(failure, "\n");
    if (notices != nullptr)
        notices->ConfigurationFailure(text);
    else
        wxLogError("%s", text);
}
