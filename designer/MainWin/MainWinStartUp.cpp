// What the main window does for the start-up: the update check, the queued
// scripts and the web-shop question (asked once, while neither the web shop
// is chosen nor the question suppressed).
#include "MainWin/MainWin.h"

#include "Scripting/ScriptPastePad.h"
#include "dlgOther/Orders/Change2ShopView.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/MessageSuppression.h"
#include "dlgOther/Orders/UpdaterThread.h"

#include "Other/GlobalSettings.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/intl.h>
#include <wx/utils.h>

void MainFrame::StartUpdateCheck()
{
    if (!GlobalSettings.CheckUpdates || IsAdminMode() || updateThread_ != nullptr)
        return;
    auto* thread = new hvnUpdaterThread(this);
    if (thread->Run() != wxTHREAD_NO_ERROR) {
        delete thread;
        return;
    }
    updateThread_ = thread;
}

void MainFrame::RunPendingScripts()
{
    const std::vector<wxString> scripts = std::move(pendingScripts_);
    pendingScripts_.clear();
    for (const wxString& path : scripts)
        if (!path.empty())
            EvalScriptFile(path);
}

void MainFrame::OfferWebshopMode()
{
    if (IsAdminMode())
        return;
    if (GlobalSettings.UseWebshop) {
        SetMessageSuppressed("changeToWebshop", true);
        return;
    }
    if (IsMessageSuppressed("changeToWebshop"))
        return;
    Change2ShopModel model(&GetWebshop());
    {
        Halvorn::PWGui::Change2ShopView view(this, &model);
        view.ShowModal();
    }
    GlobalSettings.UseWebshop = model.GetUseWebshop();
    // Closing without a choice: not asked again.
    if (!model.GetAskAgain())
        SetMessageSuppressed("changeToWebshop", true);
    UpdateOrderCommandLabel();
}

void MainFrame::EvalScriptFile(const wxString& path)
{
    if (path.empty())
        return;
    auto* pad = dynamic_cast<ScriptPastePad*>(wxWindow::FindWindowById(WinId::PastePad));
    if (pad != nullptr) {
        pad->Raise();
    } else {
        pad = new ScriptPastePad(this, WinId::PastePad, _("Scripting PastePad (Platewright)"), wxDefaultPosition,
                                 wxSize(800, 600), wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER);
        pad->Show();
        // The new pad is painted first; not from inside a yield (a script's
        // run), where yielding again is refused.
        const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
        if (loop == nullptr || !loop->IsYielding())
            wxSafeYield();
    }
    pad->EvalFile(path);
}
