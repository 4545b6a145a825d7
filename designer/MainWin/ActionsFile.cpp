// The commands of the menu "&Datei".
#include "MainWin/ActionGroups.h"

// Builds the table of file commands, pairing each id and label with the condition that enables it
// and the operation that runs it. Operations go one of two ways: Call hands the command to a
// MainFrame method, while OnCanvas passes a canvas to a small lambda. Conditions read only the
// PageState they are given, so the table itself holds no document state.
std::vector<Action> FileActions()
{
    // Saving needs both flags: a document with canSave false leaves "Speichern" off, while
    // "Speichern unter" needs the document alone. "Beenden" calls Close(false), which does not
    // force the window, so a close handler can still veto it.
    return {
        {.id = wxID_NEW, .label = "&Neu\tStrg+N", .run = Call(&MainFrame::OnFileNew)},
        {.id = wxID_OPEN, .label = "Ö&ffnen\tStrg+O", .run = Call(&MainFrame::OnFileOpen)},
        // Filled with the recent files, whose items are no commands.
        {.id = Cmd::RecentFiles, .label = "&Erneut öffnen"},
        {.id = Cmd::Import, .label = "&Importieren...\tStrg+I", .run = Call(&MainFrame::OnImportDxf)},
        // The canvas asks to save and then lets its page go.
        {.id = wxID_CLOSE,
         .label = "&Schließen\tStrg+W",
         .enabled = WithDocument,
         .run = OnCanvas([](hvnCanvasPlatte& canvas) { canvas.Close(false); })},
        {.id = wxID_CLOSE_ALL,
         .label = "&Alle schließen\tStrg+Umschalt+W",
         .enabled = WithDocument,
         .run = Call(&MainFrame::OnCloseAll)},
        {.id = wxID_SAVE,
         .label = "S&peichern\tStrg+S",
         .enabled = When([](const PageState& s) { return s.document && s.canSave; }),
         .run = OnCanvas([](hvnCanvasPlatte& canvas) { canvas.Save(false); })},
        {.id = wxID_SAVEAS,
         .label = "Speichern &unter...\tUmschalt+Strg+S",
         .enabled = WithDocument,
         .run = OnCanvas([](hvnCanvasPlatte& canvas) {
             // Comes before the pane update so that the pane is refreshed from the state the save
             // leaves behind. No result is tested here, so the update follows whatever SaveAs did.
             canvas.SaveAs();
             canvas.UpdateOrderDataPane();
         })},
        {.id = Cmd::Export,
         .label = "E&xportieren\tStrg+L",
         .enabled = WithDocument,
         .run = OnCanvas([](hvnCanvasPlatte& canvas) { canvas.Export(); })},
        {.id = Cmd::ExportXml, .label = "XML exportieren unter...", .run = OnCanvas([](hvnCanvasPlatte& canvas) {
                                                                        canvas.ExportXml();
                                                                    })},
        {.id = Cmd::OpenXml, .label = "XML öffnen", .run = Call(&MainFrame::OnOpenXml)},
        {.id = wxID_PRINT, .label = "&Drucken...\tStrg+P", .enabled = WithDocument, .run = Call(&MainFrame::OnPrint)},
        {.id = Cmd::PanelProperties,
         .label = "&Eigenschaften Frontplatte...\tStrg+F",
         .enabled = WithDocument,
         .run = Call(&MainFrame::OnPanelProperties)},
        {.id = Cmd::CalculatePrice,
         .label = "P&reis berechnen ...\tStrg+K",
         .enabled = WithDocument,
         .run = OnCanvas([](hvnCanvasPlatte& canvas) { canvas.ShowPriceWindow(); })},
        {.id = wxID_EXIT, .label = "&Beenden", .run = [](MainFrame& frame, wxCommandEvent&) { frame.Close(false); }},
    };
}
