/*
 * Ties the context's parts to one settings record, its own or one handed in, and lends that record
 * pointers to two members, which the destructor takes back.
 */
#include "App/DesignerContext.h"

#include "MainWin/CloseRequestsDuringRuns.h"
#include "MainWin/MainFrameInterface.h"
#include "MainWin/ProgramDialogHost.h"

#include "dlgOther/Common/DialogHost.h"

#include "Scripting/DesignerScriptSession.h"
#include "UI/HelpController.h"

#include <utility>

#include <wx/config.h>
#include <wx/intl.h>

DesignerContext::DesignerContext() : DesignerContext(std::make_unique<GlobalSettingsRecord>(), nullptr)
{
}

DesignerContext::DesignerContext(GlobalSettingsRecord& settings) : DesignerContext(nullptr, &settings)
{
}

// Exactly one argument is non-null. The owned record is initialized before the reference, so
// dereferencing it here is valid.
DesignerContext::DesignerContext(std::unique_ptr<GlobalSettingsRecord> own, GlobalSettingsRecord* handed)
    : ownSettings_(std::move(own)), settings(handed != nullptr ? *handed : *ownSettings_),
      dialogHost(MakeProgramDialogHost(mainFrame, settings, help)),
      messaging(std::make_unique<hvnMainFrameInterface>(mainFrame)),
      scriptSession(std::make_shared<DesignerScriptSession>(settings))
{
    settings.LibraryEntries = &libraryEntries;
}

DesignerContext::~DesignerContext()
{
    // A handed record outlives the context, so pointers into it must go, but only if they are
    // still this context's.
    if (settings.Notices == &notices)
        settings.Notices = nullptr;
    if (settings.LibraryEntries == &libraryEntries)
        settings.LibraryEntries = nullptr;
    // Ends the watch before the script session, which is declared later and would otherwise be
    // destroyed first.
    closeRequests.reset();
}

void DesignerContext::UseNotices()
{
    settings.Notices = &notices;
}
