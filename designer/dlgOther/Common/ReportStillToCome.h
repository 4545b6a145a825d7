// The report of a command whose work is still to come in this program: the
// user is told that it is not available yet, and nothing changes.
#pragma once

#include <wx/string.h>

// Logs the message "<name> ist noch nicht verfügbar." (translated) at the
// message level of the toolkit's log, which shows it to the user; the name
// is the German name of the command and is translated first. The name is
// never used as a format.
void ReportStillToCome(const wxString& commandName);
