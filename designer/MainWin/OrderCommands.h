// The main window's ordering commands in both modes (the ordering program
// or the web shop), and the web-shop client's news that reach the main
// window as commands: the progress of an upload, the end of a request, the
// reset after changed shop settings.
#pragma once

class ActionBindings;
class MainFrame;
class wxCommandEvent;

class OrderCommands {
public:
    explicit OrderCommands(MainFrame& frame) : frame_(frame) {}

    // Which action runs which operation, and the web shop's news.
    void BindActions(ActionBindings& bindings);

private:
    // The shop's page ("https://" and the shop address with its token) in
    // web-shop mode, else the ordering program, when one is set.
    void OnStartOrdering(wxCommandEvent& event);
    // The current panel, saved first in web-shop mode, to the ordering: into
    // the client's upload queue with the progress window, or to the
    // ordering program.
    void OnOrderCurrentPanel(wxCommandEvent& event);
    // Every open panel, each saved first (the canvas asks), the same way.
    void OnOrderAllPanels(wxCommandEvent& event);
    // The progress window's second line and percentage of the upload.
    void OnWebshopProgress(wxCommandEvent& event);
    // A request ended: its error reported, the client's next step taken,
    // the progress window following the batch.
    void OnWebshopCleanup(wxCommandEvent& event);
    // The queue emptied and a new token asked for.
    void OnWebshopReset(wxCommandEvent& event);

    MainFrame& frame_;
};
