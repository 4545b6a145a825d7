// The tool button "Einstellungen": the proxy and language settings, and
// the form brought up to date with them.
#include "ui/mainwin/MainWin.h"

#include "ui/SettingsDlg.h"

#include "Interpreter/Core/Application.h"

void MainWin::OnSettings(wxCommandEvent&)
{
    if (!EditSettings(*GetExprContext(), prompts_))
        return;
    UpdatePromotion(true);
    InitForm();
}
