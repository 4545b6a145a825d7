// Showing the numbered hints of the panel library (ShowHintMessage) and of
// the program in their message dialog, unless the user switched the hint
// off or hints are suppressed (SuppressHints).
#pragma once

#include <cstdint>

#include <wx/string.h>

class DialogHost;
class hvnMessageDlg;
class wxWindow;

// The program's hint dialog, which its notices show (App/DesignerNotices.h)
// once started, on the program's dialogs' host: nothing while hints are
// suppressed or the hint's entry is set in the host's settings store;
// otherwise the hint's dialog (id 10355, on the host) over the parent (none
// for null), without its check box when mandatory, shown modally and
// destroyed.
void ShowHintDialog(DialogHost& host, std::int32_t hint, bool mandatory, wxWindow* parent);

// The same dialog with the help link of the topic, not shown, for a caller
// that shows it without waiting and owns it; null where ShowHintDialog
// shows nothing.
hvnMessageDlg* CreateHintDialog(DialogHost& host, std::int32_t hint, bool mandatory, const wxString& helpTopic,
                                wxWindow* parent);
