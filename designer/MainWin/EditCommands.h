// The main window's commands of editing and of the selection: undo, redo
// and repeat, the clipboard, the panel's size, its file collections, the
// special processings, the options, the selection's dialogs, grouping,
// combining, the conversions, deleting, the production priority and flags
// and the selected element's properties.
#pragma once

class ActionBindings;
class MainFrame;
class wxCommandEvent;

class EditCommands {
public:
    explicit EditCommands(MainFrame& frame) : frame_(frame) {}

    // Which action runs which operation.
    void BindActions(ActionBindings& bindings);

    // Enables "&Einfügen" exactly while there is a current canvas and the
    // clipboard offers panel data (as a menu opens).
    void EnablePasteByClipboard();

private:
    // The clipboard commands act only while the current canvas has the
    // keyboard focus; otherwise the event goes on (to a text field). Cut
    // and copy enable "&Einfügen"; paste takes panel data only and
    // otherwise disables it.
    void OnCut(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnPaste(wxCommandEvent& event);
    // The panel's HPGL (10123) or DXF (10002) files, once the window is
    // built.
    void OnFileCollection(wxCommandEvent& event);
    void OnSpecialProcessings(wxCommandEvent& event);
    // The options dialog on the current panel's view options, the presets
    // of new panels and the program's settings; confirmed, the canvas is
    // redrawn and the commands follow.
    void OnOptions(wxCommandEvent& event);
    // Combining the selection with the outline or into a new element; in
    // every case the event goes on.
    void OnCombineWithOutline(wxCommandEvent& event);
    void OnCombineToNewElement(wxCommandEvent& event);
    // Holes and cut-outs into pockets of the depth the pocket depth dialog
    // asks for, in the panel's unit.
    void OnCutoutToPocket(wxCommandEvent& event);
    // The priority of the selection (or of the outline), never while the
    // command states are refreshed.
    void OnProductionPriority(wxCommandEvent& event);
    // One production flag on the whole selection: set on all unless all
    // have it, then cleared on all; administrators only, never while the
    // command states are refreshed.
    void OnProductionFlag(wxCommandEvent& event);

    MainFrame& frame_;
};
