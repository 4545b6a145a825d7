#include "App/DesignerContext.h"

#include "MainWin/CloseRequestsDuringRuns.h"
#include "MainWin/MainFrameInterface.h"
#include "MainWin/ProgramDialogHost.h"

#include "dlgOther/Common/DialogHost.h"

#include "Scripting/Facade/ScriptSession.h"

#include <wx/config.h>
#include <wx/intl.h>

DesignerContext::DesignerContext()
    : settings(GlobalSettings), dialogHost(MakeProgramDialogHost(mainFrame)),
      messaging(std::make_unique<hvnMainFrameInterface>(mainFrame)),
      scriptSession(std::make_shared<Scripting::ScriptSession>(settings))
{
}

DesignerContext::~DesignerContext()
{
    closeRequests.reset();
    if (dialogHostInstalled_)
        RestoreDialogHosts(previousHosts_);
}

void DesignerContext::InstallDialogHost()
{
    if (dialogHostInstalled_)
        return;
    previousHosts_ = InstallProgramDialogHost(*dialogHost, mainFrame);
    dialogHostInstalled_ = true;
}
