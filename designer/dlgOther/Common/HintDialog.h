// Showing the numbered hints of the panel library (ShowHintMessage) and of
// the program in their message dialog, unless the user switched the hint
// off or hints are suppressed (SuppressHints).
#pragma once

#include <cstdint>

#include <wx/string.h>

class hvnMessageDlg;
class wxWindow;

// The program's hint dialog, which its notices show (App/DesignerNotices.h)
// once started: nothing while hints are suppressed or the hint's entry is set;
// otherwise the hint's dialog (id 10355) over the parent (none for null),
// without its check box when mandatory, shown modally and destroyed.
void ShowHintDialog(std::int32_t hint, bool mandatory, wxWindow* parent);

// The same dialog with the help link of the topic, not shown, for a caller
// that shows it without waiting and owns it; null where ShowHintDialog
// shows nothing.
hvnMessageDlg* CreateHintDialog(std::int32_t hint, bool mandatory, const wxString& helpTopic, wxWindow* parent);
