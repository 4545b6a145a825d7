// The main window's commands on documents and files: new, open, the DXF
// import, closing one or all, saving, the exports, the XML exchange,
// printing, the panel's outline, the price, quitting, the recent files and
// quick open.
#pragma once

class ActionBindings;
class MainFrame;
class QuickOpen;
class wxCommandEvent;

class FileCommands {
public:
    explicit FileCommands(MainFrame& frame) : frame_(frame) {}

    // Which action runs which operation, and the recent files' items.
    void BindActions(ActionBindings& bindings);

private:
    // A new document "Unbenannt%d.plw" after the outline's dialog; nothing
    // when it is cancelled.
    void OnFileNew(wxCommandEvent& event);
    // The open dialog, several files at once (MainFrame::OpenSelectedPaths).
    void OnFileOpen(wxCommandEvent& event);
    // The DXF import into a new panel; the event goes on.
    void OnImportDxf(wxCommandEvent& event);
    // Closes every page but the one the event's client data names.
    void OnCloseAll(wxCommandEvent& event);
    // An XML exchange file into a new page, which goes again when nothing
    // was read.
    void OnOpenXml(wxCommandEvent& event);
    // The print dialog on the current panel; the options of a print are kept
    // for the next dialog of the program run, a cancelled dialog's are not.
    void OnPrint(wxCommandEvent& event);
    // The outline's dialog, then the order-data pane.
    void OnPanelProperties(wxCommandEvent& event);
    // The quick-open dialog, kept between uses: a second command while it is
    // shown closes it; OK with a text opens "PLW:" and the text.
    void OnQuickOpen(wxCommandEvent& event);
    // The recent file of the item.
    void OnRecentFile(wxCommandEvent& event);

    MainFrame& frame_;
    int printOptions_ = 0;
    // Made at its first use; a child of the main window.
    QuickOpen* quickOpen_ = nullptr;
};
