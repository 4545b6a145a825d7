#include "App/DesignerContext.h"

#include "MainWin/CloseRequestsDuringRuns.h"
#include "MainWin/MainFrameInterface.h"
#include "MainWin/ProgramDialogHost.h"

#include "dlgOther/Common/DialogHost.h"

DesignerContext::DesignerContext()
    : dialogHost(MakeProgramDialogHost(mainFrame)), messaging(std::make_unique<hvnMainFrameInterface>(mainFrame))
{
}

DesignerContext::~DesignerContext()
{
    closeRequests.reset();
    if (dialogHostInstalled_)
        ::InstallDialogHost(previousDialogHost_);
}

void DesignerContext::InstallDialogHost()
{
    if (dialogHostInstalled_)
        return;
    previousDialogHost_ = InstallProgramDialogHost(*dialogHost);
    dialogHostInstalled_ = true;
}
