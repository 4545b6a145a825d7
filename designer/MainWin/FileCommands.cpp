/*
 * Carries out the window's document and file actions, partly by binding ids straight to canvas
 * methods and partly in handlers that run a dialog and hand its result to the frame. Opening, page
 * making and closing are left to the frame; the handlers decide when to call it and what a
 * cancelled dialog means. Two things last between commands: the options of the last print that was
 * not cancelled, and the quick-open dialog.
 */
#include "MainWin/FileCommands.h"

#include "Canvas/CanvasPlatte.h"
#include "DxfImport/DxfImportController.h"
#include "MainWin/Actions/ActionBindings.h"
#include "MainWin/MainWin.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/QuickOpen.h"
#include "dlgOther/Printing/PrintDlg.h"
#include "dlgOther/Printing/PrintLayout.h"
#include "dlgOther/Printing/PrinterDirectory.h"

#include "Panel/Platte.h"

#include <memory>

#include <wx/arrstr.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/textctrl.h>

void FileCommands::BindActions(ActionBindings& bindings)
{
    // The int{} turns the wx enumerator into the type of the Cmd ids, since a braced list in a
    // range-for needs one common element type.
    for (const int id : {int{wxID_NEW}, Cmd::ToolNew})
        bindings.Bind(id, *this, &FileCommands::OnFileNew);
    for (const int id : {int{wxID_OPEN}, Cmd::ToolOpen})
        bindings.Bind(id, *this, &FileCommands::OnFileOpen);
    for (const int id : {Cmd::Import, Cmd::ToolDxfImport})
        bindings.Bind(id, *this, &FileCommands::OnImportDxf);
    // The canvas asks to save and then lets its page go.
    bindings.BindOnCanvas(wxID_CLOSE, [](hvnCanvasPlatte& canvas) { canvas.Close(false); });
    bindings.Bind(wxID_CLOSE_ALL, *this, &FileCommands::OnCloseAll);
    for (const int id : {int{wxID_SAVE}, Cmd::ToolSave})
        bindings.BindOnCanvas(id, [](hvnCanvasPlatte& canvas) { canvas.Save(false); });
    bindings.BindOnCanvas(wxID_SAVEAS, [](hvnCanvasPlatte& canvas) {
        canvas.SaveAs();
        canvas.UpdateOrderDataPane();
    });
    bindings.BindOnCanvas(Cmd::Export, &hvnCanvasPlatte::Export);
    bindings.BindOnCanvas(Cmd::ExportXml, &hvnCanvasPlatte::ExportXml);
    bindings.Bind(Cmd::OpenXml, *this, &FileCommands::OnOpenXml);
    for (const int id : {int{wxID_PRINT}, Cmd::ToolPrint})
        bindings.Bind(id, *this, &FileCommands::OnPrint);
    bindings.Bind(Cmd::PanelProperties, *this, &FileCommands::OnPanelProperties);
    for (const int id : {Cmd::CalculatePrice, Cmd::ToolPrice})
        bindings.BindOnCanvas(id, &hvnCanvasPlatte::ShowPriceWindow);
    // The main window's own close decides.
    bindings.Bind(wxID_EXIT, [this](wxCommandEvent&) { frame_.Close(false); });
    bindings.Bind(Cmd::QuickOpen, *this, &FileCommands::OnQuickOpen);
    bindings.BindRange(Cmd::RecentFileFirst, Cmd::RecentFileLast,
                       [this](wxCommandEvent& event) { OnRecentFile(event); });
}

void FileCommands::OnFileNew(wxCommandEvent&)
{
    // The dialog comes before NextUntitledName, because each call of that uses up a number. If the
    // last new document had number 3 and this dialog is cancelled, the next one still gets 4.
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = frame_.CreateNewPanel();
    if (!panel)
        return;
    frame_.AddCanvasPage(frame_.NextUntitledName(), true, panel);
}

void FileCommands::OnFileOpen(wxCommandEvent&)
{
    wxFileDialog dialog(&frame_, _(wxString::FromUTF8("Öffnen")), wxString(), wxString(),
                        _("Frontplatten (*.plw)|*.plw|Skriptdateien (*.pwjs)|*.pwjs|DXF-Dateien (*.dxf)|*.dxf|Alle "
                          "Dateien (*.*)|*"),
                        wxFD_OPEN | wxFD_MULTIPLE | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // With wxFD_MULTIPLE the choice has to be fetched through GetPaths, even when it is a single
    // file.
    wxArrayString paths;
    dialog.GetPaths(paths);
    frame_.OpenSelectedPaths(paths);
}

void FileCommands::OnImportDxf(wxCommandEvent& event)
{
    {
        // The inner block destroys the import controller before the event goes on to other
        // handlers.
        DxfImportController import(frame_.Dialogs(), &frame_, {DxfImportController::NewPanel, nullptr}, {0, 0});
        import.Run();
    }
    event.Skip();
}

void FileCommands::OnCloseAll(wxCommandEvent& event)
{
    // Whoever sends this command with client data must put an hvnCanvasPlatte pointer there, as
    // the cast takes it for one. An event without client data gives null, and then no page is
    // kept.
    frame_.CloseAllDocuments(static_cast<hvnCanvasPlatte*>(event.GetClientData()));
}

void FileCommands::OnOpenXml(wxCommandEvent&)
{
    // The import is a method of the canvas, so the page has to be made first and closed again when
    // ImportXml gives false.
    hvnCanvasPlatte* canvas = frame_.AddEmptyPage("XXX");
    if (!canvas->ImportXml())
        frame_.ClosePage(canvas);
}

void FileCommands::OnPrint(wxCommandEvent&)
{
    if (frame_.ActiveCanvas() == nullptr || !frame_.ActiveCanvas()->GetPanel())
        return;
    int result = PrintLayout::CancelCode;
    {
        // Declared before the dialog, which is given a reference to it, so that it is destroyed
        // after the dialog.
        const std::unique_ptr<PrinterDirectory> printers = MakeSystemPrinterDirectory();
        CPrintDialog dialog(frame_.Dialogs(), *printers, frame_.ActiveCanvas()->GetPanel(), &frame_, printOptions_,
                            PrintDialogId::Dialog, _("Drucken"), wxDefaultPosition, wxSize(266, 184),
                            wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
        // An untitled document has only a generated name and no file behind it, so the dialog gets
        // no path.
        if (!frame_.ActiveCanvas()->IsUntitled())
            dialog.SetDocumentPath(frame_.ActiveCanvas()->GetFileName());
        result = dialog.ShowModal();
    }
    // The dialog's result is a set of option bits, not a wx return id. With CancelBit set, the
    // options of the earlier print stay in force.
    if ((result & PrintLayout::CancelBit) == 0)
        printOptions_ = result;
    // The preview and the job leave their view on the document.
    frame_.ActiveCanvas()->RecalcAndRefresh();
}

void FileCommands::OnPanelProperties(wxCommandEvent&)
{
    if (frame_.ActiveCanvas() == nullptr)
        return;
    frame_.ActiveCanvas()->EditPanelProperties();
    frame_.ActiveCanvas()->UpdateOrderDataPane();
}

void FileCommands::OnQuickOpen(wxCommandEvent&)
{
    // The main window is the parent and deletes the dialog with its other children, so quickOpen_
    // needs no delete here.
    if (quickOpen_ == nullptr)
        quickOpen_ = new QuickOpen(&frame_, QuickOpenId::Dialog, _("QuickOpen"), wxDefaultPosition, wxSize(400, 300),
                                   wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    // The command can come again while the dialog is still up. A modal dialog must be left through
    // EndModal; ending it with wxID_CANCEL makes an outer call still waiting in GetOrderText open
    // nothing.
    if (quickOpen_->IsShown()) {
        if (quickOpen_->IsModal())
            quickOpen_->EndModal(wxID_CANCEL);
        else
            quickOpen_->Hide();
        return;
    }
    // Selects the text left from the last use, so that typing replaces it.
    quickOpen_->GetTextField()->SelectAll();
    wxString text;
    // An entry of 123 is opened as "PLW:123"; an empty one is ignored even after OK.
    if (quickOpen_->GetOrderText(text) == wxID_OK && !text.empty())
        frame_.CmdOpenFile("PLW:" + text);
}

void FileCommands::OnRecentFile(wxCommandEvent& event)
{
    frame_.OpenRecentFile(event.GetId());
}
