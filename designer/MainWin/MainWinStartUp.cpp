// What the main window does for the start-up: the update check and its
// result, the queued scripts and the web-shop question (asked once, while
// neither the web shop is chosen nor the question suppressed).
#include "MainWin/MainWin.h"

#include "Scripting/ScriptPastePad.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/MessageSuppression.h"
#include "dlgOther/Orders/Change2ShopView.h"
#include "dlgOther/Orders/PLWUpdaterDlg.h"
#include "dlgOther/Orders/UpdaterThread.h"

#include "Other/GlobalSettings.h"

#include <memory>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/intl.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/weakref.h>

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

void MainFrame::OnUpdateCheckResult(wxCommandEvent& event)
{
    // The record is the event's; it goes with this handler.
    std::unique_ptr<hvnUpdaterData> result(static_cast<hvnUpdaterData*>(event.GetClientObject()));
    event.SetClientObject(nullptr);
    if (result)
        ApplyUpdatePriceDate(result->priceDate);
    if (result && result->newerVersion) {
        auto* notice =
            new hvnPLWUpdaterDlg(nullptr, 10252, _("Platewright Update"), wxDefaultPosition, wxSize(266, 184),
                                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxSTAY_ON_TOP | wxTAB_TRAVERSAL);
        notice->ShowUpdate(result->version, result->downloadAddress, result->infoAddress);
    }
    hvnUpdaterThread::StopAndDelete(updateThread_);
    updateThread_ = nullptr;
}

void MainFrame::RunPendingScripts()
{
    const std::vector<wxString> scripts = std::move(pendingScripts_);
    pendingScripts_.clear();
    for (const wxString& path : scripts)
        if (!path.empty())
            EvalScriptFile(path);
}

namespace {

// The model first, so that it outlives the view built on it.
struct WebshopChoices {
    explicit WebshopChoices(const Halvorn::WebshopAccess* webshop) : choices(webshop) {}
    Change2ShopModel choices;
};

// The web-shop question as a window of its own beside the main window: the
// program goes on while it is open (documents, the tool server's calls);
// closing it takes the choices.
class WebshopQuestion : private WebshopChoices, public Halvorn::PWGui::Change2ShopView {
public:
    WebshopQuestion(MainFrame* frame, const Halvorn::WebshopAccess* webshop)
        : WebshopChoices(webshop), Change2ShopView(frame, &choices), frame_(frame)
    {
        Bind(wxEVT_CLOSE_WINDOW, &WebshopQuestion::OnCloseWindow, this);
    }

private:
    void OnCloseWindow(wxCloseEvent&)
    {
        GlobalSettings.UseWebshop = choices.GetUseWebshop();
        // Closing without a choice: not asked again.
        if (!choices.GetAskAgain())
            SetMessageSuppressed("changeToWebshop", true);
        frame_->UpdateOrderCommandLabel();
        Destroy();
    }

    MainFrame* frame_;
};

// Whether the question is open already.
bool WebshopQuestionOpen()
{
    for (const wxWindow* window : wxTopLevelWindows)
        if (dynamic_cast<const WebshopQuestion*>(window) != nullptr && !window->IsBeingDeleted())
            return true;
    return false;
}

} // namespace

void MainFrame::OfferWebshopMode()
{
    if (IsAdminMode())
        return;
    if (GlobalSettings.UseWebshop) {
        SetMessageSuppressed("changeToWebshop", true);
        return;
    }
    if (IsMessageSuppressed("changeToWebshop") || WebshopQuestionOpen())
        return;
    auto* question = new WebshopQuestion(this, &GetWebshop());
    question->Show();
    // The question takes the keyboard, also from a page opened at the start,
    // whose focus comes after it: Enter answers it rather than opening the
    // page's panel dialog.
    const wxWeakRef<wxWindow> shown(question);
    CallAfter([shown] {
        if (shown == nullptr)
            return;
        auto* window = static_cast<wxTopLevelWindow*>(shown.get());
        window->Raise();
        if (wxWindow* close = window->FindWindow(wxID_CANCEL))
            close->SetFocus();
    });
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
