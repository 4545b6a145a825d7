// The main window's handlers whose work comes with the next commands
// (opening, editing and view commands, panes, the error list, conversions,
// scripts, launchers, the web shop, recent files, help): each is in the
// event table already and passes the event on where the finished handler
// always does.
#include "MainWin.h"

#include "Other/GlobalSettings.h"

#include <wx/aui/auibar.h>
#include <wx/listctrl.h>

void MainFrame::UpdateSnapAccelerators(bool)
{
}

void MainFrame::SetAcceleratorsWanted(bool wanted)
{
    acceleratorsWanted_ = wanted;
    SetAcceleratorLabels(wanted, true);
}
