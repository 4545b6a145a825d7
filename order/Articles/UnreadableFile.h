// A file that the program reads at start and cannot read (cut short, empty
// where it must hold something, or noise) must not keep it from starting:
// it is set aside under a new name beside it, the customer is told in the
// program's language, and the program goes on without it. The next start
// no longer meets it.
#pragma once

#include <wx/string.h>

// Renames the file to "<name>.unreadable" beside it ("<name>.unreadable-2",
// "-3", ... when that name is taken); the new path, empty when it could not
// be renamed (the file then stays where it is).
wxString SetUnreadableFileAside(const wxString& path);

// The customer's message of the file that could not be read, naming the
// name it was set aside under, or saying that it stays when setAside is
// empty.
wxString UnreadableFileMessage(const wxString& path, const wxString& setAside);

// Sets the file aside and logs the message as a warning.
void ReportUnreadableFile(const wxString& path);
