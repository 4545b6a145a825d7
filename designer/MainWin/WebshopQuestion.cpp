#include "MainWin/WebshopQuestion.h"

#include "MainWin/MainWin.h"

#include "dlgOther/Common/MessageSuppression.h"
#include "dlgOther/Orders/Change2ShopView.h"

#include "IO/Orders/Webshop.h"
#include "Other/GlobalSettings.h"

#include <wx/toplevel.h>
#include <wx/weakref.h>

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
        : WebshopChoices(webshop), Change2ShopView(frame->Dialogs(), frame, &choices, frame->Settings()), frame_(frame)
    {
        Bind(wxEVT_CLOSE_WINDOW, &WebshopQuestion::OnCloseWindow, this);
    }

private:
    void OnCloseWindow(wxCloseEvent&)
    {
        frame_->Settings().UseWebshop = choices.GetUseWebshop();
        // Closing without a choice: not asked again.
        if (!choices.GetAskAgain())
            SetMessageSuppressed(frame_->GetSettingsStore(), "changeToWebshop", true);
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

void AskForWebshopMode(MainFrame& frame)
{
    if (IsAdminMode(frame.Settings().AdminFlags))
        return;
    if (frame.Settings().UseWebshop) {
        SetMessageSuppressed(frame.GetSettingsStore(), "changeToWebshop", true);
        return;
    }
    if (IsMessageSuppressed(frame.GetSettingsStore(), "changeToWebshop") || WebshopQuestionOpen())
        return;
    auto* question = new WebshopQuestion(&frame, &frame.GetWebshop());
    question->Show();
    // The question takes the keyboard, also from a page opened at the start,
    // whose focus comes after it: Enter answers it rather than opening the
    // page's panel dialog.
    const wxWeakRef<wxWindow> shown(question);
    frame.CallAfter([shown] {
        if (shown == nullptr)
            return;
        auto* window = static_cast<wxTopLevelWindow*>(shown.get());
        window->Raise();
        if (wxWindow* close = window->FindWindow(wxID_CANCEL))
            close->SetFocus();
    });
}
