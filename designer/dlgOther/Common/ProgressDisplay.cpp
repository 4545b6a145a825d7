#include "dlgOther/Common/ProgressDisplay.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/ProgressDlg.h"

#include "Other/GlobalSettings.h"
#include "Other/Hooks.h"

#include <algorithm>

#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/stattext.h>

namespace {

hvnProgressDlg* OpenWindow = nullptr;

} // namespace

void BeginProgressWindow(const GlobalSettingsRecord& settings, const wxString& title, bool showInAdminMode,
                         bool secondBar, Halvorn::WebshopAccess* webshop)
{
    if (IsAdminMode(settings.AdminFlags) && !showInAdminMode)
        return;
    if (OpenWindow == nullptr)
        OpenWindow =
            new hvnProgressDlg(nullptr, WinId::ProgressDialog, _("ProgressDlg"), wxDefaultPosition, wxSize(266, 184),
                               wxCAPTION | wxRESIZE_BORDER | wxSTAY_ON_TOP | wxTAB_TRAVERSAL);
    OpenWindow->SetTitle(title);
    OpenWindow->ClearAbort();
    UpdateProgressWindow(0, 0, wxString());
    if (secondBar) {
        UpdateProgressWindow(1, 0, wxString());
        OpenWindow->ShowSecondBar();
    }
    if (webshop != nullptr)
        OpenWindow->SetWebshop(webshop);
    OpenWindow->Show();
}

bool UpdateProgressWindow(int bar, int percent, const wxString& title)
{
    if (OpenWindow == nullptr)
        return false;
    if (!title.empty())
        OpenWindow->SetTitle(title);
    wxGauge* gauge = OpenWindow->GetGauge(bar);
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
    OpenWindow->GetPercentText(bar)->SetLabel(wxString::Format("%d%%", percent));
    return OpenWindow->IsAborted();
}

void EndProgressWindow()
{
    if (OpenWindow == nullptr)
        return;
    hvnProgressDlg* window = OpenWindow;
    OpenWindow = nullptr;
    window->Hide();
    window->Destroy();
}

hvnProgressDlg* GetProgressWindow()
{
    return OpenWindow;
}

void InstallProgressHandlers(const GlobalSettingsRecord& settings)
{
    InstallProgressHandlers(
        [&settings](const wxString& title, int showInAdminMode, int secondBar, void* webshop) {
            BeginProgressWindow(settings, title, showInAdminMode != 0, secondBar != 0,
                                static_cast<Halvorn::WebshopAccess*>(webshop));
        },
        UpdateProgressWindow, EndProgressWindow);
}
