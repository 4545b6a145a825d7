// The commands that open a window of their own: help, the support pages,
// the update notice, the 3D view; the windows whose work is still to come
// say so and change nothing.
#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"
#include "Scripting/ScriptingFrame.h"
#include "View3D/Display3DWin.h"

#include "dlgOther/Common/InfoDlg.h"
#include "dlgOther/Common/QuickOpen.h"
#include "dlgOther/Options/EditOptionsDlg.h"
#include "dlgOther/Orders/EditSpecialProcessingsDlg.h"
#include "dlgOther/Orders/PLWUpdaterDlg.h"
#include "dlgOther/Orders/UpdaterThread.h"
#include "dlgOther/Printing/PrintDlg.h"
#include "dlgOther/Tools/InsertSpezial.h"

#include "IO/ToolTable.h"
#include "Other/GlobalSettings.h"
#include "Panel/DxfPreviewCache.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Platte.h"
#include "UI/HelpController.h"

#include <memory>

#include <wx/intl.h>
#include <wx/settings.h>

void MainFrame::OnHelp(wxCommandEvent&)
{
    if (GlobalHelpController != nullptr)
        GlobalHelpController->OpenContext("plw_welcome");
}

void MainFrame::OnFaq(wxCommandEvent&)
{
    OpenSupportPage(SupportFaq);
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

void MainFrame::OnRefreshWarnings(wxCommandEvent& event)
{
    if (CurrentCanvas != nullptr) {
        CurrentCanvas->GetPanel()->RevalidateElements();
        UpdateErrorPane(CurrentCanvas);
    }
    event.Skip();
}

void MainFrame::OnClearDxfPreviewCache(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr) {
        Halvorn::PWCore::Platte& panel = *CurrentCanvas->GetPanel();
        Halvorn::PWCore::ClearDxfPreviewCache(panel);
        CurrentCanvas->RecalcAndRefresh();
        UpdateErrorPane(CurrentCanvas);
        // The command changes nothing a person sees unless a preview was
        // wrong: the status bar says that it ran.
        ShowStatusHint(wxString::Format(_("DXF-Vorschaucache geleert, DXF-Dateien neu eingelesen: %d"),
                                        static_cast<int>(panel.GetContourFiles().GetCount())),
                       wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    }
}

void MainFrame::OnAbout(wxCommandEvent&)
{
    hvnInfoDlg about(this, InfoDialogId::Dialog, wxGetTranslation(wxString::FromUTF8("Info über Platewright")),
                     wxDefaultPosition, wxDefaultSize, wxSIMPLE_BORDER | wxTAB_TRAVERSAL);
    about.ShowModal();
}

void MainFrame::OnOptions(wxCommandEvent&)
{
    hvnEditOptionsDlg dialog(nullptr, OptionsDialogId::Dialog, wxGetTranslation("Einstellungen"), wxDefaultPosition,
                             wxSize(600, 487), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
    Halvorn::PWCore::PanelSettings* panelOptions =
        CurrentCanvas != nullptr ? &CurrentCanvas->GetPanel()->GetSettings() : nullptr;
    if (!dialog.EditOptions(panelOptions, presets_, GlobalSettings))
        return;
    if (CurrentCanvas != nullptr) {
        CurrentCanvas->RecalcAndRefresh();
        CurrentCanvas->UpdateCursor(0);
    }
    UpdateCommandStates();
    UpdateOrderCommandLabel();
}

// The print dialog on the current panel; the options of a print are kept
// for the next dialog of the program run, a cancelled dialog's are not.
void MainFrame::OnPrint(wxCommandEvent&)
{
    if (CurrentCanvas == nullptr || !CurrentCanvas->GetPanel())
        return;
    int result = PrintLayout::CancelCode;
    {
        CPrintDialog dialog(CurrentCanvas->GetPanel(), this, printOptions_, PrintDialogId::Dialog, _("Drucken"),
                            wxDefaultPosition, wxSize(266, 184),
                            wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
        if (!CurrentCanvas->IsUntitled())
            dialog.SetDocumentPath(CurrentCanvas->GetFileName());
        result = dialog.ShowModal();
    }
    if ((result & PrintLayout::CancelBit) == 0)
        printOptions_ = result;
    // The preview and the job leave their view on the document.
    CurrentCanvas->RecalcAndRefresh();
}

// The quick-open dialog, kept between uses: a second command while it is
// shown closes it; OK with a text opens "PLW:" and the text.
void MainFrame::OnQuickOpen(wxCommandEvent&)
{
    if (quickOpen_ == nullptr)
        quickOpen_ = new QuickOpen(this, QuickOpenId::Dialog, _("QuickOpen"), wxDefaultPosition, wxSize(400, 300),
                                   wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    if (quickOpen_->IsShown()) {
        if (quickOpen_->IsModal())
            quickOpen_->EndModal(wxID_CANCEL);
        else
            quickOpen_->Hide();
        return;
    }
    quickOpen_->GetTextField()->SelectAll();
    wxString text;
    if (quickOpen_->GetOrderText(text) == wxID_OK && !text.empty())
        CmdOpenFile("PLW:" + text);
}

void MainFrame::OnSpecialProcessings(wxCommandEvent&)
{
    if (CurrentCanvas == nullptr || !CurrentCanvas->GetPanel())
        return;
    hvnEditSpecialProcessingsDlg dialog(nullptr, 10344, _("Sonderarbeiten"), wxDefaultPosition, wxSize(200, 140),
                                        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    dialog.Run(CurrentCanvas->GetPanel());
}

void MainFrame::OnScripting(wxCommandEvent&)
{
    ScriptingFrame::Open(this);
}

void MainFrame::OnView3D(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr)
        Halvorn::PWCore::Display3DWin::Open(CurrentCanvas->GetView(), this, CurrentCanvas->GetDisplayName());
}

// The system holes dialog on the current panel; the canvas reacts to what
// an insertion changed.
void MainFrame::InsertSystemHoles(wxCommandEvent&)
{
    bool changed = false;
    {
        hvnInsertSpezialDlg dialog(this, 10185, wxGetTranslation(wxString::FromUTF8("Systembohrungen einfügen")),
                                   wxDefaultPosition, wxSize(400, 300),
                                   wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
        dialog.ShowModal();
        changed = dialog.HasChangedPanel();
    }
    if (!changed)
        return;
    if (CurrentCanvas != nullptr)
        CurrentCanvas->PanelChanged(false);
    Refresh(true);
}

void MainFrame::OnInsertSystemHoles(wxCommandEvent& event)
{
    InsertSystemHoles(event);
}
