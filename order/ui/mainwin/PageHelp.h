// The help topics of the order window's pages.
#pragma once

#include <wx/string.h>

// The help topic of the notebook page (-1 for none selected).
wxString HelpTopicOfPage(int page);
