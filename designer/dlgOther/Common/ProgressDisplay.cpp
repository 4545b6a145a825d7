#include "dlgOther/Common/ProgressDisplay.h"

#include "dlgOther/Common/CommandIds.h"

#include "Other/GlobalSettings.h"

#include <algorithm>

#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/stattext.h>

ProgressDisplay::~ProgressDisplay()
{
    End();
}

void ProgressDisplay::Begin(const GlobalSettingsRecord& settings, const wxString& title, bool showInAdminMode,
                            bool secondBar, Halvorn::WebshopAccess* webshop)
{
    if (IsAdminMode(settings.AdminFlags) && !showInAdminMode)
        return;
    if (window_ == nullptr)
        window_ = new hvnProgressDlg(nullptr, WinId::ProgressDialog, _("ProgressDlg"), wxDefaultPosition,
                                     wxSize(266, 184), wxCAPTION | wxRESIZE_BORDER | wxSTAY_ON_TOP | wxTAB_TRAVERSAL);
    window_->SetTitle(title);
    window_->ClearAbort();
    Update(0, 0, wxString());
    if (secondBar) {
        Update(1, 0, wxString());
        window_->ShowSecondBar();
    }
    if (webshop != nullptr)
        window_->SetWebshop(webshop);
    window_->Show();
}

bool ProgressDisplay::Update(int bar, int percent, const wxString& title)
{
    hvnProgressDlg* window = window_;
    if (window == nullptr)
        return false;
    if (!title.empty())
        window->SetTitle(title);
    wxGauge* gauge = window->GetGauge(bar);
    // The bar is drawn at once only when its value changes: a step past the
    // value and back.
    const int value = std::clamp(percent, 0, gauge->GetRange());
    if (value + 1 < gauge->GetRange()) {
        gauge->SetValue(value + 1);
        gauge->SetValue(value);
    } else {
        gauge->SetValue(value);
        gauge->SetValue(value);
    }
    window->GetPercentText(bar)->SetLabel(wxString::Format("%d%%", percent));
    return window->IsAborted();
}

void ProgressDisplay::End()
{
    hvnProgressDlg* window = window_;
    if (window == nullptr)
        return;
    window_ = nullptr;
    window->Hide();
    window->Destroy();
}

hvnProgressDlg* ProgressDisplay::Window() const
{
    return window_;
}
